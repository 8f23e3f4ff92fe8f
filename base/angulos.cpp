#include "base/angulos.h"

#include <cmath>

namespace caelumetra::base {
namespace {

// trunc() of an 80-bit value is slow on x87 (a change of rounding mode);
// turns of an angle fit an integer conversion, which truncates too.
Extended Truncar(Extended x) {
  return std::fabs(x) < 9.0e18L ? static_cast<Extended>(static_cast<long long>(x)) : std::trunc(x);
}

}  // namespace
}  // namespace caelumetra::base

namespace caelumetra::base {

Extended NormalizaGrados(Extended x) {
  const Extended n = Truncar(x / 360.0L);
  Extended r = x - 360.0L * n;
  if (x <= 0) r += 360.0L;
  if (r == 360.0L) r = 0;
  return r;
}

Extended NormalizaAngulo(Extended x) {
  if (!(x <= 1e200L) || x < -1e200L) return 0;
  Extended r = x - 360.0L * Truncar(x / 360.0L);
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
  const int s = static_cast<int>(NormalizaGrados(longitud) / 30.0L);
  return s < 0 ? 0 : (s > 11 ? 11 : s);
}

double GradoEnSigno(Extended longitud) {
  Extended a = NormalizaGrados(longitud);
  if (a >= 360.0L) a = 0;
  int s = static_cast<int>(a / 30.0L);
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

}  // namespace caelumetra::base
