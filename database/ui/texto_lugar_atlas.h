#pragma once
// How an atlas place reads in a list: the name the search matched, then
// the official name, region and country, then the coordinates, so that two
// places of one name can be told apart.

#include <QString>

#include "database/ui/servicios_lugar.h"

namespace caelumetra::database::ui {

// "Londres → London, Inglaterra, Reino Unido  (51°31' N, 0°08' W)";
// without "Londres → " when the official name matched, without the region
// when it is unknown. Coordinates to the nearest minute.
QString TextoLugarAtlas(const LugarAtlas& l);

}  // namespace caelumetra::database::ui
