#pragma once
// House cusps: topocentric (Polich-Page) ecliptic cusps and ascensional
// cusps at equal 30-degree steps of right ascension from the ARMC. The
// latitude must lie strictly between the poles (see validar_lugar.h).

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::chart {

// The ecliptic degree whose oblique ascension under a pole with tangent
// `tanPolo` is `ascension`: of the two degrees where the ecliptic crosses
// that pole's horizon at sidereal time `ascension` - 90, the one on its
// eastern half, at every pole short of 90 degrees. Pole 0 gives the degree
// of that right ascension. [0,360). A house cusp is the degree of its
// ascensional cusp under a pole with tan = k tan(latitude), k = 0 for the
// MC, 1/3 for houses 11 and 3, 2/3 for 12 and 2, 1 for the Ascendant.
Extended GradoDeAscensionOblicua(Extended ascension, Extended tanPolo, Extended oblicuidad);

// Fills cusps 1..12 of both arrays (resized to 13 when shorter).
void CalcularCasas(InfoCasas& cuspidesEclipticas, InfoCasas& cuspidesAscensionales, Extended armc,
                   Extended oblicuidad, Extended latitud);

// 180 - cusp 1, normalised, in single precision like the cusp itself.
float ArcoTransposicion(const InfoCasas& cuspides);

}  // namespace caelumetra::chart
