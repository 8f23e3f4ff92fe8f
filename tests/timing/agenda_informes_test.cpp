// The agenda's texts and files: date-times, durations and positions at
// their rounding edges, the RTF report (ASCII only, every character above
// 0x7F as \uN?), the iCalendar file read back by a parser written here, and
// the timeline's rows and marks.

#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/fecha_hora.h"
#include "tests/timing/cartas_prueba.h"
#include "timing/agenda_icalendar.h"
#include "timing/agenda_linea_tiempo.h"
#include "timing/agenda_rtf.h"
#include "timing/agenda_textos.h"

namespace caelumetra::timing {
namespace {

using pruebas::FechaHoraUT;

TEST(AgendaTextos, FechasHorasEnLosBordes) {
  const double u = FechaHoraUT("2024-03-14T13:05:09");
  struct Caso {
    const char* que;
    double universal;
    double desfase;
    bool espanol;
    const char* esperado;
  };
  const Caso casos[] = {
      {"tarde, sin desfase", u, 0, true, "14/mar/2024 01:05:09 pm"},
      {"desfase -3 h", u, -3, true, "14/mar/2024 10:05:09 am"},
      {"desfase +11 h cruza el dia", u, 11, true, "15/mar/2024 12:05:09 am"},
      {"inglés", u, 0, false, "2024-Mar-14 01:05:09 pm"},
      {"desfase de mas de 168 h: tiempo universal", u, 169, true, "14/mar/2024 01:05:09 pm"},
      {"antes de 1900", FechaHoraUT("1899-12-31T12:00:00"), 0, true, "-"},
      {"1900 menos el desfase", FechaHoraUT("1900-01-01T01:00:00"), -2, true, "-"},
      {"mediodia", FechaHoraUT("2024-01-01T12:00:00"), 0, true, "01/ene/2024 12:00:00 pm"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(FechaHoraAgendaTexto(c.universal, c.desfase, c.espanol), c.esperado);
  }
}

TEST(AgendaTextos, DuracionesYGrados) {
  EXPECT_EQ(DuracionAgendaTexto(100, 101.5 + 1.0 / 86400), "1d 12:00:01");
  EXPECT_EQ(DuracionAgendaTexto(100, 99), "0d 00:00:00");
  // 29° 59' 59.7" rounds to 30° 00' 00" of the same sign: kept at 29 59 59.
  const Extended casiTreinta = 29 + 59.0L / 60 + 59.7L / 3600;
  EXPECT_EQ(TextoGradoEnSigno(GradoRedondeado(casiTreinta)), "29\u00b0 59' 59\"");
  EXPECT_EQ(TextoGradoEnSigno(GradoRedondeado(45.50001L)), "15\u00b0 30' 00\"");
  // The report truncates: 15° 29' 59.99" stays 15 29 59; 359.9999995 is 0 Aries.
  EXPECT_EQ(TextoGradoEnSigno(GradoTruncado(45 + 29.0L / 60 + 59.99L / 3600)), "15\u00b0 29' 59\"");
  EXPECT_EQ(TextoGradoEnSigno(GradoTruncado(359.9999995L)), "00\u00b0 00' 00\"");
  EXPECT_EQ(SignoAgenda(359.9999995L), 0);
  EXPECT_EQ(SignoAgenda(std::numeric_limits<Extended>::quiet_NaN()), -1);
}

TEventoAgenda Evento(double partil, int movil, bool cuspide, int aspecto) {
  TEventoAgenda e;
  e.IndiceMovil = movil;
  e.MovilEsCuspide = cuspide ? 1 : 0;
  e.IndiceBlanco = 4;
  e.PosicionBlanco = 10.5L;
  e.Aspecto = aspecto;
  e.Partil = partil;
  e.Inicio = partil - 0.25;
  e.Fin = partil + 0.5;
  e.PosicionPartil = 130.5L;
  e.PosicionInicio = 130.0L;
  e.PosicionFin = 131.0L;
  return e;
}

TEST(AgendaRtf, SoloAsciiConNombresAcentuadosYEscapes) {
  const TArrEventos eventos = {Evento(FechaHoraUT("2024-05-01T10:00:00"), 5, false, 8),
                               Evento(FechaHoraUT("2024-05-02T10:00:00"), 10, true, 0)};
  DatosInformeAgenda d;
  d.modo = ModoAgenda::TE;
  d.nombre = "Jos\u00e9 Mu\u00f1oz {hijo} \\ 2";
  d.nacimientoCivil = FechaHoraUT("1980-05-01T10:30:00");
  d.lugarNacimiento = "Logro\u00f1o, Espa\u00f1a";
  d.desde = FechaHoraUT("2024-01-01T00:00:00");
  d.hasta = FechaHoraUT("2025-01-01T00:00:00");
  d.eventos = &eventos;
  d.segundosBusqueda = 1.234;
  const std::string rtf = InformeRtf(d);
  for (const char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "byte fuera de ASCII";
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
  EXPECT_NE(rtf.find("Jos\\u233? Mu\\u241?oz \\{hijo\\} \\\\ 2"), std::string::npos);
  EXPECT_NE(rtf.find("Logro\\u241?o, Espa\\u241?a"), std::string::npos);
  EXPECT_NE(rtf.find("=== Tr\\u225?nsitos ecl\\u237?pticos ==="), std::string::npos);
  EXPECT_NE(rtf.find("\\b Planeta [Transito Ecliptico] - Planeta [Foco]\\b0"), std::string::npos);
  EXPECT_NE(rtf.find("\\i (Suceso: panel Control de Sucesos)\\i0"), std::string::npos);
  // Mars (U+2642) in Leo (U+264C) at 120° to Venus; a cusp mover is "C10".
  EXPECT_NE(rtf.find("\\f0\\cf1 \\u9794?\\f1\\cf0 \\f0\\cf1 \\u9804?\\f1\\cf0  \\f1\\cf2 120\\u176? "), std::string::npos);
  EXPECT_NE(rtf.find("\\f1\\cf3 C10\\cf0 "), std::string::npos);
  EXPECT_NE(rtf.find("10\\u176?30'00\"\\f0\\cf1 \\u9804?"), std::string::npos);
  EXPECT_NE(rtf.find("(0d 18:00:00)\\par "), std::string::npos);
  EXPECT_NE(rtf.find("\\b Orbe:\\b0  00\\u176?30'00\""), std::string::npos);
  EXPECT_NE(rtf.find("Eventos listados: 2.\\b0   B\\u250?squeda: 1.23 s.\\par}"), std::string::npos);
  EXPECT_EQ(rtf.find("Barrido incompleto"), std::string::npos);
  // A cut sweep says so.
  d.truncado = FechaHoraUT("2024-06-01T00:00:00");
  EXPECT_NE(InformeRtf(d).find("Barrido incompleto"), std::string::npos);
}

TEST(AgendaRtf, EscapesDeCaracteresFueraDelPlanoBasico) {
  // A character beyond U+FFFF as its UTF-16 pair, each unit signed.
  EXPECT_EQ(EscaparRtf("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?");
  EXPECT_EQ(EscaparRtf("\u2642"), "\\u9794?");
  EXPECT_EQ(EscaparRtf("a{b}c\\"), "a\\{b\\}c\\\\");
  // A byte that starts no UTF-8 character keeps its value.
  EXPECT_EQ(EscaparRtf("\xF1"), "\\u241?");
  EXPECT_EQ(NombreArchivoInforme("Ana Paz", ModoAgenda::DPC), "Ana Paz - Agenda DP.rtf");
  EXPECT_EQ(NombreArchivoInforme("", ModoAgenda::TE), "");
}

// A minimal iCalendar reader: unfolds lines, splits each into name and
// value, and unescapes text values.
struct Propiedades {
  std::multimap<std::string, std::string> valores;
};
std::string Desescapar(const std::string& v) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\' || i + 1 == v.size()) {
      r += v[i];
      continue;
    }
    const char c = v[++i];
    r += (c == 'n' || c == 'N') ? '\n' : c;
  }
  return r;
}
std::vector<Propiedades> LeerCalendario(const std::string& texto, std::vector<std::string>& lineasFisicas) {
  // Physical lines end in CRLF; a line starting with a blank continues the
  // one before.
  std::vector<std::string> logicas;
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t fin = texto.find("\r\n", i);
    EXPECT_NE(fin, std::string::npos) << "linea sin CRLF";
    if (fin == std::string::npos) break;
    const std::string linea = texto.substr(i, fin - i);
    lineasFisicas.push_back(linea);
    if (!linea.empty() && linea[0] == ' ') {
      logicas.back() += linea.substr(1);
    } else {
      logicas.push_back(linea);
    }
    i = fin + 2;
  }
  std::vector<Propiedades> eventos;
  bool dentro = false;
  for (const std::string& l : logicas) {
    const std::size_t dos = l.find(':');
    const std::string nombre = l.substr(0, dos), valor = l.substr(dos + 1);
    if (l == "BEGIN:VEVENT") {
      dentro = true;
      eventos.emplace_back();
    } else if (l == "END:VEVENT") {
      dentro = false;
    } else if (dentro) {
      eventos.back().valores.emplace(nombre, Desescapar(valor));
    }
  }
  return eventos;
}

TEST(AgendaICalendar, SeLeeDeVueltaEventoPorEvento) {
  const TArrEventos eventos = {Evento(FechaHoraUT("2024-05-01T10:00:00.600"), 5, false, 8),
                               Evento(FechaHoraUT("2024-12-31T23:59:59.700"), 10, true, 12)};
  DatosCalendarioAgenda d;
  d.modo = ModoAgenda::DS;
  d.nombre = "Nu\u00f1ez, Mar\u00eda; \"la de Logro\u00f1o\" y un nombre largo que obliga a plegar la l\u00ednea";
  d.eventos = &eventos;
  d.creado = FechaHoraUT("2024-06-01T08:00:00");
  const std::string ics = CalendarioAgenda(d);
  EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
  EXPECT_EQ(ics.substr(ics.size() - 15), "END:VCALENDAR\r\n");
  std::vector<std::string> fisicas;
  const std::vector<Propiedades> leidos = LeerCalendario(ics, fisicas);
  for (const std::string& l : fisicas) {
    EXPECT_LE(l.size(), 75u) << l;
    // No fold inside a UTF-8 character: no line starts with a continuation byte
    // after the blank.
    if (l.size() > 1 && l[0] == ' ') {
      EXPECT_NE(static_cast<unsigned char>(l[1]) & 0xC0, 0x80) << l;
    }
  }
  ASSERT_EQ(leidos.size(), 2u);
  // The exact moments to the nearest second, in UTC; the second one rounds
  // into the next year.
  EXPECT_EQ(leidos[0].valores.find("DTSTART")->second, "20240501T100001Z");
  EXPECT_EQ(leidos[1].valores.find("DTSTART")->second, "20250101T000000Z");
  EXPECT_EQ(leidos[0].valores.find("DTSTAMP")->second, "20240601T080000Z");
  EXPECT_EQ(leidos[0].valores.count("DTEND"), 0u);
  const std::string resumen = leidos[0].valores.find("SUMMARY")->second;
  EXPECT_EQ(resumen, d.nombre + ": Marte [DS] Trigono Venus natal");
  EXPECT_EQ(leidos[1].valores.find("SUMMARY")->second, d.nombre + ": Casa 10 [DS] Oposicion Venus natal");
  const std::string descripcion = leidos[0].valores.find("DESCRIPTION")->second;
  EXPECT_NE(descripcion.find("Entrada: 2024-05-01 04:00:01 UTC\nPartil: 2024-05-01 10:00:01 UTC\nSalida: "
                             "2024-05-01 22:00:01 UTC"),
            std::string::npos)
      << descripcion;
  EXPECT_NE(leidos[0].valores.find("UID")->second, leidos[1].valores.find("UID")->second);
}

TEST(AgendaICalendar, InstantesAntesDe1582EnGregoriano) {
  // Noon of 1 March 1500 (Julian, JD 2268993.0) is 11 March 1500 in the
  // proleptic Gregorian calendar that iCalendar uses.
  const double u = FechaHoraAgenda(2268993.0L);
  EXPECT_EQ(InstanteICalendar(u), "15000311T120000Z");
}

TEST(AgendaLineaTiempo, FilasYMarcas) {
  const double d0 = FechaHoraUT("2024-01-01T00:00:00");
  const TArrEventos eventos = {Evento(d0 + 40, 10, true, 0), Evento(d0 + 10, 5, false, 8),
                               Evento(d0 + 200, 5, false, 8), Evento(d0 + 20, 2, false, 0)};
  const LineaTiempoAgenda l = LineaTiempo(eventos, d0, d0 + 366);
  ASSERT_EQ(l.filas.size(), 3u);
  // Planets first in point order, cusps after.
  EXPECT_EQ(l.filas[0].movil, 2);
  EXPECT_EQ(l.filas[1].movil, 5);
  EXPECT_EQ(l.filas[1].etiqueta, "Marte 120\u00b0 Venus");
  EXPECT_TRUE(l.filas[2].movilCuspide);
  ASSERT_EQ(l.filas[1].barras.size(), 2u);
  EXPECT_EQ(l.filas[1].barras[0].evento, 1u);
  EXPECT_EQ(l.filas[1].barras[1].evento, 2u);
  // A year with room for 20 marks: months, January named with its year.
  const std::vector<MarcaTiempo> meses = MarcasTiempo(d0, d0 + 366, 20, 0);
  ASSERT_EQ(meses.size(), 13u);
  EXPECT_EQ(meses[0].texto, "ene 2024");
  EXPECT_TRUE(meses[0].mayor);
  EXPECT_EQ(meses[1].texto, "feb");
  EXPECT_EQ(meses[12].texto, "ene 2025");
  // Ten days: one mark a day; with the local offset +2 h the marks fall at
  // local midnights.
  const std::vector<MarcaTiempo> dias = MarcasTiempo(d0, d0 + 10, 20, 2);
  ASSERT_FALSE(dias.empty());
  EXPECT_NEAR(dias[0].instante, d0 + 1 - 2.0 / 24, 1e-9);
  EXPECT_EQ(dias[0].texto, "2");
  // Thirty years with room for 10 marks: every 5 years.
  const std::vector<MarcaTiempo> lustros = MarcasTiempo(d0, d0 + 30 * 365.25, 10, 0);
  ASSERT_FALSE(lustros.empty());
  EXPECT_EQ(lustros[0].texto, "2025");
}

}  // namespace
}  // namespace caelumetra::timing
