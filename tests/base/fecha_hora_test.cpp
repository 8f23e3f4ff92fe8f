#include "base/fecha_hora.h"

#include <gtest/gtest.h>

#include "base/calendario.h"
#include "base/instante_iso.h"

namespace caelumetra::base {
namespace {

TEST(FechaHora, CodificarYDecodificar) {
  EXPECT_EQ(*CodificarFecha(1899, 12, 30), 0);
  EXPECT_EQ(*CodificarFecha(1900, 1, 1), 2);
  EXPECT_EQ(*CodificarFecha(2000, 1, 1), 36526);
  EXPECT_FALSE(CodificarFecha(2023, 2, 29).has_value());
  EXPECT_FALSE(CodificarFechaHora({2023, 1, 1, 24, 0, 0, 0}).has_value());
  // Negative values keep a positive time of day.
  EXPECT_DOUBLE_EQ(*CodificarFechaHora({1899, 12, 29, 6, 0, 0, 0}), -1.25);
  const FechaHora f = DecodificarFechaHora(-1.25);
  EXPECT_EQ(f.anio, 1899);
  EXPECT_EQ(f.mes, 12);
  EXPECT_EQ(f.dia, 29);
  EXPECT_EQ(f.hora, 6);
  const FechaHora g = DecodificarFechaHora(36526.9999999999);  // rounds to midnight of the next day
  EXPECT_EQ(g.dia, 2);
  EXPECT_EQ(g.hora, 0);
  EXPECT_EQ(DecodificarFecha(36526.9999999999).dia, 1);
}

TEST(FechaHora, SumarHorasCruzandoElOrigen) {
  EXPECT_DOUBLE_EQ(SumarHoras(-3, -1.25), -1.125);  // 29 Dec 1899 06:00 -> 03:00
  EXPECT_DOUBLE_EQ(SumarHoras(-3, 0.05), -1.925);   // 30 Dec 01:12 -> 29 Dec 22:12
  EXPECT_NEAR(SumarHoras(3, -1.925), 0.05, 1e-12);
  EXPECT_DOUBLE_EQ(SumarHoras(24, -2.5), -1.5);
  // Zone -3, civil 22:00 on 1 March gives 01:00 UT on 2 March.
  const double civil = *CodificarFechaHora({2021, 3, 1, 22, 0, 0, 0});
  const FechaHora ut = DecodificarFechaHora(SumarHoras(3, civil));
  EXPECT_EQ(ut.mes, 3);
  EXPECT_EQ(ut.dia, 2);
  EXPECT_EQ(ut.hora, 1);
}

TEST(FechaHora, DiferenciaFechas) {
  struct Caso {
    FechaHora a, b;
    int anios, meses, dias;
  };
  for (const Caso& c : {Caso{{2024, 1, 31}, {2024, 3, 1}, 0, 1, 1}, Caso{{2024, 3, 1}, {2024, 1, 31}, 0, 1, 1},
                        Caso{{1990, 5, 20}, {2024, 5, 19}, 33, 11, 30}, Caso{{1990, 5, 20}, {2024, 5, 20}, 34, 0, 0},
                        Caso{{2023, 12, 15}, {2024, 1, 10}, 0, 0, 26}}) {
    const auto d = DiferenciaFechas(*CodificarFecha(c.a.anio, c.a.mes, c.a.dia), *CodificarFecha(c.b.anio, c.b.mes, c.b.dia));
    EXPECT_EQ(d.anios, c.anios);
    EXPECT_EQ(d.meses, c.meses);
    EXPECT_EQ(d.dias, c.dias);
  }
}

TEST(FechaHora, DiaJulianoConElCalendarioVigente) {
  EXPECT_EQ(DiaJulianoDeFechaHora(*CodificarFechaHora({2000, 1, 1, 12, 0, 0, 0})), 2451545.0L);
  // 1 March 1500 is a Julian-calendar date: ten days after the proleptic
  // Gregorian day of the same name.
  const double valor = *CodificarFecha(1500, 3, 1);
  EXPECT_EQ(DiaJulianoDeFechaHora(valor), DiaJulianoConAnio(1500, 3, 1) + 10);
  // 15 March 44 BC (astronomical -43), stored with a proxy date in 2000.
  const double proxy = *CodificarFechaHora({2000, 3, 15, 12, 0, 0, 0});
  EXPECT_EQ(DiaJulianoDeFechaHora(proxy, -43), 1705426.0L);
  // 1 January 44 BC 00:30 at zone +1 is 31 December 45 BC in universal
  // time: the shift out of the proxy year moves the astronomical year too.
  const double civil = *CodificarFechaHora({2000, 1, 1, 0, 30, 0, 0});
  const double universal = SumarHoras(-1, civil);
  EXPECT_NEAR(double(DiaJulianoDeFechaHora(universal, -43)), double(DiaJulianoCalendarioVigente(-44, 12, 31 + 23.5L / 24)), 1e-8);
  EXPECT_NEAR(double(DiaJulianoDeFechaHora(universal, -43) + 1.0L / 24), double(DiaJulianoDeFechaHora(civil, -43)), 1e-8);
}

TEST(InstanteIso, LecturaYTexto) {
  const auto r = LeerInstanteIso("-0043-03-15T12:00:00");
  ASSERT_TRUE(r.instante) << r.mensaje;
  EXPECT_EQ(r.instante->anio, -43);
  EXPECT_EQ(DiaJulianoDeInstante(*r.instante), 1705426.0L);
  EXPECT_EQ(TextoIso(*r.instante), "-0043-03-15T12:00:00");
  const auto m = LeerInstanteIso("2024-02-29T23:59:59.125");
  ASSERT_TRUE(m.instante);
  EXPECT_EQ(TextoIso(*m.instante), "2024-02-29T23:59:59.125");
  EXPECT_TRUE(LeerInstanteIso("1500-02-29T00:00:00").instante);  // Julian leap year
  for (const char* malo : {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00", "2024-01-01",
                           "2024-01-01T00:00:60", "1582-10-10T00:00:00", "abc", "2024-01-01T00:00:00.",
                           "2024-01-01T00:00:00Z", ""}) {
    const auto e = LeerInstanteIso(malo);
    EXPECT_FALSE(e.instante) << malo;
    EXPECT_FALSE(e.mensaje.empty());
  }
  const InstanteCivil i = InstanteDeDiaJuliano(2451545.0L);
  EXPECT_EQ(TextoIso(i), "2000-01-01T12:00:00");
  EXPECT_EQ(TextoIso(InstanteDeDiaJuliano(DiaJulianoCalendarioVigente(1582, 10, 4.75L))), "1582-10-04T18:00:00");
}

}  // namespace
}  // namespace caelumetra::base
