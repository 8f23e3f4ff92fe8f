#include "database/ui/servicios_lugar_atlas.h"

#include "database/atlas_mundial.h"
#include "database/ui/textos_zona.h"
#include "database/zona_historica.h"

namespace caelumetra::database::ui {

namespace {

constexpr std::size_t kMaximoResultados = 40;

std::string Lectura(const TramoZona& t) {
  return TextoUtc(t.offsetHoras).toStdString() + " (" + t.abreviatura + ")";
}

}  // namespace

std::vector<LugarAtlas> BuscarLugaresEnAtlas(const std::string& texto) {
  const CargaAtlas carga = AtlasDelPrograma();
  std::vector<LugarAtlas> lugares;
  if (!carga.atlas) return lugares;
  for (const CiudadAtlas& c : carga.atlas->Buscar(texto, {}, kMaximoResultados)) {
    lugares.push_back({c.nombre, c.division, c.pais, c.latitud, c.longitud, c.zona, c.coincidencia});
  }
  return lugares;
}

OffsetHistorico OffsetDeZonaEnFecha(const std::string& zona, const base::FechaHora& local) {
  const database::OffsetHistorico r = OffsetEnZona(zona, local);
  OffsetHistorico o;
  if (!r.ok) {
    o.mensaje = r.mensaje;
    return o;
  }
  const TramoZona& primero = r.tramos.front();
  o.ok = true;
  o.horas = primero.offsetHoras;
  o.fuente = FuenteDeOffset(r, primero);
  o.ambiguo = r.clase == ClaseHoraLocal::Ambigua;
  o.inexistente = r.clase == ClaseHoraLocal::Inexistente;
  char fecha[64];
  std::snprintf(fecha, sizeof fecha, "%.2d/%.2d/%.4d %.2d:%.2d", local.dia, local.mes, static_cast<int>(local.anio),
                local.hora, local.minuto);
  if (o.ambiguo) {
    o.mensaje = std::string("La hora local ") + fecha + " ocurrio dos veces (el reloj se atraso): " +
                Lectura(r.tramos[0]) + " o " + Lectura(r.tramos[1]) + ".\r\nSe puso " + Lectura(r.tramos[0]) +
                "; corrija la zona si el nacimiento fue en la segunda.";
  } else if (o.inexistente) {
    o.mensaje = std::string("La hora local ") + fecha + " no existio (el reloj se adelanto): antes regia " +
                Lectura(r.tramos[0]) + ", despues " + Lectura(r.tramos[1]) + ".\r\nSe puso " +
                Lectura(r.tramos[0]) + "; revise la hora anotada.";
  } else {
    o.mensaje = "Zona en " + std::string(fecha) + ": " + Lectura(primero);
  }
  if (primero.tiempoMedioLocal) {
    o.mensaje += "\r\nAntes de la hora estándar: tiempo medio local de " + zona +
                 "; cada carta de esos años usa el del propio lugar (longitud / 15).";
  }
  o.mensaje += "\r\nFuente: " + o.fuente;
  return o;
}

}  // namespace caelumetra::database::ui
