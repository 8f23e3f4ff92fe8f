#include "database/zona_historica.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include <date/date.h>

#include "base/calendario.h"
#include "database/zona_tzif.h"

namespace caelumetra::database {

namespace {

// Summer as the users of the zone know it: the higher offset of the year.
// The compiled zone files only flag each period as daylight-saving or not,
// and where the rules take time off in winter (Ireland since 1971, Namibia
// 1994-2017) the flagged period is the winter. So a flagged period is summer
// unless the unflagged period nearest to it has a higher offset; an
// unflagged period is summer when a flagged period of the same year has a
// lower offset.
bool EsVerano(const ZonaTzif& zona, const PeriodoTzif& periodo, std::int32_t anio) {
  constexpr std::int64_t kSiempreAntes = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kSiempreDespues = std::numeric_limits<std::int64_t>::max();
  // A zone changes its periods a few times a year; the bounds only guard a
  // damaged database.
  constexpr int kPeriodos = 64;
  if (periodo.verano) {
    PeriodoTzif antes = periodo;
    PeriodoTzif despues = periodo;
    for (int i = 0; i < kPeriodos; ++i) {
      const bool hayAntes = antes.desde != kSiempreAntes;
      const bool hayDespues = despues.hasta != kSiempreDespues;
      if (!hayAntes && !hayDespues) break;
      if (hayAntes) {
        antes = zona.PeriodoEn(antes.desde - 1);
        if (!antes.verano) return antes.offsetSegundos < periodo.offsetSegundos;
      }
      if (hayDespues) {
        despues = zona.PeriodoEn(despues.hasta);
        if (!despues.verano) return despues.offsetSegundos < periodo.offsetSegundos;
      }
    }
    return true;
  }
  std::int64_t t = DiasDesde1970(anio, 1, 1) * 86400;
  const std::int64_t fin = DiasDesde1970(static_cast<std::int64_t>(anio) + 1, 1, 1) * 86400;
  for (int i = 0; i < kPeriodos && t < fin; ++i) {
    const PeriodoTzif otro = zona.PeriodoEn(t);
    if (otro.verano && otro.offsetSegundos < periodo.offsetSegundos) return true;
    if (otro.hasta <= t) break;
    t = otro.hasta;
  }
  return false;
}

TramoZona TramoDe(const ZonaTzif& zona, const PeriodoTzif& periodo, std::int32_t anio) {
  TramoZona t;
  t.offsetHoras = static_cast<double>(periodo.offsetSegundos) / 3600.0;
  t.verano = EsVerano(zona, periodo, anio);
  t.abreviatura = periodo.abreviatura;
  t.tiempoMedioLocal = periodo.abreviatura == "LMT";
  return t;
}

bool FechaHoraValida(const base::FechaHora& f) {
  const date::year_month_day ymd{date::year{f.anio}, date::month{static_cast<unsigned>(f.mes)},
                                 date::day{static_cast<unsigned>(f.dia)}};
  return f.anio >= -32767 && f.anio <= 32767 && ymd.ok() && f.hora >= 0 && f.hora < 24 && f.minuto >= 0 &&
         f.minuto < 60 && f.segundo >= 0 && f.segundo < 60;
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

std::string VersionTzdb() {
  // Read once: every chart of a search asks for it. A database that could
  // not be read is asked again next time.
  static const std::string leida = VersionZonasTzif();
  return leida.empty() ? VersionZonasTzif() : leida;
}

bool ZonaExiste(std::string_view zonaIana) { return !zonaIana.empty() && BuscarZonaTzif(zonaIana) != nullptr; }

OffsetHistorico OffsetEnZona(std::string_view zonaIana, const base::FechaHora& local) {
  OffsetHistorico r;
  r.zona = std::string(zonaIana);
  r.versionTzdb = VersionTzdb();
  if (r.versionTzdb.empty()) {
    r.mensaje = "No se pudo leer la base de zonas horarias del sistema.";
    return r;
  }
  const std::shared_ptr<const ZonaTzif> zona = zonaIana.empty() ? nullptr : BuscarZonaTzif(zonaIana);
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
  const LecturaLocalTzif lectura = zona->LecturaLocal(instante.time_since_epoch().count());
  r.tramos.push_back(TramoDe(*zona, lectura.primero, local.anio));
  switch (lectura.clase) {
    case LecturaLocalTzif::Clase::Unica:
      r.clase = ClaseHoraLocal::Unica;
      break;
    case LecturaLocalTzif::Clase::Ambigua:
      r.clase = ClaseHoraLocal::Ambigua;
      r.tramos.push_back(TramoDe(*zona, lectura.segundo, local.anio));
      break;
    case LecturaLocalTzif::Clase::Inexistente:
      r.clase = ClaseHoraLocal::Inexistente;
      r.tramos.push_back(TramoDe(*zona, lectura.segundo, local.anio));
      break;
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
