// Pluto against an independent JPL-grade ephemeris (libswe with the DE431
// files of Debian's swe-standard-data, which cover 5401 BC - 5399 AD): the
// long-range table over its whole span, the seams between the three tables,
// the apparent place the analytical set gives, and the instants with no
// position at all.

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/registros_carta.h"
#include "engine/oblicuidad.h"
#include "engine/pluton.h"
#include "engine/posiciones_analiticas.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::engine {
namespace {

constexpr double kSegundoEnRadianes = 3.14159265358979323846 / 180 / 3600;
constexpr Extended kDiasLuzPorUA = 0.0057755183L;

// Geometric heliocentric Pluto, J2000 equator, AU: what the tables hold.
std::array<double, 3> HeliocentricoReferencia(double jd) {
  std::array<double, 6> x{};
  char error[AS_MAXCH] = "";
  const int banderas = SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_J2000 | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_TRUEPOS |
                       SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
  const int r = swe_calc(jd, SE_PLUTO, banderas, x.data(), error);
  if (r < 0 || (r & SEFLG_SWIEPH) == 0) throw std::runtime_error(std::string("libswe: ") + error);
  return {x[0], x[1], x[2]};
}

// Angle between two heliocentric vectors of about the same length, arc
// seconds.
double SegundosEntre(const base::Vector3& a, const std::array<double, 3>& b) {
  const double d = std::hypot(double(a[0]) - b[0], double(a[1]) - b[1], double(a[2]) - b[2]);
  return d / std::hypot(b[0], b[1], b[2]) / kSegundoEnRadianes;
}

double SegundosEntre(const base::Vector3& a, const base::Vector3& b) {
  return SegundosEntre(a, std::array<double, 3>{double(b[0]), double(b[1]), double(b[2])});
}

struct Pluton {
  PosicionCuerpo cuerpo;
  std::vector<int> sinPosicion;
};

Pluton Calcular(Extended jd) {
  PosicionesCuerpos cuerpos;
  const ResultadoPosiciones r = PosicionesAnaliticas(cuerpos, Oblicuidad(jd), jd, 0.0);
  return {cuerpos[chart::kPluton], r.cuerposSinPosicion};
}

// Julian day (TT) of 1 January of an astronomical year, near enough for
// spreading instants over the range.
double Anio(double anio) { return 2451545.0 + (anio - 2000) * 365.25; }

TEST(Pluton, TablaLargaComoLaEfemeride) {
  // The generator's own check, 0.0022" every 2 days, here independently
  // with a step that walks across the intervals, and the kilometre rounding
  // of the coefficients included.
  const double paso = 97.31;
  double maximo = 0;
  for (double jd = double(kPlutonLargaInicio); jd <= double(kPlutonLargaFin); jd += paso) {
    maximo = std::max(maximo, SegundosEntre(PosicionPlutonLarga(jd), HeliocentricoReferencia(jd)));
  }
  maximo = std::max(maximo, SegundosEntre(PosicionPlutonLarga(kPlutonLargaFin), HeliocentricoReferencia(double(kPlutonLargaFin))));
  EXPECT_LT(maximo, 0.003);
  EXPECT_GT(maximo, 0);
}

TEST(Pluton, CadaInstanteTomaSuTabla) {
  // The series where it applies, the short Chebyshev table before it, the
  // long table elsewhere inside its span.
  const struct {
    Extended jd;
    base::Vector3 (*tabla)(Extended);
  } casos[] = {
      {kPlutonLargaInicio, PosicionPlutonLarga},
      {kPlutonChebyshevInicio - 0.001L, PosicionPlutonLarga},
      {kPlutonChebyshevInicio, PosicionPlutonChebyshev},
      {kPlutonSerieInicio - 0.001L, PosicionPlutonChebyshev},
      {kPlutonSerieInicio, PosicionPlutonSerie},
      {kPlutonChebyshevFin, PosicionPlutonSerie},
      {kPlutonSerieFin, PosicionPlutonSerie},
      {kPlutonSerieFin + 0.001L, PosicionPlutonLarga},
      {kPlutonLargaFin, PosicionPlutonLarga},
  };
  for (const auto& c : casos) {
    const auto p = PosicionPluton(c.jd);
    ASSERT_TRUE(p) << double(c.jd);
    EXPECT_EQ(*p, c.tabla(c.jd)) << double(c.jd);
  }
}

TEST(Pluton, DesarrolloDeLaSerieComoLaSerie) {
  // The series developed around an instant (the light times and retrograde
  // step of one chart, a search's neighbouring instants) against the series
  // term by term over its whole half-width: the development's algebra may
  // leave only the rounding of the two evaluations, which near the ends of
  // the series (the Poisson terms' x and x^2 near 1) reaches 4e-13 AU;
  // 1e-12 AU is 7e-9" at Pluto's distance.
  for (const Extended centro : {kPlutonSerieInicio + 20, 2415032.5L, 2451545.0L, 2470000.25L, kPlutonSerieFin - 20}) {
    for (const Extended semiancho : {0.175L, 5.03L, 8.03L, kSemianchoMaximoPluton}) {
      const DesarrolloPlutonSerie desarrollo(centro, semiancho);
      for (int i = -8; i <= 8; ++i) {
        const Extended jd = centro + semiancho * i / 8;
        SCOPED_TRACE(testing::Message() << "jd " << double(jd) << " semiancho " << double(semiancho));
        ASSERT_TRUE(desarrollo.Cubre(jd));
        const base::Vector3 a = desarrollo.Posicion(jd), b = PosicionPlutonSerie(jd);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(double(a[c] - b[c]), 0, 1e-12);
      }
      EXPECT_FALSE(desarrollo.Cubre(centro + semiancho * 1.01L));
    }
  }
}

TEST(Pluton, CacheDeLaSerieSoloDondeLaSerieSirve) {
  CachePlutonSerie cache;
  const DesarrolloPlutonSerie* d = cache.Cubriendo(2451545.0L, 2451555.0L);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Cubre(2451545.0L - CachePlutonSerie::kMargen));
  EXPECT_TRUE(d->Cubre(2451555.0L + CachePlutonSerie::kMargen));
  // No development where no instant of the interval takes the series.
  EXPECT_EQ(cache.Cubriendo(kPlutonSerieFin + 1, kPlutonSerieFin + 10), nullptr);
  EXPECT_EQ(cache.Cubriendo(kPlutonSerieInicio - 20, kPlutonSerieInicio - 10), nullptr);
  // An interval across the end of the series: the instants after it still
  // take the long table.
  d = cache.Cubriendo(kPlutonSerieFin - 2, kPlutonSerieFin + 8);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(*PosicionPluton(kPlutonSerieFin + 1, d), PosicionPlutonLarga(kPlutonSerieFin + 1));
  EXPECT_EQ(*PosicionPluton(kPlutonSerieFin - 1, d), d->Posicion(kPlutonSerieFin - 1));
}

TEST(Pluton, CosturasEntreTablas) {
  // At each seam the two tables meet within their own errors (the series'
  // 0.037" dominates), and so does the apparent place across it.
  const struct {
    Extended jd;
    base::Vector3 (*antes)(Extended);
    base::Vector3 (*despues)(Extended);
    double tolerancia;
  } costuras[] = {
      {kPlutonChebyshevInicio, PosicionPlutonLarga, PosicionPlutonChebyshev, 0.003},  // 1549
      {kPlutonSerieInicio, PosicionPlutonChebyshev, PosicionPlutonSerie, 0.04},       // 1700
      {kPlutonChebyshevFin, PosicionPlutonChebyshev, PosicionPlutonSerie, 0.04},      // 1750
      {kPlutonSerieFin, PosicionPlutonSerie, PosicionPlutonLarga, 0.04},              // 2100
  };
  for (const auto& c : costuras) {
    EXPECT_LT(SegundosEntre(c.antes(c.jd), c.despues(c.jd)), c.tolerancia) << double(c.jd);
    // The apparent place takes the table at the instant the light left,
    // some hours before: across that seam its longitude continues the
    // motion of the two instants before it.
    const Extended seam = c.jd + kDiasLuzPorUA * Calcular(c.jd).cuerpo.Distancia;
    const Extended h = 1e-3L;
    const Extended l0 = Calcular(seam - 3 * h).cuerpo.Longitud;
    const Extended l1 = Calcular(seam - h).cuerpo.Longitud;
    const Extended l2 = Calcular(seam + h).cuerpo.Longitud;
    const double salto = pruebas::DiferenciaSegundos(l2, double(2 * l1 - l0));
    EXPECT_LT(std::fabs(salto), c.tolerancia + 0.001) << double(c.jd);
  }
}

TEST(Pluton, AparenteComoLaReferencia) {
  // Apparent geocentric place, true ecliptic and equinox of date, against
  // libswe's (light time, rigorous aberration, IAU 2006 / Vondrak
  // precession, IAU 2000 nutation; no light deflection, which the program
  // never applies). The tables add at most 0.04"; the rest is the reduction
  // models, measured on 400 instants each way: the four-term nutation up to
  // 0.5" in longitude, the IAU 1976 precession the rigorous set uses within
  // two centuries of J2000 up to 0.6" at their ends; far from J2000 the
  // nutation's and the aberration's polynomial arguments, 1.03" at most in
  // longitude. The latitude stays within 0.05".
  struct Caso {
    double jd, longitud, latitud;
  };
  std::vector<Caso> casos;
  std::mt19937_64 azar(41);
  std::uniform_real_distribution<double> siglos(Anio(1600), Anio(2100));
  for (int i = 0; i < 40; ++i) casos.push_back({siglos(azar), 0.9, 0.08});
  for (const double anio : {-5300.0, -5000.0, -2000.0, 0.0, 1000.0, 1400.0, 2200.0, 2500.0, 4000.0, 5300.0}) {
    for (const double dias : {0.0, 91.3, 182.6, 273.9}) casos.push_back({Anio(anio) + dias, 1.25, 0.08});
  }
  for (const Caso& c : casos) {
    const Pluton p = Calcular(c.jd);
    ASSERT_TRUE(p.sinPosicion.empty()) << c.jd;
    const pruebas::PosicionReferencia ref = pruebas::PosicionConAberracion(9, c.jd);
    EXPECT_NEAR(pruebas::DiferenciaSegundos(p.cuerpo.Longitud, ref.longitud), 0, c.longitud) << c.jd;
    EXPECT_NEAR(double(p.cuerpo.Latitud - ref.latitud) * 3600, 0, c.latitud) << c.jd;
    EXPECT_NEAR(double(p.cuerpo.Distancia / ref.distancia) - 1, 0, 1e-6) << c.jd;
  }
}

TEST(Pluton, SinPosicionFueraDeLaTablaLarga) {
  // Beyond the files' span there is nothing to give: the engine says so and
  // leaves Pluto at zero; the other bodies are computed as ever.
  for (const Extended jd : {kPlutonLargaInicio - 0.5L, kPlutonLargaFin + 0.5L, -1000000.0L, 5000000.0L}) {
    EXPECT_FALSE(PosicionPluton(jd)) << double(jd);
    PosicionesCuerpos cuerpos;
    const ResultadoPosiciones r = PosicionesAnaliticas(cuerpos, Oblicuidad(jd), jd, 0.0);
    EXPECT_EQ(r.cuerposSinPosicion, std::vector<int>{chart::kPluton}) << double(jd);
    EXPECT_EQ(cuerpos[chart::kPluton].Longitud, 0) << double(jd);
    EXPECT_EQ(cuerpos[chart::kPluton].Latitud, 0) << double(jd);
    EXPECT_EQ(cuerpos[chart::kPluton].Distancia, 0) << double(jd);
    EXPECT_EQ(cuerpos[chart::kPluton].Retrogrado, 0) << double(jd);
    EXPECT_GT(cuerpos[chart::kNeptuno].Distancia, 28) << double(jd);
  }
  // The apparent place needs the table at the instant the light left
  // Pluto, a few hours earlier: the very first instant of the table has
  // none, a day later there is one.
  EXPECT_EQ(Calcular(kPlutonLargaInicio).sinPosicion, std::vector<int>{chart::kPluton});
  EXPECT_TRUE(Calcular(kPlutonLargaInicio + 1).sinPosicion.empty());
}

}  // namespace
}  // namespace caelumetra::engine
