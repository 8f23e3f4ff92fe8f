// The engine's own extended-precision sine and cosine against values
// computed once with 60 digits (tools/generar_tabla_seno_coseno.py), around
// every quadrant boundary and for arguments as large as a planet's
// unreduced longitude in degrees. The platform's own long double functions
// are no reference: MinGW's are less exact than these.

#include <cmath>
#include <random>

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

TEST(SenoCoseno, GradosReducidosSinErrorDeRedondeo) {
  // Degrees are reduced in degrees, which is exact: an angle of millions of
  // degrees (a longitude of the series before its reduction) keeps the
  // accuracy of a small one. The reference reduces with fmodl (exact) and
  // only then converts to radians.
  std::mt19937_64 azar(31);
  std::uniform_real_distribution<double> reparto(-4e6, 4e6);
  for (int i = 0; i < 20000; ++i) {
    const Extended g = reparto(azar) + reparto(azar) * 1e-7;
    const Extended radianes = std::fmod(g, 360.0L) * kGradosARadianes;
    const SenoCosenoExt sc = SenoCosenoGrados(g);
    ASSERT_NEAR(double(sc.seno - std::sin(radianes)), 0, 2e-18) << double(g);
    ASSERT_NEAR(double(sc.coseno - std::cos(radianes)), 0, 2e-18) << double(g);
  }
  // Multiples of the table's step (1.40625 degrees) take its entries with no
  // remainder.
  for (int k = -512; k <= 512; ++k) {
    const SenoCosenoExt sc = SenoCosenoGrados(k * 1.40625L);
    EXPECT_NEAR(double(sc.seno - std::sin(k * 1.40625L * kGradosARadianes)), 0, 2e-18) << k;
  }
  EXPECT_EQ(SenoCosenoGrados(0).seno, 0);
  EXPECT_EQ(SenoCosenoGrados(0).coseno, 1);
  EXPECT_NEAR(double(SenoCosenoGrados(90).coseno), 0, 1e-19);
  EXPECT_NEAR(double(SenoCosenoGrados(-270).coseno), 0, 1e-19);
  EXPECT_TRUE(std::isnan(SenoCosenoGrados(std::nanl("")).seno));
}

}  // namespace
}  // namespace caelumetra::base
