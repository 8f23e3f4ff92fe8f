#include "engine/pluton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/suma_rapida.h"

namespace caelumetra::engine {
namespace {

#include "engine/data/pluton_chebyshev.inc"
#include "engine/data/pluton_larga.inc"
#include "engine/data/pluton_serie.inc"

constexpr int kFrecuenciasGrado0 = 82;
constexpr int kFrecuenciasGrado1 = 19;
constexpr int kFrecuencias = 106;
constexpr Extended kSemiIntervalo = 73060.0L;  // days
constexpr Extended kUnidadSerie = 1e-10L;      // AU
constexpr Extended kKilometrosPorUA = 149597870.7L;
constexpr Extended kDiasChebyshev = 32.0L;
constexpr Extended kDiasLarga = 1024.0L;

static_assert(kPlutonChebyshevInicio + kDiasChebyshev * std::size(kPlutonChebyshev) == kPlutonChebyshevFin);
static_assert(kPlutonLargaInicio + kDiasLarga * std::size(kPlutonLarga) == kPlutonLargaFin);

// A table of consecutive intervals of `dias` days from `inicio`, each row
// the Chebyshev coefficients of x, then y, then z in kilometres; outside
// the table the nearest interval.
template <typename Coeficiente, std::size_t Intervalos, std::size_t Valores>
base::Vector3 EvaluarChebyshev(const Coeficiente (&tabla)[Intervalos][Valores], Extended inicio, Extended dias,
                         Extended jd) {
  constexpr std::size_t kTerminos = Valores / 3;
  static_assert(kTerminos >= 2 && 3 * kTerminos == Valores);
  const auto n = static_cast<std::size_t>(
      std::clamp<Extended>(std::floor((jd - inicio) / dias), 0, static_cast<Extended>(Intervalos - 1)));
  const Extended u = 2 * (jd - (inicio + dias * n)) / dias - 1;
  Extended t[kTerminos] = {1, u};
  for (std::size_t k = 2; k < kTerminos; ++k) t[k] = 2 * u * t[k - 1] - t[k - 2];
  base::Vector3 r;
  for (std::size_t c = 0; c < 3; ++c) {
    Extended suma = 0;
    for (std::size_t k = 0; k < kTerminos; ++k) suma += static_cast<Extended>(tabla[n][kTerminos * c + k]) * t[k];
    r[c] = suma / kKilometrosPorUA;
  }
  return r;
}

}  // namespace

base::Vector3 PosicionPlutonSerie(Extended jd) {
  const Extended x = 2 * (jd - kPlutonSerieInicio) / (kPlutonSerieFin - kPlutonSerieInicio) - 1;
  const Extended dias = kSemiIntervalo * x;
  const double (*amplitudes[3])[2] = {kPlutonAmplitudesX, kPlutonAmplitudesY, kPlutonAmplitudesZ};
  const double* polinomios[3] = {kPlutonPolinomioX, kPlutonPolinomioY, kPlutonPolinomioZ};
  // |nu d| stays below 1e3 rad: the arguments are exact enough in double.
  double argumentos[kFrecuencias], senos[kFrecuencias], cosenos[kFrecuencias];
  for (int i = 0; i < kFrecuencias; ++i) argumentos[i] = static_cast<double>(kPlutonFrecuencias[i] * dias);
  SenosCosenos(argumentos, kFrecuencias, senos, cosenos);
  // S_k: sums over the frequencies of Poisson degree k.
  Extended s[3][3] = {};
  for (int i = 0; i < kFrecuencias; ++i) {
    const int grado = i < kFrecuenciasGrado0 ? 0 : i < kFrecuenciasGrado0 + kFrecuenciasGrado1 ? 1 : 2;
    for (int c = 0; c < 3; ++c) s[c][grado] += amplitudes[c][i][0] * cosenos[i] + amplitudes[c][i][1] * senos[i];
  }
  base::Vector3 r;
  for (int c = 0; c < 3; ++c) {
    const double* p = polinomios[c];
    const Extended cubica = ((p[3] * x + p[2]) * x + p[1]) * x + p[0];
    r[c] = (cubica + s[c][0] + x * (s[c][1] + x * s[c][2])) * kUnidadSerie;
  }
  return r;
}

base::Vector3 PosicionPlutonChebyshev(Extended jd) {
  return EvaluarChebyshev(kPlutonChebyshev, kPlutonChebyshevInicio, kDiasChebyshev, jd);
}

base::Vector3 PosicionPlutonLarga(Extended jd) { return EvaluarChebyshev(kPlutonLarga, kPlutonLargaInicio, kDiasLarga, jd); }

std::optional<base::Vector3> PosicionPluton(Extended jd) {
  if (jd >= kPlutonSerieInicio && jd <= kPlutonSerieFin) return PosicionPlutonSerie(jd);
  if (jd >= kPlutonChebyshevInicio && jd < kPlutonChebyshevFin) return PosicionPlutonChebyshev(jd);
  if (jd >= kPlutonLargaInicio && jd <= kPlutonLargaFin) return PosicionPlutonLarga(jd);
  return std::nullopt;
}

}  // namespace caelumetra::engine
