#include "engine/oblicuidad.h"

#include <cmath>

#include "engine/conjunto_efemerides.h"
#include "engine/lector_jpl.h"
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

namespace {

// The JPL file that serves the instant, when it carries nutations: then its
// angles and the rigorous mean obliquity replace the analytical set.
TDE431Reader* LectorConNutaciones(Extended jd) {
  TDE431Reader* lector = EfemeridesDelPrograma().LectorPara(jd);
  return lector != nullptr && lector->TieneNutaciones() && lector->IntervaloLegible(jd, jd) ? lector : nullptr;
}

}  // namespace

Extended Oblicuidad(Extended jd) {
  if (TDE431Reader* lector = LectorConNutaciones(jd)) return lector->OblicuidadJPL(jd);
  return OblicuidadMedia(jd) + NutacionSimple(jd).oblicuidad;
}

Extended OblicuidadMediaEnUso(Extended jd) {
  if (LectorConNutaciones(jd) != nullptr) return OblicuidadMediaRigurosa(jd);
  return OblicuidadMedia(jd);
}

Extended NutacionLongitud(Extended jd) {
  if (TDE431Reader* lector = LectorConNutaciones(jd)) return lector->NutacionJPL(jd);
  return NutacionSimple(jd).longitud;
}

}  // namespace caelumetra::engine
