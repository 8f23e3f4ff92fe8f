#include "engine/luna.h"

#include <cmath>
#include <complex>
#include <cstdint>

#include "chart/angulos.h"
#include "engine/seno_coseno.h"

namespace caelumetra::engine {
namespace {

struct TerminoLunar {
  std::int32_t d, m, mp, f;  // multipliers of D, M, M', F
  std::int32_t coeficiente;
};

#include "engine/data/luna_meeus.inc"

using Complejo = std::complex<Extended>;

// exp(i k x) for k = -4..4: every multiplier of the tables lies there, so
// each term's sine and cosine come from three products instead of a
// trigonometric call.
struct Multiplos {
  Complejo e[9];
  explicit Multiplos(Extended x) {
    e[4] = 1;
    const SenoCosenoExt sc = SenoCosenoExtendido(x);
    e[5] = Complejo(sc.coseno, sc.seno);
    for (int k = 2; k <= 4; ++k) e[4 + k] = e[4 + k - 1] * e[5];
    for (int k = 1; k <= 4; ++k) e[4 - k] = std::conj(e[4 + k]);
  }
  const Complejo& operator[](int k) const { return e[4 + k]; }
};

}  // namespace

PosicionLunar PosicionLuna(Extended jd, Extended nutacionLongitud) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  using chart::NormalizaAngulo;
  const Extended lp = NormalizaAngulo(218.3164477L + 481267.88123421L * t - 0.0015786L * t2 + t3 / 538841.0L -
                                      t4 / 65194000.0L);
  const Extended d = NormalizaAngulo(297.8501921L + 445267.1114034L * t - 0.0018819L * t2 + t3 / 545868.0L -
                                     t4 / 113065000.0L);
  const Extended m = NormalizaAngulo(357.5291092L + 35999.0502909L * t - 0.0001536L * t2 + t3 / 24490000.0L);
  const Extended mp = NormalizaAngulo(134.9633964L + 477198.8675055L * t + 0.0087414L * t2 + t3 / 69699.0L -
                                      t4 / 14712000.0L);
  const Extended f = NormalizaAngulo(93.272095L + 483202.0175233L * t - 0.0036539L * t2 - t3 / 3526000.0L +
                                     t4 / 863310000.0L);
  const Extended e = 1 - 0.002516L * t - 0.0000074L * t2;
  const Extended e2 = e * e;

  const Multiplos md(d * kGradosARadianes), mm(m * kGradosARadianes), mmp(mp * kGradosARadianes),
      mf(f * kGradosARadianes);
  // E^|m| for |m| = 1 and 2, 1 otherwise.
  auto argumento = [&](const TerminoLunar& r) {
    const Extended escala = (r.m == 1 || r.m == -1) ? e : (r.m == 2 || r.m == -2) ? e2 : 1.0L;
    return md[r.d] * mm[r.m] * mmp[r.mp] * mf[r.f] * (escala * r.coeficiente);
  };
  Extended sl = 0, sr = 0, sb = 0;
  for (const TerminoLunar& r : kLunaLongitud) sl += argumento(r).imag();
  for (const TerminoLunar& r : kLunaDistancia) sr += argumento(r).real();
  for (const TerminoLunar& r : kLunaLatitud) sb += argumento(r).imag();

  const Extended a1 = NormalizaAngulo(119.75L + 131.849L * t) * kGradosARadianes;
  const Extended a2 = NormalizaAngulo(53.09L + 479264.29L * t) * kGradosARadianes;
  const Extended a3 = NormalizaAngulo(313.45L + 481266.484L * t) * kGradosARadianes;
  const Extended lpr = lp * kGradosARadianes, fr = f * kGradosARadianes, mpr = mp * kGradosARadianes;
  sl += 3958 * SenoExtendido(a1) + 1962 * SenoExtendido(lpr - fr) + 318 * SenoExtendido(a2);
  sb += -2235 * SenoExtendido(lpr) + 382 * SenoExtendido(a3) + 175 * SenoExtendido(a1 - fr) +
        175 * SenoExtendido(a1 + fr) + 127 * SenoExtendido(lpr - mpr) - 115 * SenoExtendido(lpr + mpr);

  PosicionLunar p;
  p.longitud = NormalizaAngulo(lp + sl * 1e-6L + nutacionLongitud);
  p.latitud = sb * 1e-6L;
  p.distancia = 385000.56L + sr / 1000.0L;
  return p;
}

Extended NodoMedio(Extended jd, Extended nutacionLongitud) {
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const Extended omega = 125.0445479L - 1934.1362891L * t + 0.0020754L * t * t + t * t * t / 467441.0L -
                         t * t * t * t / 60616000.0L;
  return chart::NormalizaAngulo(omega + nutacionLongitud);
}

}  // namespace caelumetra::engine
