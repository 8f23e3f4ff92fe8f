// VSOP87 tables and the fast evaluation of their sums against the direct
// evaluation of every term in extended precision.

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "base/seno_coseno.h"
#include "engine/cache_series.h"
#include "engine/suma_rapida.h"
#include "engine/vsop87.h"

namespace caelumetra::engine {
namespace {

constexpr Extended kRadianesPorSegundo = kPi / (180.0L * 3600.0L);

std::vector<int> Cuentas(const VariableVSOP87& v) {
  std::vector<int> r;
  for (int k = 0; k < v.cuenta; ++k) r.push_back(v.series[k].cuenta);
  return r;
}

TEST(VSOP87, CuentasDeTerminosPublicadas) {
  // Term counts of the published files VSOP87D.* and VSOP87B.ear.
  struct Caso {
    CuerpoVSOP87 cuerpo;
    std::vector<int> l, b, r;
  };
  const Caso casos[] = {
      {CuerpoVSOP87::Tierra, {559, 341, 142, 22, 11, 5}, {184, 99, 49, 11, 5}, {526, 292, 139, 27, 10, 3}},
      {CuerpoVSOP87::Mercurio, {1380, 839, 395, 153, 28, 13}, {818, 494, 230, 53, 15, 10}, {1215, 711, 326, 119, 18, 10}},
      {CuerpoVSOP87::Venus, {367, 215, 70, 9, 5, 5}, {210, 133, 59, 15, 5, 4}, {330, 180, 63, 7, 3, 2}},
      {CuerpoVSOP87::Marte, {1217, 686, 310, 129, 36, 15}, {441, 287, 130, 41, 11, 5}, {1118, 596, 313, 111, 28, 9}},
      {CuerpoVSOP87::Jupiter, {760, 369, 191, 109, 45, 10}, {249, 141, 81, 42, 12, 5}, {745, 381, 190, 98, 46, 9}},
      {CuerpoVSOP87::Saturno, {1152, 642, 321, 148, 68, 27}, {500, 260, 111, 58, 26, 11}, {1205, 639, 342, 157, 64, 28}},
      {CuerpoVSOP87::Urano, {947, 426, 151, 46, 7, 1}, {283, 154, 60, 16, 2}, {1124, 514, 192, 55, 11}},
      {CuerpoVSOP87::Neptuno, {423, 183, 57, 15, 2, 1}, {172, 82, 25, 9, 1, 1}, {607, 250, 72, 22, 7}},
      {CuerpoVSOP87::TierraJ2000, {623, 379, 144, 23, 11, 4}, {184, 134, 62, 14, 6, 2}, {}},
  };
  for (const Caso& c : casos) {
    const TeoriaVSOP87& t = Teoria(c.cuerpo);
    EXPECT_EQ(Cuentas(t.variables[0]), c.l) << static_cast<int>(c.cuerpo);
    EXPECT_EQ(Cuentas(t.variables[1]), c.b) << static_cast<int>(c.cuerpo);
    EXPECT_EQ(Cuentas(t.variables[2]), c.r) << static_cast<int>(c.cuerpo);
  }
  // Neptune's tau^4 and tau^5 latitude series, one term each, as published.
  const TerminoVSOP87& b4 = Teoria(CuerpoVSOP87::Neptuno).variables[1].series[4].terminos[0];
  const TerminoVSOP87& b5 = Teoria(CuerpoVSOP87::Neptuno).variables[1].series[5].terminos[0];
  EXPECT_EQ(b4.A, 5.728e-8);
  EXPECT_EQ(b4.B, 2.66872693322);
  EXPECT_EQ(b5.A, 1.13e-9);
  EXPECT_EQ(b5.B, 4.70646877989);
  EXPECT_EQ(b5.C, 38.1330356378);
}

TEST(VSOP87, TierraEnJ2000ComoElArchivoDeControl) {
  // vsop87.chk of the VSOP87 distribution, VSOP87D Earth at JD 2451545.0:
  // L = 1.7519238681 rad, B = -0.0000039656 rad, R = 0.9833276819 AU.
  const SumasVSOP87 s = SumasDirectas(CuerpoVSOP87::Tierra, 0);
  EXPECT_NEAR(double(std::fmod(s.L, 2 * kPi)), 1.7519238681, 1e-10);
  EXPECT_NEAR(double(s.B), -0.0000039656, 1e-10);
  EXPECT_NEAR(double(s.R), 0.9833276819, 1e-10);
}

TEST(VSOP87, SeriesEnGradosNormalizadas) {
  FuenteDirectaVSOP87 directa;
  // Meeus 32.a: Venus on 1992 December 20, 0h TD, tau = -0.007032169747.
  // With the abridged series of his appendix L = 26.11428, B = -2.62070 deg,
  // R = 0.724603 AU; the complete theory agrees within 1".
  const CoordenadasVSOP87 v = SeriesVSOP87(CuerpoVSOP87::Venus, MilenioJuliano(2448976.5L), directa);
  EXPECT_NEAR(double(v.L), 26.11428, 1.0 / 3600);
  EXPECT_NEAR(double(v.B), 360 - 2.62070, 1.0 / 3600);  // before the FK5 step B stays in [0,360)
  EXPECT_NEAR(double(v.R), 0.724603, 2e-6);
}

// The double-precision sine and cosine of the fast sums against the
// extended-precision ones of base (a different reduction and series, held
// to a table of 60-digit values by its own test). Not the platform's
// long double functions: MinGW's are off by 2e-15 at a million radians.
TEST(VSOP87, SenoCosenoRapido) {
  std::mt19937_64 azar(7);
  std::uniform_real_distribution<double> reparto(-1.5e6, 1.5e6);
  for (int i = 0; i < 200000; ++i) {
    const double x = i < 8 ? i * kPi / 4 : reparto(azar);
    double s, c;
    SenoCoseno(x, s, c);
    const base::SenoCosenoExt referencia = base::SenoCosenoExtendido(x);
    ASSERT_NEAR(s, double(referencia.seno), 1e-15) << x;
    ASSERT_NEAR(c, double(referencia.coseno), 1e-15) << x;
  }
}

// The fast source against the direct sums, in the three ways a chart uses
// it: random instants, the instants one chart asks for, and sweeps.
void CompararConDirecta(FuenteRapidaVSOP87& rapida, CuerpoVSOP87 cuerpo, Extended tau, Extended& peor) {
  const SumasVSOP87 a = rapida.Sumas(cuerpo, tau);
  const SumasVSOP87 b = SumasDirectas(cuerpo, tau);
  peor = std::max({peor, std::fabs(a.L - b.L), std::fabs(a.B - b.B), std::fabs(a.R - b.R)});
}

TEST(VSOP87, FuenteRapidaComoLaDirecta) {
  FuenteRapidaVSOP87 rapida;
  std::mt19937_64 azar(11);
  std::uniform_real_distribution<double> jd(2305447.5, 2488069.5);  // 1600-2100
  Extended peor = 0;
  for (int c = 0; c < kNumCuerposVSOP87; ++c) {
    const auto cuerpo = static_cast<CuerpoVSOP87>(c);
    for (int i = 0; i < 12; ++i) {
      // One chart: the instant, its light times and the retrograde step.
      const Extended t0 = jd(azar);
      for (const Extended d : {0.0L, -0.004L, -0.17L, 0.14393L, 2.72917L, 6.97917L, 9.70833L}) {
        CompararConDirecta(rapida, cuerpo, MilenioJuliano(t0 + d), peor);
      }
      // A sweep of hourly and of daily steps.
      for (int h = 1; h < 30; ++h) CompararConDirecta(rapida, cuerpo, MilenioJuliano(t0 + h / 24.0L), peor);
      for (int d = 1; d < 12; ++d) CompararConDirecta(rapida, cuerpo, MilenioJuliano(t0 + d * 1.37L), peor);
    }
    // Near the ends of the fast range (years 10 and 3990), and beyond it,
    // where the sums are direct.
    for (const Extended tau : {-1.99L, 1.99L}) {
      for (int h = 0; h < 5; ++h) CompararConDirecta(rapida, cuerpo, tau + h / 24.0L / 365250, peor);
    }
    CompararConDirecta(rapida, cuerpo, -3.1L, peor);
  }
  EXPECT_LT(double(peor), double(1e-5L * kRadianesPorSegundo));
  EXPECT_LT(double(peor), 5e-12);  // what the fast path actually keeps
}

}  // namespace
}  // namespace caelumetra::engine
