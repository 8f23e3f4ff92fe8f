#pragma once
// A stored chart as the input fields of a chart record: instant, place and
// zone offset, ready for CalcularCarta.

#include <cstdint>
#include <filesystem>
#include <string>

#include <vector>

#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "database/zona_horaria.h"

namespace caelumetra::database {

// What loading a chart tells besides the chart: the offset it used with
// its source, and the damaged parts of a chart read all the same (its
// damaged events, which nothing uses).
struct DetalleCarga {
  OffsetResuelto desfase;
  std::vector<std::string> avisos;
};

// Reads chart `id` of the data file into a zeroed record (input fields
// only). The zone offset is ResolveChartOffset's, taken off the Julian day
// of the birth date in its own calendar. False with the Spanish reason when
// the file is missing or is no data file, the file has no chart of that id,
// the chart cannot be read (the reader's message naming its line), has no
// birth date and time, its place is missing, cannot carry a chart
// (chart::ErrorDeLatitud: a pole) or has coordinates or an offset out of
// range, its local time happened twice or never in its place's zone and no
// offset was typed for it, or its instant is outside the allowed years
// (chart/rango_permitido.h).
bool CargarCartaDeArchivo(std::int32_t id, const std::filesystem::path& archivo, chart::TCartaData& carta,
                          std::string& mensaje, DetalleCarga* detalle = nullptr);
// The same for a chart already read with the places of its file.
bool CargarCartaDePersona(const TPersona& persona, const TAgeLocationList& lugares, chart::TCartaData& carta,
                          std::string& mensaje, DetalleCarga* detalle = nullptr);

}  // namespace caelumetra::database
