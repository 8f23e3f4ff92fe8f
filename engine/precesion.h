#pragma once
// Precession and nutation matrices, and the long-term precession model of
// Vondrak, Capitaine & Wallace (2011), A&A 534, A22 (with the corrigendum
// A&A 541, C1), valid for +-200 000 years around J2000.

#include "base/extended.h"
#include "base/matriz3.h"

namespace caelumetra::engine {

struct PrecesionOblicuidad {
  Extended precesionGeneral = 0;  // p_A, arc seconds
  Extended oblicuidad = 0;        // eps_A, arc seconds
};
// p_A and eps_A of the Vondrak model at a Julian day (TT).
PrecesionOblicuidad PrecesionOblicuidadVondrak(Extended jd);

// Unit vector of the ecliptic pole, J2000 mean equator and equinox.
base::Vector3 PoloEclipticaVondrak(Extended jd);
// Unit vector of the mean equator pole, J2000 mean equator and equinox.
base::Vector3 PoloEcuadorVondrak(Extended jd);
// Long-term precession matrix, J2000 -> mean equator and equinox of date.
base::Matriz3 MatrizPrecesionVondrak(Extended jd);

// J2000 -> mean equator and equinox of date: the IAU 1976 angles within two
// centuries of J2000, the Vondrak matrix beyond.
base::Matriz3 MatrizPrecesion(Extended jd);

// Mean -> true equator and equinox of date: R1(-eps) R3(-dpsi) R1(epsA);
// angles in degrees.
base::Matriz3 MatrizNutacion(Extended oblicuidadVerdadera, Extended oblicuidadMedia, Extended nutacionLongitud);

}  // namespace caelumetra::engine
