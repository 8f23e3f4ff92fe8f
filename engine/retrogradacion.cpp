#include "engine/retrogradacion.h"

#include <cmath>

#include "chart/registros_carta.h"

namespace caelumetra::engine {

Extended PasoRetrogradacion(int cuerpo) {
  switch (cuerpo) {
    case chart::kMercurio: return 0.14393L;
    case chart::kVenus: return 0.2375L;
    case chart::kMarte: return 0.39445L;
    case chart::kJupiter: return 1.24653L;
    case chart::kSaturno: return 2.72917L;
    case chart::kUrano: return 4.47917L;
    case chart::kNeptuno: return 6.97917L;
    case chart::kPluton: return kPasoRetrogradacionMaximo;
    default: return 0;
  }
}

Extended DiferenciaLongitud(Extended ahora, Extended despues) {
  Extended d = std::fmod(despues - ahora, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

bool EsRetrogrado(Extended ahora, Extended despues) { return DiferenciaLongitud(ahora, despues) < 0; }

}  // namespace caelumetra::engine
