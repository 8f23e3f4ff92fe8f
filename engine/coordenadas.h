#pragma once
// Ecliptic <-> equator, degrees.

#include "base/extended.h"
#include "base/seno_coseno.h"

namespace caelumetra::engine {

struct Ecuatoriales {
  Extended ascensionRecta = 0;  // [0,360)
  Extended declinacion = 0;
};
struct Eclipticas {
  Extended longitud = 0;  // [0,360)
  Extended latitud = 0;
};

Ecuatoriales EclipticaAEcuador(Extended oblicuidad, Extended latitud, Extended longitud);
// The same with the sine and cosine of the obliquity, computed once for the
// bodies of one instant.
Ecuatoriales EclipticaAEcuador(const base::SenoCosenoExt& oblicuidad, Extended latitud, Extended longitud);
Eclipticas EcuadorAEcliptica(Extended oblicuidad, Extended declinacion, Extended ascensionRecta);

}  // namespace caelumetra::engine
