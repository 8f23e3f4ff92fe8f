#pragma once
// Obliquity of the ecliptic and the nutation in force at an instant.

#include "base/extended.h"
#include "engine/sesion_efemerides.h"

namespace caelumetra::engine {

// Mean obliquity, IAU 1980 (Meeus 22.2), degrees. The analytical set.
Extended OblicuidadMedia(Extended jd);
// Mean obliquity of the rigorous set: IAU 1980 within two centuries of
// J2000, eps_A of the Vondrak long-term model beyond; degrees.
Extended OblicuidadMediaRigurosa(Extended jd);

// The nutation in longitude and the true obliquity of one instant for the
// ephemeris chosen for a chart (`motor`), from one evaluation: what
// NutacionLongitud and Oblicuidad give, for everything of that instant that
// needs them (the positions, the node, the equation of time). May throw the
// JPL reader's errors.
struct OrientacionInstante {
  Extended nutacionLongitud = 0;  // delta psi, degrees
  Extended oblicuidad = 0;        // true obliquity, degrees
};
OrientacionInstante OrientacionEnInstante(Extended jd, const MotorElegido& motor);

// True obliquity and nutation in longitude (degrees) of the ephemeris chosen
// for a chart (`motor`, SesionEfemerides::MotorPara): from its JPL file when
// that file carries nutations (with OblicuidadMediaRigurosa), else the
// analytical set (NutacionSimple with OblicuidadMedia). May throw the JPL
// reader's errors.
Extended Oblicuidad(Extended jd, const MotorElegido& motor);
// The mean obliquity that Oblicuidad starts from: the rigorous one when a
// JPL file supplies the nutation, IAU 1980 otherwise.
Extended OblicuidadMediaEnUso(Extended jd, const MotorElegido& motor);
Extended NutacionLongitud(Extended jd, const MotorElegido& motor);

// The same with the file of the calling thread's session that covers `jd`.
Extended Oblicuidad(Extended jd);
Extended OblicuidadMediaEnUso(Extended jd);
Extended NutacionLongitud(Extended jd);

}  // namespace caelumetra::engine
