#include "engine/precesion_j2000_a_fecha.h"

#include <cmath>

#include "chart/angulos.h"

namespace caelumetra::engine {

Ecuatoriales PrecesionJ2000AFecha(Extended ascensionRecta, Extended declinacion, Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended t2 = t * t, t3 = t2 * t;
  const Extended zeta = (0.6406161389L * t + 0.00008385555556L * t2 + 0.000004999444444L * t3) * kGradosARadianes;
  const Extended z = 0.6406161389L * t + 0.0003040777778L * t2 + 0.000005056388889L * t3;
  const Extended theta = (0.5567530278L * t - 0.000185138889L * t2 - 0.00001162027778L * t3) * kGradosARadianes;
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
