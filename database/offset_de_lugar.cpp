#include "database/offset_de_lugar.h"

#include <cmath>
#include <cstdio>

#include "database/zona_horaria.h"

namespace caelumetra::database {

double TiempoMedioLocalDelLugar(double longitudOeste, double tiempoMedioDeZona) {
  double horas = -longitudOeste / 15.0;
  while (horas - tiempoMedioDeZona > 12) horas -= 24;
  while (horas - tiempoMedioDeZona < -12) horas += 24;
  return horas;
}

OffsetDeLugar OffsetEnLugar(std::string_view zonaIana, double latitud, double longitudOeste,
                            const base::FechaHora& local, const AtlasMundial* atlas) {
  OffsetDeLugar r;
  if (!std::isfinite(latitud) || !std::isfinite(longitudOeste) || std::fabs(latitud) > 90 ||
      std::fabs(longitudOeste) > 180) {
    r.mensaje = "Coordenadas fuera de rango.";
    return r;
  }
  r.zona = std::string(zonaIana);
  if (r.zona.empty()) {
    if (atlas == nullptr) {
      r.mensaje = "Sin zona horaria ni atlas para deducirla.";
      return r;
    }
    r.referencia = atlas->CiudadMasCercana(latitud, longitudOeste);
    if (!r.referencia) {
      r.mensaje = "El atlas no tiene ciudades.";
      return r;
    }
    r.zona = r.referencia->ciudad.zona;
  }
  r.historico = OffsetEnZona(r.zona, GregorianaProleptica(local));
  if (!r.historico.ok) {
    r.mensaje = r.historico.mensaje;
    return r;
  }
  const TramoZona& primero = r.historico.tramos.front();
  r.tiempoMedioLocal = primero.tiempoMedioLocal;
  for (const TramoZona& t : r.historico.tramos) {
    r.desfasesPosibles.push_back(t.tiempoMedioLocal ? TiempoMedioLocalDelLugar(longitudOeste, t.offsetHoras)
                                                    : t.offsetHoras);
  }
  r.desfase = r.desfasesPosibles.front();
  r.fuente = FuenteDeOffset(r.historico, primero);
  if (r.tiempoMedioLocal) {
    r.fuente += " del lugar (longitud / 15, del lado de la línea de cambio de fecha de " + r.zona + "; la base da " +
                FormatOffset(primero.offsetHoras) + ")";
  }
  if (r.referencia) {
    char km[32];
    std::snprintf(km, sizeof km, "%.0f", r.referencia->kilometros);
    r.fuente += "; zona de " + r.referencia->ciudad.nombre + " (" + r.referencia->ciudad.codigoPais + "), a " + km +
                " km";
  }
  r.ok = true;
  return r;
}

}  // namespace caelumetra::database
