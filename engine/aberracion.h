#pragma once
// Reductions of a heliocentric VSOP87 position to an apparent geocentric one
// (Meeus, Astronomical Algorithms, chapters 23, 25 and 32): the correction
// from the VSOP87 dynamical frame to FK5 and the annual aberration in the
// simplified form of Ron & Vondrak. Degrees throughout.

#include "base/extended.h"

namespace caelumetra::engine {

struct PosicionEcliptica {
  Extended longitud = 0;
  Extended latitud = 0;
};

// FK5 correction of a heliocentric VSOP87 position (Meeus 32.3), T in Julian
// centuries from J2000. The latitude is first brought into (-180, 180];
// the longitude correction uses the latitude before its own correction.
PosicionEcliptica CorreccionFK5(Extended longitud, Extended latitud, Extended t);

// Annual aberration of a body at ecliptic longitude and latitude (lambda,
// beta) seen from the Earth, with the Sun's apparent longitude and T in
// Julian centuries of the instant (Meeus 23.2, kappa = 20.49552").
PosicionEcliptica AberracionAnual(Extended longitud, Extended latitud, Extended t, Extended longitudSol);

// Aberration plus the nutation in longitude dpsi (degrees, the caller's
// nutation): lambda + dlambda + dpsi, beta + dbeta; a negative longitude is
// raised by 360 (a value of 360 or more is left to the chart completion).
PosicionEcliptica AberracionNutacion(Extended longitud, Extended latitud, Extended nutacionLongitud, Extended t,
                                     Extended longitudSol);

}  // namespace caelumetra::engine
