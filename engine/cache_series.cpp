#include "engine/cache_series.h"

#include "engine/sesion_efemerides.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/cuerpos.h"
#include "engine/retrogradacion.h"

namespace caelumetra::engine {
namespace {

constexpr Extended kDiasPorMilenio = 365250.0L;

// Truncation allowed for a Taylor development, rad or AU (2e-9").
constexpr double kErrorDesarrollo = 1e-14;
// Light time of a planet, days: at most 0.0057755 d/AU x 34.6 AU.
constexpr Extended kMargenTiempoLuz = 0.2L;
// So that the last instant of the window never falls out by a rounding.
constexpr Extended kMargenRedondeo = 0.01L;

struct Configuracion {
  Extended diasBloque;  // length of a Chebyshev block
  Extended escala;      // half-width of the Taylor development, millennia (0: none)
  Extended adelanto;    // centre of the development after the first instant, millennia
  int orden;            // highest order of the development
  // The order of each group of terms (SumaConDerivadas), by variable and
  // series: the slow terms need far fewer than the fast ones.
  std::array<std::vector<std::vector<std::uint8_t>>, 3> ordenesGrupo;
};

// Days after the first instant of a chart that the same chart asks for:
// the Earth serves the Sun at the later instant of every retrograde test,
// the J2000 Earth Pluto's Sun vector at Pluto's later instant.
Extended Ventana(CuerpoVSOP87 cuerpo) {
  if (cuerpo == CuerpoVSOP87::Tierra || cuerpo == CuerpoVSOP87::TierraJ2000) return kPasoRetrogradacionMaximo;
  for (int c = kMercurio; c <= kNeptuno; ++c) {
    if (PlanetaVSOP87(c) == cuerpo) return PasoRetrogradacion(c);
  }
  return 0;
}

// Block lengths found by comparing the fits with the direct sums: with 24
// nodes every block stays below 1e-12 rad (the Moon's term in the Earth's
// series and Mercury's eccentric orbit set the shortest ones).
Extended DiasBloque(CuerpoVSOP87 cuerpo) {
  switch (cuerpo) {
    case CuerpoVSOP87::Tierra:
    case CuerpoVSOP87::TierraJ2000:
    case CuerpoVSOP87::Mercurio: return 16;
    case CuerpoVSOP87::Neptuno: return 32;
    default: return 64;
  }
}

// The orders of the groups of terms of a development over the half-width
// `escala`. The remainder of a group kept to order n is bounded by the sum
// over its terms of |A| w (|C| s)^(n+1) / (n+1)!, series k weighted by
// w = |tau|^k <= 2^k. Each group takes the smallest order whose bound is
// under a common threshold; the threshold is the largest (down from the
// whole allowance by factors of 1.5) for which the bounds of all groups add
// up to no more than kErrorDesarrollo. False when some group would need
// more than kOrdenMaximoTaylor orders.
bool OrdenesDeGrupos(const TeoriaRapida& teoria, Extended escala, Configuracion& c) {
  using Restos = std::array<double, kOrdenMaximoTaylor + 1>;  // bound kept to order n
  std::vector<Restos> restos;
  for (const VariableRapida& v : teoria.variables) {
    double peso = 1;
    for (const SerieRapida& s : v.series) {
      for (std::size_t i = 0; i < s.A.size(); i += kTerminosPorGrupo) {
        Restos r{};
        for (std::size_t j = i; j < i + kTerminosPorGrupo; ++j) {
          const double x = std::fabs(s.C[j]) * static_cast<double>(escala);
          double termino = std::fabs(s.A[j]) * peso * x;
          for (int n = 0; n <= kOrdenMaximoTaylor; ++n) {
            r[n] += termino;
            termino *= x / (n + 2);
          }
        }
        restos.push_back(r);
      }
      peso *= 2;
    }
  }
  const auto orden = [](const Restos& r, double umbral) {
    int n = 0;
    while (n <= kOrdenMaximoTaylor && r[n] > umbral) ++n;
    return n;
  };
  double umbral = kErrorDesarrollo;
  for (;;) {
    double total = 0;
    bool posible = true;
    for (const Restos& r : restos) {
      const int n = orden(r, umbral);
      if (n > kOrdenMaximoTaylor) {
        posible = false;
        break;
      }
      total += r[n];
    }
    if (!posible) return false;
    if (total <= kErrorDesarrollo) break;
    umbral /= 1.5;
  }
  std::size_t g = 0;
  c.orden = 0;
  for (int v = 0; v < 3; ++v) {
    c.ordenesGrupo[v].clear();
    for (const SerieRapida& s : teoria.variables[v].series) {
      std::vector<std::uint8_t> ordenes;
      for (std::size_t i = 0; i < s.A.size(); i += kTerminosPorGrupo) {
        const int n = orden(restos[g++], umbral);
        ordenes.push_back(static_cast<std::uint8_t>(n));
        c.orden = std::max(c.orden, n);
      }
      c.ordenesGrupo[v].push_back(std::move(ordenes));
    }
  }
  return true;
}

Configuracion Configurar(CuerpoVSOP87 cuerpo) {
  Configuracion c{DiasBloque(cuerpo), 0, 0, 0, {}};
  const Extended ventana = Ventana(cuerpo);
  if (ventana <= 0) return c;  // only the instant itself
  const bool tierra = cuerpo == CuerpoVSOP87::Tierra || cuerpo == CuerpoVSOP87::TierraJ2000;
  const Extended margen = (tierra ? 0 : kMargenTiempoLuz) + kMargenRedondeo;
  const Extended escala = (ventana / 2 + margen) / kDiasPorMilenio;
  if (!OrdenesDeGrupos(TeoriaRapidaDe(cuerpo), escala, c)) {
    c = Configuracion{DiasBloque(cuerpo), 0, 0, 0, {}};
    return c;
  }
  c.escala = escala;
  c.adelanto = ventana / 2 / kDiasPorMilenio;
  return c;
}

const Configuracion& ConfiguracionDe(CuerpoVSOP87 cuerpo) {
  static const std::array<Configuracion, kNumCuerposVSOP87> todas = [] {
    std::array<Configuracion, kNumCuerposVSOP87> r;
    for (int c = 0; c < kNumCuerposVSOP87; ++c) r[c] = Configurar(static_cast<CuerpoVSOP87>(c));
    return r;
  }();
  return todas[static_cast<int>(cuerpo)];
}

// The Chebyshev nodes x_j = cos(pi (j + 1/2) / N) and the transform
// cos(pi m (j + 1/2) / N) that turns the values there into coefficients.
struct NodosChebyshev {
  Extended x[FuenteRapidaVSOP87::kNodosBloque];
  Extended transformada[FuenteRapidaVSOP87::kNodosBloque][FuenteRapidaVSOP87::kNodosBloque];
  NodosChebyshev() {
    constexpr int n = FuenteRapidaVSOP87::kNodosBloque;
    for (int j = 0; j < n; ++j) {
      x[j] = std::cos(kPi * (j + 0.5L) / n);
      for (int m = 0; m < n; ++m) transformada[m][j] = std::cos(kPi * m * (j + 0.5L) / n);
    }
  }
};
const NodosChebyshev& Nodos() {
  static const NodosChebyshev nodos;
  return nodos;
}

// Block of an instant: floor(days from J2000 / block length), in double
// precision (an instant within 1e-10 day of a boundary may land in the
// neighbouring block, whose fit holds there just as well).
std::int64_t IndiceBloque(Extended tau, Extended diasBloque) {
  const double x = static_cast<double>(tau * kDiasPorMilenio / diasBloque);
  const auto i = static_cast<std::int64_t>(x);
  return x < static_cast<double>(i) ? i - 1 : i;
}

// Sum over the series of one variable, Horner in tau.
template <typename Serie>
Extended Horner(int cuenta, Extended tau, Serie serie) {
  Extended total = 0;
  for (int k = cuenta - 1; k >= 0; --k) total = total * tau + serie(k);
  return total;
}

}  // namespace

FuenteRapidaVSOP87::FuenteRapidaVSOP87() = default;

void FuenteRapidaVSOP87::Vaciar() {
  estados_ = {};
  pluton_.Vaciar();
}

SumasVSOP87 FuenteRapidaVSOP87::Sumas(CuerpoVSOP87 cuerpo, Extended tau) {
  if (!(std::fabs(tau) <= kTauRapidoMaximo)) return SumasDirectas(cuerpo, tau);
  Estado& e = estados_[static_cast<int>(cuerpo)];
  const Configuracion& config = ConfiguracionDe(cuerpo);
  const std::int64_t indice = IndiceBloque(tau, config.diasBloque);
  Bloque& b = e.bloques[static_cast<std::uint64_t>(indice) % kBloquesPorCuerpo];
  if (b.indice == indice) return EvaluarBloque(cuerpo, b, tau);
  const Desarrollo& d = e.desarrollo;
  if (d.valido && std::fabs(tau - d.centro) <= d.escala) return EvaluarDesarrollo(d, tau);
  // A second miss in the same block means the instants walk: the block pays.
  if (indice == e.ultimoFallo) {
    ConstruirBloque(cuerpo, b, indice);
    return EvaluarBloque(cuerpo, b, tau);
  }
  e.ultimoFallo = indice;
  ConstruirDesarrollo(cuerpo, tau);
  return EvaluarDesarrollo(e.desarrollo, tau);
}

void FuenteRapidaVSOP87::ConstruirDesarrollo(CuerpoVSOP87 cuerpo, Extended tau) {
  const Configuracion& config = ConfiguracionDe(cuerpo);
  const TeoriaRapida& teoria = TeoriaRapidaDe(cuerpo);
  Desarrollo& d = estados_[static_cast<int>(cuerpo)].desarrollo;
  d.valido = true;
  d.centro = tau + config.adelanto;
  d.escala = config.escala;
  d.grado = 0;
  Extended inversoFactorial[kOrdenMaximoTaylor + 1];
  inversoFactorial[0] = 1;
  for (int j = 1; j <= config.orden; ++j) inversoFactorial[j] = inversoFactorial[j - 1] / j;
  const double centro = static_cast<double>(d.centro), escala = static_cast<double>(d.escala);
  for (int v = 0; v < 3; ++v) {
    const auto& series = teoria.variables[v].series;
    // Horner over the series in polynomials of u: p <- p (centre + scale u)
    // + S_k(u), S_k(u) = sum_j m_j u^j / j!. The constant coefficient, which
    // carries the size of the variable, in extended precision; the others,
    // bounded by its change over the half-width, in double precision.
    Extended p0 = 0;
    double p[kGradoMaximo + 1] = {};
    int grado = 0;
    for (int k = static_cast<int>(series.size()) - 1; k >= 0; --k) {
      Extended m[kOrdenMaximoTaylor + 1];
      SumaConDerivadas(series[k], centro, escala, config.orden, m, config.ordenesGrupo[v][k].data());
      double q[kGradoMaximo + 1] = {};
      q[1] = static_cast<double>(d.escala * p0);
      for (int i = 1; i <= grado; ++i) {
        q[i] += centro * p[i];
        q[i + 1] += escala * p[i];
      }
      p0 = d.centro * p0 + m[0];
      grado = std::max(grado + 1, config.orden);
      for (int j = 1; j <= config.orden; ++j) q[j] += static_cast<double>(m[j] * inversoFactorial[j]);
      std::copy(q + 1, q + grado + 1, p + 1);
    }
    d.constante[v] = p0;
    std::copy(p + 1, p + grado + 1, d.coef[v] + 1);
    std::fill(d.coef[v] + grado + 1, d.coef[v] + kGradoMaximo + 1, 0.0);
    d.grado = std::max(d.grado, grado);
  }
}

SumasVSOP87 FuenteRapidaVSOP87::EvaluarDesarrollo(const Desarrollo& d, Extended tau) const {
  const double u = d.escala > 0 ? static_cast<double>((tau - d.centro) / d.escala) : 0.0;
  Extended r[3];
  for (int v = 0; v < 3; ++v) {
    double s = 0;
    for (int i = d.grado; i >= 1; --i) s = s * u + d.coef[v][i];
    r[v] = d.constante[v] + static_cast<Extended>(s * u);
  }
  return {r[0], r[1], r[2]};
}

void FuenteRapidaVSOP87::ConstruirBloque(CuerpoVSOP87 cuerpo, Bloque& bloque, std::int64_t indice) const {
  const Configuracion& config = ConfiguracionDe(cuerpo);
  const TeoriaRapida& teoria = TeoriaRapidaDe(cuerpo);
  const Extended longitud = config.diasBloque / kDiasPorMilenio;
  const Extended inicio = static_cast<Extended>(indice) * longitud;
  // Values at the Chebyshev nodes, then c_m = 2/N sum_j f(x_j) T_m(x_j).
  const NodosChebyshev& nodos = Nodos();
  Extended valores[3][kNodosBloque];
  for (int j = 0; j < kNodosBloque; ++j) {
    const Extended tau = inicio + (nodos.x[j] + 1) * longitud / 2;
    for (int v = 0; v < 3; ++v) {
      const auto& series = teoria.variables[v].series;
      valores[v][j] = Horner(static_cast<int>(series.size()), tau, [&](int k) {
        Extended s;
        SumaConDerivadas(series[k], static_cast<double>(tau), 0.0, 0, &s);
        return s;
      });
    }
  }
  for (int v = 0; v < 3; ++v) {
    for (int m = 0; m < kNodosBloque; ++m) {
      Extended s = 0;
      for (int j = 0; j < kNodosBloque; ++j) s += valores[v][j] * nodos.transformada[m][j];
      if (m == 0) {
        bloque.constante[v] = s / kNodosBloque;
      } else {
        bloque.coef[m][v] = static_cast<double>(2 * s / kNodosBloque);
      }
    }
  }
  // The slow planets need far fewer terms than the nodes allow: the
  // evaluation stops at the last coefficient above 1e-16 (rad or AU).
  bloque.grado = 0;
  for (int m = 1; m < kNodosBloque; ++m) {
    for (int v = 0; v < 3; ++v) {
      if (std::fabs(bloque.coef[m][v]) > 1e-16) bloque.grado = m;
    }
  }
  bloque.indice = indice;
}

SumasVSOP87 FuenteRapidaVSOP87::EvaluarBloque(CuerpoVSOP87 cuerpo, const Bloque& bloque, Extended tau) const {
  const Extended longitud = ConfiguracionDe(cuerpo).diasBloque / kDiasPorMilenio;
  const Extended x = 2 * (tau - static_cast<Extended>(bloque.indice) * longitud) / longitud - 1;
  // Clenshaw over the coefficients 1..N-1, the three variables side by side.
  const double xd = static_cast<double>(x);
  const double dosX = 2 * xd;
  double b0[3] = {}, b1[3] = {};
  for (int m = bloque.grado; m >= 1; --m) {
    for (int v = 0; v < 3; ++v) {
      const double t = dosX * b0[v] - b1[v] + bloque.coef[m][v];
      b1[v] = b0[v];
      b0[v] = t;
    }
  }
  Extended r[3];
  for (int v = 0; v < 3; ++v) r[v] = bloque.constante[v] + (xd * b0[v] - b1[v]);
  return {r[0], r[1], r[2]};
}

FuenteRapidaVSOP87& CacheSeriesVSOP87() { return SesionDelHilo().Series(); }

}  // namespace caelumetra::engine
