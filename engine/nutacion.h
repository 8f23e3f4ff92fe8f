#pragma once
// Nutation of the analytical set: the four largest terms of the IAU 1980
// series (Meeus ch. 22, "lower accuracy": about 0.5" in longitude and 0.1"
// in obliquity).

#include "base/extended.h"

namespace caelumetra::engine {

struct Nutacion {
  Extended longitud = 0;   // delta psi, degrees
  Extended oblicuidad = 0; // delta epsilon, degrees
};

Nutacion NutacionSimple(Extended jd);

}  // namespace caelumetra::engine
