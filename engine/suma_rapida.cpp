#include "engine/suma_rapida.h"

#include <algorithm>
#include <array>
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
struct BitsDeCarril {
  static BitsCarril A(Carril x) { return (BitsCarril)x; }
  static Carril De(BitsCarril x) { return (Carril)x; }
};
#else
using Carril = double;
using BitsDeCarril = detalle::BitsDeDouble;
#endif

constexpr int kAncho = static_cast<int>(sizeof(Carril) / sizeof(double));

// Terms handled side by side: one lane each, two vector registers, enough
// to hide the latency of the additions.
constexpr int kCarriles = kTerminosPorGrupo;
constexpr int kVectores = kCarriles / kAncho;
static_assert(kVectores * kAncho == kCarriles);

inline Carril Cargar(const double* p) {
  Carril v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

SerieRapida Preparar(const SerieVSOP87& serie) {
  SerieRapida r;
  std::vector<TerminoVSOP87> periodicos;
  for (int i = 0; i < serie.cuenta; ++i) {
    const TerminoVSOP87& t = serie.terminos[i];
    if (t.C == 0) {
      r.constante += t.A * std::cos(static_cast<Extended>(t.B));
    } else {
      periodicos.push_back(t);
    }
  }
  std::stable_sort(periodicos.begin(), periodicos.end(),
                   [](const TerminoVSOP87& a, const TerminoVSOP87& b) { return std::fabs(a.C) < std::fabs(b.C); });
  for (const TerminoVSOP87& t : periodicos) {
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

void SenosCosenos(const double* __restrict x, int n, double* __restrict senos, double* __restrict cosenos) {
  for (int i = 0; i < n; ++i) SenoCoseno(x[i], senos[i], cosenos[i]);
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

namespace {

// One order of the development for one group: acumulado +/-= factor * trig,
// then factor *= paso for the next order.
template <bool kResta>
inline void SumarOrden(Carril* __restrict acumulado, Carril* factor, const Carril* trig, const Carril* paso) {
  for (int v = 0; v < kVectores; ++v) {
    if constexpr (kResta) {
      acumulado[v] -= factor[v] * trig[v];
    } else {
      acumulado[v] += factor[v] * trig[v];
    }
    factor[v] *= paso[v];
  }
}

}  // namespace

CAELUMETRA_VERSIONES_SIMD
void SumaConDerivadas(const SerieRapida& serie, double tau, double escala, int orden, Extended* m,
                      const std::uint8_t* ordenesGrupo) {
  const int n = static_cast<int>(serie.A.size());  // a multiple of kCarriles (Preparar)
  const double* a = serie.A.data();
  const double* b = serie.B.data();
  const double* c = serie.C.data();
  Carril acumulado[kOrdenMaximoTaylor + 1][kVectores] = {};
  for (int i = 0, grupo = 0; i < n; i += kCarriles, ++grupo) {
    Carril seno[kVectores], coseno[kVectores], factor[kVectores], paso[kVectores];
    for (int v = 0; v < kVectores; ++v) {
      const int j = i + v * kAncho;
      const Carril frecuencia = Cargar(c + j);
      detalle::SenoCosenoNucleo<Carril, BitsDeCarril>(Cargar(b + j) + frecuencia * tau, seno[v], coseno[v]);
      factor[v] = Cargar(a + j);
      paso[v] = frecuencia * escala;
    }
    // d^k/dx^k cos x = cos x, -sin x, -cos x, sin x for k = 0, 1, 2, 3
    // (mod 4); each order adds factor * that and multiplies the factor by
    // the step.
    const int hasta = ordenesGrupo != nullptr ? ordenesGrupo[grupo] : orden;
    int k = 0;
    for (; k + 3 <= hasta; k += 4) {
      SumarOrden<false>(acumulado[k], factor, coseno, paso);
      SumarOrden<true>(acumulado[k + 1], factor, seno, paso);
      SumarOrden<true>(acumulado[k + 2], factor, coseno, paso);
      SumarOrden<false>(acumulado[k + 3], factor, seno, paso);
    }
    if (k <= hasta) SumarOrden<false>(acumulado[k], factor, coseno, paso);
    if (k + 1 <= hasta) SumarOrden<true>(acumulado[k + 1], factor, seno, paso);
    if (k + 2 <= hasta) SumarOrden<true>(acumulado[k + 2], factor, coseno, paso);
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
