/*
 * Gives the geocentric Sun in J2000 equatorial rectangular coordinates: the Earth's heliocentric
 * longitude and latitude from the J2000 series are reversed into the Sun's geocentric ones,
 * corrected to FK5, scaled by the supplied radius vector and rotated from the ecliptic to the
 * equator.
 */
#include "engine/sol_j2000.h"

#include "base/angulos.h"
#include "engine/aberracion.h"
#include "base/seno_coseno.h"

namespace caelumetra::engine {

base::Vector3 VectorSolJ2000(Extended jd, Extended radioVector, FuenteVSOP87& fuente) {
  const Extended tau = MilenioJuliano(jd);
  const SumasVSOP87 tierra = fuente.Sumas(CuerpoVSOP87::TierraJ2000, tau);
  // Adding 180 degrees here, and negating the latitude below, turns the heliocentric Earth into
  // the geocentric Sun.
  const Extended longitud = base::NormalizaAngulo(tierra.L * kRadianesAGrados + 180);
  // 10 * tau gives the same interval in Julian centuries, the VSOP87 argument being in millennia.
  const PosicionEcliptica sol = CorreccionFK5(longitud, -tierra.B * kRadianesAGrados, 10 * tau);
  const base::SenoCosenoExt l = base::SenoCosenoGrados(sol.longitud);
  const base::SenoCosenoExt b = base::SenoCosenoGrados(sol.latitud);
  // The distance is the caller's radius vector, not a value from these J2000 sums.
  const Extended x = radioVector * b.coseno * l.coseno;
  const Extended y = radioVector * b.coseno * l.seno;
  const Extended z = radioVector * b.seno;
  // From the ecliptic of VSOP87 J2000 to the FK5 equator J2000.
  return {x + 0.00000044036L * y - 0.000000190919L * z,
          -0.000000479966L * x + 0.917482137087L * y - 0.397776982902L * z,
          0.397776982902L * y + 0.917482137087L * z};
}

}  // namespace caelumetra::engine
