#include "chart/casas.h"

#include <cmath>

#include "base/angulos.h"
#include "base/seno_coseno.h"

namespace caelumetra::chart {
namespace {

void AsegurarTamano(InfoCasas& c) {
  if (c.size() < static_cast<std::size_t>(kTamanoArreglo)) c.resize(kTamanoArreglo);
}

// The degree of oblique ascension R: of the two degrees where the ecliptic
// crosses the horizon of the pole (sidereal time R - 90), the one on its
// eastern half. atan2 gives that one
// wherever |tan(pole) tan(e)| < 1; within the polar circles it gives the
// western one whenever cos e - cos R sin e tan(pole) < 0 (it has the sign
// of -sin of that degree's hour angle), so the side is read from it and
// never from a latitude branch.
// The quadrant comes from the signs of numerator and denominator: deciding
// it from R instead fails where sin R rounds to the wrong side of 0 (at
// R = 180 in extended precision sin R is about -5e-20).
Extended GradoBajoPolo(Extended r, Extended tanPolo, const base::SenoCosenoExt& eps) {
  const base::SenoCosenoExt rr = base::SenoCosenoGrados(r);
  Extended s = rr.seno;
  if (std::fabs(s) < 1e-14L) s = s >= 0 ? 1e-14L : -1e-14L;
  Extended lambda = std::atan2(s, eps.coseno * rr.coseno - eps.seno * tanPolo) * kRadianesAGrados;
  if (eps.coseno - rr.coseno * eps.seno * tanPolo < 0) lambda += 180.0L;
  return base::NormalizaAngulo(lambda);
}

}  // namespace

Extended GradoDeAscensionOblicua(Extended ascension, Extended tanPolo, Extended oblicuidad) {
  return GradoBajoPolo(ascension, tanPolo, base::SenoCosenoGrados(oblicuidad));
}

void CalcularCasas(InfoCasas& ecl, InfoCasas& asc, Extended armc, Extended oblicuidad, Extended latitud) {
  AsegurarTamano(ecl);
  AsegurarTamano(asc);
  // Ascensional cusps: 30-degree steps from the ARMC (cusp 10), opposite
  // cusps 180 degrees apart.
  static constexpr int kOrden[6] = {10, 11, 12, 1, 2, 3};
  for (int paso = 0; paso < 6; ++paso) {
    const int casa = kOrden[paso];
    asc[casa].Longitud = static_cast<float>(base::NormalizaAngulo(armc + 30.0L * paso));
    asc[(casa + 5) % 12 + 1].Longitud = static_cast<float>(base::NormalizaAngulo(armc + 30.0L * paso + 180.0L));
  }
  // The pole of a house has tan(pole) = k tan(phi): 0 for the MC, 1/3, 2/3,
  // and 1 for the Ascendant.
  static constexpr Extended kFraccion[6] = {0, 1.0L / 3, 2.0L / 3, 1, 2.0L / 3, 1.0L / 3};
  const base::SenoCosenoExt eps = base::SenoCosenoGrados(oblicuidad);
  const base::SenoCosenoExt fi = base::SenoCosenoGrados(latitud);
  const Extended tanFi = fi.seno / fi.coseno;
  for (int paso = 0; paso < 6; ++paso) {
    const int casa = kOrden[paso];
    const float cuspide = static_cast<float>(GradoBajoPolo(asc[casa].Longitud, kFraccion[paso] * tanFi, eps));
    ecl[casa].Longitud = cuspide;
    ecl[(casa + 5) % 12 + 1].Longitud = static_cast<float>(base::NormalizaAngulo(cuspide + 180.0L));
  }
}

float ArcoTransposicion(const InfoCasas& cuspides) {
  if (cuspides.size() < 2) return 0;
  return static_cast<float>(base::NormalizaGrados(180.0f - cuspides[1].Longitud));
}

}  // namespace caelumetra::chart
