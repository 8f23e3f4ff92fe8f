#include "chart/casas.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "chart/speculum.h"

namespace caelumetra::chart {
namespace {

constexpr Extended kEps = 23.4392911L;

double Rad(Extended g) { return static_cast<double>(g * kGradosARadianes); }
double Grad(double r) { return static_cast<double>(base::NormalizaAngulo(r * 180.0 / std::numbers::pi)); }

// Distance on the circle, signed, in degrees.
double Dif(double a, double b) { return std::remainder(a - b, 360.0); }

struct Cuspides {
  InfoCasas ecl, asc;
};
Cuspides Calcular(Extended armc, Extended latitud, Extended eps = kEps) {
  Cuspides c;
  CalcularCasas(c.ecl, c.asc, armc, eps, latitud);
  return c;
}

TEST(Casas, AngulosEnLosCuatroPuntosCardinales) {
  // ARMC 0, 90, 180, 270 put the MC at the same longitude at every
  // latitude, and at ARMC 90 and 270 the Ascendant 90 degrees further, in
  // the polar circles too (at -70 and ARMC 90 the eastern horizon meets the
  // ecliptic at 180, not at 0). At ARMC 90 sin(180) rounds below zero and
  // must not send the Ascendant to 0.
  for (Extended latitud : {0.0L, 40.4L, -33.9L, 60.0L, 70.0L, -70.0L, -75.0L, 89.9L, -89.9L}) {
    for (Extended armc : {0.0L, 90.0L, 180.0L, 270.0L}) {
      const Cuspides c = Calcular(armc, latitud);
      EXPECT_NEAR(Dif(c.ecl[10].Longitud, double(armc)), 0, 1e-4) << latitud << " " << armc;
      EXPECT_NEAR(Dif(c.ecl[4].Longitud, double(armc) + 180), 0, 1e-4);
      if (armc == 90 || armc == 270) {
        EXPECT_NEAR(Dif(c.ecl[1].Longitud, double(armc) + 90), 0, 1e-4) << latitud << " " << armc;
      }
    }
  }
}

TEST(Casas, AscendenteYMedioCieloContraLaFormulaClasica) {
  // Independent: MC = atan2(sin RAMC, cos RAMC cos e); Asc = atan2(cos RAMC,
  // -(sin RAMC cos e + tan phi sin e)), valid outside the polar circles.
  for (Extended latitud : {-60.0L, -20.0L, 0.0L, 19.4L, 51.5L, 64.0L}) {
    for (Extended armc = 3.7L; armc < 360; armc += 17.3L) {
      const Cuspides c = Calcular(armc, latitud);
      const double mc = Grad(std::atan2(std::sin(Rad(armc)), std::cos(Rad(armc)) * std::cos(Rad(kEps))));
      const double asc = Grad(std::atan2(std::cos(Rad(armc)), -(std::sin(Rad(armc)) * std::cos(Rad(kEps)) +
                                                                 std::tan(Rad(latitud)) * std::sin(Rad(kEps)))));
      EXPECT_NEAR(Dif(c.ecl[10].Longitud, mc), 0, 5e-5) << latitud << " " << armc;
      EXPECT_NEAR(Dif(c.ecl[1].Longitud, asc), 0, 5e-5) << latitud << " " << armc;
      // Intermediate cusps: topocentric poles tan(pole) = k tan(phi).
      for (const auto& [casa, k] : {std::pair{11, 1.0 / 3}, {12, 2.0 / 3}, {2, 2.0 / 3}, {3, 1.0 / 3}}) {
        const double r = c.asc[casa].Longitud;
        const double esperada = Grad(std::atan2(std::sin(Rad(r)), std::cos(Rad(r)) * std::cos(Rad(kEps)) -
                                                                       std::sin(Rad(kEps)) * k * std::tan(Rad(latitud))));
        EXPECT_NEAR(Dif(c.ecl[casa].Longitud, esperada), 0, 5e-5) << casa;
        EXPECT_NEAR(Dif(c.ecl[casa == 11 ? 5 : casa == 12 ? 6 : casa + 6].Longitud, esperada + 180), 0, 5e-5);
      }
    }
  }
}

TEST(Casas, CuspidesAscensionalesYArcos) {
  const Cuspides c = Calcular(345.5L, 40);
  for (int casa = 1; casa <= 12; ++casa) {
    EXPECT_NEAR(Dif(c.asc[casa].Longitud, 345.5 + 30.0 * ((casa + 2) % 12)), 0, 1e-4) << casa;
  }
  EXPECT_FLOAT_EQ(ArcoTransposicion(c.asc), static_cast<float>(base::NormalizaGrados(90 - 345.5L)));
  EXPECT_FLOAT_EQ(ArcoTransposicion(c.ecl), static_cast<float>(base::NormalizaGrados(180.0f - c.ecl[1].Longitud)));
  // At latitude 0 the topocentric poles vanish: cusps 11, 12, 2, 3 are the
  // MC formula applied to their ascensional cusps.
  const Cuspides ecuador = Calcular(123, 0);
  for (int casa : {11, 12, 2, 3}) {
    const double r = ecuador.asc[casa].Longitud;
    EXPECT_NEAR(Dif(ecuador.ecl[casa].Longitud, Grad(std::atan2(std::sin(Rad(r)), std::cos(Rad(r)) * std::cos(Rad(kEps))))), 0, 5e-5);
  }
}

// Where the ecliptic degree `lambda` stands against the horizon of latitude
// `polo` at sidereal time `tiempoSideral`: the sine of its altitude and of
// its hour angle (negative in the east).
struct AnteElHorizonte {
  double senoAltura, senoHorario;
};
AnteElHorizonte Situar(double lambda, double polo, double tiempoSideral, double eps = kEps) {
  const double alfa = std::atan2(std::sin(Rad(lambda)) * std::cos(Rad(eps)), std::cos(Rad(lambda)));
  const double delta = std::asin(std::sin(Rad(eps)) * std::sin(Rad(lambda)));
  const double horario = Rad(tiempoSideral) - alfa;
  return {std::sin(Rad(polo)) * std::sin(delta) + std::cos(Rad(polo)) * std::cos(delta) * std::cos(horario),
          std::sin(horario)};
}

TEST(Casas, CadaCuspideSaleAlEsteBajoSuPolo) {
  // The cusp of a house with tan(pole) = k tan(phi) rises at its ascensional
  // cusp R under that pole: it lies on the pole's horizon at sidereal time
  // R - 90, on its eastern half. That holds at every latitude short of the
  // poles, inside the polar circles too, where a branch on the latitude
  // used to give a western degree (at 70 N up to 22 degrees off, at 80 N up
  // to 68). The MC is the degree of right ascension ARMC.
  int polares = 0;
  for (const double latitud : {-89.9, -85.0, -75.0, -70.0, -66.6, -40.0, 0.0, 23.0, 51.5, 66.0, 66.6, 67.0, 69.65,
                               70.0, 75.0, 80.0, 85.0, 89.9}) {
    for (double armc = 0.37; armc < 360; armc += 2.9) {
      for (const auto& [salto, k] : {std::pair{30.0, 1.0 / 3}, {60.0, 2.0 / 3}, {90.0, 1.0}, {120.0, 2.0 / 3},
                                     {150.0, 1.0 / 3}}) {
        const double r = armc + salto;
        const double polo = std::atan(k * std::tan(Rad(latitud))) * 180 / std::numbers::pi;
        const double cuspide = static_cast<double>(GradoDeAscensionOblicua(r, k * std::tan(Rad(latitud)), kEps));
        const AnteElHorizonte h = Situar(cuspide, polo, r - 90);
        EXPECT_NEAR(h.senoAltura, 0, 1e-12) << latitud << " " << armc << " " << salto;
        EXPECT_LT(h.senoHorario, 1e-9) << latitud << " " << armc << " " << salto;
        if (std::fabs(latitud) >= 90 - kEps) ++polares;
      }
      const double mc = static_cast<double>(GradoDeAscensionOblicua(armc, 0, kEps));
      EXPECT_NEAR(Dif(Grad(std::atan2(std::sin(Rad(mc)) * std::cos(Rad(kEps)), std::cos(Rad(mc)))), armc), 0, 1e-10);
    }
  }
  EXPECT_GT(polares, 0);
  // The table of houses keeps those cusps (as floats) with their opposites.
  for (const double latitud : {-70.0, 70.0, 80.0}) {
    const Cuspides c = Calcular(250, latitud);
    for (const auto& [casa, k] : {std::pair{11, 1.0 / 3}, {12, 2.0 / 3}, {1, 1.0}, {2, 2.0 / 3}, {3, 1.0 / 3}}) {
      const double esperada =
          static_cast<double>(GradoDeAscensionOblicua(c.asc[casa].Longitud, k * std::tan(Rad(latitud)), kEps));
      EXPECT_NEAR(Dif(c.ecl[casa].Longitud, esperada), 0, 5e-5) << latitud << " " << casa;
      EXPECT_NEAR(Dif(c.ecl[casa > 6 ? casa - 6 : casa + 6].Longitud, esperada + 180), 0, 5e-5);
    }
  }
  // ARMC 0 exactly: the MC within 1e-12 degree of 0 (stored as a float).
  EXPECT_LT(std::fabs(Dif(Calcular(0, 70).ecl[10].Longitud, 0)), 1e-12);
}

TEST(Speculum, ArcoSenoReflejado) {
  EXPECT_NEAR(double(ArcoSenoReflejado(1.2L)), std::asin(0.8) * 180 / std::numbers::pi, 1e-12);
  EXPECT_NEAR(double(ArcoSenoReflejado(-1.2L)), -std::asin(0.8) * 180 / std::numbers::pi, 1e-12);
  EXPECT_NEAR(double(ArcoSenoReflejado(1.0L)), 90, 1e-12);
  EXPECT_NEAR(double(ArcoSenoReflejado(0.5L)), 30, 1e-12);
}

}  // namespace
}  // namespace caelumetra::chart
