#include "chart/casas.h"

#include <cmath>

#include "base/angulos.h"
#include "base/seno_coseno.h"

namespace caelumetra::chart {
namespace {

void AsegurarTamano(InfoCasas& c) {
  if (c.size() < static_cast<std::size_t>(kTamanoArreglo)) c.resize(kTamanoArreglo);
}

// Topocentric cusp of right ascension R with the house's fraction k of the
// pole (0 for the MC, 1/3, 2/3, 1 for the Ascendant). Below the polar
// circle tan(pole) = k tan(phi); within it the method uses cot(eps) k cot(phi).
// The quadrant comes from the signs of numerator and denominator: deciding
// it from R instead fails where sin R rounds to the wrong side of 0 (at
// R = 180 in extended precision sin R is about -5e-20).
struct Inclinaciones {
  Extended cosEps;
  Extended factorPolo;  // tan e tan phi, or cot e cot phi inside the polar circle
};

Inclinaciones InclinacionesDe(Extended oblicuidad, Extended latitud) {
  const base::SenoCosenoExt e = base::SenoCosenoGrados(oblicuidad);
  const base::SenoCosenoExt f = base::SenoCosenoGrados(latitud);
  const Extended tanE = e.seno / e.coseno, tanF = f.seno / f.coseno;
  return {e.coseno, latitud < 90.0L - oblicuidad ? tanE * tanF : 1 / (tanE * tanF)};
}

Extended CuspideTopocentrica(Extended r, Extended k, const Inclinaciones& inc) {
  const base::SenoCosenoExt rr = base::SenoCosenoGrados(r);
  Extended s = rr.seno;
  if (std::fabs(s) < 1e-14L) s = s >= 0 ? 1e-14L : -1e-14L;
  const Extended d = inc.cosEps * (rr.coseno - k * inc.factorPolo);
  return base::NormalizaAngulo(std::atan2(s, d) * kRadianesAGrados);
}

}  // namespace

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
  static constexpr Extended kFraccion[6] = {0, 1.0L / 3, 2.0L / 3, 1, 2.0L / 3, 1.0L / 3};
  const Inclinaciones inclinaciones = InclinacionesDe(oblicuidad, latitud);
  for (int paso = 0; paso < 6; ++paso) {
    const int casa = kOrden[paso];
    const float cuspide = static_cast<float>(CuspideTopocentrica(asc[casa].Longitud, kFraccion[paso], inclinaciones));
    ecl[casa].Longitud = cuspide;
    ecl[(casa + 5) % 12 + 1].Longitud = static_cast<float>(base::NormalizaAngulo(cuspide + 180.0L));
  }
}

float ArcoTransposicion(const InfoCasas& cuspides) {
  if (cuspides.size() < 2) return 0;
  return static_cast<float>(base::NormalizaGrados(180.0f - cuspides[1].Longitud));
}

}  // namespace caelumetra::chart
