#pragma once
// House cusps: topocentric (Polich-Page) ecliptic cusps and ascensional
// cusps at equal 30-degree steps of right ascension from the ARMC.

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::chart {

// Fills cusps 1..12 of both arrays (resized to 13 when shorter).
void CalcularCasas(InfoCasas& cuspidesEclipticas, InfoCasas& cuspidesAscensionales, Extended armc,
                   Extended oblicuidad, Extended latitud);

// 180 - cusp 1, normalised, in single precision like the cusp itself.
float ArcoTransposicion(const InfoCasas& cuspides);

}  // namespace caelumetra::chart
