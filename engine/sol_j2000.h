#pragma once
// Geocentric rectangular coordinates of the Sun referred to the mean equator
// and equinox J2000 (Meeus 26.2): the Earth of VSOP87 version B reduced to
// FK5 and rotated to the equator. Used to make Pluto's heliocentric position
// geocentric.

#include "base/extended.h"
#include "base/matriz3.h"
#include "engine/vsop87.h"

namespace caelumetra::engine {

// At a Julian day (TT), with the Earth's radius vector R (AU) already known
// from the date series; AU.
base::Vector3 VectorSolJ2000(Extended jd, Extended radioVector, FuenteVSOP87& fuente);

}  // namespace caelumetra::engine
