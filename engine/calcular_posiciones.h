#pragma once
// The positions of a chart's bodies from whichever ephemeris serves the
// instant: a JPL file of the program's set when one covers it, the
// analytical theories otherwise.

#include "base/extended.h"
#include "engine/cuerpos.h"
#include "engine/lector_jpl.h"
#include "engine/oblicuidad.h"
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
// The same with the instant's nutation and true obliquity already evaluated
// for `motor` (OrientacionEnInstante), as the chart computation has them.
ResultadoPosiciones CalcularPosiciones(SesionEfemerides& sesion, const MotorElegido& motor, PosicionesCuerpos& cuerpos,
                                       const OrientacionInstante& orientacion, Extended jd);
// The same with the calling thread's session and its choice for `jd`.
ResultadoPosiciones CalcularPosiciones(PosicionesCuerpos& cuerpos, Extended oblicuidad, Extended jd,
                                       double fechaEfemerides);

// The JPL positions of bodies 1..11 without aberration (`geometricas`) and
// with it (`aparentes`), and the node's longitude, for the searches that
// compare the two. False, with both outputs empty, when no file serves the
// instant.
bool PosicionesGeometricasYAparentes(PosicionesCuerpos& geometricas, PosicionesCuerpos& aparentes,
                                     Extended& longitudNodo, Extended jd);

// One body at one instant, for the searches: the angle they follow is a
// function of time evaluated for the moving body alone, not a whole chart.
struct PosicionDeUnCuerpo {
  bool ok = false;            // false: no position (Pluto outside its tables, a NaN instant)
  PosicionCuerpo posicion;    // the retrograde flag is not computed (the node's is 1)
  const char* motor = "";     // "JPL" or "VSOP87", as a chart at the instant would say
};

// PosicionAparenteDe — the apparent geocentric place of body `cuerpo`
// (kSol..kNodo) at `jd` (Julian day, TT).
// Given:     sesion           the calling thread's ephemeris session
//            conEcuatoriales  also the right ascension and declination, with
//                             the true obliquity of the same ephemeris
// Returned:  the same longitude, latitude and distance (and equatorial
//            coordinates) that CalcularPosiciones gives that body at `jd`,
//            from the same choice of ephemeris (MotorPara); the series
//            cache may move the last digits (below 1e-9°), nothing more.
// Notes:  1) A file that fails is dropped from the session and the
//            analytical theories answer, as for a chart; never throws.
//         2) Reads and fills only `sesion`'s caches: one session per thread.
PosicionDeUnCuerpo PosicionAparenteDe(SesionEfemerides& sesion, int cuerpo, Extended jd, bool conEcuatoriales = false);

// The longitude alone, NaN where PosicionAparenteDe gives no position: the
// form the root finders of base/raices_angulares.h take.
Extended LongitudAparenteDe(SesionEfemerides& sesion, int cuerpo, Extended jd);

}  // namespace caelumetra::engine
