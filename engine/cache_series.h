#pragma once
// The process-wide caches of the analytical ephemeris, all in this one place.
//
// FuenteRapidaVSOP87 evaluates the VSOP87 sums of a body without losing a
// term and without evaluating every term at every instant a chart asks for:
//  - a Taylor development around the instant (value and derivatives from one
//    sine and cosine per term) answers every instant the same chart needs
//    for that body: the light-time iterations and the later instant of the
//    retrograde test with its own light time;
//  - when the instants walk (the searches compute charts minutes, hours or
//    days apart), Chebyshev fits over short fixed blocks of days, built from
//    the full series at 24 nodes, answer everything inside their block.
// Both agree with the direct evaluation of every term (SumasDirectas) to
// about 1e-12 rad (2e-7"); the tests hold them to 1e-5". Results may
// therefore differ in the last digits with the history of the cache, never
// more. Beyond kTauRapidoMaximo (years before 0 or after 4000) the sums are
// evaluated directly.
//
// The same cache keeps the development of Pluto's series that served last
// (pluton.h), for the neighbouring instants of the next chart.
//
// Each thread has its own cache, in its ephemeris session
// (sesion_efemerides.h), so that searches run on worker threads without
// locks.

#include <array>
#include <cstdint>
#include <memory>

#include "base/extended.h"
#include "engine/pluton.h"
#include "engine/suma_rapida.h"
#include "engine/vsop87.h"

namespace caelumetra::engine {

class FuenteRapidaVSOP87 final : public FuenteVSOP87 {
 public:
  FuenteRapidaVSOP87();
  SumasVSOP87 Sumas(CuerpoVSOP87 cuerpo, Extended tau) override;
  CachePlutonSerie* Pluton() override { return &pluton_; }

  // Forgets every development and block (benchmarks and tests start cold).
  void Vaciar();

  static constexpr int kNodosBloque = 24;
  // Blocks kept per body, each in the slot of its index modulo this count:
  // a search that walks a year and comes back over it (the agenda sweeps the
  // same year for each focus point, every mover needs the Earth's blocks)
  // finds them built. A power of two; about 40 KB per body.
  static constexpr int kBloquesPorCuerpo = 64;
  static constexpr int kMaxSeries = 6;

 private:
  // The sums of each variable as one polynomial in u = (tau - centre) /
  // scale, u in [-1, 1]: the Taylor developments of its series multiplied
  // out with the powers of tau. The constant coefficient in extended
  // precision, the others (bounded by the change over the half-width) in
  // double precision.
  static constexpr int kGradoMaximo = kOrdenMaximoTaylor + kMaxSeries - 1;
  struct Desarrollo {
    bool valido = false;
    Extended centro = 0;  // tau
    Extended escala = 0;  // half-width, millennia
    int grado = 0;
    Extended constante[3] = {};
    double coef[3][kGradoMaximo + 1] = {};
  };
  // The constant coefficient in extended precision (it carries the size of
  // L, up to 1e4 rad), the others, bounded by the change over the block,
  // in double precision for a fast evaluation.
  struct Bloque {
    std::int64_t indice = INT64_MIN;
    int grado = 0;  // the highest coefficient that still counts (1e-16)
    Extended constante[3] = {};
    double coef[kNodosBloque][3] = {};
  };
  struct Estado {
    Desarrollo desarrollo;
    std::array<Bloque, kBloquesPorCuerpo> bloques;
    std::int64_t ultimoFallo = INT64_MIN;
  };

  SumasVSOP87 EvaluarDesarrollo(const Desarrollo& d, Extended tau) const;
  void ConstruirDesarrollo(CuerpoVSOP87 cuerpo, Extended tau);
  void ConstruirBloque(CuerpoVSOP87 cuerpo, Bloque& bloque, std::int64_t indice) const;
  SumasVSOP87 EvaluarBloque(CuerpoVSOP87 cuerpo, const Bloque& bloque, Extended tau) const;

  std::array<Estado, kNumCuerposVSOP87> estados_;
  CachePlutonSerie pluton_;
};

// The cache of the calling thread's session.
FuenteRapidaVSOP87& CacheSeriesVSOP87();

}  // namespace caelumetra::engine
