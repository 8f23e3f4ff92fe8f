#include "engine/luna.h"

#include <cmath>
#include <cstdint>

#include "base/angulos.h"
#include "engine/suma_rapida.h"

namespace caelumetra::engine {
namespace {

struct TerminoLunar {
  std::int32_t d, m, mp, f;  // multipliers of D, M, M', F
  std::int32_t coeficiente;
};

#include "engine/data/luna_meeus.inc"

// The terms are added in double precision: the largest is 6.3 degrees, so
// each product and sum rounds by less than 1e-15 degree and the sums stay
// within 1e-14 degree of the exact ones, far inside what the abridged theory
// claims.

// exp(i x), multiplied by hand (the library's complex product checks for
// infinities on every call).
struct Giro {
  double c = 1, s = 0;
};
inline Giro operator*(const Giro& a, const Giro& b) { return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c}; }

// exp(i k x) for k = -4..4.
struct Multiplos {
  Giro e[9];
  explicit Multiplos(Extended x) {
    SenoCoseno(static_cast<double>(x), e[5].s, e[5].c);
    for (int k = 2; k <= 4; ++k) e[4 + k] = e[4 + k - 1] * e[5];
    for (int k = 1; k <= 4; ++k) e[4 - k] = {e[4 + k].c, -e[4 + k].s};
  }
  const Giro& operator[](int k) const { return e[4 + k]; }
};

// Every argument d D + m M + m' M' + f F of the tables as one product of
// two precomputed rotations, exp(i (d D + m' M')) for d = 0..4, m' = -4..4
// and E^|m| exp(i (m M + f F)) for m = -2..2, f = -3..3, so that each term
// costs one complex product instead of a trigonometric call.
struct Argumentos {
  Giro dmp[5][9];
  Giro mf[5][7];
  Argumentos(Extended d, Extended m, Extended mp, Extended f, Extended e) {
    const Multiplos md(d), mm(m), mmp(mp), mff(f);
    for (int i = 0; i <= 4; ++i) {
      for (int j = -4; j <= 4; ++j) dmp[i][j + 4] = md[i] * mmp[j];
    }
    for (int i = -2; i <= 2; ++i) {
      // E^|m| for |m| = 1 and 2.
      const double escala = static_cast<double>(i == 0 ? 1 : (i == 1 || i == -1) ? e : e * e);
      for (int j = -3; j <= 3; ++j) {
        const Giro g = mm[i] * mff[j];
        mf[i + 2][j + 3] = {g.c * escala, g.s * escala};
      }
    }
  }
  Giro operator()(const TerminoLunar& r) const { return dmp[r.d][r.mp + 4] * mf[r.m + 2][r.f + 3]; }
};

double Seno(Extended radianes) {
  double seno, coseno;
  SenoCoseno(static_cast<double>(radianes), seno, coseno);
  return seno;
}

}  // namespace

PosicionLunar PosicionLuna(Extended jd, Extended nutacionLongitud) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  using base::NormalizaAngulo;
  const Extended lp = base::NormalizaAngulo(218.3164477L + 481267.88123421L * t - 0.0015786L * t2 + t3 / 538841.0L -
                                      t4 / 65194000.0L);
  const Extended d = base::NormalizaAngulo(297.8501921L + 445267.1114034L * t - 0.0018819L * t2 + t3 / 545868.0L -
                                     t4 / 113065000.0L);
  const Extended m = base::NormalizaAngulo(357.5291092L + 35999.0502909L * t - 0.0001536L * t2 + t3 / 24490000.0L);
  const Extended mp = base::NormalizaAngulo(134.9633964L + 477198.8675055L * t + 0.0087414L * t2 + t3 / 69699.0L -
                                      t4 / 14712000.0L);
  const Extended f = base::NormalizaAngulo(93.272095L + 483202.0175233L * t - 0.0036539L * t2 - t3 / 3526000.0L +
                                     t4 / 863310000.0L);
  const Extended e = 1 - 0.002516L * t - 0.0000074L * t2;

  const Argumentos argumentos(d * kGradosARadianes, m * kGradosARadianes, mp * kGradosARadianes,
                              f * kGradosARadianes, e);
  double sl = 0, sr = 0, sb = 0;
  for (const TerminoLunar& r : kLunaLongitud) sl += r.coeficiente * argumentos(r).s;
  for (const TerminoLunar& r : kLunaDistancia) sr += r.coeficiente * argumentos(r).c;
  for (const TerminoLunar& r : kLunaLatitud) sb += r.coeficiente * argumentos(r).s;

  const Extended a1 = base::NormalizaAngulo(119.75L + 131.849L * t) * kGradosARadianes;
  const Extended a2 = base::NormalizaAngulo(53.09L + 479264.29L * t) * kGradosARadianes;
  const Extended a3 = base::NormalizaAngulo(313.45L + 481266.484L * t) * kGradosARadianes;
  const Extended lpr = lp * kGradosARadianes, fr = f * kGradosARadianes, mpr = mp * kGradosARadianes;
  sl += 3958 * Seno(a1) + 1962 * Seno(lpr - fr) + 318 * Seno(a2);
  sb += -2235 * Seno(lpr) + 382 * Seno(a3) + 175 * Seno(a1 - fr) + 175 * Seno(a1 + fr) + 127 * Seno(lpr - mpr) -
        115 * Seno(lpr + mpr);

  PosicionLunar p;
  p.longitud = base::NormalizaAngulo(lp + sl * 1e-6L + nutacionLongitud);
  p.latitud = sb * 1e-6L;
  p.distancia = 385000.56L + sr / 1000.0L;
  return p;
}

Extended NodoMedio(Extended jd, Extended nutacionLongitud) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended omega = 125.0445479L - 1934.1362891L * t + 0.0020754L * t * t + t * t * t / 467441.0L -
                         t * t * t * t / 60616000.0L;
  return base::NormalizaAngulo(omega + nutacionLongitud);
}

}  // namespace caelumetra::engine
