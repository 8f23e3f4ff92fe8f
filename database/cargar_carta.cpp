/*
 * Turns a stored chart into the input fields of a chart record. CargarCartaDeArchivo reads the
 * file, loads its places and the chart, then passes them to CargarCartaDePersona. That function
 * checks birth data, place, offset, coordinates, latitude and date range in that order. It stops
 * at the first failure with a Spanish message and fills the record only after every check passes.
 */
#include "database/cargar_carta.h"

#include <cmath>
#include <cstdio>

#include "base/fecha_hora.h"
#include "chart/rango_permitido.h"
#include "chart/validar_lugar.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/zona_horaria.h"

namespace caelumetra::database {
namespace {

// Coordinates a damaged or hand-edited place line may carry; computing with
// them would give a chart of no place at all.
bool LugarCalculable(const TAgeLocation& lugar, const OffsetResuelto& zona) {
  // Latitude must be within ±90 degrees, longitude within ±180 and the offset within ±15 hours.
  return std::fabs(lugar.Lat) <= 90 && std::fabs(lugar.Lon) <= 180 && std::fabs(zona.horas) <= 15;
}

std::string TextoNumero(double valor) {
  char texto[32];
  // %g gives the short form: 12.5 as "12.5" and 1000000 as "1e+06".
  std::snprintf(texto, sizeof texto, "%g", valor);
  return texto;
}

}  // namespace

bool CargarCartaDeArchivo(std::int32_t id, const std::filesystem::path& archivo, chart::TCartaData& carta,
                          std::string& mensaje, DetalleCarga* detalle) {
  // The record is zeroed first, and fields are set only after every check, so a refused chart
  // leaves it zeroed.
  carta = chart::TCartaData{};
  mensaje.clear();
  TAgeLocationList lugares;
  TPersona persona;
  // The cause as the file's readers name it: no file, not a data file, no
  // chart of that id, or a chart refused for its numbers.
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) {
    mensaje = lectura.mensaje;
    return false;
  }
  CargarLugares(lectura.lineas, lugares);
  const LecturaPersona leida = LeerPersona(lectura.lineas, id, lugares, persona);
  if (!leida.ok) {
    mensaje = leida.mensaje;
    return false;
  }
  const bool ok = CargarCartaDePersona(persona, lugares, carta, mensaje, detalle);
  // Warnings are copied whether or not the chart was loaded.
  if (detalle != nullptr) detalle->avisos = leida.avisos;
  return ok;
}

bool CargarCartaDePersona(const TPersona& persona, const TAgeLocationList& lugares, chart::TCartaData& carta,
                          std::string& mensaje, DetalleCarga* detalle) {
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
  const OffsetResuelto zona = ResolveChartOffset(persona, lugar);
  // The offset and its source reach `detalle` even when the offset is refused, so the caller can
  // show them.
  if (detalle != nullptr) detalle->desfase = zona;
  if (!zona.ok) {
    mensaje = zona.mensaje + " Elija el desfase de la carta con \"Modificar Carta\".";
    return false;
  }
  if (!LugarCalculable(lugar, zona)) {
    mensaje = "El lugar \"" + lugar.Lugar + "\" (LocID=" + std::to_string(lugar.LocID) +
              ") tiene coordenadas o huso horario no válidos: latitud " + TextoNumero(lugar.Lat) + ", longitud " +
              TextoNumero(lugar.Lon) + ", huso " + TextoNumero(zona.horas) +
              " (se espera |latitud| <= 90, |longitud| <= 180, |huso| <= 15).";
    return false;
  }
  // This is checked after the range test: ErrorDeLatitud can still refuse a latitude within ±90,
  // such as a pole, where no chart can be made.
  if (const auto error = chart::ErrorDeLatitud(lugar.Lat)) {
    mensaje = *error;
    return false;
  }
  const base::InstanteUniversalCivil universal =
      base::UniversalDeCivil(persona.ChartDateTime(), zona.horas, persona.AnioAC);
  const Extended jd = base::DiaJulianoDeFechaHora(universal.universal, universal.anioAstronomico);
  if (!chart::DiaJulianoPermitido(jd)) {
    mensaje = chart::TextoFueraDeRangoPermitido("La fecha de nacimiento de la carta");
    return false;
  }
  carta.Latitud = lugar.Lat;
  carta.Longitud = lugar.Lon;
  // The civil day count is split: its whole part is the date, and FraccionDelDia gives the time of
  // day.
  carta.FechaCivil = std::trunc(universal.civil);
  carta.HoraCivil = static_cast<double>(base::FraccionDelDia(universal.civil));
  carta.TiempoUniversal = universal.universal;
  carta.Zona = zona.horas;
  // This is 1 when ResolveChartOffset took local mean time, and 0 otherwise.
  carta.HoraMediaLocal = zona.tiempoMedioLocal ? 1 : 0;
  carta.InterruptorDeltaT = 1.0;
  carta.AnioAstronomico = universal.anioAstronomico;
  return true;
}

}  // namespace caelumetra::database
