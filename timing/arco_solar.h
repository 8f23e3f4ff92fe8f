#pragma once
// Solar-arc directions: every point and cusp advanced by the progressed
// Sun's gain, in longitude for the ecliptic frame and in right ascension for
// the ascensional frame.

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "timing/marco_dirigido.h"

namespace caelumetra::timing {

// `progresados` are the points of the secondary directions for the same
// target. The frame's arc is the ecliptic arc (progressed minus natal Sun
// longitude, [0,360)); the right-ascension arc uses both Suns' longitude and
// latitude with the natal obliquity. Empty when a source is incomplete.
MarcoDirigido DireccionArcoSolar(const chart::InfoPlanetas& natales, const chart::InfoPlanetas& progresados,
                                 const chart::InfoCasas& ecl, const chart::InfoCasas& asc, Extended oblicuidad);

}  // namespace caelumetra::timing
