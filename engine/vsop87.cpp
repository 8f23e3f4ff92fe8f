/*
 * Holds each body's VSOP87 tables as constant data and evaluates them. Teoria finds a body's three
 * variables and SumasDirectas sums every term in extended precision. SeriesVSOP87 takes the sums
 * from whichever FuenteVSOP87 is passed and turns L and B into degrees normalised to [0,360).
 */
#include "engine/vsop87.h"

#include <cmath>

#include "base/angulos.h"

namespace caelumetra::engine {
namespace {

#include "engine/data/vsop87b_tierra.inc"
#include "engine/data/vsop87d_jupiter.inc"
#include "engine/data/vsop87d_marte.inc"
#include "engine/data/vsop87d_mercurio.inc"
#include "engine/data/vsop87d_neptuno.inc"
#include "engine/data/vsop87d_saturno.inc"
#include "engine/data/vsop87d_tierra.inc"
#include "engine/data/vsop87d_urano.inc"
#include "engine/data/vsop87d_venus.inc"

// The series count comes from the array's size, so no table carries a separate count.
template <int N>
constexpr VariableVSOP87 Variable(const SerieVSOP87 (&series)[N]) {
  return {series, N};
}

// Rows are indexed by the enum's value, so their order must match CuerpoVSOP87. The J2000 Earth
// has an empty R (null series, count 0), which SumaDirecta sums to 0 without reading any series.
constexpr TeoriaVSOP87 kTeorias[kNumCuerposVSOP87] = {
    {{Variable(kTierraL), Variable(kTierraB), Variable(kTierraR)}},
    {{Variable(kMercurioL), Variable(kMercurioB), Variable(kMercurioR)}},
    {{Variable(kVenusL), Variable(kVenusB), Variable(kVenusR)}},
    {{Variable(kMarteL), Variable(kMarteB), Variable(kMarteR)}},
    {{Variable(kJupiterL), Variable(kJupiterB), Variable(kJupiterR)}},
    {{Variable(kSaturnoL), Variable(kSaturnoB), Variable(kSaturnoR)}},
    {{Variable(kUranoL), Variable(kUranoB), Variable(kUranoR)}},
    {{Variable(kNeptunoL), Variable(kNeptunoB), Variable(kNeptunoR)}},
    {{Variable(kTierraJ2000L), Variable(kTierraJ2000B), VariableVSOP87{}}},
};

Extended SumaDirecta(const VariableVSOP87& variable, Extended tau) {
  // Horner over the powers of tau, from the highest series down.
  Extended total = 0;
  for (int k = variable.cuenta - 1; k >= 0; --k) {
    const SerieVSOP87& serie = variable.series[k];
    Extended suma = 0;
    for (int i = 0; i < serie.cuenta; ++i) {
      const TerminoVSOP87& t = serie.terminos[i];
      suma += t.A * std::cos(t.B + t.C * tau);
    }
    // For two series: total becomes S1, then S1*tau + S0, which is S0 + tau*S1.
    total = total * tau + suma;
  }
  return total;
}

}  // namespace

const TeoriaVSOP87& Teoria(CuerpoVSOP87 cuerpo) { return kTeorias[static_cast<int>(cuerpo)]; }

SumasVSOP87 SumasDirectas(CuerpoVSOP87 cuerpo, Extended tau) {
  const TeoriaVSOP87& teoria = Teoria(cuerpo);
  return {SumaDirecta(teoria.variables[0], tau), SumaDirecta(teoria.variables[1], tau),
          SumaDirecta(teoria.variables[2], tau)};
}

CoordenadasVSOP87 SeriesVSOP87(CuerpoVSOP87 cuerpo, Extended tau, FuenteVSOP87& fuente) {
  const SumasVSOP87 s = fuente.Sumas(cuerpo, tau);
  return {base::NormalizaAngulo(s.L * kRadianesAGrados), base::NormalizaAngulo(s.B * kRadianesAGrados), s.R};
}

}  // namespace caelumetra::engine
