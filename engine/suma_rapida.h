#pragma once
// Fast evaluation of sums of periodic terms A cos(B + C tau): the cosines in
// double precision by a branch-free kernel the compiler vectorises, the
// terms added in double lanes and the lanes in extended precision, the
// constant terms (C = 0) precomputed in extended precision. Agrees with the
// one-cosine-per-term extended evaluation to about 1e-12 rad for |tau| <= 2
// (see kTauRapidoMaximo).
//
// Besides the value, the kernel can return the scaled derivatives
//   m_k = sum A (C s)^k d^k/dx^k cos(x),  x = B + C tau,  k = 0..orden,
// from one sine and cosine per term, so that the sum anywhere in
// tau + s [-1, 1] is sum_k m_k u^k / k! (Taylor, u in [-1, 1]).

#include <vector>

#include "base/extended.h"
#include "engine/vsop87.h"

namespace caelumetra::engine {

// Largest |tau| (2000 years from J2000) for which the double-precision phase
// and its reduction keep the precision above.
inline constexpr Extended kTauRapidoMaximo = 2.0L;
inline constexpr int kOrdenMaximoTaylor = 24;

// One series laid out for the kernel.
struct SerieRapida {
  Extended constante = 0;      // sum of the terms with C = 0
  std::vector<double> A, B, C; // the other terms, structure of arrays
  double sumaAmplitudes = 0;   // sum |A| of the periodic terms
  double frecuenciaMaxima = 0; // max |C|
};

struct VariableRapida {
  std::vector<SerieRapida> series;  // series k multiplied by tau^k
};

struct TeoriaRapida {
  VariableRapida variables[3];  // L, B, R (R empty for TierraJ2000)
};

// The tables of a body in the kernel's layout, built once (constant data).
const TeoriaRapida& TeoriaRapidaDe(CuerpoVSOP87 cuerpo);

// m_0..m_orden of one series at tau for the scale s (Julian millennia);
// orden 0 is the plain sum. tau must satisfy |tau| <= kTauRapidoMaximo.
void SumaConDerivadas(const SerieRapida& serie, double tau, double escala, int orden, Extended* m);

// Sine and cosine of x in double precision, |x| < 1.6e6, error below 5e-16.
void SenoCoseno(double x, double& seno, double& coseno);
// The same for n arguments at once (vectorised).
void SenosCosenos(const double* x, int n, double* senos, double* cosenos);

}  // namespace caelumetra::engine
