// PosicionesAnaliticas against the worked examples of Meeus, Astronomical
// Algorithms (2nd ed.), the relations the reductions must keep, the edges of
// Pluto's tables, and the fast evaluation against the direct one.

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "chart/registros_carta.h"
#include "engine/cache_series.h"
#include "engine/nutacion.h"
#include "engine/oblicuidad.h"
#include "engine/pluton.h"
#include "engine/posiciones_analiticas.h"
#include "engine/precesion_j2000_a_fecha.h"
#include "engine/retrogradacion.h"

namespace caelumetra::engine {
namespace {

constexpr double kSegundo = 1.0 / 3600.0;

double Grados(int g, int m, double s) { return (g < 0 ? -1 : 1) * (std::abs(g) + m / 60.0 + s / 3600.0); }
double Horas(int h, int m, double s) { return 15 * (h + m / 60.0 + s / 3600.0); }

struct Carta {
  PosicionesCuerpos cuerpos;
  ResultadoPosiciones resultado;
};

Carta Calcular(Extended jd) {
  Carta c;
  c.resultado = PosicionesAnaliticas(c.cuerpos, Oblicuidad(jd), jd, 0.0);
  return c;
}

TEST(PosicionesAnaliticas, SolEjemplo25b) {
  // 1992 October 13.0 TD. Meeus gives, for the complete VSOP87, the
  // apparent longitude 199 54' 21.56", latitude +0.72" and R = 0.99760853
  // (the abridged series of the example: 21.818" and 0.99760775), with the
  // full nutation dpsi = 15.908"; here the four-term series of the
  // analytical set replaces it.
  const Extended jd = 2448908.5L;
  const Carta c = Calcular(jd);
  const double dpsi = double(NutacionSimple(jd).longitud);
  const PosicionCuerpo& sol = c.cuerpos[chart::kSol];
  EXPECT_NEAR(double(sol.Longitud), Grados(199, 54, 21.56) - 15.908 * kSegundo + dpsi, 0.05 * kSegundo);
  EXPECT_NEAR(double(sol.Latitud), 0.72 * kSegundo, 0.01 * kSegundo);
  EXPECT_NEAR(double(sol.Distancia), 0.99760853, 2e-8);
  EXPECT_EQ(c.resultado.radioVectorTierra, sol.Distancia);
}

TEST(PosicionesAnaliticas, VenusEjemplos32ay33a) {
  // 1992 December 20, 0h TD: Delta = 0.910947 AU, alpha = 21h04m41.454s,
  // delta = -18 53' 16.84" (apparent, full nutation; the four-term series
  // and the complete VSOP87 stay within 0.5" of it).
  const Carta c = Calcular(2448976.5L);
  const PosicionCuerpo& venus = c.cuerpos[chart::kVenus];
  EXPECT_NEAR(double(venus.Distancia), 0.910947, 2e-6);
  EXPECT_NEAR(double(venus.AscensionRecta), Horas(21, 4, 41.454), 0.5 * kSegundo);
  EXPECT_NEAR(double(venus.Declinacion), Grados(-18, 53, 16.84), 0.5 * kSegundo);
  EXPECT_EQ(venus.Retrogrado, 0);
}

TEST(PosicionesAnaliticas, SolVerdaderoYAparente) {
  // True - apparent = 20.4898"/R + 0.09033" at any date (modulo 360).
  for (const Extended jd : {2305447.5L, 2415020.0L, 2451545.0L, 2451723.7L, 2488069.5L, 1721425.5L}) {
    const Carta c = Calcular(jd);
    const PosicionCuerpo& sol = c.cuerpos[chart::kSol];
    const Extended diferencia = std::fmod(c.resultado.longitudVerdaderaSol - sol.Longitud + 720, 360.0L);
    EXPECT_NEAR(double(diferencia) / kSegundo, double(20.4898L / sol.Distancia + 0.09033L), 1e-6)
        << double(jd);
  }
}

TEST(PosicionesAnaliticas, PrecesionEjemplo21b) {
  // theta Persei: J2000 2h44m11.986s, +49 13' 42.48", carried by its proper
  // motion (+0.03425 s and -0.0895" a year) over 28.86705 years, precessed
  // to 2028 November 13.19 TD: 2h46m11.331s, +49 20' 54.54". The second-order
  // term of theta is Meeus's -0.42665" t^2.
  const Extended anios = 28.86705L;
  const Extended alfa = Horas(2, 44, 11.986 + 0.03425 * double(anios));
  const Extended delta = Grados(49, 13, 42.48 - 0.0895 * double(anios));
  const Ecuatoriales e = PrecesionJ2000AFecha(alfa, delta, 2462088.69L);
  // Within the rounding of the published figures (0.001 s, 0.01").
  EXPECT_NEAR(double(e.ascensionRecta), Horas(2, 46, 11.331), 0.01 * kSegundo);
  EXPECT_NEAR(double(e.declinacion), Grados(49, 20, 54.54), 0.005 * kSegundo);
}

TEST(PosicionesAnaliticas, RellenaLosCuerposUnoAOnce) {
  PosicionesCuerpos cuerpos;
  const Extended jd = 2451545.0L;
  PosicionesAnaliticas(cuerpos, Oblicuidad(jd), jd, 0.0);
  ASSERT_EQ(cuerpos.size(), 13u);
  // Entry 12 belongs to the chart computation and is left alone.
  cuerpos[chart::kFortuna].Longitud = 123;
  PosicionesAnaliticas(cuerpos, Oblicuidad(jd), jd, 0.0);
  EXPECT_EQ(cuerpos[chart::kFortuna].Longitud, 123);
  for (int c = chart::kSol; c <= chart::kNodo; ++c) {
    EXPECT_GE(cuerpos[c].Longitud, 0) << c;
    EXPECT_LT(cuerpos[c].Longitud, 360) << c;
    EXPECT_GE(cuerpos[c].AscensionRecta, 0) << c;
    EXPECT_LT(cuerpos[c].AscensionRecta, 360) << c;
  }
  EXPECT_EQ(cuerpos[chart::kSol].Retrogrado, 0);
  EXPECT_EQ(cuerpos[chart::kLuna].Retrogrado, 0);
  EXPECT_GT(cuerpos[chart::kLuna].Distancia, 350000);  // km
  EXPECT_GT(cuerpos[chart::kPluton].Distancia, 28);  // AU
  EXPECT_EQ(cuerpos[chart::kNodo].Distancia, 0);
  EXPECT_EQ(cuerpos[chart::kNodo].Latitud, 1e-12L);
}

TEST(PosicionesAnaliticas, NodoSiempreRetrogrado) {
  std::mt19937_64 azar(3);
  std::uniform_real_distribution<double> reparto(1000000.0, 3000000.0);
  for (int i = 0; i < 20; ++i) {
    const Carta c = Calcular(reparto(azar));
    EXPECT_EQ(c.cuerpos[chart::kNodo].Retrogrado, 1);
  }
}

TEST(PosicionesAnaliticas, PlutonFueraDeSusTablas) {
  // Before JD -251178.5 and after 3693269.5 Pluto is left at 0, 0 and said
  // to have no position.
  for (const Extended jd : {-251179.0L, 3693270.0L, -1000000.0L}) {
    const Carta c = Calcular(jd);
    EXPECT_EQ(c.cuerpos[chart::kPluton].Longitud, 0) << double(jd);
    EXPECT_EQ(c.cuerpos[chart::kPluton].Latitud, 0) << double(jd);
    EXPECT_EQ(c.cuerpos[chart::kPluton].Retrogrado, 0) << double(jd);
    EXPECT_EQ(c.resultado.cuerposSinPosicion, std::vector<int>{chart::kPluton}) << double(jd);
  }
  // Inside, also just beyond the 1550-2100 tables, and within the last
  // retrograde step of the long one, where the later instant has no
  // position and the test looks back one step instead.
  for (const Extended jd : {2287184.4L, 2488093.0L, 2000000.0L, 2287184.5L, 3693268.0L}) {
    const Carta c = Calcular(jd);
    EXPECT_NE(c.cuerpos[chart::kPluton].Longitud, 0) << double(jd);
    EXPECT_TRUE(c.resultado.cuerposSinPosicion.empty()) << double(jd);
  }
  const Extended fin = 3693268.0L;
  const Extended antes = Calcular(fin - PasoRetrogradacion(chart::kPluton)).cuerpos[chart::kPluton].Longitud;
  const Carta c = Calcular(fin);
  EXPECT_EQ(c.cuerpos[chart::kPluton].Retrogrado, EsRetrogrado(antes, c.cuerpos[chart::kPluton].Longitud) ? 1 : 0);
}

TEST(PosicionesAnaliticas, Pluton1700a1750TomaLaSerie) {
  // Both representations cover 1700-1750; the series has precedence and
  // the two differ (by a few milliarcseconds), so the choice shows.
  for (const Extended jd : {2341972.5L, 2350000.25L, 2360240.0L}) {
    const auto p = PosicionPluton(jd);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, PosicionPlutonSerie(jd)) << double(jd);
    EXPECT_NE(*p, PosicionPlutonChebyshev(jd)) << double(jd);
  }
  EXPECT_EQ(*PosicionPluton(2341972.4L), PosicionPlutonChebyshev(2341972.4L));
}

TEST(PosicionesAnaliticas, CruceDeAriesEnMovimientoDirecto) {
  // Mars moves about 0.5 degree a day: find the instant it stands at 359.9
  // in direct motion; its retrograde step (0.39445 d) ends past 0 Aries.
  Extended a = 0, b = 0;
  for (Extended jd = 2451545.0L; jd < 2451545.0L + 800; jd += 1) {
    const Extended l0 = Calcular(jd).cuerpos[chart::kMarte].Longitud;
    const Extended l1 = Calcular(jd + 1).cuerpos[chart::kMarte].Longitud;
    if (l0 > 355 && l1 < 5) {
      a = jd;
      b = jd + 1;
      break;
    }
  }
  ASSERT_GT(a, 0);
  for (int i = 0; i < 40; ++i) {
    const Extended m = (a + b) / 2;
    const Extended l = Calcular(m).cuerpos[chart::kMarte].Longitud;
    (l > 180 && l < 359.9L ? a : b) = m;
  }
  const Carta c = Calcular(a);
  const Extended despues = Calcular(a + PasoRetrogradacion(chart::kMarte)).cuerpos[chart::kMarte].Longitud;
  ASSERT_GT(c.cuerpos[chart::kMarte].Longitud, 359.8L);
  ASSERT_LT(despues, 1);
  EXPECT_EQ(c.cuerpos[chart::kMarte].Retrogrado, 0);
}

TEST(PosicionesAnaliticas, RapidaComoLaDirecta) {
  // The fast series (Taylor developments and Chebyshev blocks of the
  // thread's cache) against every term evaluated directly: within 1e-5"
  // on random instants and along a sweep, with the same retrograde flags.
  FuenteDirectaVSOP87 directa;
  std::mt19937_64 azar(5);
  std::uniform_real_distribution<double> reparto(2305447.5, 2488069.5);
  std::vector<Extended> instantes;
  for (int i = 0; i < 10; ++i) instantes.push_back(reparto(azar));
  for (int h = 0; h < 10; ++h) instantes.push_back(2460000.5L + h / 24.0L);
  double peor = 0;
  for (const Extended jd : instantes) {
    const Extended eps = Oblicuidad(jd);
    PosicionesCuerpos rapida, lenta;
    const ResultadoPosiciones r1 = PosicionesAnaliticas(rapida, eps, jd, 0.0);
    const ResultadoPosiciones r2 = PosicionesAnaliticasConFuente(directa, lenta, eps, jd);
    peor = std::max(peor, double(std::fabs(r1.longitudVerdaderaSol - r2.longitudVerdaderaSol)));
    EXPECT_NEAR(double(r1.radioVectorTierra), double(r2.radioVectorTierra), 1e-12);
    for (int c = chart::kSol; c <= chart::kNodo; ++c) {
      peor = std::max(peor, double(std::fabs(base::NormalizaAngulo(rapida[c].Longitud - lenta[c].Longitud + 180) - 180)));
      peor = std::max(peor, double(std::fabs(rapida[c].Latitud - lenta[c].Latitud)));
      peor = std::max(peor, double(std::fabs(rapida[c].Declinacion - lenta[c].Declinacion)));
      EXPECT_NEAR(double(rapida[c].Distancia), double(lenta[c].Distancia), c == chart::kLuna ? 1e-9 : 1e-11);
      EXPECT_EQ(rapida[c].Retrogrado, lenta[c].Retrogrado) << c << " " << double(jd);
    }
  }
  EXPECT_LT(peor / kSegundo, 1e-5);
}

}  // namespace
}  // namespace caelumetra::engine
