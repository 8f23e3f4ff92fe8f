#include "database/zona_historica.h"

#include <chrono>

#include <date/date.h>

#include "database/zona_tzif.h"

namespace caelumetra::database {

namespace {

TramoZona TramoDe(const PeriodoTzif& periodo) {
  TramoZona t;
  t.offsetHoras = static_cast<double>(periodo.offsetSegundos) / 3600.0;
  t.verano = periodo.verano;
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

std::string VersionTzdb() { return VersionZonasTzif(); }

bool ZonaExiste(std::string_view zonaIana) { return BuscarZonaTzif(zonaIana) != nullptr; }

OffsetHistorico OffsetEnZona(std::string_view zonaIana, const base::FechaHora& local) {
  OffsetHistorico r;
  r.zona = std::string(zonaIana);
  r.versionTzdb = VersionTzdb();
  if (r.versionTzdb.empty()) {
    r.mensaje = "No se pudo leer la base de zonas horarias del sistema.";
    return r;
  }
  const std::shared_ptr<const ZonaTzif> zona = BuscarZonaTzif(zonaIana);
  if (zona == nullptr) {
    r.mensaje = "Zona horaria desconocida: \"" + r.zona + "\".";
    return r;
  }
  if (!FechaHoraValida(local)) {
    r.mensaje = "Fecha u hora local no valida.";
    return r;
  }
  const auto dia = date::local_days{date::year{local.anio} / local.mes / local.dia};
  const date::local_seconds instante =
      dia + std::chrono::hours{local.hora} + std::chrono::minutes{local.minuto} + std::chrono::seconds{local.segundo};
  const LecturaLocalTzif lectura = zona->LecturaLocal(instante.time_since_epoch().count());
  r.tramos.push_back(TramoDe(lectura.primero));
  switch (lectura.clase) {
    case LecturaLocalTzif::Clase::Unica:
      r.clase = ClaseHoraLocal::Unica;
      break;
    case LecturaLocalTzif::Clase::Ambigua:
      r.clase = ClaseHoraLocal::Ambigua;
      r.tramos.push_back(TramoDe(lectura.segundo));
      break;
    case LecturaLocalTzif::Clase::Inexistente:
      r.clase = ClaseHoraLocal::Inexistente;
      r.tramos.push_back(TramoDe(lectura.segundo));
      break;
  }
  r.ok = true;
  return r;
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
    texto += "hora estandar";
  }
  if (r.clase == ClaseHoraLocal::Ambigua) {
    texto += " (hora ambigua: el reloj se atraso y esa hora ocurrio dos veces)";
  } else if (r.clase == ClaseHoraLocal::Inexistente) {
    texto += " (hora inexistente: el reloj se adelanto y esa hora no ocurrio)";
  }
  return texto;
}

}  // namespace caelumetra::database
