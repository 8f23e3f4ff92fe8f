/*
 * Gives each planet its retrograde test step and compares two longitudes the short way round the
 * circle.
 */
#include "engine/retrogradacion.h"

#include <cmath>

#include "engine/cuerpos.h"

namespace caelumetra::engine {

Extended PasoRetrogradacion(int cuerpo) {
  switch (cuerpo) {
    case kMercurio: return 0.14393L;
    case kVenus: return 0.2375L;
    case kMarte: return 0.39445L;
    case kJupiter: return 1.24653L;
    case kSaturno: return 2.72917L;
    case kUrano: return 4.47917L;
    case kNeptuno: return 6.97917L;
    // Pluto takes the same constant that sets the largest step, so the two stay equal.
    case kPluton: return kPasoRetrogradacionMaximo;
    default: return 0;
  }
}

Extended DiferenciaLongitud(Extended ahora, Extended despues) {
  // fmod keeps the sign, so d lies in (-360, 360); e.g. 359.9 to 0.1 gives -359.8, folded to +0.2,
  // direct.
  Extended d = std::fmod(despues - ahora, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

bool EsRetrogrado(Extended ahora, Extended despues) { return DiferenciaLongitud(ahora, despues) < 0; }

}  // namespace caelumetra::engine
