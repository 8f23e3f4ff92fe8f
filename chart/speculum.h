#pragma once
// The speculum of a chart: for every body its quadrant, meridian distance,
// ascensional difference, semi-arc, meridian proportion, pole, ascensional
// difference under the pole, side and oblique ascension or descension.

#include "chart/registros_carta.h"

namespace caelumetra::chart {

// Fills the speculum fields of bodies 1..12 from their longitude, right
// ascension and declination, the cusps and the latitude. Invalid operations
// (a pole of a circumpolar body, say) leave NaNs, which CompletarCarta clears
// from the oblique ascension.
void CalcularSpeculum(InfoPlanetas& cuerpos, const InfoCasas& cuspidesEclipticas,
                      const InfoCasas& cuspidesAscensionales, Extended latitud);

// arcsin(x) in degrees, with |x| >= 1 reflected into the domain (x >= 1 gives
// 1 - frac(x), x <= -1 gives -(1 - frac|x|)), as the method does for
// circumpolar bodies.
Extended ArcoSenoReflejado(Extended x);

}  // namespace caelumetra::chart
