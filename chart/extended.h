#pragma once
// Every astronomical and chart computation runs in 80-bit extended precision
// (long double on x86-64); record fields keep double or float where the
// records say so and are rounded only when stored.

namespace caelumetra {

using Extended = long double;

inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended kGradosARadianes = kPi / 180.0L;
inline constexpr Extended kRadianesAGrados = 180.0L / kPi;

}  // namespace caelumetra
