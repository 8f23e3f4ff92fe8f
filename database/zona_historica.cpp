#include "database/zona_historica.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>

#include <date/tz.h>

#include "base/calendario.h"

namespace caelumetra::database {

namespace {

// The library answers failures with exceptions; here they become values.
const date::time_zone* BuscarZona(std::string_view nombre) {
  try {
    return date::locate_zone(nombre);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Summer as the users of the zone know it: the higher offset of the year.
// The compiled zone files only flag each period as daylight-saving or not
// (the library gives any flagged period a save of its own), and where the
// rules take time off in winter (Ireland since 1971, Namibia 1994-2017) the
// flagged period is the winter. So a flagged period is summer unless the
// unflagged period nearest to it has a higher offset; an unflagged period is
// summer when a flagged period of the same year has a lower offset.
bool EsVerano(const date::time_zone& zona, const date::sys_info& info, date::year anio) {
  using std::chrono::minutes;
  // A zone changes its periods a few times a year; the bounds only guard a
  // damaged database.
  constexpr int kPeriodos = 64;
  if (info.save != minutes{0}) {
    date::sys_seconds atras = info.begin - std::chrono::seconds{1};
    date::sys_seconds adelante = info.end;
    for (int i = 0; i < kPeriodos; ++i) {
      const date::sys_info antes = zona.get_info(atras);
      if (antes.save == minutes{0}) return antes.offset < info.offset;
      const date::sys_info despues = zona.get_info(adelante);
      if (despues.save == minutes{0}) return despues.offset < info.offset;
      if (antes.begin >= atras && despues.end <= adelante) break;
      atras = antes.begin - std::chrono::seconds{1};
      adelante = despues.end;
    }
    return true;
  }
  date::sys_seconds t = date::sys_days{anio / 1 / 1};
  const date::sys_seconds fin = date::sys_days{(anio + date::years{1}) / 1 / 1};
  for (int i = 0; i < kPeriodos && t < fin; ++i) {
    const date::sys_info otro = zona.get_info(t);
    if (otro.save != minutes{0} && otro.offset < info.offset) return true;
    if (otro.end <= t) break;
    t = otro.end;
  }
  return false;
}

TramoZona TramoDe(const date::time_zone& zona, const date::sys_info& info, date::year anio) {
  TramoZona t;
  t.offsetHoras = static_cast<double>(info.offset.count()) / 3600.0;
  t.verano = EsVerano(zona, info, anio);
  t.abreviatura = info.abbrev;
  t.tiempoMedioLocal = info.abbrev == "LMT";
  return t;
}

bool FechaHoraValida(const base::FechaHora& f) {
  const date::year_month_day ymd{date::year{f.anio}, date::month{static_cast<unsigned>(f.mes)},
                                 date::day{static_cast<unsigned>(f.dia)}};
  return f.anio >= -32767 && f.anio <= 32767 && ymd.ok() && f.hora >= 0 && f.hora < 24 && f.minuto >= 0 &&
         f.minuto < 60 && f.segundo >= 0 && f.segundo < 60;
}

// The library looks for the version in files Debian does not ship; Debian's
// tzdata states it on the first line of its tzdata.zi ("# version 2025b").
std::string VersionDeTzdataZi() {
  const char* carpeta = std::getenv("TZDIR");
  std::ifstream zi(std::string(carpeta != nullptr && *carpeta != '\0' ? carpeta : "/usr/share/zoneinfo") +
                   "/tzdata.zi");
  std::string almohadilla, palabra, version;
  if (zi >> almohadilla >> palabra >> version && almohadilla == "#" && palabra == "version") return version;
  return {};
}

}  // namespace

base::FechaHora GregorianaProleptica(const base::FechaHora& f) {
  constexpr std::int32_t kPrimerAnio = -32766;
  const bool gregoriana = f.anio > 1582 || (f.anio == 1582 && (f.mes > 10 || (f.mes == 10 && f.dia >= 15)));
  if (gregoriana) return f;
  base::FechaHora r = f;
  if (f.anio < kPrimerAnio) {
    r.anio = kPrimerAnio;
    return r;
  }
  // Julian day at 0h of the date; the Unix epoch is Julian day 2440587.5.
  const Extended jd = base::DiaJulianoCalendarioVigente(f.anio, f.mes, static_cast<Extended>(f.dia));
  const long long dias = std::llround(static_cast<double>(jd - 2440587.5L));
  const date::year_month_day ymd{date::sys_days{date::days{dias}}};
  r.anio = static_cast<int>(ymd.year());
  r.mes = static_cast<int>(static_cast<unsigned>(ymd.month()));
  r.dia = static_cast<int>(static_cast<unsigned>(ymd.day()));
  return r;
}

namespace {

std::string LeerVersionTzdb() {
  std::string version;
  try {
    version = date::get_tzdb().version;
  } catch (const std::exception&) {
    return {};
  }
  if (version.empty() || version == "unknown") {
    const std::string deZi = VersionDeTzdataZi();
    if (!deZi.empty()) return deZi;
  }
  return version;
}

}  // namespace

std::string VersionTzdb() {
  // Read once: every chart of a search asks for it. A database that could
  // not be read is asked again next time.
  static const std::string leida = LeerVersionTzdb();
  return leida.empty() ? LeerVersionTzdb() : leida;
}

bool ZonaExiste(std::string_view zonaIana) { return !zonaIana.empty() && BuscarZona(zonaIana) != nullptr; }

OffsetHistorico OffsetEnZona(std::string_view zonaIana, const base::FechaHora& local) {
  OffsetHistorico r;
  r.zona = std::string(zonaIana);
  r.versionTzdb = VersionTzdb();
  if (r.versionTzdb.empty()) {
    r.mensaje = "No se pudo leer la base de zonas horarias del sistema.";
    return r;
  }
  const date::time_zone* zona = zonaIana.empty() ? nullptr : BuscarZona(zonaIana);
  if (zona == nullptr) {
    r.mensaje = "Zona horaria desconocida: \"" + r.zona + "\".";
    return r;
  }
  if (!FechaHoraValida(local)) {
    r.mensaje = "Fecha u hora local no válida.";
    return r;
  }
  const auto dia = date::local_days{date::year{local.anio} / local.mes / local.dia};
  const date::local_seconds instante =
      dia + std::chrono::hours{local.hora} + std::chrono::minutes{local.minuto} + std::chrono::seconds{local.segundo};
  try {
    const date::local_info info = zona->get_info(instante);
    r.tramos.push_back(TramoDe(*zona, info.first, date::year{local.anio}));
    switch (info.result) {
      case date::local_info::unique:
        r.clase = ClaseHoraLocal::Unica;
        break;
      case date::local_info::ambiguous:
        r.clase = ClaseHoraLocal::Ambigua;
        r.tramos.push_back(TramoDe(*zona, info.second, date::year{local.anio}));
        break;
      case date::local_info::nonexistent:
        r.clase = ClaseHoraLocal::Inexistente;
        r.tramos.push_back(TramoDe(*zona, info.second, date::year{local.anio}));
        break;
    }
  } catch (const std::exception& e) {
    r.tramos.clear();
    r.mensaje = std::string("La base de zonas horarias no pudo responder: ") + e.what();
    return r;
  }
  r.ok = true;
  return r;
}

std::optional<double> HusoEstandar(std::string_view zonaIana, std::int32_t anio) {
  std::optional<double> huso;
  for (int mes : {1, 7}) {
    const OffsetHistorico r = OffsetEnZona(zonaIana, {anio, mes, 15, 12, 0, 0, 0});
    if (!r.ok) return std::nullopt;
    const double h = r.tramos.front().offsetHoras;
    huso = huso ? std::min(*huso, h) : h;
  }
  return huso;
}

std::string_view NombreClase(ClaseHoraLocal clase) {
  switch (clase) {
    case ClaseHoraLocal::Ambigua:
      return "ambigua";
    case ClaseHoraLocal::Inexistente:
      return "inexistente";
    case ClaseHoraLocal::Unica:
      break;
  }
  return "unica";
}

std::string FuenteDeOffset(const OffsetHistorico& r, const TramoZona& tramo) {
  std::string texto = "tzdb " + r.versionTzdb + " " + r.zona + ", ";
  if (tramo.tiempoMedioLocal) {
    texto += "tiempo medio local";
  } else if (tramo.verano) {
    texto += "horario de verano";
  } else {
    texto += "hora estándar";
  }
  if (r.clase == ClaseHoraLocal::Ambigua) {
    texto += " (hora ambigua: el reloj se atraso y esa hora ocurrio dos veces)";
  } else if (r.clase == ClaseHoraLocal::Inexistente) {
    texto += " (hora inexistente: el reloj se adelanto y esa hora no ocurrio)";
  }
  return texto;
}

}  // namespace caelumetra::database
