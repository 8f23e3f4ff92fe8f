#pragma once
// Sine and cosine in extended precision, several times faster than the C
// library's long double functions: the argument is reduced to a multiple of
// pi/128 and a remainder |r| <= pi/256; the sine and cosine of the multiple
// come from a table (computed once from the library's functions), those of
// the remainder from short Taylor polynomials (to r^7 and r^8: the
// truncation is below 1e-22), and the two are combined by the addition
// theorem. The result is within a few units in the last place (2e-19) of
// the library's.

#include <cmath>
#include <limits>

#include "base/extended.h"

namespace caelumetra::base {

struct SenoCosenoExt {
  Extended seno;
  Extended coseno;
};

// sin(j pi/128) and cos(j pi/128) for j = 0..255 (within one unit in the
// last place).
struct TablaSenoCoseno {
  Extended seno[256];
  Extended coseno[256];
};
const TablaSenoCoseno& TablaPiSobre128();

namespace detalle {

// A multiple j of pi/128 (j mod 256) and the remainder.
struct Reduccion {
  unsigned j;
  Extended resto;
};

// 1.5 * 2^(mantissa bits - 1): adding and subtracting it rounds to an integer.
inline constexpr Extended kRedondeo =
    1.5L * static_cast<Extended>(1ULL << (std::numeric_limits<Extended>::digits - 1));

// The nearest integer to x (|x| < 2^52), as an integer.
inline long long Entero(Extended x) {
  // Through double: the conversion of an integral value below 2^53 is exact,
  // and a double converts to an integer without a change of rounding mode.
  return static_cast<long long>(static_cast<double>((x + kRedondeo) - kRedondeo));
}

// x radians, |x| < 1e9: pi/128 = kAlto + kMedio + kBajo, the first two with
// 27 significant bits so that their products with the multiple (below 2^36)
// are exact.
inline Reduccion ReducirRadianes(Extended x) {
  constexpr Extended kCientoVeintiochoSobrePi = 40.7436654315252059568342434233636766808L;
  constexpr Extended kAlto = 0.02454369259066879749298095703125L;
  constexpr Extended kMedio = 1.5501462093114870555154993780888617038726806640625e-11L;
  constexpr Extended kBajo = 8.9393573845466122501901768893891207585744e-20L;
  const long long k = Entero(x * kCientoVeintiochoSobrePi);
  const Extended kk = static_cast<Extended>(k);
  return {static_cast<unsigned>(k) & 255u, ((x - kk * kAlto) - kk * kMedio) - kk * kBajo};
}

// x degrees, |x| < 5e10: pi/128 is 1.40625 degrees, a number with six
// significant bits, so the remainder in degrees is exact and only its
// conversion to radians rounds.
inline Reduccion ReducirGrados(Extended x) {
  constexpr Extended kPaso = 1.40625L;  // 180 / 128
  const long long k = Entero(x / kPaso);
  return {static_cast<unsigned>(k) & 255u, (x - static_cast<Extended>(k) * kPaso) * kGradosARadianes};
}

inline SenoCosenoExt Combinar(const Reduccion& red) {
  const Extended r = red.resto;
  const Extended z = r * r;
  const Extended s = r + r * z * (-1.0L / 6 + z * (1.0L / 120 + z * (-1.0L / 5040)));
  const Extended c = 1 + z * (-0.5L + z * (1.0L / 24 + z * (-1.0L / 720 + z * (1.0L / 40320))));
  const TablaSenoCoseno& t = TablaPiSobre128();
  const Extended sj = t.seno[red.j], cj = t.coseno[red.j];
  return {sj * c + cj * s, cj * c - sj * s};
}

}  // namespace detalle

// Beyond these (or for a NaN) the library's own reduction takes over.
inline bool ReducibleAqui(Extended x) { return std::fabs(x) < 1e9L; }

// Radians.
inline SenoCosenoExt SenoCosenoExtendido(Extended x) {
  if (!ReducibleAqui(x)) return {std::sin(x), std::cos(x)};
  return detalle::Combinar(detalle::ReducirRadianes(x));
}

// Radians, the sine alone.
inline Extended SenoExtendido(Extended x) { return SenoCosenoExtendido(x).seno; }

// Angle in degrees, reduced in degrees (exactly) before it becomes radians.
inline SenoCosenoExt SenoCosenoGrados(Extended grados) {
  if (!(std::fabs(grados) < 5e10L)) return SenoCosenoExtendido(grados * kGradosARadianes);
  return detalle::Combinar(detalle::ReducirGrados(grados));
}

}  // namespace caelumetra::base
