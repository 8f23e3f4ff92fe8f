#include "engine/nutacion.h"

#include <cmath>

#include "base/angulos.h"
#include "engine/suma_rapida.h"

namespace caelumetra::engine {
namespace {

// The terms are at most 17.2": sines and cosines in double precision (5e-16)
// move them by less than 1e-19 degree.
struct Trig {
  double seno, coseno;
};
Trig SenoCosenoTermino(Extended radianes) {
  Trig t;
  SenoCoseno(static_cast<double>(radianes), t.seno, t.coseno);
  return t;
}

}  // namespace

Nutacion NutacionSimple(Extended jd) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended omega = base::NormalizaAngulo(125.04452L - 1934.136261L * t + 0.0020708L * t * t +
                                                t * t * t / 450000.0L) * kGradosARadianes;
  const Extended l = base::NormalizaAngulo(280.4665L + 36000.7698L * t) * kGradosARadianes;
  const Extended lLuna = base::NormalizaAngulo(218.3165L + 481267.8813L * t) * kGradosARadianes;
  Nutacion n;
  // -17.20" sin O - 1.32" sin 2L - 0.23" sin 2L' + 0.21" sin 2O
  const Trig o = SenoCosenoTermino(omega), dl = SenoCosenoTermino(2 * l), dlLuna = SenoCosenoTermino(2 * lLuna),
             dos = SenoCosenoTermino(2 * omega);
  n.longitud = -0.004777777778L * o.seno - 0.0003666666667L * dl.seno - 0.00006388888889L * dlLuna.seno +
               0.00005833333333L * dos.seno;
  // 9.20" cos O + 0.57" cos 2L + 0.10" cos 2L' - 0.09" cos 2O
  n.oblicuidad = 0.002555555556L * o.coseno + 0.000158333333L * dl.coseno + 0.00002777777778L * dlLuna.coseno -
                 0.000025L * dos.coseno;
  return n;
}

}  // namespace caelumetra::engine
