// Offsets in force at historic moments, against the published record of
// each country's clocks (official gazettes as collected in the tz
// database's commentary and the standard references on summer time).

#include "database/zona_historica.h"

#include <gtest/gtest.h>

#include <cmath>

namespace caelumetra::database {
namespace {

base::FechaHora Local(int anio, int mes, int dia, int hora, int minuto) { return {anio, mes, dia, hora, minuto, 0, 0}; }

constexpr double kSegundo = 1.0 / 3600.0;

struct CasoHistorico {
  const char* zona;
  base::FechaHora local;
  double offsetHoras;  // published offset east of Greenwich
  bool verano;         // summer time in force
  bool tiempoMedioLocal;
  const char* porque;
};

// Every case is a single reading (no clock change at that wall time).
const CasoHistorico kCasos[] = {
    // Argentina kept summer time from 23 January to 1 May 1974: UTC-2.
    {"America/Argentina/Buenos_Aires", Local(1974, 3, 1, 22, 0), -2, true, false, "verano argentino 1974"},
    // British Double Summer Time, 4 May to 10 August 1941: UTC+2.
    {"Europe/London", Local(1941, 6, 1, 12, 0), 2, true, false, "doble horario de verano britanico"},
    // Paris was on British-style summer time (UTC+1) until the occupation
    // moved it to German time on 14 June 1940 at 23:00.
    {"Europe/Paris", Local(1940, 6, 10, 12, 0), 1, true, false, "Paris antes de la ocupacion"},
    {"Europe/Paris", Local(1940, 6, 15, 12, 0), 2, true, false, "Paris en hora alemana"},
    // Amsterdam Mean Time, 0:19:32 ahead of Greenwich, until 1 July 1937,
    // then rounded to +0:20.
    {"Europe/Amsterdam", Local(1935, 1, 15, 12, 0), 19.0 / 60 + 32 * kSegundo, false, false, "hora de Amsterdam 1935"},
    {"Europe/Amsterdam", Local(1938, 1, 15, 12, 0), 20.0 / 60, false, false, "Paises Bajos +0:20 desde 1937"},
    // Nepal moved from UTC+5:30 to UTC+5:45 on 1 January 1986.
    {"Asia/Kathmandu", Local(1985, 12, 31, 12, 0), 5.5, false, false, "Nepal antes de 1986"},
    {"Asia/Kathmandu", Local(1986, 1, 1, 12, 0), 5.75, false, false, "Nepal desde 1986"},
};

TEST(ZonaHistorica, OffsetsPublicados) {
  for (const CasoHistorico& c : kCasos) {
    SCOPED_TRACE(c.porque);
    const OffsetHistorico r = OffsetEnZona(c.zona, c.local);
    ASSERT_TRUE(r.ok) << r.mensaje;
    EXPECT_EQ(r.clase, ClaseHoraLocal::Unica);
    ASSERT_EQ(r.tramos.size(), 1u);
    EXPECT_NEAR(r.tramos[0].offsetHoras, c.offsetHoras, 0.5 * kSegundo);
    EXPECT_EQ(r.tramos[0].verano, c.verano);
    EXPECT_EQ(r.tramos[0].tiempoMedioLocal, c.tiempoMedioLocal);
    EXPECT_FALSE(r.versionTzdb.empty());
  }
}

// Before railway time New York kept the mean solar time of its own
// meridian: City Hall lies at 74°00'23" W, so 4 h 56 min 01.5 s behind
// Greenwich, which the database rounds to -4:56:02.
TEST(ZonaHistorica, AntesDeLaHoraEstandarEsTiempoMedioLocal) {
  const OffsetHistorico r = OffsetEnZona("America/New_York", Local(1850, 7, 4, 12, 0));
  ASSERT_TRUE(r.ok) << r.mensaje;
  ASSERT_EQ(r.tramos.size(), 1u);
  EXPECT_TRUE(r.tramos[0].tiempoMedioLocal);
  const double meridianoAyuntamiento = -(74 + 0.0 / 60 + 23.0 / 3600) / 15;
  EXPECT_NEAR(r.tramos[0].offsetHoras, meridianoAyuntamiento, 1.0 * kSegundo);
  EXPECT_NE(FuenteDeOffset(r, r.tramos[0]).find("tiempo medio local"), std::string::npos);
}

// 7 November 2021: at 02:00 EDT the clocks went back to 01:00 EST.
TEST(ZonaHistorica, HoraAmbiguaDaLasDosLecturas) {
  const OffsetHistorico r = OffsetEnZona("America/New_York", Local(2021, 11, 7, 1, 30));
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.clase, ClaseHoraLocal::Ambigua);
  ASSERT_EQ(r.tramos.size(), 2u);
  EXPECT_EQ(r.tramos[0].offsetHoras, -4);
  EXPECT_EQ(r.tramos[0].abreviatura, "EDT");
  EXPECT_EQ(r.tramos[1].offsetHoras, -5);
  EXPECT_EQ(r.tramos[1].abreviatura, "EST");
  EXPECT_NE(FuenteDeOffset(r, r.tramos[0]).find("ambigua"), std::string::npos);
}

// 14 March 2021: at 02:00 EST the clocks jumped to 03:00 EDT.
TEST(ZonaHistorica, HoraSaltadaNoExiste) {
  const OffsetHistorico r = OffsetEnZona("America/New_York", Local(2021, 3, 14, 2, 30));
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.clase, ClaseHoraLocal::Inexistente);
  ASSERT_EQ(r.tramos.size(), 2u);
  EXPECT_EQ(r.tramos[0].offsetHoras, -5);
  EXPECT_EQ(r.tramos[1].offsetHoras, -4);
  EXPECT_FALSE(r.tramos[0].verano);
  EXPECT_TRUE(r.tramos[1].verano);
}

TEST(ZonaHistorica, ZonaOFechaInvalidasSonMensajes) {
  OffsetHistorico r = OffsetEnZona("Europe/Atlantida", Local(2000, 1, 1, 0, 0));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("Europe/Atlantida"), std::string::npos);
  r = OffsetEnZona("", Local(2000, 1, 1, 0, 0));
  EXPECT_FALSE(r.ok);
  r = OffsetEnZona("Europe/Madrid", Local(2001, 2, 29, 0, 0));
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.mensaje.empty());
  EXPECT_TRUE(ZonaExiste("Europe/Madrid"));
  EXPECT_FALSE(ZonaExiste("Madrid"));
}

// The version names a release of the database: four digits and a letter.
TEST(ZonaHistorica, VersionDeLaBase) {
  const std::string v = VersionTzdb();
  ASSERT_EQ(v.size(), 5u) << v;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(v[i] >= '0' && v[i] <= '9') << v;
  EXPECT_TRUE(v[4] >= 'a' && v[4] <= 'z') << v;
}

// Ireland's rules since 1971 call IST (+1) standard and take an hour off
// in winter; users know the winter as GMT and the summer as summer time,
// and so does the program (summer is the higher offset of the year).
// Britain kept its summer time through the winter of 1940-41: +1 in
// January 1941 is summer time too.
TEST(ZonaHistorica, VeranoEsElDesfaseMayorDelAnio) {
  struct Caso {
    const char* que;
    const char* zona;
    base::FechaHora local;
    double offsetHoras;
    bool verano;
  };
  const Caso casos[] = {
      {"Dublin en enero", "Europe/Dublin", Local(2024, 1, 15, 12, 0), 0, false},
      {"Dublin en julio", "Europe/Dublin", Local(2024, 7, 15, 12, 0), 1, true},
      {"Londres en enero de 1941", "Europe/London", Local(1941, 1, 15, 12, 0), 1, true},
      {"Madrid en enero", "Europe/Madrid", Local(2024, 1, 15, 12, 0), 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const OffsetHistorico r = OffsetEnZona(c.zona, c.local);
    ASSERT_TRUE(r.ok) << r.mensaje;
    EXPECT_EQ(r.tramos[0].offsetHoras, c.offsetHoras);
    EXPECT_EQ(r.tramos[0].verano, c.verano);
  }
  const OffsetHistorico enero = OffsetEnZona("Europe/Dublin", Local(2024, 1, 15, 12, 0));
  EXPECT_EQ(FuenteDeOffset(enero, enero.tramos[0]), "tzdb " + VersionTzdb() + " Europe/Dublin, hora estándar");
}

// The offset a place with a zone stores for the readers that know none:
// the lower offset of the year.
TEST(ZonaHistorica, HusoEstandarDelAnio) {
  EXPECT_EQ(HusoEstandar("Europe/Dublin", 2024), 0.0);
  EXPECT_EQ(HusoEstandar("Europe/Madrid", 2024), 1.0);
  EXPECT_EQ(HusoEstandar("Australia/Sydney", 2024), 10.0);
  EXPECT_EQ(HusoEstandar("America/Argentina/Buenos_Aires", 2024), -3.0);
  EXPECT_FALSE(HusoEstandar("Europe/Atlantida", 2024));
}

// Dates before the reform are in the Julian calendar: 4 October 1582
// (Julian) was the day before 15 October (Gregorian), i.e. proleptic
// Gregorian 14 October.
TEST(ZonaHistorica, FechaJulianaAGregoriana) {
  const base::FechaHora g = GregorianaProleptica(Local(1582, 10, 4, 12, 0));
  EXPECT_EQ(g.anio, 1582);
  EXPECT_EQ(g.mes, 10);
  EXPECT_EQ(g.dia, 14);
  EXPECT_EQ(g.hora, 12);
  const base::FechaHora f = GregorianaProleptica(Local(1500, 2, 29, 0, 0));  // only the Julian calendar has it
  EXPECT_EQ(f.mes, 3);
  EXPECT_EQ(f.dia, 10);
  EXPECT_EQ(GregorianaProleptica(Local(1990, 5, 5, 0, 0)).dia, 5);
}

TEST(ZonaHistorica, FuenteNombraVersionZonaYHorario) {
  const OffsetHistorico r = OffsetEnZona("America/Argentina/Buenos_Aires", Local(1974, 3, 1, 22, 0));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(FuenteDeOffset(r, r.tramos[0]),
            "tzdb " + VersionTzdb() + " America/Argentina/Buenos_Aires, horario de verano");
}

}  // namespace
}  // namespace caelumetra::database
