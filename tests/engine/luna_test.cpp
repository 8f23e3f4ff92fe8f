// The Moon and the mean node against Meeus, Astronomical Algorithms (2nd
// ed.), chapter 47, and against a term-by-term evaluation of the tables.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "engine/luna.h"

namespace caelumetra::engine {
namespace {

TEST(Luna, Ejemplo47a) {
  // 1992 April 12, 0h TD: lambda = 133.162655 before nutation,
  // beta = -3.229126, distance 368409.7 km.
  const PosicionLunar p = PosicionLuna(2448724.5L, 0);
  EXPECT_NEAR(double(p.longitud), 133.162655, 1e-6);
  EXPECT_NEAR(double(p.latitud), -3.229126, 1e-6);
  EXPECT_NEAR(double(p.distancia), 368409.7, 0.1);
  // The nutation passed in is added as it comes.
  EXPECT_NEAR(double(PosicionLuna(2448724.5L, 0.004610L).longitud - p.longitud), 0.004610, 1e-12);
}

// The generated tables, summed row by row with one sine or cosine each, the
// rows whose M multiplier is +-1 scaled by E and +-2 by E^2 (Meeus 47.A/B),
// as the reference for the multiple-angle products of the engine.
struct TerminoLunar {
  std::int32_t d, m, mp, f;
  std::int32_t coeficiente;
};
#include "engine/data/luna_meeus.inc"

template <int N>
double Suma(const TerminoLunar (&filas)[N], bool coseno, const double (&arg)[4], double e) {
  double s = 0;
  for (const TerminoLunar& r : filas) {
    const double a = (r.d * arg[0] + r.m * arg[1] + r.mp * arg[2] + r.f * arg[3]) * kGradosARadianes;
    const double escala = std::abs(r.m) == 1 ? e : std::abs(r.m) == 2 ? e * e : 1;
    s += r.coeficiente * escala * (coseno ? std::cos(a) : std::sin(a));
  }
  return s;
}

double Polinomio(double t, double a0, double a1, double a2, double a3, double a4) {
  return double(base::NormalizaAngulo(a0 + a1 * t + a2 * t * t + a3 * t * t * t + a4 * t * t * t * t));
}

TEST(Luna, TerminosConEscalaPorE) {
  // Far from J2000 E departs from 1 (1.0244 in the year 1000), so a row
  // scaled wrongly shows: the row 2, -2, 0, -1 of 47.B alone weighs
  // 302 (E^2 - 1) = 15e-6 degree there, the row 0, 1, 0, 0 of 47.A
  // 185116 (E - 1) = 0.0045 degree.
  for (const double t : {-10.0, -3.0, 0.5}) {
    const double lp = Polinomio(t, 218.3164477, 481267.88123421, -0.0015786, 1 / 538841.0, -1 / 65194000.0);
    const double arg[4] = {Polinomio(t, 297.8501921, 445267.1114034, -0.0018819, 1 / 545868.0, -1 / 113065000.0),
                           Polinomio(t, 357.5291092, 35999.0502909, -0.0001536, 1 / 24490000.0, 0),
                           Polinomio(t, 134.9633964, 477198.8675055, 0.0087414, 1 / 69699.0, -1 / 14712000.0),
                           Polinomio(t, 93.272095, 483202.0175233, -0.0036539, -1 / 3526000.0, 1 / 863310000.0)};
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;
    const double a1 = (119.75 + 131.849 * t) * kGradosARadianes;
    const double a2 = (53.09 + 479264.29 * t) * kGradosARadianes;
    const double a3 = (313.45 + 481266.484 * t) * kGradosARadianes;
    const double l = lp * kGradosARadianes, f = arg[3] * kGradosARadianes, mp = arg[2] * kGradosARadianes;
    const double sl = Suma(kLunaLongitud, false, arg, e) + 3958 * std::sin(a1) + 1962 * std::sin(l - f) +
                      318 * std::sin(a2);
    const double sr = Suma(kLunaDistancia, true, arg, e);
    const double sb = Suma(kLunaLatitud, false, arg, e) - 2235 * std::sin(l) + 382 * std::sin(a3) +
                      175 * std::sin(a1 - f) + 175 * std::sin(a1 + f) + 127 * std::sin(l - mp) -
                      115 * std::sin(l + mp);
    const PosicionLunar p = PosicionLuna(2451545.0L + t * 36525.0L, 0);
    // Double-precision arguments of up to 5e6 degrees: 1e-8 degree.
    EXPECT_NEAR(double(p.longitud), double(base::NormalizaAngulo(lp + sl * 1e-6)), 1e-8) << t;
    EXPECT_NEAR(double(p.latitud), sb * 1e-6, 1e-8) << t;
    EXPECT_NEAR(double(p.distancia), 385000.56 + sr / 1000, 1e-6) << t;
  }
}

TEST(Luna, NodoMedio) {
  // On JD 2451545.0 the node is 125.0445479 + dpsi.
  EXPECT_NEAR(double(NodoMedio(2451545.0L, 0)), 125.0445479, 1e-12);
  EXPECT_NEAR(double(NodoMedio(2451545.0L, 0.004L)), 125.0485479, 1e-12);
  // Meeus 22.a, 1987 April 10 0h TD: Omega = 11.2531 (his formula 22 has
  // slightly different coefficients).
  EXPECT_NEAR(double(NodoMedio(2446895.5L, 0)), 11.2531, 1e-4);
  // 18.6 years later the node has gone back a full turn: always in [0,360).
  for (int d = 0; d < 7000; d += 97) {
    const Extended l = NodoMedio(2451545.0L + d, -0.0048L);
    EXPECT_GE(l, 0);
    EXPECT_LT(l, 360);
  }
}

}  // namespace
}  // namespace caelumetra::engine
