// The engine's own extended-precision sine and cosine against the C
// library's long double functions, around every quadrant boundary and for
// arguments as large as a planet's unreduced longitude in degrees.

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "base/seno_coseno.h"

namespace caelumetra::base {
namespace {

TEST(SenoCoseno, ComoLaBibliotecaEnPrecisionExtendida) {
  std::vector<Extended> argumentos;
  for (int k = -8; k <= 8; ++k) {
    for (const Extended d : {-1e-12L, 0.0L, 1e-12L, 0.3L}) argumentos.push_back(k * kPi / 4 + d);
  }
  std::mt19937_64 azar(29);
  std::uniform_real_distribution<double> reparto(-2e5, 2e5);
  for (int i = 0; i < 20000; ++i) argumentos.push_back(reparto(azar) + reparto(azar) * 1e-6);
  for (const Extended x : argumentos) {
    const SenoCosenoExt sc = SenoCosenoExtendido(x);
    // A few units in the last place of the 64-bit mantissa.
    ASSERT_NEAR(double(sc.seno - std::sin(x)), 0, 2e-18) << double(x);
    ASSERT_NEAR(double(sc.coseno - std::cos(x)), 0, 2e-18) << double(x);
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
