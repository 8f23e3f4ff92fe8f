#include "timing/agenda_cruces.h"

#include <algorithm>
#include <cmath>

#include "base/angulos.h"
#include "base/extremo_acotado.h"

namespace caelumetra::timing {
namespace {

using base::PlegarGrados;

bool Valida(const MuestraMovil& m) { return std::isfinite(m.p); }

// The turning points between the samples, added as samples of their own.
bool AnadirGiros(const base::FuncionAngular& posicion, std::vector<MuestraMovil>& muestras,
                 const base::TokenCancelacion* cancelar) {
  std::vector<MuestraMovil> giros;
  for (std::size_t j = 1; j + 1 < muestras.size(); ++j) {
    const MuestraMovil &a = muestras[j - 1], &m = muestras[j], &b = muestras[j + 1];
    if (!Valida(a) || !Valida(m) || !Valida(b)) continue;
    const Extended antes = PlegarGrados(m.p - a.p), despues = PlegarGrados(b.p - m.p);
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

// Refines where the difference from the centre reaches `nivel` between two
// samples whose differences `d0`, `d1` bracket it; the instant and the
// position there.
struct Cruce {
  bool hallado = false;
  bool cancelado = false;
  Extended t = 0;
  Extended p = 0;
};
Cruce Refinar(const base::FuncionAngular& posicion, const MuestraMovil& m0, const MuestraMovil& m1, Extended d0,
              Extended d1, Extended centro, Extended nivel, Extended tolerancia,
              const base::TokenCancelacion* cancelar) {
  if (d0 == nivel) return {true, false, m0.t, m0.p};
  if (d1 == nivel) return {true, false, m1.t, m1.p};
  const auto f = [&](Extended t) { return posicion(t) - centro - nivel; };
  const base::RaizRefinada r =
      base::RefinarRaizInterpolando(f, {m0.t, d0 - nivel}, {m1.t, d1 - nivel}, tolerancia, cancelar);
  if (r.cancelada) return {false, true, 0, 0};
  // A bracket that cannot be refined (no position inside): the crossing is
  // placed where the samples' straight line puts it.
  const Extended t = r.hallada ? r.t : m0.t + (m1.t - m0.t) * (nivel - d0) / (d1 - d0);
  const Extended p = posicion(t);
  return {true, false, t, std::isfinite(p) ? p : base::NormalizaAngulo(centro + nivel)};
}

}  // namespace

bool EnOrbe(Extended posicion, const PuntoAspecto& punto) {
  if (!std::isfinite(posicion)) return false;
  const Extended d = PlegarGrados(posicion - punto.centro);
  return d >= -punto.bajo && d <= punto.alto;
}

bool BuscarCruces(const base::FuncionAngular& posicion, std::vector<MuestraMovil> muestras,
                  const std::vector<PuntoAspecto>& puntos, Extended desde, Extended hasta, CrucesTramo& salida,
                  const base::TokenCancelacion* cancelar) {
  salida.porPunto.assign(puntos.size(), {});
  salida.enOrbeAlInicio.assign(puntos.size(), 0);
  if (!AnadirGiros(posicion, muestras, cancelar)) return false;

  for (std::size_t k = 0; k < puntos.size(); ++k) {
    const PuntoAspecto& punto = puntos[k];
    std::vector<Transicion>& lista = salida.porPunto[k];
    const auto enTramo = [&](Extended t) { return t >= desde && t < hasta; };
    const auto anotar = [&](Transicion tr) {
      if (!enTramo(tr.t)) return;
      if (tr.tipo == TipoTransicion::Entrada) ++salida.entradas;
      lista.push_back(tr);
    };
    bool primero = true;
    for (std::size_t j = 0; j + 1 < muestras.size(); ++j) {
      const MuestraMovil &m0 = muestras[j], &m1 = muestras[j + 1];
      if (m0.t < desde) continue;
      if (m0.t >= hasta) break;
      if (m0.t == desde) salida.enOrbeAlInicio[k] = EnOrbe(m0.p, punto) ? 1 : 0;
      const bool inicioTramo = primero;
      primero = false;
      const bool v0 = Valida(m0), v1 = Valida(m1);
      const bool dentro0 = EnOrbe(m0.p, punto), dentro1 = EnOrbe(m1.p, punto);
      // A turning point inside the orb: the closest approach when the
      // point never reaches the exact degree.
      if (v0 && dentro0 && !inicioTramo && j > 0) {
        const MuestraMovil& previa = muestras[j - 1];
        if (Valida(previa)) {
          const Extended antes = PlegarGrados(m0.p - previa.p), despues = PlegarGrados(m1.p - m0.p);
          if (v1 && ((antes > 0 && despues < 0) || (antes < 0 && despues > 0))) {
            anotar({m0.t, TipoTransicion::Giro, m0.p, std::fabs(PlegarGrados(m0.p - punto.centro)), false});
          }
        }
      }
      if (!v0 || !v1) {
        // Where the point has no position it is out of orb.
        if (v0 && dentro0) anotar({m0.t, TipoTransicion::Salida, m0.p, 0, false});
        if (v1 && dentro1) anotar({m1.t, TipoTransicion::Entrada, m1.p, 0, false});
        continue;
      }
      const Extended d0 = PlegarGrados(m0.p - punto.centro), d1 = PlegarGrados(m1.p - punto.centro);
      if (std::fabs(d1 - d0) >= 180) continue;  // past the opposite degree, far from any orb
      const Extended bajo = -punto.bajo, alto = punto.alto;
      if ((d0 < bajo && d1 < bajo) || (d0 > alto && d1 > alto)) continue;
      const bool sube = d1 > d0;
      const Extended entrada = sube ? bajo : alto, salidaNivel = sube ? alto : bajo;
      auto cruce = [&](Extended nivel, Extended tolerancia, TipoTransicion tipo) {
        const Cruce c = Refinar(posicion, m0, m1, d0, d1, punto.centro, nivel, tolerancia, cancelar);
        if (c.cancelado) return false;
        if (c.hallado) anotar({c.t, tipo, c.p, 0, !sube});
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
    std::stable_sort(lista.begin(), lista.end(), [](const Transicion& a, const Transicion& b) {
      if (a.t != b.t) return a.t < b.t;
      return static_cast<int>(a.tipo) < static_cast<int>(b.tipo);
    });
  }
  return true;
}

}  // namespace caelumetra::timing
