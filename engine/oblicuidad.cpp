/*
 * Supplies nutation and obliquity for an instant, either from the chart's JPL file when that file
 * has nutations or from the analytical series. The one-argument overloads ask the thread's session
 * which engine serves that instant.
 */
#include "engine/oblicuidad.h"

#include <cmath>

#include "engine/lector_jpl.h"
#include "engine/nutacion.h"
#include "engine/precesion.h"

namespace caelumetra::engine {

Extended OblicuidadMedia(Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  // Polynomial in Julian centuries from J2000, with the arcsecond terms divided by 3600. At T = 1
  // it gives 23.43929111 - 46.813777/3600, about 23.426287 degrees.
  return 23.43929111L + (-46.815L * t - 0.00059L * t * t + 0.001813L * t * t * t) / 3600.0L;
}

Extended OblicuidadMediaRigurosa(Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  // Within two centuries of J2000 the polynomial is used. Beyond that, the Vondrak obliquity, in
  // arcseconds, is used, so T = 3 takes the second path.
  if (std::fabs(t) <= 2) return OblicuidadMedia(jd);
  return PrecesionOblicuidadVondrak(jd).oblicuidad / 3600.0L;
}

namespace {

// The chart's JPL file, when it carries nutations: then its angles and the
// rigorous mean obliquity replace the analytical set.
TDE431Reader* LectorConNutaciones(const MotorElegido& motor) {
  return motor.lector != nullptr && motor.lector->TieneNutaciones() ? motor.lector : nullptr;
}

}  // namespace

OrientacionInstante OrientacionEnInstante(Extended jd, const MotorElegido& motor) {
  if (TDE431Reader* lector = LectorConNutaciones(motor)) {
    const OrientacionJPL o = lector->Orientacion(jd);
    return {o.nutacionLongitud, o.oblicuidadVerdadera};
  }
  const Nutacion n = NutacionSimple(jd);
  // Without a file, the true obliquity is the mean polynomial plus the simple delta epsilon.
  return {n.longitud, OblicuidadMedia(jd) + n.oblicuidad};
}

Extended Oblicuidad(Extended jd, const MotorElegido& motor) {
  if (TDE431Reader* lector = LectorConNutaciones(motor)) return lector->OblicuidadJPL(jd);
  return OblicuidadMedia(jd) + NutacionSimple(jd).oblicuidad;
}

Extended OblicuidadMediaEnUso(Extended jd, const MotorElegido& motor) {
  // Without file nutations the polynomial is used even far from J2000, matching how
  // OrientacionEnInstante derives its obliquity.
  if (LectorConNutaciones(motor) != nullptr) return OblicuidadMediaRigurosa(jd);
  return OblicuidadMedia(jd);
}

Extended NutacionLongitud(Extended jd, const MotorElegido& motor) {
  if (TDE431Reader* lector = LectorConNutaciones(motor)) return lector->NutacionJPL(jd);
  return NutacionSimple(jd).longitud;
}

// The engine is chosen per instant, so nearby dates may take different paths.
Extended Oblicuidad(Extended jd) { return Oblicuidad(jd, SesionDelHilo().MotorEnInstante(jd)); }

Extended OblicuidadMediaEnUso(Extended jd) { return OblicuidadMediaEnUso(jd, SesionDelHilo().MotorEnInstante(jd)); }

Extended NutacionLongitud(Extended jd) { return NutacionLongitud(jd, SesionDelHilo().MotorEnInstante(jd)); }

}  // namespace caelumetra::engine
