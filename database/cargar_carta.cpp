#include "database/cargar_carta.h"

#include "base/fecha_hora.h"
#include "chart/validar_lugar.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/zona_horaria.h"

namespace caelumetra::database {

bool CargarCartaDeArchivo(std::int32_t id, const std::filesystem::path& archivo, chart::TCartaData& carta,
                          std::string& mensaje) {
  carta = chart::TCartaData{};
  mensaje.clear();
  TAgeLocationList lugares;
  TPersona persona;
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  LecturaPersona leida;
  if (lectura.ok) {
    CargarLugares(lectura.lineas, lugares);
    leida = LeerPersona(lectura.lineas, id, lugares, persona);
  }
  if (!leida.ok) {
    // A chart refused for its numbers says why; a missing one is just missing.
    mensaje = leida.encontrada ? leida.mensaje : "No se pudo leer la persona en el archivo de datos.";
    return false;
  }
  return CargarCartaDePersona(persona, lugares, carta, mensaje);
}

bool CargarCartaDePersona(const TPersona& persona, const TAgeLocationList& lugares, chart::TCartaData& carta,
                          std::string& mensaje) {
  carta = chart::TCartaData{};
  mensaje.clear();
  if (!persona.HasBirthData()) {
    mensaje = "La carta no tiene fecha/hora de nacimiento.";
    return false;
  }
  TAgeLocation lugar;
  if (!lugares.FindPlaceById(persona.LocID, lugar)) {
    mensaje = "Lugar geografico no encontrado (LocID=" + std::to_string(persona.LocID) + ").";
    return false;
  }
  if (const auto error = chart::ErrorDeLatitud(lugar.Lat)) {
    mensaje = *error;
    return false;
  }
  carta.Latitud = lugar.Lat;
  carta.Longitud = lugar.Lon;
  const OffsetResuelto zona = ResolveChartOffset(persona, lugar);
  carta.FechaCivil = persona.Fecha;
  carta.HoraCivil = persona.Hora;
  carta.TiempoUniversal = base::SumarHoras(-zona.horas, persona.ChartDateTime());
  carta.Zona = zona.horas;
  carta.HoraMediaLocal = zona.tiempoMedioLocal ? 1 : 0;
  carta.InterruptorDeltaT = 1.0;
  carta.AnioAstronomico = persona.AnioAC;
  return true;
}

}  // namespace caelumetra::database
