// The engine's own extended-precision sine and cosine against values
// computed once with 60 digits (tools/generar_tabla_seno_coseno.py), around
// every quadrant boundary and for arguments as large as a planet's
// unreduced longitude in degrees. The platform's own long double functions
// are no reference: MinGW's are less exact than these.

#include <cmath>

#include <gtest/gtest.h>

#include "base/seno_coseno.h"
#include "tests/base/tabla_seno_coseno.h"

namespace caelumetra::base {
namespace {

TEST(SenoCoseno, ComoLosValoresExactosEnPrecisionExtendida) {
  for (const prueba::ValorSenoCoseno& v : prueba::kTablaSenoCoseno) {
    const Extended x = v.x;
    const SenoCosenoExt sc = SenoCosenoExtendido(x);
    // A few units in the last place of the 64-bit mantissa.
    ASSERT_NEAR(double(sc.seno - v.seno), 0, 2e-18) << double(x);
    ASSERT_NEAR(double(sc.coseno - v.coseno), 0, 2e-18) << double(x);
    ASSERT_EQ(SenoExtendido(x), sc.seno) << double(x);
  }
  // Outside the range of its reduction the library's functions answer.
  for (const Extended x : {3e12L, -7.5e15L}) {
    EXPECT_EQ(SenoCosenoExtendido(x).seno, std::sin(x));
    EXPECT_EQ(SenoCosenoExtendido(x).coseno, std::cos(x));
  }
  EXPECT_TRUE(std::isnan(SenoCosenoExtendido(std::nanl("")).seno));
  const SenoCosenoExt g = SenoCosenoGrados(-30);
  EXPECT_NEAR(double(g.seno), -0.5, 1e-18);
  EXPECT_NEAR(double(g.coseno), std::sqrt(3.0) / 2, 1e-16);
}

}  // namespace
}  // namespace caelumetra::base
