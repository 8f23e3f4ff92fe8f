#include "engine/suma_rapida.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace caelumetra::engine {
namespace {

// The kernel's lane: four doubles in one vector register where the compiler
// has vector types (GCC and Clang, one AVX register), else one double.
#if defined(__GNUC__)
#if !defined(__clang__)
// The vector type never crosses a call between files (every function that
// takes one is inlined here), so GCC's note on passing it without AVX
// concerns no real call.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
using Carril = double __attribute__((vector_size(32)));
using BitsCarril = std::uint64_t __attribute__((vector_size(32)));
// A cast between vector types of one size keeps the bits.
inline BitsCarril ABits(Carril x) { return (BitsCarril)x; }
inline Carril DeBits(BitsCarril x) { return (Carril)x; }
#else
using Carril = double;
#endif
inline std::uint64_t ABits(double x) { return std::bit_cast<std::uint64_t>(x); }
inline double DeBits(std::uint64_t x) { return std::bit_cast<double>(x); }

constexpr int kAncho = static_cast<int>(sizeof(Carril) / sizeof(double));

// Terms handled side by side: one lane each, two vector registers, enough
// to hide the latency of the additions.
constexpr int kCarriles = 8;
constexpr int kVectores = kCarriles / kAncho;
static_assert(kVectores * kAncho == kCarriles);

inline Carril Cargar(const double* p) {
  Carril v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Reduction by pi/2 in three parts (Cody & Waite, the split of fdlibm): the
// first two have 33 bits, so that k * kPio2Alto and k * kPio2Medio are exact for
// |k| < 2^20. The quadrant comes from the low bits of the rounded multiple.
constexpr double kDosSobrePi = 0.63661977236758134308;
constexpr double kRedondeo = 6755399441055744.0;  // 1.5 * 2^52
constexpr double kPio2Alto = 1.5707963267341256e+00;
constexpr double kPio2Medio = 6.07710050630396597660e-11;
constexpr double kPio2Bajo = 2.0222662487959506e-21;

// One double or one vector of them, the same operations in every lane.
template <typename T>
inline void SenoCosenoEnLinea(T x, T& seno, T& coseno) {
  const T t = x * kDosSobrePi + kRedondeo;
  const T k = t - kRedondeo;
  const auto cuadrante = ABits(t);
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
  const auto bs = ABits(s);
  const auto bc = ABits(c);
  const auto senoBits = (bs & ~intercambio) | (bc & intercambio);
  const auto cosenoBits = (bc & ~intercambio) | (bs & intercambio);
  seno = DeBits(senoBits ^ ((cuadrante & 2) << 62));
  coseno = DeBits(cosenoBits ^ (((cuadrante + 1) & 2) << 62));
}

SerieRapida Preparar(const SerieVSOP87& serie) {
  SerieRapida r;
  for (int i = 0; i < serie.cuenta; ++i) {
    const TerminoVSOP87& t = serie.terminos[i];
    if (t.C == 0) {
      r.constante += t.A * std::cos(static_cast<Extended>(t.B));
      continue;
    }
    r.A.push_back(t.A);
    r.B.push_back(t.B);
    r.C.push_back(t.C);
    r.sumaAmplitudes += std::fabs(t.A);
    r.frecuenciaMaxima = std::max(r.frecuenciaMaxima, std::fabs(t.C));
  }
  // Terms of amplitude 0 fill the last group of lanes: they add exactly 0,
  // and the kernel needs no scalar loop for a remainder.
  while (r.A.size() % kCarriles != 0) {
    r.A.push_back(0);
    r.B.push_back(0);
    r.C.push_back(0);
  }
  return r;
}

std::array<TeoriaRapida, kNumCuerposVSOP87> PrepararTodas() {
  std::array<TeoriaRapida, kNumCuerposVSOP87> todas;
  for (int c = 0; c < kNumCuerposVSOP87; ++c) {
    const TeoriaVSOP87& teoria = Teoria(static_cast<CuerpoVSOP87>(c));
    for (int v = 0; v < 3; ++v) {
      for (int k = 0; k < teoria.variables[v].cuenta; ++k) {
        todas[c].variables[v].series.push_back(Preparar(teoria.variables[v].series[k]));
      }
    }
  }
  return todas;
}

}  // namespace

void SenoCoseno(double x, double& seno, double& coseno) { SenoCosenoEnLinea(x, seno, coseno); }

void SenosCosenos(const double* __restrict x, int n, double* __restrict senos, double* __restrict cosenos) {
  for (int i = 0; i < n; ++i) SenoCosenoEnLinea(x[i], senos[i], cosenos[i]);
}

const TeoriaRapida& TeoriaRapidaDe(CuerpoVSOP87 cuerpo) {
  static const std::array<TeoriaRapida, kNumCuerposVSOP87> todas = PrepararTodas();
  return todas[static_cast<int>(cuerpo)];
}

// On x86-64 with GCC and ELF (Linux), the kernel is also compiled for the
// AVX2/FMA level and the loader picks the version the processor runs; other
// platforms get the portable build. Under the sanitizers the loader would run
// the instrumented chooser before the sanitizer's runtime is up, so those
// builds keep the portable version only.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__) && \
    !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define CAELUMETRA_VERSIONES_SIMD __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define CAELUMETRA_VERSIONES_SIMD
#endif

CAELUMETRA_VERSIONES_SIMD
void SumaConDerivadas(const SerieRapida& serie, double tau, double escala, int orden, Extended* m) {
  const int n = static_cast<int>(serie.A.size());  // a multiple of kCarriles (Preparar)
  const double* a = serie.A.data();
  const double* b = serie.B.data();
  const double* c = serie.C.data();
  Carril acumulado[kOrdenMaximoTaylor + 1][kVectores] = {};
  for (int i = 0; i < n; i += kCarriles) {
    Carril seno[kVectores], coseno[kVectores], factor[kVectores], paso[kVectores];
    for (int v = 0; v < kVectores; ++v) {
      const int j = i + v * kAncho;
      const Carril frecuencia = Cargar(c + j);
      SenoCosenoEnLinea<Carril>(Cargar(b + j) + frecuencia * tau, seno[v], coseno[v]);
      factor[v] = Cargar(a + j);
      paso[v] = frecuencia * escala;
    }
    // d^k/dx^k cos x = cos x, -sin x, -cos x, sin x for k = 0, 1, 2, 3
    // (mod 4); each order adds factor * that and multiplies the factor by
    // the step.
    int k = 0;
    for (; k <= orden; ++k) {
      const int fase = k & 3;
      for (int v = 0; v < kVectores; ++v) {
        const Carril trig = (fase & 1) ? seno[v] : coseno[v];
        if (fase == 0 || fase == 3) {
          acumulado[k][v] += factor[v] * trig;
        } else {
          acumulado[k][v] -= factor[v] * trig;
        }
        factor[v] *= paso[v];
      }
    }
  }
  for (int k = 0; k <= orden; ++k) {
    double carriles[kCarriles];
    std::memcpy(carriles, acumulado[k], sizeof carriles);
    Extended suma = 0;
    for (int j = 0; j < kCarriles; ++j) suma += carriles[j];
    m[k] = suma;
  }
  m[0] += serie.constante;
}

}  // namespace caelumetra::engine
