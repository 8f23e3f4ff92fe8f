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

#include <bit>
#include <cstdint>
#include <vector>

#include "base/extended.h"
#include "engine/vsop87.h"

namespace caelumetra::engine {

// Largest |tau| (2000 years from J2000) for which the double-precision phase
// and its reduction keep the precision above.
inline constexpr Extended kTauRapidoMaximo = 2.0L;
inline constexpr int kOrdenMaximoTaylor = 24;

// Terms the kernel handles side by side (its lanes); a series holds a
// whole number of such groups.
inline constexpr int kTerminosPorGrupo = 8;

// One series laid out for the kernel: the periodic terms by increasing
// |C|, so that each group of kTerminosPorGrupo holds neighbouring
// frequencies (a development needs fewer orders for the slow ones), the
// last group filled with terms of amplitude 0.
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
// With `ordenesGrupo` (one per group of terms, none above `orden`), group g
// adds to m_0..m_ordenesGrupo[g] only: the caller bounds what it leaves out.
void SumaConDerivadas(const SerieRapida& serie, double tau, double escala, int orden, Extended* m,
                      const std::uint8_t* ordenesGrupo = nullptr);

namespace detalle {

// Reduction by pi/2 in three parts (Cody & Waite, the split of fdlibm): the
// first two have 33 bits, so that k * kPio2Alto and k * kPio2Medio are exact for
// |k| < 2^20. The quadrant comes from the low bits of the rounded multiple.
inline constexpr double kDosSobrePi = 0.63661977236758134308;
inline constexpr double kRedondeo = 6755399441055744.0;  // 1.5 * 2^52
inline constexpr double kPio2Alto = 1.5707963267341256e+00;
inline constexpr double kPio2Medio = 6.07710050630396597660e-11;
inline constexpr double kPio2Bajo = 2.0222662487959506e-21;

struct BitsDeDouble {
  static std::uint64_t A(double x) { return std::bit_cast<std::uint64_t>(x); }
  static double De(std::uint64_t x) { return std::bit_cast<double>(x); }
};

// One double or one vector of them (with its Bits: the bits of each lane as
// an unsigned integer and back), the same operations in every lane. The
// series kernel instantiates it with vector lanes inside its own file (no
// vector crosses a call between files, whatever GCC notes about the ABI of
// passing one without AVX).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
template <typename T, typename Bits>
inline void SenoCosenoNucleo(T x, T& seno, T& coseno) {
  const T t = x * kDosSobrePi + kRedondeo;
  const T k = t - kRedondeo;
  const auto cuadrante = Bits::A(t);
  const T r = ((x - k * kPio2Alto) - k * kPio2Medio) - k * kPio2Bajo;
  const T z = r * r;
  // Minimax polynomials on [-pi/4, pi/4] (the coefficients of fdlibm's
  // __kernel_sin and __kernel_cos).
  const T s = r + r * z * (-1.66666666666666324348e-01 + z * (8.33333333332248946124e-03 +
              z * (-1.98412698298579493134e-04 + z * (2.75573137070700676789e-06 +
              z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
  const T c = 1.0 - 0.5 * z + z * z * (4.16666666666666019037e-02 + z * (-1.38888888888741095749e-03 +
              z * (2.48015872894767294178e-05 + z * (-2.75573143513906633035e-07 +
              z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  // Quadrant q: sin x = (s, c, -s, -c)[q], cos x = (c, -s, -c, s)[q], chosen
  // with bit masks so that the loop has no branch.
  const auto intercambio = 0 - (cuadrante & 1);
  const auto bs = Bits::A(s);
  const auto bc = Bits::A(c);
  const auto senoBits = (bs & ~intercambio) | (bc & intercambio);
  const auto cosenoBits = (bc & ~intercambio) | (bs & intercambio);
  seno = Bits::De(senoBits ^ ((cuadrante & 2) << 62));
  coseno = Bits::De(cosenoBits ^ (((cuadrante + 1) & 2) << 62));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace detalle

// Sine and cosine of x in double precision, |x| < 1.6e6, error below 5e-16.
inline void SenoCoseno(double x, double& seno, double& coseno) {
  detalle::SenoCosenoNucleo<double, detalle::BitsDeDouble>(x, seno, coseno);
}
// The same for n arguments at once (vectorised).
void SenosCosenos(const double* x, int n, double* senos, double* cosenos);

}  // namespace caelumetra::engine
