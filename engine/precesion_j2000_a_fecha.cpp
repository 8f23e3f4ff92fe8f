/*
 * Precesses one J2000 right ascension and declination to a date: the three IAU 1976 angles, turned
 * from arc seconds into degrees by dividing by 3600, feed the spherical rotation that gives the
 * new coordinates.
 */
#include "engine/precesion_j2000_a_fecha.h"

#include <cmath>

#include "base/angulos.h"
#include "base/seno_coseno.h"

namespace caelumetra::engine {

Ecuatoriales PrecesionJ2000AFecha(Extended ascensionRecta, Extended declinacion, Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended t2 = t * t, t3 = t2 * t;
  // Meeus 21.2 from J2000, arc seconds.
  // Meeus 21.2 from J2000, arc seconds.
  const Extended zeta = (2306.2181L * t + 0.30188L * t2 + 0.017998L * t3) / 3600;
  const Extended z = (2306.2181L * t + 1.09468L * t2 + 0.018203L * t3) / 3600;
  // Only theta's sine and cosine are needed, while zeta and z enter as additive offsets to the
  // ascension.
  const base::SenoCosenoExt theta = base::SenoCosenoGrados((2004.3109L * t - 0.42665L * t2 - 0.041833L * t3) / 3600);
  const base::SenoCosenoExt a = base::SenoCosenoGrados(ascensionRecta + zeta);
  const base::SenoCosenoExt d = base::SenoCosenoGrados(declinacion);
  const Extended pa = d.coseno * a.seno;
  const Extended pb = theta.coseno * d.coseno * a.coseno - theta.seno * d.seno;
  const Extended pc = theta.seno * d.coseno * a.coseno + theta.coseno * d.seno;
  Ecuatoriales r;
  // The quadrant of the angle comes from the signs of both components; adding z and normalizing
  // gives the ascension of date in degrees.
  r.ascensionRecta = base::NormalizaAngulo(base::AtanCuadrante(pb, pa) * kRadianesAGrados + z);
  // The declination follows from its sine, pc.
  r.declinacion = std::asin(pc) * kRadianesAGrados;
  return r;
}

}  // namespace caelumetra::engine
