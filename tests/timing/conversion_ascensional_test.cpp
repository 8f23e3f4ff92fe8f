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

TEST(LongitudDesdeAscension, PoloPolarDaElGradoQueSaleAlEste) {
  // Under a pole beyond 90 - e the plain arctangent gives, for some
  // ascensions, the degree setting in the west. The result must be the
  // degree whose oblique ascension (worked out here) is the one given.
  for (const Extended polo : {70.0L, 79.7L, -75.0L, 89.0L}) {
    for (Extended a = 7.5L; a < 360; a += 15) {
      const Extended l = LongitudDesdeAscension("AO", polo, kOblicuidad, a) * kGradosARadianes;
      const Extended e = kOblicuidad * kGradosARadianes;
      const Extended alfa = std::atan2(std::sin(l) * std::cos(e), std::cos(l));
      const Extended delta = std::asin(std::sin(e) * std::sin(l));
      const Extended ad = std::asin(std::tan(polo * kGradosARadianes) * std::tan(delta));
      EXPECT_NEAR(Diferencia((alfa - ad) * kRadianesAGrados, a), 0, 1e-9) << polo << " " << a;
    }
  }
}

TEST(CuspideDesdeAscension, CoincideConLaConstruccionDeCasas) {
  // The directed cusp of an undirected ascensional cusp is the cusp itself,
  // below the polar circles and inside them, north and south (there the
  // degree on the eastern horizon of the cusp's pole, which a cotangent
  // branch for the north alone used to miss by up to 68 degrees). Cusps
  // 4..9 are the opposites of these six.
  for (const Extended latitud : {-89.9L, -80.0L, -70.0L, -40.0L, 1.0L, 48.4L, 66.0L, 70.0L, 80.0L, 89.9L}) {
    for (Extended armc = 12.5L; armc < 360; armc += 23.5L) {
      chart::InfoCasas ecl, asc;
      chart::CalcularCasas(ecl, asc, armc, kOblicuidad, latitud);
      for (const int c : {10, 11, 12, 1, 2, 3}) {
        const Extended cuspide = CuspideDesdeAscension(FraccionPoloCuspide(c), latitud, kOblicuidad, asc[c].Longitud);
        EXPECT_NEAR(Diferencia(cuspide, ecl[c].Longitud), 0, 2e-5) << latitud << " " << armc << " casa " << c;
      }
    }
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
