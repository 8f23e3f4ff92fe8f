/*
 * Table-driven tests of the chart's time-zone helpers, with each case's label printed on failure.
 * ResolveChartOffset picks universal time, local mean time from longitude, the place's zone or the
 * chart's offset according to mode and year. SplitOffset and FormatOffset round offsets to whole
 * minutes and refuse values that are no offset. LocalToUniversal shifts a day count and time
 * across midnight. The remaining tests cover degree-minute-second conversion, longitude sign
 * repair and splitting of place display names.
 */
#include "database/zona_horaria.h"

#include <gtest/gtest.h>

#include <cmath>

#include "database/grados_dms.h"
#include "database/nacimiento_persona.h"
#include "database/nombre_lugar.h"
#include "database/reparacion_longitud.h"

namespace caelumetra::database {
namespace {

// A place without zone (the places of other programs' files, and the
// program's own until they get one) keeps the rule it always had.
TEST(ResolveChartOffset, ReglasDeHlTuLmtYAnios) {
  struct Caso {
    const char* que;
    std::int32_t anio;
    std::int32_t modo;
    double offsetCarta;
    double lon;
    double tzLugar;
    double esperado;
    bool lmt;
  };
  // Every case is dated 1 June at noon, so only the year, mode, chart offset, longitude and place
  // zone can change the result.
  const auto resolver = [](std::int32_t anio, std::int32_t modo, double offsetCarta, double lon, double tz) {
    DatosDesfase d;
    d.local = {anio, 6, 1, 12, 0, 0, 0};
    d.modoHora = modo;
    d.offsetCarta = offsetCarta;
    d.lonLugar = lon;
    d.tzLugar = tz;
    return ResolveChartOffset(d);
  };
  // -lon/15 is the local mean time of a west-positive longitude.
  const Caso casos[] = {
      {"TU ignora lugar y año", 1850, kModoHoraUniversal, 2, 58.38, -3, 0, false},
      {"LMT en cualquier año", 2001, kModoHoraMediaLocal, 0, 58.38, -3, -58.38 / 15, true},
      {"HL en 1899 usa LMT", 1899, kModoHoraLocal, 0, 3.7, 1, -3.7 / 15, true},
      {"HL el año 1 usa LMT", 1, kModoHoraLocal, 0, -23.73, 2, 23.73 / 15, true},
      {"HL en 1900 usa el lugar", 1900, kModoHoraLocal, 0, 3.7, 1, 1, false},
      {"lugar sin zona: la de la carta", 1950, kModoHoraLocal, 2, 3.7, 0, 2, false},
      {"lugar con zona manda sobre la carta", 1950, kModoHoraLocal, 2, 3.7, -3.5, -3.5, false},
  };
  for (const auto& c : casos) {
    const auto r = resolver(c.anio, c.modo, c.offsetCarta, c.lon, c.tzLugar);
    EXPECT_NEAR(r.horas - c.esperado, 0.0, 1e-12) << c.que;
    EXPECT_EQ(r.tiempoMedioLocal, c.lmt) << c.que;
    EXPECT_TRUE(r.ok) << c.que;
    // Every resolution, whichever rule it took, must name its source.
    EXPECT_FALSE(r.fuente.empty()) << c.que;
  }
  // 1850 in local mode is before 1900, so local mean time wins over the place's -3: -58.38 / 15 =
  // -3.892 hours.
  EXPECT_NEAR(resolver(1850, kModoHoraLocal, 0, 58.38, -3).horas - -3.892, 0.0, 1e-12);
  // The minutes take the sign of the hours: -3 h 30 m gives -3.5, and 5 h 45 m gives 5.75.
  EXPECT_EQ(OffsetDeCarta(-3, 30), -3.5);
  EXPECT_EQ(OffsetDeCarta(5, 45), 5.75);
}

// The same year rule read from a person and a place: 23:00 on 31 Dec 1899 still gets local mean
// time, while midnight of 1 Jan 1900 gets the place's zone of 1.
TEST(ResolveChartOffset, DesdeLaCartaLeida) {
  TAgeLocation lugar;
  lugar.Lon = 3.7;
  lugar.TZ = 1;
  TPersona p;
  p.TZGra = 1;
  ASSERT_TRUE(FijarNacimiento(p, {1899, 12, 31, 23, 0, 0, 0}).ok);
  EXPECT_TRUE(ResolveChartOffset(p, lugar).tiempoMedioLocal);
  ASSERT_TRUE(FijarNacimiento(p, {1900, 1, 1, 0, 0, 0, 0}).ok);
  EXPECT_EQ(ResolveChartOffset(p, lugar).horas, 1.0);
  ASSERT_TRUE(FijarNacimiento(p, {-43, 3, 15, 12, 0, 0, 0}).ok);  // before year 1: taken as year 1
  EXPECT_TRUE(ResolveChartOffset(p, lugar).tiempoMedioLocal);
}

TEST(SplitOffset, MinutosRedondeadosYAcarreo) {
  struct Caso {
    double offset;
    int horas;
    int minutos;
    const char* texto;
  };
  // Minutes are rounded and carried into the hours: 5.9999 h is 5 h 59.994 m, which rounds to 60
  // and becomes 6:00. Minutes stay positive, so -0.25 splits into 0 h and 15 m, and only the text
  // keeps the sign as "-0:15".
  const Caso casos[] = {
      {5.9999, 6, 0, "6:00"},  {-5.9999, -6, 0, "-6:00"}, {-3.5, -3, 30, "-3:30"}, {-0.25, 0, 15, "-0:15"},
      {5.75, 5, 45, "5:45"},   {0, 0, 0, "0:00"},         {-0.9999, -1, 0, "-1:00"}, {12.0, 12, 0, "12:00"},
  };
  for (const auto& c : casos) {
    const auto p = SplitOffset(c.offset);
    ASSERT_TRUE(p) << c.offset;
    EXPECT_EQ(p->horas, c.horas) << c.offset;
    EXPECT_EQ(p->minutos, c.minutos) << c.offset;
    EXPECT_EQ(FormatOffset(c.offset), c.texto);
  }
}

// A value that is no offset has no hours and minutes: it was a NaN zone
// that became -2147483648 hours in a chart's event.
TEST(SplitOffset, RechazaLoQueNoEsUnDesfase) {
  // NaN, both infinities, 1e10 and -25 are all refused, and each one formats as "?".
  for (double malo : {std::nan(""), double(INFINITY), -double(INFINITY), 1e10, -25.0}) {
    EXPECT_FALSE(SplitOffset(malo)) << malo;
    EXPECT_EQ(FormatOffset(malo), "?");
  }
}

TEST(LocalToUniversal, CruzaMedianocheEnAmbosSentidos) {
  // Day counts: 1 Jan 2000 is 36526, 31 Dec 1899 is 1, 30 Dec 1899 is 0.
  struct Caso {
    double fecha;
    double hora;
    double offset;
    double fechaUt;
    int segundosUt;
  };
  // Fourth case: 0.1 day is 02:24, and taking 3 hours off gives 23:24 of day -1, which is 8640 +
  // 75600 s. Last case: 12:00 at -3.892 is 15.892 h UT, and the 14011.2 extra seconds truncate to
  // 14011.
  const Caso casos[] = {
      {36526, 0.5 / 24, 1, 36525, 23 * 3600 + 1800},  // 00:30 +1 is 23:30 of the day before
      {36526, 23.5 / 24, -1, 36527, 1800},
      {1, 0.25, 7, 0, 23 * 3600},                     // crossing 30 Dec 1899
      {0, 0.1, 3, -1, 86400 / 10 + 21 * 3600},
      {36526, (12 * 3600 + 0.999) / 86400.0, 0, 36526, 12 * 3600},  // milliseconds dropped
      {36526, 0.5, -3.892, 36526, 43200 + 14011},
  };
  for (const auto& c : casos) {
    const auto u = LocalToUniversal(c.fecha, c.hora, c.offset);
    EXPECT_EQ(u.fecha, c.fechaUt) << c.fecha << " " << c.offset;
    EXPECT_EQ(u.segundos, c.segundosUt) << c.fecha << " " << c.offset;
    // The universal seconds turned back into a day fraction must return to the starting local
    // date.
    const auto l = UniversalToLocal(u.fecha, u.segundos / 86400.0, c.offset);
    EXPECT_EQ(l.fecha, c.fecha);
  }
}

TEST(GradosDms, IdaYVueltaYAcarreos) {
  // 0.9999999° is 3599.99964 s, which rounds to a whole second at millisecond precision and
  // carries through seconds and minutes to 41°.
  const GradosDms casi41 = DegreesToDms(40.9999999);
  EXPECT_EQ(casi41.grados, 41);
  EXPECT_EQ(casi41.minutos, 0);
  EXPECT_EQ(casi41.segundos, 0);
  EXPECT_EQ(casi41.milisegundos, 0);
  // Only the magnitude is split, so the sign is lost here; the boolean passed to DmsToDegrees
  // makes the result negative again.
  const GradosDms madrid = DegreesToDms(-3.7038);  // 3° 42' 13.680"
  EXPECT_EQ(madrid.grados, 3);
  EXPECT_EQ(madrid.minutos, 42);
  EXPECT_EQ(madrid.segundos, 13);
  EXPECT_EQ(madrid.milisegundos, 680);
  EXPECT_NEAR(DmsToDegrees(madrid, true) - -3.7038, 0.0, 1e-12);
  EXPECT_NEAR(DmsToDegrees({33, 27, 0, 500}, true) - -(33 + 27 / 60.0 + 0.5 / 3600), 0.0, 1e-12);
}

TEST(LongitudeSignRepair, SoloLongitudesEntre0Y40DePaisesDelEste) {
  struct Caso {
    const char* lugar;
    const char* pais;
    double lat;
    double lon;
    double tz;
    double esperada;
  };
  const Caso casos[] = {
      {"Ámsterdam", "Holanda", 52.37, 4.9, 1, -4.9},
      {"Ámsterdam", "Países Bajos", 52.37, 4.9, 1, -4.9},   // accent: only the box of step 6
      {"Ámsterdam", "Países Bajos", 52.37, 4.9, 0, 4.9},    // outside the box: untouched
      {"Madrid", "España", 40.42, 3.7, 1, 3.7},             // accented España falls through, outside the box
      {"Madrid", "Espana", 40.42, 3.7, 1, 3.7},
      {"Lille", "France", 50.63, 3.06, 1, 3.06},           // both sides of the meridian
      {"Dublin", "Ireland", 53.35, 6.26, 1, 6.26},         // west even inside the box
      {"Moscú", "Rusia", 55.75, 37.6, 3, 37.6},            // not in any list, outside the box
      {"Kazán", "Rusia", 55.8, 49.1, 3, 49.1},             // beyond 40: never examined
      {"Budapest", "Hungría", 47.5, 19.04, 1, -19.04},     // "hungr"
      {"Viena", "ÖSTERREICH", 48.2, 16.37, 1, 16.37},      // Ö is not o
      {"Roma", "Italia", 41.9, -12.5, 1, -12.5},           // already east
      {"Colonia", "", 50.94, 6.96, 1, -6.96},              // the box alone
      {"Colonia", "", 50.94, 6.96, 2.5, 6.96},
  };
  // Per the cases, only positive longitudes up to 40 are flipped to negative. A flip needs either
  // a matching country name or a place inside the box; Colonia, with no country, flips at zone 1
  // and stays at 2.5.
  for (const auto& c : casos) {
    TAgeLocation l;
    l.Lugar = c.lugar;
    l.Pais = c.pais;
    l.Lat = c.lat;
    l.Lon = c.lon;
    l.TZ = c.tz;
    EXPECT_EQ(LongitudeSignRepair(l).Lon, c.esperada) << c.lugar << ", " << c.pais;
  }
}

TEST(SplitPlaceDisplayName, PrimeraYUltimaParte) {
  struct Caso {
    const char* texto;
    const char* lugar;
    const char* pais;
  };
  // The display name is split on commas, each part is trimmed and empty parts are skipped. The
  // first remaining part is the place and the last is the country; a single part leaves the
  // country empty.
  const Caso casos[] = {
      {"Ulm, Baden-Württemberg, Deutschland", "Ulm", "Deutschland"},
      {" , Lima ,, Perú , ", "Lima", "Perú"},
      {"Tokio", "Tokio", ""},
      {" , ,", "", ""},
      {"", "", ""},
  };
  for (const auto& c : casos) {
    const auto r = SplitPlaceDisplayName(c.texto);
    EXPECT_EQ(r.lugar, c.lugar) << c.texto;
    EXPECT_EQ(r.pais, c.pais) << c.texto;
  }
}

}  // namespace
}  // namespace caelumetra::database
