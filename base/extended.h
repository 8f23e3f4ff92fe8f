#pragma once
// Every astronomical and chart computation runs in extended precision
// (long double: 80-bit x87 on x86-64 with GCC and Clang, 64 mantissa bits);
// record fields keep double or float where the records say so and are
// rounded only when stored.

#include <limits>

namespace caelumetra::base {

using Extended = long double;

// The fast sine's reduction, the series sums and the tests' tolerances
// count on at least 64 mantissa bits. On Windows GCC (MinGW-w64, the Qt
// MinGW kit) keeps the 80-bit long double; MSVC's long double is a double
// (53 bits): building there would need a double-double path, not a silent
// loss of eleven bits, so this check stops it.
static_assert(std::numeric_limits<Extended>::digits >= 64,
              "Extended necesita el long double de 80 bits (64 bits de mantisa) de GCC o Clang en x86-64, "
              "tambien MinGW-w64 en Windows; el long double de MSVC tiene 53 bits: compile con MinGW");

inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended kGradosARadianes = kPi / 180.0L;
inline constexpr Extended kRadianesAGrados = 180.0L / kPi;

}  // namespace caelumetra::base

namespace caelumetra {
// The precision type and its constants are named unqualified in every layer.
using base::Extended;
using base::kGradosARadianes;
using base::kPi;
using base::kRadianesAGrados;
}  // namespace caelumetra
