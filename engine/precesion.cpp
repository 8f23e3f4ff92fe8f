/*
 * Evaluates the long-term precession series (periodic terms plus a cubic in Julian centuries from
 * J2000) and builds from them the pole vectors and the precession matrix, besides the IAU 1976
 * matrix near J2000 and the nutation matrix. One summation routine serves all three series, each
 * returning a pair of quantities in arc seconds. The ecliptic and equator poles together give the
 * equinox of date, and the matrix is built from the three axes of the date frame. MatrizPrecesion
 * picks the Vondrak matrix only when the date lies more than two centuries from J2000.
 */
#include "engine/precesion.h"

#include <cmath>

namespace caelumetra::engine {
namespace {

// One periodic term: both quantities of a series share its period, each with its own cosine and
// sine amplitudes.
struct TerminoVondrak {
  double periodo;  // Julian centuries
  double cosA, cosB, senA, senB;  // arc seconds
};
struct PolinomioVondrak {
  double a[4], b[4];  // coefficients of t^0..t^3, arc seconds
};

#include "engine/data/precesion_vondrak.inc"

constexpr Extended kSegundosARadianes = 4.84813681109536e-6L;
constexpr Extended kOblicuidadJ2000 = 84381.406L;  // arc seconds

struct Par {
  Extended a = 0, b = 0;
};

// Both quantities of one series at t Julian centuries from J2000.
template <std::size_t N>
Par EvaluarSerie(const TerminoVondrak (&periodicos)[N], const PolinomioVondrak& polinomio, Extended t) {
  Par r;
  for (const auto& termino : periodicos) {
    // Phase of the term: with a period of 2 centuries and t = 1, w = pi, so the term adds -cosA
    // and -cosB.
    const Extended w = 2 * kPi * t / termino.periodo;
    const Extended c = std::cos(w), s = std::sin(w);
    r.a += c * termino.cosA + s * termino.senA;
    r.b += c * termino.cosB + s * termino.senB;
  }
  // The polynomial follows in ascending powers; potencia runs through 1, t, t^2 and t^3.
  Extended potencia = 1;
  for (int i = 0; i < 4; ++i) {
    r.a += polinomio.a[i] * potencia;
    r.b += polinomio.b[i] * potencia;
    potencia *= t;
  }
  return r;
}

// Julian centuries from J2000, e.g. jd 2488070 gives (2488070 - 2451545) / 36525 = 1.
Extended Siglos(Extended jd) { return (jd - 2451545.0L) / 36525.0L; }

}  // namespace

PrecesionOblicuidad PrecesionOblicuidadVondrak(Extended jd) {
  const Par r = EvaluarSerie(kVondrakPrecesionOblicuidadPeriodicos, kVondrakPrecesionOblicuidadPolinomio, Siglos(jd));
  return {r.a, r.b};
}

base::Vector3 PoloEclipticaVondrak(Extended jd) {
  const Par pq = EvaluarSerie(kVondrakPoloEclipticaPeriodicos, kVondrakPoloEclipticaPolinomio, Siglos(jd));
  const Extended p = pq.a * kSegundosARadianes;
  const Extended q = pq.b * kSegundosARadianes;
  // The third component comes from the unit length; a small negative value from rounding is
  // clamped to 0 instead of giving NaN.
  const Extended w2 = 1 - p * p - q * q;
  const Extended w = w2 < 0 ? 0 : std::sqrt(w2);
  // From the J2000 ecliptic to the J2000 equator.
  const Extended eps0 = kOblicuidadJ2000 * kSegundosARadianes;
  const Extended s = std::sin(eps0), c = std::cos(eps0);
  // The pole (p, -q, w) in J2000 ecliptic axes, turned about x by the J2000 obliquity onto
  // equatorial axes.
  return {p, -q * c - w * s, -q * s + w * c};
}

base::Vector3 PoloEcuadorVondrak(Extended jd) {
  const Par xy = EvaluarSerie(kVondrakPoloEcuadorPeriodicos, kVondrakPoloEcuadorPolinomio, Siglos(jd));
  const Extended x = xy.a * kSegundosARadianes;
  const Extended y = xy.b * kSegundosARadianes;
  const Extended z2 = 1 - x * x - y * y;
  return {x, y, z2 < 0 ? 0 : std::sqrt(z2)};
}

base::Matriz3 MatrizPrecesionVondrak(Extended jd) {
  const base::Vector3 ecuador = PoloEcuadorVondrak(jd);
  // The equinox lies on both planes, so it is along equator pole x ecliptic pole; normalized
  // because the two poles are not perpendicular.
  const base::Vector3 equinoccio = base::Normalizado(base::ProductoVectorial(ecuador, PoloEclipticaVondrak(jd)));
  // x toward the equinox, z the equator pole, and y = z x x, which is already unit since those two
  // are perpendicular unit vectors.
  return {equinoccio, base::ProductoVectorial(ecuador, equinoccio), ecuador};
}

base::Matriz3 MatrizPrecesion(Extended jd) {
  const Extended t = Siglos(jd);
  // E.g. jd 2451545 + 3 * 36525 gives t = 3, past the two centuries, so the Vondrak matrix is
  // used.
  if (std::fabs(t) > 2) return MatrizPrecesionVondrak(jd);
  const Extended zeta = (2306.2181L * t + 0.30188L * t * t + 0.017998L * t * t * t) * kSegundosARadianes;
  const Extended z = (2306.2181L * t + 1.09468L * t * t + 0.018203L * t * t * t) * kSegundosARadianes;
  const Extended theta = (2004.3109L * t - 0.42665L * t * t - 0.041833L * t * t * t) * kSegundosARadianes;
  // R3(-z) R2(theta) R3(-zeta), with the rightmost rotation applied first to the vector.
  return base::Producto(base::Producto(base::RotacionZ(-z), base::RotacionY(theta)), base::RotacionZ(-zeta));
}

base::Matriz3 MatrizNutacion(Extended oblicuidadVerdadera, Extended oblicuidadMedia, Extended nutacionLongitud) {
  // The angles come in degrees and are converted here; the mean obliquity rotation is applied
  // first.
  return base::Producto(base::Producto(base::RotacionX(-oblicuidadVerdadera * kGradosARadianes),
                           base::RotacionZ(-nutacionLongitud * kGradosARadianes)),
                  base::RotacionX(oblicuidadMedia * kGradosARadianes));
}

}  // namespace caelumetra::engine
