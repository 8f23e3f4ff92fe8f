#pragma once
// The offline half of the place services: the world atlas and the historic
// offset of a zone from the system's tz database.

#include "database/ui/servicios_lugar.h"

namespace caelumetra::database::ui {

// Atlas cities with a name (official or other) that starts with the text:
// those with a name equal to it first, each group the most populous first.
std::vector<LugarAtlas> BuscarLugaresEnAtlas(const std::string& texto);

// The offset of the zone at the local time, with its source in the message;
// an ambiguous or skipped time says so and gives both readings.
OffsetHistorico OffsetDeZonaEnFecha(const std::string& zona, const base::FechaHora& local);

}  // namespace caelumetra::database::ui
