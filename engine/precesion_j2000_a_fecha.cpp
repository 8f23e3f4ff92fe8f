#include "engine/precesion_j2000_a_fecha.h"

#include <cmath>

#include "chart/angulos.h"

namespace caelumetra::engine {

Ecuatoriales PrecesionJ2000AFecha(Extended ascensionRecta, Extended declinacion, Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended t2 = t * t, t3 = t2 * t;
  // Meeus 21.2 from J2000, arc seconds.
  const Extended zeta = (2306.2181L * t + 0.30188L * t2 + 0.017998L * t3) / 3600 * kGradosARadianes;
  const Extended z = (2306.2181L * t + 1.09468L * t2 + 0.018203L * t3) / 3600;
  const Extended theta = (2004.3109L * t - 0.42665L * t2 - 0.041833L * t3) / 3600 * kGradosARadianes;
  const Extended a = ascensionRecta * kGradosARadianes + zeta;
  const Extended d = declinacion * kGradosARadianes;
  const Extended pa = std::cos(d) * std::sin(a);
  const Extended pb = std::cos(theta) * std::cos(d) * std::cos(a) - std::sin(theta) * std::sin(d);
  const Extended pc = std::sin(theta) * std::cos(d) * std::cos(a) + std::cos(theta) * std::sin(d);
  Ecuatoriales r;
  r.ascensionRecta = chart::NormalizaAngulo(chart::AtanCuadrante(pb, pa) * kRadianesAGrados + z);
  r.declinacion = std::asin(pc) * kRadianesAGrados;
  return r;
}

}  // namespace caelumetra::engine
