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
  // Most angles arrive already reduced; the general steps would give them
  // back unchanged.
  if (x > 0 && x < 360.0L) return x;
  const Extended n = Truncar(x / 360.0L);
  Extended r = x - 360.0L * n;
  if (x <= 0) r += 360.0L;
  if (r == 360.0L) r = 0;
  return r;
}

Extended NormalizaAngulo(Extended x) {
  if (x > 0 && x < 360.0L) return x;  // as NormalizaGrados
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
  const Extended q = NormalizaGrados(longitud) / 30.0L;
  if (!(q >= 0 && q < 12)) return q >= 12 ? 11 : 0;
  // trunc(q) without converting an extended value to an integer (on x87 a
  // change of rounding mode each time): through double, one down where
  // that rounded up to the next integer.
  int s = static_cast<int>(static_cast<double>(q));
  if (static_cast<Extended>(s) > q) --s;
  return s;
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
