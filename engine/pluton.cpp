#include "engine/pluton.h"

#include <algorithm>
#include <array>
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

namespace {

constexpr Extended kCentroSerie = (kPlutonSerieInicio + kPlutonSerieFin) / 2;  // d = 0, x = 0

// Truncation allowed for the development, units of 1e-10 AU (1e-16 AU).
constexpr double kErrorDesarrollo = 1e-6;

// Smallest order whose Taylor remainder over the half-width, summed over
// the terms of the three coordinates (a Poisson term of degree k weighted by
// |x|^k <= 1), stays below kErrorDesarrollo.
int OrdenPluton(Extended semiancho) {
  static const std::array<double, kFrecuencias> amplitud = [] {
    const double (*amplitudes[3])[2] = {kPlutonAmplitudesX, kPlutonAmplitudesY, kPlutonAmplitudesZ};
    std::array<double, kFrecuencias> a{};
    for (int i = 0; i < kFrecuencias; ++i) {
      for (int c = 0; c < 3; ++c) a[i] += std::fabs(amplitudes[c][i][0]) + std::fabs(amplitudes[c][i][1]);
    }
    return a;
  }();
  // resto[i] = |A_i| (nu_i h)^(orden + 1) / (orden + 1)!
  double resto[kFrecuencias], x[kFrecuencias];
  for (int i = 0; i < kFrecuencias; ++i) {
    x[i] = std::fabs(kPlutonFrecuencias[i]) * static_cast<double>(semiancho);
    resto[i] = amplitud[i] * x[i];
  }
  for (int orden = 0; orden < DesarrolloPlutonSerie::kOrdenMaximo; ++orden) {
    double cota = 0;
    for (int i = 0; i < kFrecuencias; ++i) cota += resto[i];
    if (cota <= kErrorDesarrollo) return orden;
    for (int i = 0; i < kFrecuencias; ++i) resto[i] *= x[i] / (orden + 2);
  }
  return DesarrolloPlutonSerie::kOrdenMaximo;
}

// OrdenPluton for the half-widths of a grid of quarter days up to the
// largest: a development takes the order of the next grid value up.
constexpr Extended kPasoRejilla = 0.25L;  // days
int OrdenPlutonRejilla(Extended semiancho) {
  constexpr int kPuntos = static_cast<int>(kSemianchoMaximoPluton / kPasoRejilla);
  static const std::array<int, kPuntos + 1> ordenes = [] {
    std::array<int, kPuntos + 1> r{};
    for (int i = 0; i <= kPuntos; ++i) r[i] = OrdenPluton(i * kPasoRejilla);
    return r;
  }();
  const int i = static_cast<int>(std::ceil(static_cast<double>(semiancho / kPasoRejilla)));
  return ordenes[std::clamp(i, 0, kPuntos)];
}

}  // namespace

DesarrolloPlutonSerie::DesarrolloPlutonSerie(Extended centro, Extended semiancho)
    : centro_(centro), semiancho_(std::clamp<Extended>(semiancho, 0, kSemianchoMaximoPluton)) {
  const int orden = OrdenPlutonRejilla(semiancho_);
  const Extended dias = centro_ - kCentroSerie;
  const Extended x0 = dias / kSemiIntervalo;
  const Extended b = semiancho_ / kSemiIntervalo;  // x = x0 + b u
  const double (*amplitudes[3])[2] = {kPlutonAmplitudesX, kPlutonAmplitudesY, kPlutonAmplitudesZ};
  const double* polinomios[3] = {kPlutonPolinomioX, kPlutonPolinomioY, kPlutonPolinomioZ};
  double argumentos[kFrecuencias], senos[kFrecuencias], cosenos[kFrecuencias];
  for (int i = 0; i < kFrecuencias; ++i) argumentos[i] = static_cast<double>(kPlutonFrecuencias[i] * dias);
  SenosCosenos(argumentos, kFrecuencias, senos, cosenos);
  // (nu_i h)^j / j! at the half-width, order by order.
  double potencia[kFrecuencias], paso[kFrecuencias];
  for (int i = 0; i < kFrecuencias; ++i) {
    potencia[i] = 1;
    paso[i] = kPlutonFrecuencias[i] * static_cast<double>(semiancho_);
  }
  // P = C cos + S sin and Q = S cos - C sin of every term and coordinate:
  // d^j/dd^j (C cos nu d + S sin nu d) = nu^j (P, Q, -P, -Q)[j mod 4].
  double pp[3][kFrecuencias], qq[3][kFrecuencias];
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kFrecuencias; ++i) {
      const double cc = amplitudes[c][i][0], ss = amplitudes[c][i][1];
      pp[c][i] = cc * cosenos[i] + ss * senos[i];
      qq[c][i] = ss * cosenos[i] - cc * senos[i];
    }
  }
  // m[c][k][j]: the j-th derivative of S_k at the centre times
  // half-width^j / j!. The values (j = 0) are added in extended precision
  // as the series itself adds them; the derivatives, smaller by the
  // factors nu h, in double precision.
  static constexpr int kInicioGrupo[4] = {0, kFrecuenciasGrado0, kFrecuenciasGrado0 + kFrecuenciasGrado1, kFrecuencias};
  Extended m[3][3][kOrdenMaximo + 1] = {};
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 3; ++k) {
      for (int i = kInicioGrupo[k]; i < kInicioGrupo[k + 1]; ++i) m[c][k][0] += pp[c][i];
    }
  }
  for (int j = 1; j <= orden; ++j) {
    for (int i = 0; i < kFrecuencias; ++i) potencia[i] *= paso[i] / j;
    const double signo = (j & 2) ? -1.0 : 1.0;
    for (int c = 0; c < 3; ++c) {
      const double* valor = (j & 1) ? qq[c] : pp[c];
      for (int k = 0; k < 3; ++k) {
        double suma = 0;
        for (int i = kInicioGrupo[k]; i < kInicioGrupo[k + 1]; ++i) suma += potencia[i] * valor[i];
        m[c][k][j] = signo * suma;
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    // f(u) = cubic(x) + S0 + x S1 + x^2 S2 with x = x0 + b u, multiplied out.
    Extended f[kOrdenMaximo + 3] = {};
    const double* p = polinomios[c];
    // cubic(x0 + b u): its Taylor coefficients at x0.
    const Extended d0 = ((p[3] * x0 + p[2]) * x0 + p[1]) * x0 + p[0];
    const Extended d1 = (3 * p[3] * x0 + 2 * p[2]) * x0 + p[1];
    const Extended d2 = 3 * p[3] * x0 + p[2];
    const Extended d3 = p[3];
    f[0] += d0;
    f[1] += d1 * b;
    f[2] += d2 * b * b;
    f[3] += d3 * b * b * b;
    for (int j = 0; j <= orden; ++j) {
      f[j] += m[c][0][j] + x0 * m[c][1][j] + x0 * x0 * m[c][2][j];
      f[j + 1] += b * m[c][1][j] + 2 * x0 * b * m[c][2][j];
      f[j + 2] += b * b * m[c][2][j];
    }
    grado_ = std::max(3, orden + 2);
    constante_[c] = f[0];
    for (int j = 1; j <= grado_; ++j) coef_[c][j] = static_cast<double>(f[j]);
  }
}

base::Vector3 DesarrolloPlutonSerie::Posicion(Extended jd) const {
  const double u = semiancho_ > 0 ? static_cast<double>((jd - centro_) / semiancho_) : 0.0;
  base::Vector3 r;
  for (int c = 0; c < 3; ++c) {
    double s = 0;
    for (int j = grado_; j >= 1; --j) s = s * u + coef_[c][j];
    r[c] = (constante_[c] + static_cast<Extended>(s * u)) * kUnidadSerie;
  }
  return r;
}

const DesarrolloPlutonSerie* CachePlutonSerie::Cubriendo(Extended desde, Extended hasta) {
  if (hasta < kPlutonSerieInicio || desde > kPlutonSerieFin) return nullptr;
  if (!desarrollo_ || !desarrollo_->Cubre(desde) || !desarrollo_->Cubre(hasta)) {
    desarrollo_.emplace((desde + hasta) / 2, (hasta - desde) / 2 + kMargen);
  }
  return &*desarrollo_;
}

std::optional<base::Vector3> PosicionPluton(Extended jd, const DesarrolloPlutonSerie* desarrollo) {
  if (desarrollo != nullptr && jd >= kPlutonSerieInicio && jd <= kPlutonSerieFin && desarrollo->Cubre(jd)) {
    return desarrollo->Posicion(jd);
  }
  return PosicionPluton(jd);
}

std::optional<base::Vector3> PosicionPluton(Extended jd) {
  if (jd >= kPlutonSerieInicio && jd <= kPlutonSerieFin) return PosicionPlutonSerie(jd);
  if (jd >= kPlutonChebyshevInicio && jd < kPlutonChebyshevFin) return PosicionPlutonChebyshev(jd);
  if (jd >= kPlutonLargaInicio && jd <= kPlutonLargaFin) return PosicionPlutonLarga(jd);
  return std::nullopt;
}

}  // namespace caelumetra::engine
