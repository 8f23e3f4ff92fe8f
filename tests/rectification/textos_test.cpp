// The window's texts, its date entry and the age arcs of the events grid.

#include <gtest/gtest.h>

#include "base/fecha_hora.h"
#include "rectification/arco_edad_dp.h"
#include "rectification/aspectos_dp.h"
#include "rectification/sesion_dp.h"
#include "rectification/textos_dp.h"
#include "timing/constantes_direcciones.h"

namespace caelumetra::rectification {
namespace {

// Session file names: blank input falls back to a default name, surrounding spaces are trimmed,
// and each character other than ASCII letters, digits, '-', '_' or an inner space becomes one
// underscore. An accented letter counts as one character, and path separators and dots are
// replaced too.
TEST(TextosDP, NombreDeSesionPropuesto) {
  EXPECT_EQ(NombreSesionPropuesto(""), "sesion_rectificacion.rdp");
  EXPECT_EQ(NombreSesionPropuesto("   "), "sesion_rectificacion.rdp");
  EXPECT_EQ(NombreSesionPropuesto("Inés Núñez"), "In_s N__ez.rdp");
  EXPECT_EQ(NombreSesionPropuesto("../../etc/passwd"), "______etc_passwd.rdp");
  EXPECT_EQ(NombreSesionPropuesto(" Ana-María_2 "), "Ana-Mar_a_2.rdp");
}

TEST(TextosDP, FechasEscritasYLeidas) {
  // 59.9 seconds: the texts truncate rather than round, so they keep 06:15:59 and 06:15 instead of
  // carrying into the next minute.
  const double f = *base::CodificarFechaHora({1955, 4, 18, 6, 15, 59, 900});
  EXPECT_EQ(TextoFecha(f), "18/04/1955");
  EXPECT_EQ(TextoFechaHora(f), "18/04/1955 06:15:59");
  EXPECT_EQ(TextoFechaHoraMinutos(f), "18/04/1955 06:15");
  // A value too large to be a date is shown as "--" rather than failing.
  EXPECT_EQ(TextoFechaHora(1e300), "--");
  // Single-digit day and month and surrounding spaces are accepted.
  EXPECT_EQ(LeerFechaDP(" 1/2/2003 "), base::CodificarFecha(2003, 2, 1));
  EXPECT_EQ(LeerFechaDP("29/02/2000"), base::CodificarFecha(2000, 2, 29));
  // Each of these is rejected: a leap day in a common year, a two-digit year, dashes, month 13,
  // trailing text, empty input.
  for (const char* mala : {"29/02/2001", "31/12/99", "12-05-2001", "01/13/2001", "1/1/2001x", ""}) {
    SCOPED_TRACE(mala);
    EXPECT_FALSE(LeerFechaDP(mala).has_value());
  }
}

// Candidate line: cusp C10 toward body 4 (Venus), the converse direction marked "(C)", and the arc
// shown to one decimal (-105.26 gives -105.3').
TEST(TextosDP, LineasDeListas) {
  TDPPCCandidato k;
  k.SignificadorIndice = 10;
  k.PromisorEsCuerpo = 1;
  k.PromisorIndice = 4;
  k.Aspecto = dppaTrig;
  k.Conversa = 1;
  k.DARMC = -105.26L;
  k.Hora = *base::CodificarFechaHora({1879, 3, 14, 10, 43, 20, 0});
  k.EventoId = 3;
  EXPECT_EQ(TextoLineaConsolidado(k), "C10 -> Venus  120° Trigono (C)  dARMC -105.3'  hora 14/03/1879 10:43:20  [ev 3]");
  EXPECT_EQ(TextoSentido(k), "Conversa");
  TDPPCGrupo g;
  g.Id = 2;
  g.Candidatos = {k, k};
  g.EventosDistintos = 1;
  // Dispersion is also printed with one decimal.
  g.Dispersion = 0.25L;
  g.HoraMedia = k.Hora;
  g.Calidad = 58;
  EXPECT_EQ(TextoLineaGrupo(g), "Grupo 2: 2 cand, 1 eventos, disp 0.2', hora 14/03/1879 10:43, calidad 58");
  TRectifDPEvento e{12, "Boda", *base::CodificarFecha(2005, 6, 11), 0, false};
  EXPECT_EQ(TextoItemEvento(e), "#12 Boda (11/06/2005)");
}

TEST(TextosDP, AyudaDeOrbeYResultado) {
  // One degree of ARMC equals four minutes of civil time, so 10, 30 and 90 degrees give 40, 120
  // and 360 minutes.
  EXPECT_EQ(TextoAyudaOrbe(1.0L),
            "Orbe 1.00 grados ARMC = 4.0 minutos de tiempo civil.\r\nEquivalencias: 10 grados = 40 min (0.7 h);  "
            "30 grados = 120 min (2.0 h);  90 grados = 360 min (6.0 h).");
  TRectifDPSesion s;
  s.Persona = "Albert Einstein";
  s.Natal.ARMC = 359.9;
  s.Natal.Latitud = 48.4;
  s.Natal.Longitud = -9.9833;
  // The zone is printed with two decimals: 0.6656 gives 0.67 h.
  s.Natal.Zona = 0.6656;
  TDPPCGrupo g;
  g.Id = 1;
  g.HoraMedia = *base::CodificarFechaHora({1879, 3, 14, 10, 50, 0, 0});
  g.DARMCMedio = 12;  // 0.2°: the rectified ARMC passes 360
  g.EventosDistintos = 4;
  g.Calidad = 90;
  // 359.9 plus 12 arcminutes (0.2°) is 360.1, which wraps to 0.1°, shown as 00° 06' 00".
  EXPECT_NEAR(static_cast<double>(ARMCRectificada(s, g)), 0.1, 1e-9);
  EXPECT_EQ(TextoResultadoGrupo(s, g),
            "Persona: Albert Einstein   Sistema de casas (codigo): 0\r\nLat/Lon natal: 48.4000 / -9.9833   Huso "
            "horario (TZ): 0.67 h   (sin nombre de lugar registrado en la sesion)\r\nGrupo 1  (0 candidatos, 4 "
            "eventos distintos, calidad 90)\r\nHora natal rectificada (GMT): 14/03/1879 10:50:00\r\nARMC "
            "rectificada: 00° 06' 00\"  (0.1000 grados)   (correccion media 12.00' de arco)   Dispersion: 0.00' "
            "de arco");
}

// From 18:00 on 1 January 1950 to midnight on 1 January 1960 is 3651 whole days plus a part day.
// Only whole days count toward the arc.
TEST(ArcoEdadDP, ClavesYDiasEnteros) {
  chart::TCartaData natal;
  natal.TiempoUniversal = *base::CodificarFechaHora({1950, 1, 1, 18, 0, 0, 0});
  natal.ARMC = 350;
  const double evento = *base::CodificarFecha(1960, 1, 1);  // 3652 days and 6 hours later
  const ArcoEdad naibod = ArcoEdadDP(kClaveNaibod, 1, natal, evento);
  EXPECT_EQ(static_cast<double>(naibod.diasVividos), 3651);
  // Naibod: 0.98564734° per year of 365.242197 days, so 3651 days gives about 9.85°.
  EXPECT_NEAR(static_cast<double>(naibod.arco), 0.98564734019492276793 * 3651 / 365.242197, 1e-12);
  EXPECT_NEAR(static_cast<double>(naibod.armcDirecta), 350 + static_cast<double>(naibod.arco), 1e-12);  // 9.85°: just short of 360
  // Two years later there are 4382 days, about 11.83°, and 350 + 11.83 wraps past 360 to about
  // 1.83.
  EXPECT_NEAR(static_cast<double>(ArcoEdadDP(kClaveNaibod, 1, natal, *base::CodificarFecha(1962, 1, 1)).armcDirecta),
              350 + 0.98564734019492276793 * 4382 / 365.242197 - 360, 1e-12);
  // The converse direction subtracts the same arc from the natal ARMC.
  EXPECT_NEAR(static_cast<double>(naibod.armcConversa), 350 - static_cast<double>(naibod.arco), 1e-12);
  EXPECT_EQ(static_cast<double>(ArcoEdadDP(kClaveArcoSolar, 1, natal, evento).arco),
            static_cast<double>(naibod.arco));
  // The Ptolemy key gives one degree per year, and the personalised key gives its factor (here 2)
  // degrees per year.
  EXPECT_NEAR(static_cast<double>(ArcoEdadDP(kClaveTolomeo, 1, natal, evento).arco), 3651 / 365.242197, 1e-12);
  EXPECT_NEAR(static_cast<double>(ArcoEdadDP(kClavePersonalizada, 2, natal, evento).arco), 2 * 3651 / 365.242197,
              1e-12);
  // Before birth: no days, no arc.
  const ArcoEdad antes = ArcoEdadDP(kClaveNaibod, 1, natal, *base::CodificarFecha(1940, 1, 1));
  EXPECT_EQ(static_cast<double>(antes.diasVividos), 0);
  EXPECT_EQ(static_cast<double>(antes.armcDirecta), 350);
}

TEST(NuevaSesionDP, SucesosConFechaDelArchivo) {
  const auto suceso = [](const char* texto, double fecha, int tipo, int marca) {
    database::TPersonaEvent e;
    e.Suceso = texto;
    e.FechaHora = fecha;
    e.Tipo = tipo;
    e.Marca = marca;
    return e;
  };
  // Only dated events of type 1 with the mark set are kept. A pre-1900 negative day count still
  // counts, date 0 is dropped, and type 0 and type 2 entries are dropped.
  const database::TPersonaEventList sucesos = {
      suceso("Boda", *base::CodificarFechaHora({1926, 8, 10, 18, 30, 0, 0}), 1, 1),
      // Before 30 December 1899 a day count is negative: the event counts.
      suceso("Graduacion", *base::CodificarFechaHora({1895, 10, 21, 12, 0, 0, 0}), 1, 1),
      suceso("Sin fecha", 0, 1, 1),
      suceso("Antiguo", 30000, 0, 0),
      suceso("Del panel", 30000, 2, 1),
  };
  chart::TCartaData natal;
  natal.ARMC = 12;
  // The two name parts are trimmed and joined with one space.
  const TRectifDPSesion s = NuevaSesionDP("  Albert", "Einstein  ", natal, sucesos);
  EXPECT_EQ(s.Persona, "Albert Einstein");
  EXPECT_EQ(s.Estado, kEstadoNueva);
  EXPECT_EQ(s.Opciones, 31);
  EXPECT_EQ(static_cast<double>(s.FactorPersonalizado), 1);
  ASSERT_EQ(s.Eventos.size(), 2u);
  // Kept events are numbered from 1 in file order, and their dates are cut to the day.
  EXPECT_EQ(s.Eventos[0].Id, 1);
  EXPECT_EQ(s.Eventos[0].Fecha, *base::CodificarFecha(1926, 8, 10));
  EXPECT_EQ(s.Eventos[1].Id, 2);
  EXPECT_EQ(s.Eventos[1].Nombre, "Graduacion");
  EXPECT_EQ(TextoFecha(s.Eventos[1].Fecha), "21/10/1895");
}

}  // namespace
}  // namespace caelumetra::rectification
