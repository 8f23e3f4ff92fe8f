// The analytical ephemeris against an independent JPL-grade one: libswe with
// the DE431 files of Debian's swe-standard-data, 1600-2100. Signed
// differences, ours minus the reference, with a tolerance per body that
// says what each theory can do.

#include <swephexp.h>

#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "chart/registros_carta.h"
#include "engine/aberracion.h"
#include "engine/nutacion.h"
#include "engine/oblicuidad.h"
#include "engine/pluton.h"
#include "engine/posiciones_analiticas.h"
#include "engine/precesion.h"
#include "engine/retrogradacion.h"

namespace caelumetra::engine {
namespace {

constexpr double kSegundo = 1.0 / 3600.0;

std::array<double, 6> Swiss(double jd, int cuerpo, int banderas) {
  static const bool preparada = [] {
    char ruta[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(ruta);
    return true;
  }();
  (void)preparada;
  std::array<double, 6> x{};
  char error[AS_MAXCH] = "";
  const int r = swe_calc(jd, cuerpo, banderas | SEFLG_SWIEPH, x.data(), error);
  if (r < 0 || (r & SEFLG_SWIEPH) == 0) throw std::runtime_error(std::string("libswe: ") + error);
  return x;
}

double DiferenciaAngular(Extended a, double b) {
  return double(base::NormalizaAngulo(a - b + 180) - 180);
}

TEST(PosicionesContraReferencia, SolLunaPlanetasYNodo) {
  // Apparent geocentric positions, true ecliptic and equinox of date.
  // Tolerances (arc seconds; distances relative) from what the theories
  // can do over these five centuries, measured on 400 instants: VSOP87 was
  // fitted to DE200 and drifts from DE431 by up to 1.4" (Mars), 2.4"
  // (Uranus) and 5.3" (Neptune) heliocentric in 1600; its precession and
  // the reference's (IAU 2006) part by 0.24" a century; the four-term
  // nutation adds up to 0.5"; Mars near opposition doubles its error
  // geocentrically. The abridged lunar theory is good to about 12" in
  // longitude and 4" in latitude.
  struct Tolerancia {
    int cuerpo, se;
    double longitud, latitud, distancia;
  };
  const Tolerancia tolerancias[] = {
      {chart::kSol, SE_SUN, 1.2, 0.1, 1e-7},          {chart::kLuna, SE_MOON, 13, 4.5, 1.5e-4},
      {chart::kMercurio, SE_MERCURY, 1.2, 0.6, 1e-6}, {chart::kVenus, SE_VENUS, 1.3, 0.6, 1.5e-6},
      {chart::kMarte, SE_MARS, 3.5, 0.6, 6e-6},       {chart::kJupiter, SE_JUPITER, 2.0, 0.6, 1.2e-6},
      {chart::kSaturno, SE_SATURN, 2.0, 0.4, 1e-6},   {chart::kUrano, SE_URANUS, 4.0, 0.8, 7e-6},
      {chart::kNeptuno, SE_NEPTUNE, 6.5, 0.7, 3e-6},
  };
  std::mt19937_64 azar(17);
  std::uniform_real_distribution<double> reparto(2305447.5, 2488069.5);
  for (int i = 0; i < 60; ++i) {
    const double jd = reparto(azar);
    PosicionesCuerpos cuerpos;
    PosicionesAnaliticas(cuerpos, Oblicuidad(jd), jd, 0.0);
    for (const Tolerancia& t : tolerancias) {
      const auto ref = Swiss(jd, t.se, 0);
      const double km = t.cuerpo == chart::kLuna ? 149597870.7 : 1.0;
      EXPECT_NEAR(DiferenciaAngular(cuerpos[t.cuerpo].Longitud, ref[0]) / kSegundo, 0, t.longitud) << t.cuerpo << " " << jd;
      EXPECT_NEAR(double(cuerpos[t.cuerpo].Latitud - ref[1]) / kSegundo, 0, t.latitud) << t.cuerpo << " " << jd;
      EXPECT_NEAR(double(cuerpos[t.cuerpo].Distancia / km / ref[2]) - 1, 0, t.distancia) << t.cuerpo << " " << jd;
    }
    // The mean node: the reference's polynomial differs by up to 0.25"
    // here, the nutation models by up to 0.5".
    const auto nodo = Swiss(jd, SE_MEAN_NODE, 0);
    EXPECT_NEAR(DiferenciaAngular(cuerpos[chart::kNodo].Longitud, nodo[0]) / kSegundo, 0, 0.7) << jd;
  }
}

TEST(PosicionesContraReferencia, RetrogradosComoLaReferencia) {
  // The retrograde flag against the reference's own apparent longitudes at
  // the instant and one step later. Where the reference moves less than 1" over the step
  // the two theories' small differences may decide, so those are left out.
  const int cuerpos[] = {chart::kMercurio, chart::kVenus,  chart::kMarte,   chart::kJupiter,
                         chart::kSaturno,  chart::kUrano,  chart::kNeptuno, chart::kPluton};
  const int se[] = {SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
  std::mt19937_64 azar(31);
  std::uniform_real_distribution<double> reparto(2305447.5, 2488069.5);
  int comprobados = 0, retrogrados = 0;
  for (int i = 0; i < 150; ++i) {
    const double jd = reparto(azar);
    PosicionesCuerpos p;
    PosicionesAnaliticas(p, Oblicuidad(jd), jd, 0.0);
    for (int k = 0; k < 8; ++k) {
      const double paso = double(PasoRetrogradacion(cuerpos[k]));
      const double movimiento = DiferenciaAngular(Swiss(jd + paso, se[k], 0)[0], Swiss(jd, se[k], 0)[0]);
      if (std::fabs(movimiento) < kSegundo) continue;
      EXPECT_EQ(p[cuerpos[k]].Retrogrado, movimiento < 0 ? 1 : 0) << cuerpos[k] << " " << jd;
      ++comprobados;
      retrogrados += movimiento < 0;
    }
  }
  EXPECT_GT(comprobados, 1000);
  EXPECT_GT(retrogrados, 200);
}

TEST(PosicionesContraReferencia, PlutonHeliocentrico) {
  // The tables themselves: geometric heliocentric J2000 equator, both
  // representations over their whole spans, within 0.05".
  const int banderas = SEFLG_HELCTR | SEFLG_J2000 | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NONUT |
                       SEFLG_NOABERR | SEFLG_NOGDEFL;
  for (double jd = kPlutonChebyshevInicio; jd <= kPlutonSerieFin; jd += 97.3) {
    const auto p = PosicionPluton(jd);
    ASSERT_TRUE(p);
    const auto ref = Swiss(jd, SE_PLUTO, banderas);
    const double r = std::hypot(ref[0], ref[1], ref[2]);
    const double error = std::hypot(double((*p)[0]) - ref[0], double((*p)[1]) - ref[1], double((*p)[2]) - ref[2]);
    EXPECT_LT(error / r / (kGradosARadianes * kSegundo), 0.05) << jd;
  }
}

TEST(PosicionesContraReferencia, PlutonGeocentrico) {
  // Pluto's reduction: the reference's geocentric J2000 position with its
  // light time (no aberration, no deflection) carried through the same
  // precession, nutation and aberration steps, so that only the tables, the
  // Sun vector and the light-time iteration are compared.
  const int banderas = SEFLG_J2000 | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
  std::mt19937_64 azar(23);
  std::uniform_real_distribution<double> reparto(2305447.5, 2488069.5);
  for (int i = 0; i < 40; ++i) {
    const double jd = reparto(azar);
    PosicionesCuerpos cuerpos;
    PosicionesAnaliticas(cuerpos, Oblicuidad(jd), jd, 0.0);
    const auto ref = Swiss(jd, SE_PLUTO, banderas);
    const base::Matriz3 aEcliptica = base::Producto(base::RotacionX(OblicuidadMediaRigurosa(jd) * kGradosARadianes), MatrizPrecesion(jd));
    const base::Vector3 e = base::Aplicar(aEcliptica, base::Vector3{ref[0], ref[1], ref[2]});
    const Extended longitud = std::atan2(e[1], e[0]) * kRadianesAGrados;
    const Extended latitud = std::atan2(e[2], std::hypot(e[0], e[1])) * kRadianesAGrados;
    const PosicionEcliptica aparente = AberracionNutacion(longitud, latitud, NutacionSimple(jd).longitud,
                                                          (jd - 2451545.0) / 36525, cuerpos[chart::kSol].Longitud);
    EXPECT_NEAR(DiferenciaAngular(cuerpos[chart::kPluton].Longitud, double(aparente.longitud)) / kSegundo, 0, 0.05) << jd;
    EXPECT_NEAR(double(cuerpos[chart::kPluton].Latitud - aparente.latitud) / kSegundo, 0, 0.05) << jd;
  }
}

}  // namespace
}  // namespace caelumetra::engine
