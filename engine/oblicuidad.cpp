#include "engine/oblicuidad.h"

#include <cmath>

#include "engine/nutacion.h"
#include "engine/precesion.h"

namespace caelumetra::engine {

Extended OblicuidadMedia(Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  return 23.43929111L + (-46.815L * t - 0.00059L * t * t + 0.001813L * t * t * t) / 3600.0L;
}

Extended OblicuidadMediaRigurosa(Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  if (std::fabs(t) <= 2) return OblicuidadMedia(jd);
  return PrecesionOblicuidadVondrak(jd).oblicuidad / 3600.0L;
}

Extended Oblicuidad(Extended jd) { return OblicuidadMedia(jd) + NutacionSimple(jd).oblicuidad; }

Extended NutacionLongitud(Extended jd) { return NutacionSimple(jd).longitud; }

}  // namespace caelumetra::engine
