#pragma once
// The last steps of a chart: the Part of Fortune and the normalised
// longitudes, signs and rulers of every point.

#include "chart/registros_carta.h"

namespace caelumetra::chart {

// Fortuna = Ascendant + Moon - Sun, with its equatorial coordinates and a
// fresh speculum of all bodies so that it has speculum values too.
void CalcularFortuna(TCartaData& carta);

// Normalises longitudes and cusps, fills sign and ruler bytes and the
// longitude copy, clears a non-finite oblique ascension, and sets Fortuna
// when a chart was completed without it.
void CompletarCarta(InfoPlanetas& cuerpos, InfoCasas& cuspidesEclipticas, InfoCasas& cuspidesAscensionales);

}  // namespace caelumetra::chart
