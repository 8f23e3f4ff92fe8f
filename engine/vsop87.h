#pragma once
// VSOP87 (Bretagnon & Francou 1988, A&A 202, 309): heliocentric spherical
// coordinates of the Earth and the planets Mercury to Neptune as sums of
// periodic terms A cos(B + C tau), tau in Julian millennia from J2000 (TT).
// Version D (ecliptic and equinox of date) with every published term, and
// the Earth of version B (ecliptic and equinox J2000) for the Sun vector of
// Pluto's reduction.
//
// Each variable L, B, R is sum_k tau^k S_k(tau), S_k being series k. The
// tables are constant data (engine/data/vsop87*.inc); how the sums are
// evaluated is the business of a FuenteVSOP87: the direct one here (every
// term in extended precision) or the fast one of cache_series.h.

#include "base/extended.h"
#include "engine/cuerpos.h"

namespace caelumetra::engine {

struct TerminoVSOP87 {
  double A;  // rad or AU
  double B;  // rad
  double C;  // rad per Julian millennium
};

struct SerieVSOP87 {
  const TerminoVSOP87* terminos;
  int cuenta;
};

// Series 0.. of one variable; series k is multiplied by tau^k.
struct VariableVSOP87 {
  const SerieVSOP87* series = nullptr;
  int cuenta = 0;
};

enum class CuerpoVSOP87 { Tierra, Mercurio, Venus, Marte, Jupiter, Saturno, Urano, Neptuno, TierraJ2000 };
inline constexpr int kNumCuerposVSOP87 = 9;

// The series of chart body 3 (Mercurio) .. 9 (Neptuno): both lists keep the
// planets in order of distance.
constexpr CuerpoVSOP87 PlanetaVSOP87(int cuerpo) {
  return static_cast<CuerpoVSOP87>(static_cast<int>(CuerpoVSOP87::Mercurio) + cuerpo - kMercurio);
}
static_assert(PlanetaVSOP87(kNeptuno) == CuerpoVSOP87::Neptuno);

struct TeoriaVSOP87 {
  VariableVSOP87 variables[3];  // L, B, R; TierraJ2000 has no R (cuenta 0)
};
const TeoriaVSOP87& Teoria(CuerpoVSOP87 cuerpo);

// tau of a Julian day (TT).
inline Extended MilenioJuliano(Extended jd) { return (jd - 2451545.0L) / 365250.0L; }

// The sums as the series give them: L and B in radians, not reduced; R in AU.
struct SumasVSOP87 {
  Extended L = 0;
  Extended B = 0;
  Extended R = 0;
};

class CachePlutonSerie;

// Who evaluates the sums at an instant.
class FuenteVSOP87 {
 public:
  virtual ~FuenteVSOP87() = default;
  virtual SumasVSOP87 Sumas(CuerpoVSOP87 cuerpo, Extended tau) = 0;
  // The development of Pluto's series kept with these sums (pluton.h), or
  // nullptr when the source keeps none.
  virtual CachePlutonSerie* Pluton() { return nullptr; }
};

// Every term evaluated in extended precision, one cosine per term: the
// reference evaluation, slow.
SumasVSOP87 SumasDirectas(CuerpoVSOP87 cuerpo, Extended tau);
class FuenteDirectaVSOP87 final : public FuenteVSOP87 {
 public:
  SumasVSOP87 Sumas(CuerpoVSOP87 cuerpo, Extended tau) override { return SumasDirectas(cuerpo, tau); }
};

// L and B in degrees, each normalised to [0,360) (B therefore not yet brought
// into (-180,180]), R in AU.
struct CoordenadasVSOP87 {
  Extended L = 0;
  Extended B = 0;
  Extended R = 0;
};
CoordenadasVSOP87 SeriesVSOP87(CuerpoVSOP87 cuerpo, Extended tau, FuenteVSOP87& fuente);

}  // namespace caelumetra::engine
