// The compiled zone files as the program reads them, on every system: the
// POSIX rules of their footers, the instants after the last transition,
// the names that are not zones, damaged files. The expected values are
// the published clock rules (EU summer time from the last Sunday of March
// at 01:00 UTC; the US second Sunday of March at 02:00 local; Lord Howe's
// half-hour summer time).

#include "database/zona_tzif.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "database/regla_tz_posix.h"

namespace caelumetra::database {
namespace {

std::int64_t Utc(std::int64_t anio, int mes, int dia, int hora, int minuto = 0) {
  return DiasDesde1970(anio, mes, dia) * 86400 + hora * 3600 + minuto * 60;
}

TEST(ReglaTzPosix, FormasDeLaBase) {
  struct Caso {
    const char* texto;
    std::int32_t estandar, verano;
    bool conVerano;
    const char* nombreVerano;
  };
  const Caso casos[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", 3600, 7200, true, "CEST"},
      {"EST5EDT,M3.2.0,M11.1.0", -18000, -14400, true, "EDT"},
      {"<-03>3", -10800, 0, false, ""},
      {"<+0545>-5:45", 20700, 0, false, ""},
      {"IST-1GMT0,M10.5.0,M3.5.0/1", 3600, 0, true, "GMT"},
      {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 37800, 39600, true, "+11"},
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", -7200, -3600, true, "-01"},
      {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", -14400, -10800, true, "-03"},
      {"EST5EDT,0/0,J365/25", -18000, -14400, true, "EDT"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto r = LeerReglaTzPosix(c.texto);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->offsetEstandar, c.estandar);
    EXPECT_EQ(r->conVerano, c.conVerano);
    if (c.conVerano) {
      EXPECT_EQ(r->offsetVerano, c.verano);
      EXPECT_EQ(r->nombreVerano, c.nombreVerano);
    }
  }
  for (const char* malo : {"", "CE-1", "CET", "CET-1CEST", "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0",
                           "<-03", "CET-1CEST,M3.5.0,M10.5.0/200", "CET-1CEST,M3.5.0,M10.5.0x", "CET-1CEST,J0,J365"}) {
    EXPECT_FALSE(LeerReglaTzPosix(malo).has_value()) << malo;
  }
}

TEST(ReglaTzPosix, CambiosDelAnio) {
  // EU 2050: 27 March and 30 October, both at 01:00 UTC.
  const ReglaTzPosix ue = *LeerReglaTzPosix("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(CambiosDeRegla(ue, 2050).inicioVerano, Utc(2050, 3, 27, 1));
  EXPECT_EQ(CambiosDeRegla(ue, 2050).finVerano, Utc(2050, 10, 30, 1));
  // US 2040: 11 March 02:00 EST, 4 November 02:00 EDT.
  const ReglaTzPosix us = *LeerReglaTzPosix("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(CambiosDeRegla(us, 2040).inicioVerano, Utc(2040, 3, 11, 7));
  EXPECT_EQ(CambiosDeRegla(us, 2040).finVerano, Utc(2040, 11, 4, 6));
  // Jn never counts 29 February; n does. 2048 is a leap year.
  const ReglaTzPosix juliana = *LeerReglaTzPosix("AAA0BBB,J60,300");
  EXPECT_EQ(CambiosDeRegla(juliana, 2048).inicioVerano, Utc(2048, 3, 1, 2));
  EXPECT_EQ(CambiosDeRegla(juliana, 2048).finVerano, Utc(2048, 10, 27, 1));
  // Day counts around the calendar's corners.
  EXPECT_EQ(DiasDesde1970(1970, 1, 1), 0);
  EXPECT_EQ(DiasDesde1970(2000, 3, 1), 11017);
  EXPECT_EQ(DiasDesde1970(1600, 1, 1), -135140);
  EXPECT_EQ(AnioDeDiasDesde1970(-135140), 1600);
  EXPECT_EQ(AnioDeDiasDesde1970(-135141), 1599);
  EXPECT_EQ(AnioDeDiasDesde1970(11016), 2000);
}

// The files stop writing transitions in 2037; the rule goes on.
TEST(ZonaTzif, DespuesDeLaUltimaTransicionLaReglaDelPie) {
  const auto madrid = BuscarZonaTzif("Europe/Madrid");
  ASSERT_NE(madrid, nullptr);
  const PeriodoTzif julio = madrid->PeriodoEn(Utc(2050, 7, 1, 12));
  EXPECT_EQ(julio.offsetSegundos, 7200);
  EXPECT_TRUE(julio.verano);
  EXPECT_EQ(julio.abreviatura, "CEST");
  EXPECT_EQ(julio.desde, Utc(2050, 3, 27, 1));
  EXPECT_EQ(julio.hasta, Utc(2050, 10, 30, 1));
  EXPECT_EQ(madrid->PeriodoEn(Utc(2050, 12, 1, 12)).offsetSegundos, 3600);

  const auto nuevaYork = BuscarZonaTzif("America/New_York");
  ASSERT_NE(nuevaYork, nullptr);
  // 4 November 2040, 01:30 happened twice; 11 March 02:30 never.
  const std::int64_t ambigua = DiasDesde1970(2040, 11, 4) * 86400 + 5400;
  const LecturaLocalTzif a = nuevaYork->LecturaLocal(ambigua);
  EXPECT_EQ(a.clase, LecturaLocalTzif::Clase::Ambigua);
  EXPECT_EQ(a.primero.abreviatura, "EDT");
  EXPECT_EQ(a.segundo.abreviatura, "EST");
  const LecturaLocalTzif s = nuevaYork->LecturaLocal(DiasDesde1970(2040, 3, 11) * 86400 + 9000);
  EXPECT_EQ(s.clase, LecturaLocalTzif::Clase::Inexistente);
  EXPECT_EQ(s.primero.offsetSegundos, -18000);
  EXPECT_EQ(s.segundo.offsetSegundos, -14400);

  // Lord Howe: half an hour of summer time, from the first Sunday of October.
  const auto lordHowe = BuscarZonaTzif("Australia/Lord_Howe");
  ASSERT_NE(lordHowe, nullptr);
  EXPECT_EQ(lordHowe->PeriodoEn(Utc(2060, 1, 15, 0)).offsetSegundos, 39600);
  EXPECT_EQ(lordHowe->PeriodoEn(Utc(2060, 7, 15, 0)).offsetSegundos, 37800);
}

TEST(ZonaTzif, NombresQueNoSonZonas) {
  EXPECT_NE(BuscarZonaTzif("UTC"), nullptr);
  EXPECT_NE(BuscarZonaTzif("America/Argentina/Buenos_Aires"), nullptr);
  EXPECT_NE(BuscarZonaTzif("Etc/GMT+3"), nullptr);
  for (const char* nombre : {"", "Europe", "Europe/", "/Europe/Madrid", "Europe//Madrid", "../zoneinfo/UTC",
                             "Europe/../UTC", "posix/Europe/Madrid", "right/UTC", "localtime", "tzdata.zi",
                             "zone.tab", "Europe\\Madrid", "Europe/Atlantida"}) {
    EXPECT_EQ(BuscarZonaTzif(nombre), nullptr) << nombre;
  }
}

std::string BytesDe(const char* zona) {
  std::ifstream f(CarpetaZonasTzif() / zona, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ZonaTzif, ArchivosDanadosNoSonZonas) {
  const std::string bytes = BytesDe("Europe/Amsterdam");
  ASSERT_GT(bytes.size(), 100u);
  ASSERT_TRUE(ZonaTzif::DeBytes(bytes).has_value());
  // Cut anywhere inside the data: refused, never read past the end.
  for (std::size_t largo : {std::size_t{0}, std::size_t{4}, std::size_t{43}, std::size_t{44}, bytes.size() / 3,
                            bytes.size() / 2, bytes.size() - 80}) {
    EXPECT_FALSE(ZonaTzif::DeBytes(std::string_view(bytes).substr(0, largo)).has_value()) << largo;
  }
  std::string otraMarca = bytes;
  otraMarca[0] = 'X';
  EXPECT_FALSE(ZonaTzif::DeBytes(otraMarca).has_value());
  // A type index beyond the table (the first transition's, in the 64-bit block).
  std::string tipoMalo = bytes;
  const auto cuenta = [&](std::size_t i) {
    return (std::size_t{static_cast<unsigned char>(tipoMalo[i])} << 24) |
           (std::size_t{static_cast<unsigned char>(tipoMalo[i + 1])} << 16) |
           (std::size_t{static_cast<unsigned char>(tipoMalo[i + 2])} << 8) |
           std::size_t{static_cast<unsigned char>(tipoMalo[i + 3])};
  };
  const std::size_t v1 = 44 + cuenta(32) * 5 + cuenta(36) * 6 + cuenta(40) + cuenta(28) * 8 + cuenta(24) + cuenta(20);
  const std::size_t transiciones = cuenta(v1 + 32);
  ASSERT_GT(transiciones, 0u);
  tipoMalo[v1 + 44 + transiciones * 8] = static_cast<char>(200);
  EXPECT_FALSE(ZonaTzif::DeBytes(tipoMalo).has_value());
}

}  // namespace
}  // namespace caelumetra::database
