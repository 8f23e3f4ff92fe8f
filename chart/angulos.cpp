#include "chart/angulos.h"

#include <cmath>

namespace caelumetra::chart {

Extended NormalizaGrados(Extended x) {
  const Extended n = std::trunc(x / 360.0L);
  Extended r = x - 360.0L * n;
  if (x <= 0) r += 360.0L;
  if (r == 360.0L) r = 0;
  return r;
}

Extended NormalizaAngulo(Extended x) {
  if (!(x <= 1e200L) || x < -1e200L) return 0;
  Extended r = x - 360.0L * std::trunc(x / 360.0L);
  if (x <= 0) r += 360.0L;
  if (r < 0) {
    r += 360.0L;
  } else if (r >= 360.0L) {
    r -= 360.0L;
  }
  return r;
}

bool EsValorValido(Extended x) { return std::fabs(x) < 1e9L; }

int SignoDeLongitud(Extended longitud) {
  const int s = static_cast<int>(std::trunc(NormalizaGrados(longitud) / 30.0L));
  return s < 0 ? 0 : (s > 11 ? 11 : s);
}

double GradoEnSigno(Extended longitud) {
  Extended a = NormalizaGrados(longitud);
  if (a >= 360.0L) a = 0;
  int s = static_cast<int>(std::trunc(a / 30.0L));
  if (s > 11) s = 11;
  return static_cast<double>(a - 30.0L * s);
}

Extended AtanCuadrante(Extended x, Extended y) {
  if (x != 0) {
    const Extended t = std::atan(y / x);
    if (x > 0) return y > 0 ? t : t + 2 * kPi;
    return t + kPi;
  }
  if (y == 0) return 0;
  return y > 0 ? kPi / 2 : -kPi / 2;
}

}  // namespace caelumetra::chart
