#include "base/angulos.h"

#include <cmath>

namespace caelumetra::base {
namespace {

// trunc() of an 80-bit value is slow on x87, and so is an integer
// conversion: both change the rounding mode, and the conversion goes through
// memory, which stalls the angle code around it. rint() rounds in the mode in
// force (one instruction); stepping back towards zero when it rounded away
// gives the truncation exactly.
Extended Truncar(Extended x) {
  Extended t = std::rint(x);
  if (x >= 0 ? t > x : t < x) t += x >= 0 ? -1.0L : 1.0L;
  return t;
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
