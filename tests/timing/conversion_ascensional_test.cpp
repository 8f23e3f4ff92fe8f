#include "timing/conversion_ascensional.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "chart/casas.h"

namespace caelumetra::timing {
namespace {

constexpr Extended kOblicuidad = 23.44L;

// Signed difference of two angles folded into (-180, 180].
Extended Diferencia(Extended a, Extended b) {
  Extended d = std::fmod(a - b, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

TEST(LongitudDesdeAscension, OccidentalUsaElPoloNegado) {
  // A western point works by oblique descension: the ascension under the
  // negated pole. Any marker other than "AO" (after trimming, any case)
  // counts as western; an empty marker as eastern.
  for (const Extended a : {15.0L, 100.0L, 200.0L, 321.5L}) {
    const Extended oriental = LongitudDesdeAscension("AO", -35, kOblicuidad, a);
    EXPECT_NEAR(Diferencia(LongitudDesdeAscension("DO", 35, kOblicuidad, a), oriental), 0, 1e-12) << a;
    EXPECT_NEAR(Diferencia(LongitudDesdeAscension(" do ", 35, kOblicuidad, a), oriental), 0, 1e-12) << a;
    EXPECT_NEAR(Diferencia(LongitudDesdeAscension("", -35, kOblicuidad, a), oriental), 0, 1e-12) << a;
    EXPECT_GT(std::fabs(Diferencia(LongitudDesdeAscension("AO", 35, kOblicuidad, a), oriental)), 1) << a;
  }
}

TEST(LongitudDesdeAscension, PoloCeroEsLaAscensionRecta) {
  // Pole 0: the ecliptic point of that right ascension, tan(lambda) =
  // tan(alpha) / cos(eps), in the same quadrant.
  for (const Extended a : {0.0L, 30.0L, 89.0L, 90.0L, 135.0L, 180.0L, 250.0L, 359.0L}) {
    const Extended r = a * kGradosARadianes, e = kOblicuidad * kGradosARadianes;
    const Extended esperada = base::NormalizaAngulo(std::atan2(std::sin(r), std::cos(r) * std::cos(e)) * kRadianesAGrados);
    EXPECT_NEAR(Diferencia(LongitudDesdeAscension("AO", 0, kOblicuidad, a), esperada), 0, 1e-12) << a;
  }
}

TEST(LongitudDesdeAscension, PoloDeLaLatitudDaElAscendente) {
  // Under the pole of the place, the point rising at ARMC + 90 is the
  // Ascendant of the house construction (stored in single precision).
  for (const Extended latitud : {-33.9L, 0.0L, 48.4L, 60.0L}) {
    for (const Extended armc : {0.0L, 77.0L, 190.0L, 344.18L}) {
      chart::InfoCasas ecl, asc;
      chart::CalcularCasas(ecl, asc, armc, kOblicuidad, latitud);
      const Extended ascendente = LongitudDesdeAscension("AO", latitud, kOblicuidad, asc[1].Longitud);
      EXPECT_NEAR(Diferencia(ascendente, ecl[1].Longitud), 0, 2e-5) << latitud << " " << armc;
    }
  }
}

TEST(CuspideDesdeAscension, CoincideConLaConstruccionDeCasas) {
  // The directed cusp of an undirected ascensional cusp is the cusp itself,
  // both below the polar circle and inside it (70 N uses the cotangents for
  // every intermediate cusp and the Ascendant). Cusps 4..9 are the
  // opposites of these six.
  for (const Extended latitud : {-40.0L, 1.0L, 48.4L, 66.0L, 70.0L, 80.0L}) {
    for (const Extended armc : {12.5L, 95.0L, 201.0L, 300.0L}) {
      chart::InfoCasas ecl, asc;
      chart::CalcularCasas(ecl, asc, armc, kOblicuidad, latitud);
      for (const int c : {10, 11, 12, 1, 2, 3}) {
        const Extended cuspide = CuspideDesdeAscension(FraccionPoloCuspide(c), latitud, kOblicuidad, asc[c].Longitud);
        EXPECT_NEAR(Diferencia(cuspide, ecl[c].Longitud), 0, 2e-5) << latitud << " " << armc << " casa " << c;
      }
    }
  }
}

TEST(CuspideDesdeAscension, RamaPolarUsaCotangentes) {
  // At 70 N (>= 90 - 23.44) g = f cot(phi) cot(eps); computed here directly
  // and compared with the tangent form, which gives another cusp.
  const Extended phi = 70 * kGradosARadianes, e = kOblicuidad * kGradosARadianes;
  for (const Extended a : {40.0L, 130.0L, 220.0L, 310.0L}) {
    const Extended r = a * kGradosARadianes;
    const Extended cot = std::cos(e) * (std::cos(r) - 1 / (std::tan(phi) * std::tan(e))) / std::sin(r);
    const Extended tan = std::cos(e) * (std::cos(r) - std::tan(phi) * std::tan(e)) / std::sin(r);
    const Extended polar = base::NormalizaAngulo(std::atan2(1.0L, cot) * kRadianesAGrados + (a > 180 ? 180 : 0));
    const Extended conTangentes = base::NormalizaAngulo(std::atan2(1.0L, tan) * kRadianesAGrados + (a > 180 ? 180 : 0));
    const Extended cuspide = CuspideDesdeAscension(1, 70, kOblicuidad, a);
    EXPECT_NEAR(Diferencia(cuspide, polar), 0, 1e-12) << a;
    EXPECT_GT(std::fabs(Diferencia(cuspide, conTangentes)), 1) << a;
  }
}

TEST(CuspideDesdeAscension, ColurosConservanSuValor) {
  // A cusp at ascensional 0 or 180 is the equinoctial point itself, for any
  // house, latitude or branch.
  for (const Extended a : {0.0L, 180.0L, 360.0L}) {
    for (const Extended f : {0.0L, 1.0L / 3, 2.0L / 3, 1.0L}) {
      for (const Extended latitud : {0.0L, 48.4L, 70.0L, -55.0L}) {
        EXPECT_EQ(CuspideDesdeAscension(f, latitud, kOblicuidad, a), base::NormalizaAngulo(a))
            << a << " " << f << " " << latitud;
      }
    }
  }
}

TEST(CuspideDesdeAscension, EcuadorYPoloUsanLatitudMinima) {
  // Latitude 0 and 90 are taken as 1e-10 radians, so that 90 gives the
  // equator's cusps instead of an infinite tangent.
  const Extended minima = 1e-10L * kRadianesAGrados;
  for (const Extended a : {10.0L, 100.0L, 250.0L}) {
    for (const Extended f : {1.0L / 3, 1.0L}) {
      const Extended esperada = CuspideDesdeAscension(f, minima, kOblicuidad, a);
      EXPECT_EQ(CuspideDesdeAscension(f, 0, kOblicuidad, a), esperada) << a;
      EXPECT_EQ(CuspideDesdeAscension(f, 90, kOblicuidad, a), esperada) << a;
      EXPECT_TRUE(std::isfinite(esperada));
    }
  }
}

TEST(FraccionPoloCuspide, TablaDeCasas) {
  const Extended esperadas[13] = {0, 1, 2.0L / 3, 1.0L / 3, 0, 1.0L / 3, 2.0L / 3, 1, 2.0L / 3, 1.0L / 3, 0, 1.0L / 3, 2.0L / 3};
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(FraccionPoloCuspide(c), esperadas[c]) << c;
}

}  // namespace
}  // namespace caelumetra::timing
