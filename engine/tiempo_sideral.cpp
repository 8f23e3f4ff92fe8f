/*
 * Turns a universal-time Julian day into apparent Greenwich sidereal time in hours, and that time
 * plus a west-positive longitude into the ARMC in degrees.
 */
#include "engine/tiempo_sideral.h"

#include <cmath>

#include "base/angulos.h"
#include "engine/nutacion.h"
#include "base/seno_coseno.h"

namespace caelumetra::engine {

Extended TiempoSideral(Extended oblicuidadVerdadera, Extended jdUniversal) {
  const Extended t = (jdUniversal - 2451545.0L) / 36525.0L;
  const Extended theta0 = base::NormalizaAngulo(280.46061837L + 360.98564736629L * (jdUniversal - 2451545.0L) +
                                                 t * t * (0.000387933L - t / 38710000.0L));
  const Extended dpsi = NutacionSimple(jdUniversal).longitud;
  // The mean angle in degrees becomes hours by dividing by 15, and the equation of the equinoxes
  // (nutation in longitude times cos of the true obliquity) is divided by 15 the same way.
  return theta0 / 15.0L + dpsi * base::SenoCosenoGrados(oblicuidadVerdadera).coseno / 15.0L;
}

Extended CalcularARMC(Extended tiempoSideral, Extended longitudOeste) {
  return base::NormalizaAngulo(15.0L * tiempoSideral - longitudOeste);
}

}  // namespace caelumetra::engine
