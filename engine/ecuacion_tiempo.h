#pragma once
// Equation of time (Meeus 28.3), in the system's unit of 0.4 minute of
// time, with the Sun's mean longitude L0 it comes from.

#include "base/extended.h"

namespace caelumetra::engine {

struct EcuacionTiempo {
  Extended valor = 0;              // units of 0.4 minute of time (x 0.4 = minutes)
  Extended longitudMediaSol = 0;   // L0, degrees [0,360)
};

// From the Sun's apparent right ascension and the true obliquity (degrees)
// at a Julian day (TT). Both results are 0 for a day outside 100000..1e8.
EcuacionTiempo EcuacionDeTiempo(Extended ascensionRectaSol, Extended oblicuidad, Extended jd);
// The same with the nutation in longitude of the instant already known
// (degrees; the other form takes NutacionLongitud(jd) of the calling
// thread's session).
EcuacionTiempo EcuacionDeTiempo(Extended ascensionRectaSol, Extended oblicuidad, Extended jd,
                                Extended nutacionLongitud);

}  // namespace caelumetra::engine
