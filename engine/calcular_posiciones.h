#pragma once
// The positions of a chart's bodies from whichever ephemeris serves the
// instant: a JPL file of the program's set when one covers it, the
// analytical theories otherwise.

#include "chart/extended.h"
#include "chart/registros_carta.h"
#include "engine/lector_jpl.h"
#include "engine/posiciones_analiticas.h"

namespace caelumetra::engine {

// The JPL reader that computes the positions of the instant, or nullptr for
// the analytical theories. A file must cover not only the instant but also
// the light time before it and the retrograde test after it (the smallest
// such file); an instant closer than that to the edges of every file is
// computed analytically.
TDE431Reader* LectorParaPosiciones(Extended jd);

// "JPL" or "VSOP87": the ephemeris that computes the instant.
const char* MotorPara(Extended jd);

// Entries 1..11 of `cuerpos` (resized to 13 when smaller): longitude,
// latitude, distance, right ascension and declination with the true
// obliquity passed in, retrograde flags. `jd` is in ephemeris time.
ResultadoPosiciones CalcularPosiciones(chart::InfoPlanetas& cuerpos, Extended oblicuidad, Extended jd,
                                       double fechaEfemerides);

// The JPL positions of bodies 1..11 without aberration (`geometricas`) and
// with it (`aparentes`), and the node's longitude, for the searches that
// compare the two. False, with both outputs empty, when no file serves the
// instant.
bool PosicionesGeometricasYAparentes(chart::InfoPlanetas& geometricas, chart::InfoPlanetas& aparentes,
                                     Extended& longitudNodo, Extended jd);

}  // namespace caelumetra::engine
