#include "engine/pluton.h"

#include <algorithm>
#include <cmath>

#include "engine/suma_rapida.h"

namespace caelumetra::engine {
namespace {

#include "engine/data/pluton_chebyshev.inc"
#include "engine/data/pluton_serie.inc"

constexpr int kFrecuenciasGrado0 = 82;
constexpr int kFrecuenciasGrado1 = 19;
constexpr int kFrecuencias = 106;
constexpr Extended kSemiIntervalo = 73060.0L;  // days
constexpr Extended kUnidadSerie = 1e-10L;      // AU
constexpr Extended kKilometrosPorUA = 149597870.7L;
constexpr Extended kDiasChebyshev = 32.0L;
constexpr int kIntervalosChebyshev = 2283;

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
  const int n = static_cast<int>(
      std::clamp<Extended>(std::floor((jd - kPlutonChebyshevInicio) / kDiasChebyshev), 0, kIntervalosChebyshev - 1));
  const Extended u = 2 * (jd - (kPlutonChebyshevInicio + kDiasChebyshev * n)) / kDiasChebyshev - 1;
  Extended t[6] = {1, u};
  for (int k = 2; k < 6; ++k) t[k] = 2 * u * t[k - 1] - t[k - 2];
  base::Vector3 r;
  for (int c = 0; c < 3; ++c) {
    Extended suma = 0;
    for (int k = 0; k < 6; ++k) suma += kPlutonChebyshev[n][6 * c + k] * t[k];
    r[c] = suma / kKilometrosPorUA;
  }
  return r;
}

std::optional<base::Vector3> PosicionPluton(Extended jd) {
  if (jd >= kPlutonSerieInicio && jd <= kPlutonSerieFin) return PosicionPlutonSerie(jd);
  if (jd >= kPlutonChebyshevInicio && jd < kPlutonChebyshevFin) return PosicionPlutonChebyshev(jd);
  return std::nullopt;
}

}  // namespace caelumetra::engine
