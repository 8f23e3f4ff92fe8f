// The speculum of whole charts far from the equator, against the body's
// place on the sky worked out here: its altitude and hour angle say in
// which quadrant it stands.

#include "chart/speculum.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "base/instante_iso.h"

namespace caelumetra::chart {
namespace {

double Rad(double g) { return g * std::numbers::pi / 180; }

TCartaData Calculada(const base::InstanteCivil& ut, double latitud, double longitudOeste) {
  const auto entrada = CartaDeInstante(ut, 0, latitud, longitudOeste);
  EXPECT_TRUE(entrada.ok) << entrada.mensaje;
  TCartaData carta;
  CalcularCarta(entrada.carta, carta);
  return carta;
}

struct EnElCielo {
  double altura;   // degrees
  double horario;  // hour angle, degrees in (-180, 180], negative in the east
  bool circumpolar;
};
EnElCielo Situar(const RecPlaneta& p, double armc, double latitud) {
  const double horario = std::remainder(armc - double(p.AscensionRecta), 360.0);
  const double delta = Rad(double(p.Declinacion)), phi = Rad(latitud);
  const double altura =
      std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(Rad(horario)));
  return {altura * 180 / std::numbers::pi, horario, std::fabs(std::tan(phi) * std::tan(delta)) >= 1};
}

// Quadrant 1 above the horizon in the east (from the MC to the Ascendant),
// 2 below in the east, 3 below in the west, 4 above in the west.
int CuadranteEsperado(const EnElCielo& s) {
  if (s.altura > 0) return s.horario < 0 ? 1 : 4;
  return s.horario < 0 ? 2 : 3;
}

TEST(Speculum, LunaEnElHemisferioDeSuAltura) {
  // 22 October 1953 23:08 UT at 66 S, 68.394 E: the steps across the
  // nearer cusp never settle for the Moon, which stands below the horizon
  // in the west; its meridian distance is measured there, not forced to
  // its semi-arc.
  const TCartaData carta = Calculada({1953, 10, 22, 23, 8, 0}, -66, -68.394);
  const RecPlaneta& luna = carta.Planetas[kLuna];
  const EnElCielo s = Situar(luna, carta.CasasAscensionales[10].Longitud, carta.Latitud);
  EXPECT_LT(s.altura, 0);
  EXPECT_GT(s.horario, 0);
  EXPECT_EQ(luna.Cuadrante, 3);
  EXPECT_NEAR(double(luna.ProporcionMeridiana), 82.13, 0.01);
  EXPECT_NEAR(double(luna.AscensionOblicua), 349.608, 0.001);
  EXPECT_EQ(luna.LadoOblicuo, "DO");
}

TEST(Speculum, CuadrantesDeTresMilCartasDeAltaLatitud) {
  // Random instants of 1900-2100 at 50 to 66 degrees of latitude, north
  // and south. Every body that rises and sets lies in the quadrant of its
  // altitude and hour angle (a margin of 1e-6 degree around the horizon
  // and the meridian leaves the single-precision ARMC out of it); every
  // body, circumpolar ones too, has a meridian distance within its
  // semi-arc and a pole within the latitude.
  std::mt19937 azar(20240601);
  std::uniform_real_distribution<double> unidad(0, 1);
  int comprobados = 0;
  for (int n = 0; n < 3000; ++n) {
    const base::InstanteCivil ut{1900 + static_cast<int>(unidad(azar) * 200), 1 + static_cast<int>(unidad(azar) * 12),
                           1 + static_cast<int>(unidad(azar) * 28), static_cast<int>(unidad(azar) * 24),
                           static_cast<int>(unidad(azar) * 60), 0};
    const double latitud = (unidad(azar) < 0.5 ? -1 : 1) * (50 + 16 * unidad(azar));
    const double longitud = 360 * unidad(azar) - 180;
    const TCartaData carta = Calculada(ut, latitud, longitud);
    for (int i = 1; i <= kNumPuntos; ++i) {
      const RecPlaneta& p = carta.Planetas[i];
      SCOPED_TRACE(testing::Message() << base::TextoIso(ut) << " " << latitud << " " << longitud << " cuerpo " << i);
      EXPECT_LE(p.DistanciaMeridiana, p.Semiarco + 1e-9);
      EXPECT_LE(std::fabs(double(p.Polo)), std::fabs(latitud) + 1e-9);
      const EnElCielo s = Situar(p, carta.CasasAscensionales[10].Longitud, latitud);
      if (s.circumpolar || std::fabs(s.altura) < 1e-6 || std::fabs(s.horario) < 1e-6 ||
          std::fabs(s.horario) > 180 - 1e-6) {
        continue;
      }
      EXPECT_EQ(p.Cuadrante, CuadranteEsperado(s));
      ++comprobados;
    }
  }
  EXPECT_GT(comprobados, 30000);
}

}  // namespace
}  // namespace caelumetra::chart
