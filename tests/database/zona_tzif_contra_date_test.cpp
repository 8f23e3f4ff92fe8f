// The program's reader of the compiled zone files against two independent
// readers of the same files on Linux: Howard Hinnant's date/tz (the
// library the historic offsets came from before) for every zone of the
// database, every transition and a sample of instants from 1800 to the
// last transition written in the files; and the C library's localtime_r,
// which follows the files' POSIX rule, for the years after it (date/tz
// keeps the last period for ever there: Madrid would stay on winter time
// from October 2037 on).
#ifndef _WIN32

#include <gtest/gtest.h>

#include <date/tz.h>
#include <time.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/zona_tzif.h"

namespace caelumetra::database {
namespace {

std::vector<std::string> ZonasDeLaBase() {
  std::ifstream zi(CarpetaZonasTzif() / "tzdata.zi");
  std::vector<std::string> zonas;
  std::string linea;
  while (std::getline(zi, linea)) {
    std::istringstream campos(linea);
    std::string tipo, a, b;
    campos >> tipo >> a >> b;
    // "Factory", the database's placeholder zone ("-00"), is one date/tz
    // leaves out.
    if (tipo == "Z" && a != "Factory") zonas.push_back(a);
    if (tipo == "L") zonas.push_back(b);
  }
  return zonas;
}

std::string Describir(const date::sys_info& i) {
  return std::to_string(i.offset.count()) + (i.save.count() != 0 ? " verano " : " ") + i.abbrev;
}

std::string Describir(const PeriodoTzif& p) {
  return std::to_string(p.offsetSegundos) + (p.verano ? " verano " : " ") + p.abreviatura;
}

LecturaLocalTzif::Clase ClaseDe(const date::local_info& i) {
  switch (i.result) {
    case date::local_info::ambiguous:
      return LecturaLocalTzif::Clase::Ambigua;
    case date::local_info::nonexistent:
      return LecturaLocalTzif::Clase::Inexistente;
    default:
      return LecturaLocalTzif::Clase::Unica;
  }
}

TEST(ZonaTzifContraDate, CadaZonaCadaTransicionYMuestrasDesde1800) {
  const std::vector<std::string> zonas = ZonasDeLaBase();
  ASSERT_GT(zonas.size(), 500u);
  const date::sys_seconds desde = date::sys_days{date::year{1800} / 1 / 1};
  const date::sys_seconds tope = date::sys_days{date::year{2100} / 1 / 1};
  long comparadas = 0;
  for (const std::string& nombre : zonas) {
    SCOPED_TRACE(nombre);
    const date::time_zone* referencia = date::locate_zone(nombre);
    const std::shared_ptr<const ZonaTzif> zona = BuscarZonaTzif(nombre);
    ASSERT_NE(zona, nullptr);

    // The instants to compare: each period's start, the wall-clock times
    // around it (the skipped and repeated hours), and one every 37 days.
    std::vector<std::int64_t> instantes;
    std::vector<std::int64_t> locales;
    date::sys_info info = referencia->get_info(desde);
    for (;;) {
      const std::int64_t inicio = std::max(info.begin, desde).time_since_epoch().count();
      if (info.end >= tope) {
        // The last period the files write: compared at its start only.
        instantes.push_back(inicio);
        break;
      }
      for (std::int64_t t = inicio; t < info.end.time_since_epoch().count(); t += 37 * 86400) instantes.push_back(t);
      const std::int64_t cambio = info.end.time_since_epoch().count();
      instantes.push_back(cambio - 1);
      instantes.push_back(cambio);
      for (const std::int64_t offset : {info.offset.count(), referencia->get_info(info.end).offset.count()}) {
        for (const std::int64_t d : {-5400, -1800, -1, 0, 1, 1800, 5400}) locales.push_back(cambio + offset + d);
      }
      info = referencia->get_info(info.end);
    }

    for (const std::int64_t t : instantes) {
      const date::sys_info esperado = referencia->get_info(date::sys_seconds{std::chrono::seconds{t}});
      const PeriodoTzif p = zona->PeriodoEn(t);
      ASSERT_EQ(Describir(p), Describir(esperado)) << "UTC " << t;
      if (esperado.begin > desde) {
        ASSERT_EQ(p.desde, esperado.begin.time_since_epoch().count()) << t;
      }
      if (esperado.end < tope) {
        ASSERT_EQ(p.hasta, esperado.end.time_since_epoch().count()) << t;
      }
      ++comparadas;
    }
    for (const std::int64_t l : locales) {
      const date::local_info esperado = referencia->get_info(date::local_seconds{std::chrono::seconds{l}});
      const LecturaLocalTzif r = zona->LecturaLocal(l);
      ASSERT_EQ(r.clase, ClaseDe(esperado)) << "local " << l;
      ASSERT_EQ(Describir(r.primero), Describir(esperado.first)) << "local " << l;
      if (esperado.result != date::local_info::unique) {
        ASSERT_EQ(Describir(r.segundo), Describir(esperado.second)) << "local " << l;
      }
      ++comparadas;
    }
  }
  EXPECT_GT(comparadas, 1000000);
}

// After the last transition of the files: the C library applies the same
// POSIX rule of the footer.
TEST(ZonaTzifContraDate, DespuesDeLaUltimaTransicionComoLaBibliotecaC) {
  const char* antes = std::getenv("TZ");
  const std::string tzAnterior = antes != nullptr ? antes : "";
  for (const char* nombre : {"Europe/Madrid", "America/New_York", "Australia/Lord_Howe", "Europe/Dublin",
                             "America/Santiago", "Pacific/Auckland", "America/Nuuk", "Asia/Tehran", "Africa/Casablanca",
                             "America/Argentina/Buenos_Aires", "Asia/Kathmandu"}) {
    SCOPED_TRACE(nombre);
    const std::shared_ptr<const ZonaTzif> zona = BuscarZonaTzif(nombre);
    ASSERT_NE(zona, nullptr);
    setenv("TZ", (std::string(":") + nombre).c_str(), 1);
    tzset();
    // Every 5 hours and 17 minutes from 2037 to 2099.
    const std::int64_t inicio = 2114380800;  // 2037-01-01
    const std::int64_t fin = 4102444800;     // 2100-01-01
    for (std::int64_t t = inicio; t < fin; t += 5 * 3600 + 17 * 60) {
      const time_t tt = static_cast<time_t>(t);
      tm local{};
      ASSERT_NE(localtime_r(&tt, &local), nullptr);
      const PeriodoTzif p = zona->PeriodoEn(t);
      ASSERT_EQ(p.offsetSegundos, local.tm_gmtoff) << t;
      ASSERT_EQ(p.verano, local.tm_isdst > 0) << t;
      ASSERT_EQ(p.abreviatura, local.tm_zone) << t;
    }
  }
  if (antes != nullptr) {
    setenv("TZ", tzAnterior.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace caelumetra::database

#endif  // _WIN32
