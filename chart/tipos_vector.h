#pragma once
// The thirteen aspect kinds ("vectores") at multiples of 15 degrees, and the
// method's default orbs.

#include <string>

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::chart {

// 15 x index for 0..12; 0 outside.
Extended AnguloVector(int aspecto);
// "Conjuncion" .. "Oposicion"; outside 0..12 "Vector (0°)".
std::string NombreVector(int aspecto);
// Conjunction and opposition 7/3/4.5, sextile 3/2/2, square and trine 7/3/3,
// every other aspect 1/1/1 (TPE/TCE/TPA).
RecTolerancias ToleranciasPorDefecto();

}  // namespace caelumetra::chart
