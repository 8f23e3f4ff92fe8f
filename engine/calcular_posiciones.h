#pragma once
// The positions of a chart's bodies from whichever ephemeris serves the
// instant: a JPL file of the program's set when one covers it, the
// analytical theories otherwise.

#include "base/extended.h"
#include "engine/cuerpos.h"
#include "engine/lector_jpl.h"
#include "engine/posiciones_analiticas.h"
#include "engine/sesion_efemerides.h"

namespace caelumetra::engine {

// "JPL" or "VSOP87": the ephemeris the calling thread's session chooses for
// the instant (SesionEfemerides::MotorPara).
const char* MotorPara(Extended jd);

// Entries 1..11 of `cuerpos` (resized to 13 when smaller): longitude,
// latitude, distance, right ascension and declination with the true
// obliquity passed in, retrograde flags, from the ephemeris `motor` chosen
// for the chart in `sesion`. `jd` is in ephemeris time. May throw the JPL
// reader's errors.
ResultadoPosiciones CalcularPosiciones(SesionEfemerides& sesion, const MotorElegido& motor,
                                       PosicionesCuerpos& cuerpos, Extended oblicuidad, Extended jd);
// The same with the calling thread's session and its choice for `jd`.
ResultadoPosiciones CalcularPosiciones(PosicionesCuerpos& cuerpos, Extended oblicuidad, Extended jd,
                                       double fechaEfemerides);

// The JPL positions of bodies 1..11 without aberration (`geometricas`) and
// with it (`aparentes`), and the node's longitude, for the searches that
// compare the two. False, with both outputs empty, when no file serves the
// instant.
bool PosicionesGeometricasYAparentes(PosicionesCuerpos& geometricas, PosicionesCuerpos& aparentes,
                                     Extended& longitudNodo, Extended jd);

}  // namespace caelumetra::engine
