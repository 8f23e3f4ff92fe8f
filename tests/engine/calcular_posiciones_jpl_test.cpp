// The positions of a chart from a JPL file of the program's set: thirty
// years of 32-day blocks fitted to libswe (Swiss Ephemeris files compressed
// from JPL DE431), installed as jpl/lnxp1985p2015.431 in a temporary program
// folder. Which ephemeris serves each instant, the apparent positions
// against libswe's, the geometric and apparent pair of the searches, and
// the agreement with the analytical theories on the same instants.

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "chart/registros_carta.h"
#include "engine/calcular_posiciones.h"
#include "engine/efemerides_instaladas.h"
#include "engine/luna.h"
#include "engine/oblicuidad.h"
#include "engine/posiciones_analiticas.h"
#include "engine/retrogradacion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::engine {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::DiferenciaSegundos;

using pruebas::kBloques;
using pruebas::kFin;
using pruebas::kInicio;
constexpr double kKilometrosPorUA = 149597870.7;

class PosicionesJPL : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    programa_ = new CarpetaTemporal(true);
    std::filesystem::create_directory(programa_->Ruta() / "jpl");
    programa_->Escribir("jpl/lnxp1985p2015.431", pruebas::ArchivoJPLDeReferencia(kInicio, kBloques));
    CargarEfemerides();
  }
  static void TearDownTestSuite() {
    VaciarEfemerides();
    delete programa_;
    programa_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(EfemeridesInstaladas()->JPLActivo()); }

  // Random instants the file serves, with its first and last ones.
  static std::vector<double> Instantes(int cuantos, unsigned semilla) {
    std::mt19937_64 azar(semilla);
    std::uniform_real_distribution<double> reparto(kInicio + 1, kFin - kPasoRetrogradacionMaximo);
    std::vector<double> instantes = {kInicio + 1, double(kFin - kPasoRetrogradacionMaximo) - 1e-6};
    for (int i = 0; i < cuantos; ++i) instantes.push_back(reparto(azar));
    return instantes;
  }

  static PosicionesCuerpos Calcular(double jd, ResultadoPosiciones* resultado = nullptr) {
    PosicionesCuerpos cuerpos;
    const ResultadoPosiciones r = CalcularPosiciones(cuerpos, Oblicuidad(jd), jd, 0.0);
    if (resultado != nullptr) *resultado = r;
    return cuerpos;
  }

  static inline CarpetaTemporal* programa_ = nullptr;
};

TEST_F(PosicionesJPL, ElArchivoSirveLejosDeSusBordes) {
  // A file serves an instant only with the light time before it (under a
  // day) and the retrograde step after it (9.70833 days) inside; elsewhere
  // the analytical theories compute the whole chart.
  struct Caso {
    double jd;
    bool jpl;
  };
  const Caso casos[] = {
      {kInicio - 40, false}, {kInicio, false},     {kInicio + 0.99, false}, {kInicio + 1, true}, {2451545.0, true},
      {kFin - 9.71, true},   {kFin - 9.70, false}, {kFin, false},           {kFin + 0.5, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.jd);
    TDE431Reader* lector = SesionDelHilo().MotorPara(c.jd).lector;
    EXPECT_EQ(lector != nullptr, c.jpl);
    EXPECT_STREQ(MotorPara(c.jd), c.jpl ? "JPL" : "VSOP87");

    ResultadoPosiciones r;
    const PosicionesCuerpos cuerpos = Calcular(c.jd, &r);
    if (c.jpl) {
      // The Moon is the file's own (no aberration), its distance in AU;
      // the Sun's true longitude is the file's Sun before aberration.
      const PosicionEclipticaJPL luna = lector->PosicionAparente(1, c.jd);
      EXPECT_EQ(cuerpos[chart::kLuna].Longitud, luna.longitud);
      EXPECT_EQ(cuerpos[chart::kLuna].Distancia, luna.distancia);
      EXPECT_LT(cuerpos[chart::kLuna].Distancia, 0.003);
      EXPECT_EQ(r.longitudVerdaderaSol, lector->PosicionAparente(0, c.jd).longitud);
      continue;
    }
    // The analytical theories, to the last digits their series caches may
    // change (1e-5", cache_series.h; 1e-8 degree is 3.6e-5"); the two
    // ephemerides differ by arc seconds and the Moon's distance is in km.
    PosicionesCuerpos analiticas;
    const ResultadoPosiciones ra = PosicionesAnaliticas(analiticas, Oblicuidad(c.jd), c.jd, 0.0);
    constexpr double kCache = 1e-8;
    EXPECT_NEAR(double(r.longitudVerdaderaSol - ra.longitudVerdaderaSol), 0, kCache);
    for (int k = chart::kSol; k <= chart::kNodo; ++k) {
      EXPECT_NEAR(double(cuerpos[k].Longitud - analiticas[k].Longitud), 0, kCache) << k;
      EXPECT_NEAR(double(cuerpos[k].Latitud - analiticas[k].Latitud), 0, kCache) << k;
      const double distancia = double(analiticas[k].Distancia);  // 0 for Pluto and the node
      EXPECT_NEAR(double(cuerpos[k].Distancia) - distancia, 0, kCache * (1 + distancia)) << k;
      EXPECT_EQ(cuerpos[k].Retrogrado, analiticas[k].Retrogrado) << k;
    }
    EXPECT_GT(cuerpos[chart::kLuna].Distancia, 350000);
  }
}

TEST_F(PosicionesJPL, AparentesContraReferencia) {
  // Signed differences, ours minus libswe's apparent positions (light
  // time, nutation, aberration; no deflection; the Moon geometric). The
  // file's positions before aberration agree with libswe's to 0.05" for
  // every body, the Moon included (lector_jpl_referencia_test: obliquity
  // IAU 1980 against IAU 2006, which puts 0.042" into the latitudes,
  // precession IAU 1976 against Vondrak, the frame bias); the simplified
  // aberration adds up to 0.021" (AberracionContraLaRigurosa). So one
  // tolerance per quantity serves every body: 0.1" in longitude and on the
  // equator (measured 0.054" Moon, 0.066" Sun and planets, 0.071" Pluto at
  // 17 degrees of latitude), 0.06" in latitude (measured 0.043"), distance
  // to 1e-8 (the fit; measured 4e-9).
  constexpr double kLongitud = 0.1, kLatitud = 0.06, kDistancia = 1e-8, kEcuatorial = 0.1;
  for (const double jd : Instantes(300, 20240615)) {
    const PosicionesCuerpos cuerpos = Calcular(jd);
    // The mean node with the file's nutation, libswe's with its own (the
    // same IAU 2000B the file was fitted to): only the node's polynomials
    // differ (measured 0.04").
    EXPECT_NEAR(DiferenciaSegundos(cuerpos[chart::kNodo].Longitud, pruebas::NodoMedioReferencia(jd)), 0, 0.1) << jd;
    for (int k = chart::kSol; k <= chart::kPluton; ++k) {
      SCOPED_TRACE(testing::Message() << "cuerpo " << k << " JD " << jd);
      const pruebas::PosicionReferencia r = pruebas::PosicionConAberracion(k - 1, jd);
      const pruebas::EcuatorialesReferencia e = pruebas::EcuatorialesConAberracion(k - 1, jd);
      const PosicionCuerpo& p = cuerpos[k];
      EXPECT_NEAR(DiferenciaSegundos(p.Longitud, r.longitud) * std::cos(r.latitud * kGradosARadianes), 0, kLongitud);
      EXPECT_NEAR(double(p.Latitud - r.latitud) * 3600, 0, kLatitud);
      EXPECT_NEAR(double(p.Distancia) / r.distancia - 1, 0, kDistancia);
      EXPECT_NEAR(DiferenciaSegundos(p.AscensionRecta, e.ascensionRecta) * std::cos(e.declinacion * kGradosARadianes), 0,
                  kEcuatorial);
      EXPECT_NEAR(double(p.Declinacion - e.declinacion) * 3600, 0, kEcuatorial);
    }
  }
}

TEST_F(PosicionesJPL, RetrogradosComoLaReferencia) {
  // The flag against libswe's own apparent longitudes at the instant and
  // one step later. The later position is aberrated with the Sun of the
  // instant, which moves up to 10 degrees over Pluto's step: up to 3.4" on
  // the later longitude (20.5" times the Sun's motion in radians), so
  // instants where the reference moves less than 4" are left out.
  int comprobados = 0, retrogrados = 0;
  for (const double jd : Instantes(300, 31)) {
    const PosicionesCuerpos cuerpos = Calcular(jd);
    EXPECT_EQ(cuerpos[chart::kSol].Retrogrado, 0);
    EXPECT_EQ(cuerpos[chart::kLuna].Retrogrado, 0);
    EXPECT_EQ(cuerpos[chart::kNodo].Retrogrado, 1);
    for (int k = chart::kMercurio; k <= chart::kPluton; ++k) {
      const double despues = jd + double(PasoRetrogradacion(k));
      const double movimiento = DiferenciaSegundos(pruebas::PosicionConAberracion(k - 1, despues).longitud,
                                         pruebas::PosicionConAberracion(k - 1, jd).longitud);
      if (std::fabs(movimiento) < 4) continue;
      EXPECT_EQ(cuerpos[k].Retrogrado, movimiento < 0 ? 1 : 0) << "cuerpo " << k << " JD " << jd;
      ++comprobados;
      retrogrados += movimiento < 0;
    }
  }
  EXPECT_GT(comprobados, 2000);
  EXPECT_GT(retrogrados, 500);
}

TEST_F(PosicionesJPL, GeometricasYAparentes) {
  for (const double jd : Instantes(20, 5)) {
    SCOPED_TRACE(jd);
    PosicionesCuerpos geometricas, aparentes;
    Extended nodo = 0;
    ASSERT_TRUE(PosicionesGeometricasYAparentes(geometricas, aparentes, nodo, jd));
    ASSERT_EQ(geometricas.size(), std::size_t(chart::kTamanoArreglo));
    ASSERT_EQ(aparentes.size(), std::size_t(chart::kTamanoArreglo));
    // Geometric: the file's positions as the reader gives them; apparent:
    // the chart's positions, aberration included.
    TDE431Reader& lector = *SesionDelHilo().MotorPara(jd).lector;
    ResultadoPosiciones r;
    const PosicionesCuerpos carta = Calcular(jd, &r);
    for (int k = chart::kSol; k <= chart::kPluton; ++k) {
      const PosicionEclipticaJPL p = lector.PosicionAparente(k - 1, jd);
      EXPECT_EQ(geometricas[k].Longitud, p.longitud) << k;
      EXPECT_EQ(geometricas[k].Latitud, p.latitud) << k;
      EXPECT_EQ(geometricas[k].Distancia, p.distancia) << k;
      EXPECT_EQ(aparentes[k].Longitud, carta[k].Longitud) << k;
      EXPECT_EQ(aparentes[k].Latitud, carta[k].Latitud) << k;
      EXPECT_EQ(aparentes[k].Distancia, p.distancia) << k;
    }
    // Aberration moves every body but the Moon, by up to 20.5"/cos(beta).
    EXPECT_EQ(aparentes[chart::kLuna].Longitud, geometricas[chart::kLuna].Longitud);
    for (int k : {chart::kSol, chart::kMercurio, chart::kJupiter, chart::kPluton}) {
      const double desplazamiento = std::fabs(DiferenciaSegundos(aparentes[k].Longitud, double(geometricas[k].Longitud)));
      EXPECT_GT(desplazamiento, k == chart::kSol ? 20 : 0.01) << k;
      EXPECT_LT(desplazamiento * std::cos(double(geometricas[k].Latitud) * kGradosARadianes), 21) << k;
    }
    // The Sun's true longitude is its longitude before aberration.
    EXPECT_EQ(r.longitudVerdaderaSol, geometricas[chart::kSol].Longitud);
    // The mean node with the file's nutation, in both outputs and returned.
    EXPECT_EQ(nodo, NodoMedio(jd, NutacionLongitud(jd)));
    EXPECT_EQ(geometricas[chart::kNodo].Longitud, nodo);
    EXPECT_EQ(aparentes[chart::kNodo].Longitud, nodo);
    EXPECT_EQ(carta[chart::kNodo].Longitud, nodo);
  }
  // No file serves these instants: both outputs emptied, even when full.
  for (const double jd : {kInicio - 40, kInicio + 0.5, kFin - 5, kFin + 1}) {
    PosicionesCuerpos geometricas(chart::kTamanoArreglo), aparentes(chart::kTamanoArreglo);
    Extended nodo = 0;
    EXPECT_FALSE(PosicionesGeometricasYAparentes(geometricas, aparentes, nodo, jd)) << jd;
    EXPECT_TRUE(geometricas.empty()) << jd;
    EXPECT_TRUE(aparentes.empty()) << jd;
  }
}

TEST_F(PosicionesJPL, AberracionContraLaRigurosa) {
  // The aberration alone: ours (apparent minus geometric) against libswe's
  // (with minus without aberration). The simplified form keeps the Earth
  // on a Keplerian ellipse about the Sun and leaves out the Sun's motion
  // about the barycentre and the Earth's about the Earth-Moon barycentre,
  // 13 and 12.5 m/s, together up to 0.018"; measured 0.021" in longitude,
  // 0.005" in latitude.
  for (const double jd : Instantes(300, 77)) {
    PosicionesCuerpos geometricas, aparentes;
    Extended nodo = 0;
    ASSERT_TRUE(PosicionesGeometricasYAparentes(geometricas, aparentes, nodo, jd));
    for (int k = chart::kSol; k <= chart::kPluton; ++k) {
      if (k == chart::kLuna) continue;
      SCOPED_TRACE(testing::Message() << "cuerpo " << k << " JD " << jd);
      const pruebas::PosicionReferencia con = pruebas::PosicionConAberracion(k - 1, jd);
      const pruebas::PosicionReferencia sin = pruebas::PosicionSinAberracion(k - 1, jd);
      const double nuestra = DiferenciaSegundos(aparentes[k].Longitud, double(geometricas[k].Longitud));
      const double rigurosa = DiferenciaSegundos(con.longitud, sin.longitud);
      EXPECT_NEAR((nuestra - rigurosa) * std::cos(con.latitud * kGradosARadianes), 0, 0.03);
      EXPECT_NEAR(double(aparentes[k].Latitud - geometricas[k].Latitud) * 3600 - (con.latitud - sin.latitud) * 3600, 0,
                  0.01);
    }
  }
}

TEST_F(PosicionesJPL, ConcuerdaConLaTeoriaAnalitica) {
  // The two engines on the same instants, JPL minus analytical. Over
  // 1985-2015 VSOP87 stays within 0.7" of the JPL ephemeris for the Sun and
  // Mercury to Uranus and 1.3" for Neptune (it was fitted to DE200; its
  // four-term nutation adds up to 0.5"); the abridged lunar theory is good
  // to 10" in longitude and 4.5" in latitude. The analytical Pluto is
  // geometric on the mean equator of date turned to the ecliptic with the
  // true obliquity: without annual aberration (up to 20.5"/cos(beta),
  // 6" in latitude), nutation in longitude (17.3") and light time (3"),
  // and with the nutation in obliquity (9.2") in its latitude, up to 43"
  // and 13" measured here. The node differs only by the nutation models.
  struct Tolerancia {
    double longitud, latitud, distancia;
  };
  const Tolerancia tolerancias[11] = {
      {1, 0.1, 2e-7}, {15, 5, 5e-5},    {1, 0.2, 1e-6}, {1, 0.2, 2e-6}, {1, 0.2, 2e-6}, {1, 0.2, 1e-6},
      {1, 0.2, 1e-6}, {1.5, 0.2, 5e-6}, {2, 0.2, 5e-6}, {48, 16, 0},    {0.6, 0, 0},
  };
  for (const double jd : Instantes(300, 99)) {
    const PosicionesCuerpos jpl = Calcular(jd);
    PosicionesCuerpos analiticas;
    PosicionesAnaliticas(analiticas, Oblicuidad(jd), jd, 0.0);
    for (int k = chart::kSol; k <= chart::kNodo; ++k) {
      SCOPED_TRACE(testing::Message() << "cuerpo " << k << " JD " << jd);
      const Tolerancia& t = tolerancias[k - 1];
      const double cosB = std::cos(double(jpl[k].Latitud) * kGradosARadianes);
      EXPECT_NEAR(DiferenciaSegundos(jpl[k].Longitud, double(analiticas[k].Longitud)) * cosB, 0, t.longitud);
      EXPECT_NEAR(double(jpl[k].Latitud - analiticas[k].Latitud) * 3600, 0, t.latitud);
      // Distances: the analytical Moon in km, Pluto's and the node's 0.
      if (t.distancia == 0) continue;
      const double km = k == chart::kLuna ? kKilometrosPorUA : 1.0;
      EXPECT_NEAR(double(jpl[k].Distancia * km / analiticas[k].Distancia) - 1, 0, t.distancia);
    }
  }
}

}  // namespace
}  // namespace caelumetra::engine
