// The entry rules of the spin boxes and date groups, case by case.

#include <gtest/gtest.h>

#include "database/entrada_carta.h"
#include "database/fecha_entrada.h"
#include "database/giro_caja.h"
#include "database/reglas_angulo.h"
#include "database/reglas_hora.h"
#include "database/reglas_offset.h"

namespace caelumetra::database {
namespace {

TEST(ReglasHora, DoceYVeinticuatroHoras) {
  struct Caso { int h12; bool pm; int h24; };
  for (const Caso c : {Caso{12, false, 0}, {1, false, 1}, {11, false, 11}, {12, true, 12}, {1, true, 13}, {11, true, 23}}) {
    EXPECT_EQ(To24Hour(c.h12, c.pm), c.h24) << c.h12 << c.pm;
    const HoraDoce d = HoraEnDoce(c.h24);
    EXPECT_EQ(d.hora, c.h12) << c.h24;
    EXPECT_EQ(d.pm, c.pm) << c.h24;
  }
  EXPECT_EQ(HoraEnDoce(24).hora, 12);
  EXPECT_FALSE(HoraEnDoce(24).pm);
}

TEST(ReglasHora, PasosConAcarreo) {
  struct Caso { int v; int paso; int r; int acarreo; };
  for (const Caso c : {Caso{23, 1, 0, 1}, {0, -1, 23, -1}, {11, 1, 12, 0}, {12, -1, 11, 0}}) {
    const PasoConAcarreo p = StepHour(c.v, c.paso);
    EXPECT_EQ(p.valor, c.r);
    EXPECT_EQ(p.acarreo, c.acarreo);
  }
  for (const Caso c : {Caso{60, 0, 0, 1}, {-1, 0, 59, -1}, {59, 0, 59, 0}, {0, 0, 0, 0}}) {
    const PasoConAcarreo p = StepSixty(c.v);
    EXPECT_EQ(p.valor, c.r) << c.v;
    EXPECT_EQ(p.acarreo, c.acarreo) << c.v;
  }
  // The 12-hour carry: 11 pm up is 12 am of the next day, 12 am down 11 pm before.
  const PasoConAcarreo arriba = StepHour(To24Hour(11, true), 1);
  EXPECT_EQ(arriba.acarreo, 1);
  EXPECT_EQ(HoraEnDoce(arriba.valor).hora, 12);
  EXPECT_FALSE(HoraEnDoce(arriba.valor).pm);
  const PasoConAcarreo abajo = StepHour(To24Hour(12, false), -1);
  EXPECT_EQ(abajo.acarreo, -1);
  EXPECT_EQ(HoraEnDoce(abajo.valor).hora, 11);
  EXPECT_TRUE(HoraEnDoce(abajo.valor).pm);
  // 12 pm stepped up is 1 pm of the same day.
  EXPECT_EQ(StepHour(To24Hour(12, true), 1).valor, 13);
  EXPECT_EQ(StepHour(To24Hour(12, true), 1).acarreo, 0);
}

TEST(ReglasAngulo, LimitesYAcarreos) {
  EXPECT_EQ(ClampDms({95, 70, -3, 1200}, 90).grados, 90);
  const GradosDms enLimite = ClampDms({90, 30, 30, 500}, 90);
  EXPECT_EQ(enLimite.minutos + enLimite.segundos + enLimite.milisegundos, 0);

  struct Caso { GradosDms antes; UnidadAngulo unidad; int dir; int limite; GradosDms despues; };
  const Caso casos[] = {
      {{89, 59, 59, 0}, UnidadAngulo::Segundos, 1, 90, {90, 0, 0, 0}},
      {{90, 0, 0, 0}, UnidadAngulo::Minutos, 1, 90, {90, 0, 0, 0}},
      {{45, 59, 30, 0}, UnidadAngulo::Minutos, 1, 180, {46, 0, 30, 0}},
      {{46, 0, 30, 0}, UnidadAngulo::Minutos, -1, 180, {45, 59, 30, 0}},
      {{0, 0, 30, 7}, UnidadAngulo::Minutos, -1, 90, {0, 0, 30, 7}},
      {{0, 0, 0, 0}, UnidadAngulo::Segundos, -1, 90, {0, 0, 0, 0}},
      {{10, 59, 59, 999}, UnidadAngulo::Milisegundos, 1, 180, {11, 0, 0, 0}},
      {{11, 0, 0, 0}, UnidadAngulo::Milisegundos, -1, 180, {10, 59, 59, 999}},
      {{179, 59, 59, 999}, UnidadAngulo::Milisegundos, 1, 180, {180, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    const GradosDms r = AcarrearAngulo(c.antes, c.unidad, c.dir, c.limite);
    EXPECT_EQ(r.grados, c.despues.grados) << c.antes.grados << " " << c.antes.minutos;
    EXPECT_EQ(r.minutos, c.despues.minutos) << c.antes.grados << " " << c.antes.minutos;
    EXPECT_EQ(r.segundos, c.despues.segundos) << c.antes.grados << " " << c.antes.minutos;
    EXPECT_EQ(r.milisegundos, c.despues.milisegundos) << c.antes.grados << " " << c.antes.minutos;
  }
}

TEST(ReglasOffset, LimitesYAcarreos) {
  EXPECT_EQ(ClampOffsetParts({20, 75}).horas, 14);
  EXPECT_EQ(ClampOffsetParts({-13, -1}).minutos, 0);
  struct Caso { PartesOffset antes; int dir; PartesOffset despues; };
  for (const Caso c : {Caso{{14, 0}, 1, {14, 59}}, {{-12, 0}, -1, {-12, 0}}, {{3, 59}, 1, {4, 0}}, {{3, 0}, -1, {2, 59}}}) {
    const PartesOffset r = AcarrearOffset(c.antes, c.dir);
    EXPECT_EQ(r.horas, c.despues.horas) << c.antes.horas;
    EXPECT_EQ(r.minutos, c.despues.minutos) << c.antes.horas;
  }
  EXPECT_DOUBLE_EQ(OffsetDePartes({-3, 30}), -3.5);
  EXPECT_DOUBLE_EQ(OffsetDePartes({5, 45}), 5.75);
}

TEST(GiroCaja, PasosPasadosLosExtremos) {
  struct Caso { int v; int p; bool sobre; bool bajo; };
  // Bounds 0..59: the box itself runs -1..60.
  for (const Caso c : {Caso{60, 59, true, false}, {0, 59, true, false}, {-1, 0, false, true}, {59, 0, false, true},
                       {30, 29, false, false}, {29, 30, false, false}}) {
    const DecisionGiro d = DecidirGiro(c.v, c.p, 0, 59);
    EXPECT_EQ(d.sobre, c.sobre) << c.v << " " << c.p;
    EXPECT_EQ(d.bajo, c.bajo) << c.v << " " << c.p;
  }
}

TEST(FechaEntrada, ExistenciaTextoYEra) {
  EXPECT_FALSE(FechaExiste({2001, 2, 30}));
  EXPECT_FALSE(FechaExiste({2001, 2, 29}));
  EXPECT_TRUE(FechaExiste({2000, 2, 29}));
  EXPECT_TRUE(FechaExiste({-383, 2, 29}));  // checked against 2000
  // The days the calendar reform skipped.
  EXPECT_TRUE(FechaExiste({1582, 10, 4}));
  EXPECT_FALSE(FechaExiste({1582, 10, 5}));
  EXPECT_FALSE(FechaExiste({1582, 10, 14}));
  EXPECT_TRUE(FechaExiste({1582, 10, 15}));
  EXPECT_NE(RechazoDeDiaInexistente({2001, 2, 30}).find("febrero de 2001 tiene 28 días"), std::string::npos);
  EXPECT_NE(RechazoDeDiaInexistente({1582, 10, 10}).find("pasó del jueves 4"), std::string::npos);
  EXPECT_NE(RechazoDeDiaInexistente({1500, 2, 29}).find("calendario juliano"), std::string::npos);
  EXPECT_EQ(AnioAstronomico(384, true), -383);
  EXPECT_EQ(AnioDeCaja(-383), 384);
  const auto f = LeerTextoFecha(" 5.3.2001 ");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->dia, 5);
  EXPECT_EQ(f->mes, 3);
  EXPECT_EQ(f->anio, 2001);
  EXPECT_FALSE(LeerTextoFecha("31.02.2001"));
  EXPECT_FALSE(LeerTextoFecha("1.1"));
  EXPECT_EQ(TextoFecha({2001, 3, 5}), "05.03.2001");
  EXPECT_EQ(TextoFecha({2001, 2, 30}), "");
}

TEST(FechaEntrada, AceptacionDeFechas) {
  const std::string rechazo = RechazoDeFecha({0, 6, 1});
  EXPECT_NE(rechazo.find("El año \"1 AC\" no está soportado"), std::string::npos);
  EXPECT_NE(rechazo.find("La fecha no fue aceptada."), std::string::npos);
  EXPECT_EQ(RechazoDeFecha({-383, 6, 1}), "");
  EXPECT_EQ(RechazoDeFecha({2001, 6, 1}), "");
}

TEST(FechaEntrada, MoverFechaHoraCruzaDiasYAnios) {
  const base::FechaHora r = MoverFechaHora({2003, 12, 31, 23, 59, 59, 250}, UnidadTiempo::Segundo, 1);
  EXPECT_EQ(r.anio, 2004);
  EXPECT_EQ(r.mes, 1);
  EXPECT_EQ(r.dia, 1);
  EXPECT_EQ(r.hora + r.minuto + r.segundo, 0);
  EXPECT_EQ(r.milisegundo, 250);
  const base::FechaHora a = MoverFechaHora({1800, 3, 1, 0, 0, 0, 0}, UnidadTiempo::Minuto, -1);
  EXPECT_EQ(a.mes, 2);
  EXPECT_EQ(a.dia, 28);
  EXPECT_EQ(a.hora, 23);
  EXPECT_EQ(a.minuto, 59);
}

TEST(EntradaCarta, TextosYConversiones) {
  EXPECT_EQ(TextoLongitud(0.0), "Lon: 00° 00' 00.000\" E");
  EXPECT_EQ(TextoLatitud(-34.5), "Lat: 34° 30' 00.000\" S");
  EXPECT_EQ(TextoMomentoDialogo({2001, 3, 5}, 14, 30, 15), "lunes, 05-Mar-2001, 02:30:15 pm");
  // The weekday of the date in the calendar in force, as the wheel's header
  // gives it: 1 June 384 BC (Julian) was a Saturday, 14 October 1066 (the
  // battle of Hastings) a Saturday. Checked with the Julian-day formula of
  // the Julian calendar, (JDN mod 7).
  EXPECT_EQ(TextoMomentoDialogo({-383, 6, 1}, 0, 0, 0).substr(0, 29), "sábado, 01-Jun-384 AC, 12:00");
  EXPECT_EQ(TextoMomentoDialogo({1066, 10, 14}, 9, 0, 0), "sábado, 14-Oct-1066, 09:00:00 am");
  // 23:00 local at -3 h is 02:00 of the next day, across the year.
  const MomentoDialogo u = DesplazarMomento({{2003, 12, 31}, 23, 0, 0}, -3.0, -1);
  EXPECT_EQ(u.fecha.anio, 2004);
  EXPECT_EQ(u.fecha.dia, 1);
  EXPECT_EQ(u.hora, 2);
}

TEST(EntradaCarta, PersonaDeEntrada) {
  TPersona trabajo;
  trabajo.LocID = 4;
  trabajo.ModoHora = kModoHoraMediaLocal;
  trabajo.TZGra = -3;
  TAgeLocationList lugares;
  lugares.Add({4, "Rosario", "Argentina", -32.95, 60.65, -3.5});
  EntradaCarta e;
  e.nombre = "  Ana ";
  e.fecha = FechaCivil{-383, 6, 1};
  e.hora = 10;
  ResultadoEntradaCarta r = PersonaDeEntrada(e, trabajo, std::nullopt, lugares);
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.persona.Nombre, "Ana");
  EXPECT_EQ(r.persona.AnioAC, -383);
  EXPECT_EQ(r.persona.ModoHora, kModoHoraMediaLocal);
  EXPECT_EQ(r.persona.TZGra, -3);
  EXPECT_EQ(r.persona.TZMin, 30);
  e.universal = true;
  e.offsetValidado = true;
  r = PersonaDeEntrada(e, trabajo, std::nullopt, lugares);
  EXPECT_EQ(r.persona.ModoHora, kModoHoraUniversal);
  EXPECT_EQ(r.persona.TZGra, 0);
  EXPECT_EQ(r.persona.TZMin, 0);
  e.fecha = FechaCivil{0, 6, 1};
  EXPECT_FALSE(PersonaDeEntrada(e, trabajo, std::nullopt, lugares).ok);
}

}  // namespace
}  // namespace caelumetra::database
