#include "timing/agenda_cruces.h"

#include <algorithm>
#include <cmath>

#include "base/angulos.h"
#include "base/extremo_acotado.h"

namespace caelumetra::timing {
namespace {

using base::PlegarGrados;

// The difference of two degrees of [0, 360) folded into (-180, 180]: the
// sweep's inner step, without a division.
Extended Plegar(Extended x) {
  if (x > 180) return x - 360;
  if (x <= -180) return x + 360;
  return x;
}

bool Valida(const MuestraMovil& m) { return std::isfinite(m.p); }

// The turning points between the samples, added as samples of their own.
bool AnadirGiros(const base::FuncionAngular& posicion, std::vector<MuestraMovil>& muestras,
                 const base::TokenCancelacion* cancelar) {
  std::vector<MuestraMovil> giros;
  for (std::size_t j = 1; j + 1 < muestras.size(); ++j) {
    const MuestraMovil &a = muestras[j - 1], &m = muestras[j], &b = muestras[j + 1];
    if (!Valida(a) || !Valida(m) || !Valida(b)) continue;
    const Extended antes = Plegar(m.p - a.p), despues = Plegar(b.p - m.p);
    if (!((antes > 0 && despues < 0) || (antes < 0 && despues > 0))) continue;
    if (base::Cancelado(cancelar)) return false;
    // Unwrapped around the middle sample, so the fold at 0° does not jump.
    const auto continua = [&](Extended t) { return m.p + PlegarGrados(posicion(t) - m.p); };
    const base::TipoExtremo tipo = antes > 0 ? base::TipoExtremo::Maximo : base::TipoExtremo::Minimo;
    const base::ResultadoExtremo e = base::BuscarExtremo(continua, a.t, b.t, tipo, kToleranciaBorde, cancelar);
    if (e.cancelado) return false;
    if (e.hallado && e.t > a.t && e.t < b.t) giros.push_back({e.t, base::NormalizaAngulo(e.valor)});
  }
  if (giros.empty()) return true;
  muestras.insert(muestras.end(), giros.begin(), giros.end());
  std::sort(muestras.begin(), muestras.end(), [](const MuestraMovil& x, const MuestraMovil& y) { return x.t < y.t; });
  muestras.erase(std::unique(muestras.begin(), muestras.end(),
                             [](const MuestraMovil& x, const MuestraMovil& y) { return x.t == y.t; }),
                 muestras.end());
  return true;
}

// The samples' cubic through the pair j, j+1 and their neighbours (fewer
// where a neighbour is missing or has no position), in degrees unwrapped
// around sample j: value and slope at t.
class Interpolacion {
 public:
  Interpolacion(const std::vector<MuestraMovil>& m, std::size_t j) {
    const std::size_t desde = j > 0 && Valida(m[j - 1]) ? j - 1 : j;
    const std::size_t hasta = j + 2 < m.size() && Valida(m[j + 2]) ? j + 2 : j + 1;
    for (std::size_t k = desde; k <= hasta; ++k) {
      t_.push_back(m[k].t);
      u_.push_back(m[j].p + PlegarGrados(m[k].p - m[j].p));
    }
  }
  // Lagrange's form and its derivative.
  void Evaluar(Extended t, Extended& valor, Extended& pendiente) const {
    valor = pendiente = 0;
    for (std::size_t i = 0; i < t_.size(); ++i) {
      Extended li = 1, dli = 0;
      for (std::size_t k = 0; k < t_.size(); ++k) {
        if (k == i) continue;
        const Extended factor = (t - t_[k]) / (t_[i] - t_[k]);
        dli = dli * factor + li / (t_[i] - t_[k]);
        li *= factor;
      }
      valor += u_[i] * li;
      pendiente += u_[i] * dli;
    }
  }

 private:
  std::vector<Extended> t_, u_;
};

// Refines where the difference from the centre reaches `nivel` between
// samples j and j+1, whose differences `d0`, `d1` bracket it; the instant
// and the position there.
//
// The samples' cubic gives the instant to within its error (a fraction of
// a second for the Moon between samples 12 hours apart); an evaluation
// there and a Newton step make it exact far below the tolerance, at the
// cost of one or two evaluations instead of the bracket's five or six.
// When the evaluations are not where the cubic put them (a bend the
// samples do not see) the bracket is refined instead.
struct Cruce {
  bool hallado = false;
  bool cancelado = false;
  Extended t = 0;
  Extended p = 0;
};
Cruce Refinar(const base::FuncionAngular& posicion, const std::vector<MuestraMovil>& muestras, std::size_t j,
              Extended d0, Extended d1, Extended centro, Extended nivel, Extended tolerancia,
              const base::TokenCancelacion* cancelar) {
  const MuestraMovil &m0 = muestras[j], &m1 = muestras[j + 1];
  if (d0 == nivel) return {true, false, m0.t, m0.p};
  if (d1 == nivel) return {true, false, m1.t, m1.p};
  const Extended objetivo = base::NormalizaAngulo(centro + nivel);
  const auto f = [&](Extended t) { return posicion(t) - objetivo; };

  const Interpolacion cubica(muestras, j);
  const Extended y = m0.p + PlegarGrados(objetivo - m0.p);
  Extended t = m0.t + (m1.t - m0.t) * (nivel - d0) / (d1 - d0);
  for (int i = 0; i < 6; ++i) {
    Extended valor = 0, pendiente = 0;
    cubica.Evaluar(t, valor, pendiente);
    if (!(std::fabs(pendiente) > 0)) break;
    t = std::clamp(t - (valor - y) / pendiente, m0.t, m1.t);
  }
  if (base::Cancelado(cancelar)) return {false, true, 0, 0};
  // Newton steps on the true difference: the first with the cubic's slope,
  // the next with the secant of the two evaluations. A step no longer than
  // the tolerance leaves an error far below it (the slope's error times the
  // step).
  constexpr Extended kCercania = 1e-3L;  // degrees: the cubic was right
  Extended valor = 0, pendiente = 0;
  cubica.Evaluar(t, valor, pendiente);
  Extended real = PlegarGrados(f(t));
  for (int paso = 0; paso < 2 && std::isfinite(real) && std::fabs(real) <= kCercania && std::fabs(pendiente) > 0;
       ++paso) {
    const Extended siguiente = t - real / pendiente;
    if (!(siguiente > m0.t && siguiente < m1.t)) break;
    if (std::fabs(siguiente - t) <= tolerancia) return {true, false, siguiente, objetivo};
    const Extended realSiguiente = PlegarGrados(f(siguiente));
    pendiente = (realSiguiente - real) / (siguiente - t);
    t = siguiente;
    real = realSiguiente;
  }

  const base::RaizRefinada r =
      base::RefinarRaizInterpolando(f, {m0.t, d0 - nivel}, {m1.t, d1 - nivel}, tolerancia, cancelar);
  if (r.cancelada) return {false, true, 0, 0};
  // The refinement ends where the difference is the level (to the curvature
  // over a bracket shorter than the tolerance): the point stands there. A
  // bracket that cannot be refined (no position inside) places the crossing
  // where the samples' straight line puts it.
  if (r.hallada) return {true, false, r.t, objetivo};
  t = m0.t + (m1.t - m0.t) * (nivel - d0) / (d1 - d0);
  const Extended p = posicion(t);
  return {true, false, t, std::isfinite(p) ? p : objetivo};
}

}  // namespace

bool EnOrbe(Extended posicion, const PuntoAspecto& punto) {
  if (!std::isfinite(posicion)) return false;
  const Extended d = Plegar(posicion - punto.centro);
  return d >= -punto.bajo && d <= punto.alto;
}

bool BuscarCruces(const base::FuncionAngular& posicion, std::vector<MuestraMovil> muestras,
                  const std::vector<PuntoAspecto>& puntos, Extended desde, Extended hasta, CrucesTramo& salida,
                  const base::TokenCancelacion* cancelar) {
  salida.porPunto.assign(puntos.size(), {});
  salida.enOrbeAlInicio.assign(puntos.size(), 0);
  if (!AnadirGiros(posicion, muestras, cancelar)) return false;

  // The aspect points by their degree, so that each pair of samples looks
  // only at those whose orb the moving point can reach between them.
  std::vector<std::size_t> orden(puntos.size());
  for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = k;
  std::sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return puntos[a].centro < puntos[b].centro; });
  std::vector<Extended> centros;
  Extended alcance = 0;
  for (const std::size_t k : orden) {
    centros.push_back(puntos[k].centro);
    alcance = std::max({alcance, puntos[k].bajo, puntos[k].alto});
  }
  std::vector<std::size_t> candidatos;
  const auto buscar = [&](Extended desdeGrado, Extended hastaGrado) {
    candidatos.clear();
    if (hastaGrado - desdeGrado >= 360) {
      candidatos = orden;
      return;
    }
    const Extended inicio = base::NormalizaAngulo(desdeGrado), fin = inicio + (hastaGrado - desdeGrado);
    const auto anadir = [&](Extended a, Extended b) {
      for (auto it = std::lower_bound(centros.begin(), centros.end(), a); it != centros.end() && *it <= b; ++it) {
        candidatos.push_back(orden[static_cast<std::size_t>(it - centros.begin())]);
      }
    };
    anadir(inicio, std::min<Extended>(fin, 360));
    if (fin > 360) anadir(0, fin - 360);
  };

  const auto enTramo = [&](Extended t) { return t >= desde && t < hasta; };
  const auto anotar = [&](std::size_t k, Transicion tr) {
    if (!enTramo(tr.t)) return;
    if (tr.tipo == TipoTransicion::Entrada) ++salida.entradas;
    salida.porPunto[k].push_back(tr);
  };
  bool primero = true;
  for (std::size_t j = 0; j + 1 < muestras.size(); ++j) {
    const MuestraMovil &m0 = muestras[j], &m1 = muestras[j + 1];
    if (m0.t < desde) continue;
    if (m0.t >= hasta) break;
    if (m0.t == desde) {
      for (std::size_t k = 0; k < puntos.size(); ++k) salida.enOrbeAlInicio[k] = EnOrbe(m0.p, puntos[k]) ? 1 : 0;
    }
    const bool inicioTramo = primero;
    primero = false;
    const bool v0 = Valida(m0), v1 = Valida(m1);
    if (!v0 && !v1) continue;
    // A turning point: the closest approach to a point in orb there that
    // the moving point never reaches.
    bool giro = false;
    if (v0 && v1 && !inicioTramo && j > 0 && Valida(muestras[j - 1])) {
      const Extended antes = Plegar(m0.p - muestras[j - 1].p), despues = Plegar(m1.p - m0.p);
      giro = (antes > 0 && despues < 0) || (antes < 0 && despues > 0);
    }
    // The degrees the moving point covers between the two samples.
    const Extended a = v0 ? m0.p : m1.p;
    const Extended b = v0 && v1 ? m0.p + Plegar(m1.p - m0.p) : a;
    buscar(std::min(a, b) - alcance, std::max(a, b) + alcance);

    for (const std::size_t k : candidatos) {
      const PuntoAspecto& punto = puntos[k];
      const bool dentro0 = EnOrbe(m0.p, punto), dentro1 = EnOrbe(m1.p, punto);
      if (giro && dentro0) anotar(k, {m0.t, TipoTransicion::Giro, m0.p, std::fabs(Plegar(m0.p - punto.centro)), false});
      if (!v0 || !v1) {
        // Where the point has no position it is out of orb.
        if (v0 && dentro0) anotar(k, {m0.t, TipoTransicion::Salida, m0.p, 0, false});
        if (v1 && dentro1) anotar(k, {m1.t, TipoTransicion::Entrada, m1.p, 0, false});
        continue;
      }
      const Extended d0 = Plegar(m0.p - punto.centro), d1 = Plegar(m1.p - punto.centro);
      if (std::fabs(d1 - d0) >= 180) continue;  // past the opposite degree, far from any orb
      const Extended bajo = -punto.bajo, alto = punto.alto;
      if ((d0 < bajo && d1 < bajo) || (d0 > alto && d1 > alto)) continue;
      const bool sube = d1 > d0;
      const Extended entrada = sube ? bajo : alto, salidaNivel = sube ? alto : bajo;
      auto cruce = [&](Extended nivel, Extended tolerancia, TipoTransicion tipo) {
        const Cruce c = Refinar(posicion, muestras, j, d0, d1, punto.centro, nivel, tolerancia, cancelar);
        if (c.cancelado) return false;
        if (c.hallado) anotar(k, {c.t, tipo, c.p, 0, !sube});
        return true;
      };
      if (!dentro0 && (dentro1 || (sube ? d1 > alto : d1 < bajo))) {
        if (!cruce(entrada, kToleranciaBorde, TipoTransicion::Entrada)) return false;
      }
      // Exact: the sign of the difference changes, or it is 0 at the
      // stretch's first sample (a 0 at a later sample was counted by the
      // pair that ends there).
      const bool exacto = (d0 < 0 && d1 >= 0) || (d0 > 0 && d1 <= 0) || (inicioTramo && d0 == 0);
      if (exacto && !cruce(0, kToleranciaExacto, TipoTransicion::Exacto)) return false;
      if (!dentro1 && (dentro0 || (sube ? d0 < bajo : d0 > alto))) {
        if (!cruce(salidaNivel, kToleranciaBorde, TipoTransicion::Salida)) return false;
      }
    }
  }
  for (std::vector<Transicion>& lista : salida.porPunto) {
    std::stable_sort(lista.begin(), lista.end(), [](const Transicion& x, const Transicion& y) {
      if (x.t != y.t) return x.t < y.t;
      return static_cast<int>(x.tipo) < static_cast<int>(y.tipo);
    });
  }
  return true;
}

}  // namespace caelumetra::timing
