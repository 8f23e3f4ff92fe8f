#pragma once
// Sidereal time and the right ascension of the midheaven.

#include "base/extended.h"

namespace caelumetra::engine {

// Apparent Greenwich sidereal time, hours, at the Julian day of universal
// time; the equation of the equinoxes takes the nutation of the analytical
// set and the true obliquity passed in (degrees). Meeus 12.4.
Extended TiempoSideral(Extended oblicuidadVerdadera, Extended jdUniversal);

// ARMC = 15 S - longitude (west positive), normalised; degrees.
Extended CalcularARMC(Extended tiempoSideral, Extended longitudOeste);

}  // namespace caelumetra::engine
