/*
 * Finds the instants at which an angular difference, folded into (−180, 180], passes through zero.
 * BuscarRaicesAngulares validates the interval, samples f at a fixed step and passes each sign
 * change that CruzaCero accepts to RefinarRaiz for bisection. RefinarRaizInterpolando refines a
 * bracket by false position instead. A NaN from f yields no root, and the cancellation token is
 * checked between evaluations.
 */
#include "base/raices_angulares.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace caelumetra::base {
namespace {

// This bound on the number of samples keeps the search finite and the count converted to uint64_t
// well within range.
constexpr Extended kMaximoMuestras = 1e9L;

// Why the interval cannot be searched, or empty.
std::string DefectoDelIntervalo(const IntervaloBusqueda& i) {
  if (!std::isfinite(i.desde) || !std::isfinite(i.hasta))
    return "Intervalo de búsqueda no válido: el comienzo o el final no es un número.";
  if (i.hasta < i.desde) return "Intervalo de búsqueda no válido: el final es anterior al comienzo.";
  if (!std::isfinite(i.paso) || i.paso <= 0) return "Intervalo de búsqueda no válido: el paso debe ser mayor que cero.";
  if (!std::isfinite(i.tolerancia) || i.tolerancia <= 0)
    return "Intervalo de búsqueda no válido: la tolerancia debe ser mayor que cero.";
  // Negated so that a ratio which overflows to infinity is refused too.
  if (!((i.hasta - i.desde) / i.paso < kMaximoMuestras))
    return "Intervalo de búsqueda no válido: el paso es demasiado pequeño para el intervalo.";
  return {};
}

}  // namespace

Extended PlegarGrados(Extended grados) {
  Extended x = std::fmod(grados, 360.0L);  // exact, in (−360, 360)
  if (x > 180) x -= 360;
  if (x <= -180) x += 360;
  return x;
}

bool CruzaCero(Extended valorAntes, Extended valorDespues) {
  const Extended a = PlegarGrados(valorAntes);
  const Extended b = PlegarGrados(valorDespues);
  const bool signosOpuestos = (a < 0 && b > 0) || (a > 0 && b < 0);
  // For example, 5 then −3 differ by 8 and bracket a root, while 179 then −179 differ by 358 and
  // are the ±180 wrap.
  return signosOpuestos && std::fabs(a - b) < 180;
}

RaizRefinada RefinarRaiz(const FuncionAngular& f, Muestra antes, Muestra despues, Extended tolerancia,
                         const TokenCancelacion* cancelar) {
  if (PlegarGrados(antes.valor) == 0) return {true, false, antes.t};
  if (PlegarGrados(despues.valor) == 0) return {true, false, despues.t};
  if (!CruzaCero(antes.valor, despues.valor)) return {};
  // Only the sign at antes is kept. Each midpoint replaces the end with the same sign, so the
  // bracket keeps opposite signs at its ends.
  const bool positivoAntes = PlegarGrados(antes.valor) > 0;
  Extended bajo = antes.t;
  Extended alto = despues.t;
  while (alto - bajo > tolerancia) {
    const Extended medio = bajo + (alto - bajo) / 2;
    if (medio <= bajo || medio >= alto) break;  // no instant left between the ends
    if (Cancelado(cancelar)) return {false, true, 0};
    const Extended valor = PlegarGrados(f(medio));
    if (std::isnan(valor)) return {};
    if (valor == 0) return {true, false, medio};
    if ((valor > 0) == positivoAntes)
      bajo = medio;
    else
      alto = medio;
  }
  return {true, false, bajo + (alto - bajo) / 2};
}

RaizRefinada RefinarRaizInterpolando(const FuncionAngular& f, Muestra antes, Muestra despues, Extended tolerancia,
                                     const TokenCancelacion* cancelar) {
  Extended va = PlegarGrados(antes.valor), vb = PlegarGrados(despues.valor);
  if (va == 0) return {true, false, antes.t};
  if (vb == 0) return {true, false, despues.t};
  if (!CruzaCero(va, vb)) return {};
  Extended a = antes.t, b = despues.t;
  Extended fa = va, fb = vb;  // the values the false position uses (Illinois halves them)
  int lado = 0;               // which end moved last: -1 a, +1 b
  Extended anchoPrevio = b - a;
  int pasosSinMitad = 0;
  while (b - a > tolerancia) {
    if (Cancelado(cancelar)) return {false, true, 0};
    Extended t;
    if (pasosSinMitad >= 8) {
      t = a + (b - a) / 2;
      pasosSinMitad = 0;
      anchoPrevio = b - a;
    } else {
      // Secant through (a, fa) and (b, fb): fa = −2 and fb = 6 on [0, 1] give t = 1 − 6 / 8 =
      // 0.25. The clamp keeps t half a tolerance inside the bracket.
      t = b - fb * (b - a) / (fb - fa);
      const Extended margen = tolerancia / 2;
      t = std::clamp(t, a + margen, b - margen);
    }
    if (t <= a || t >= b) break;  // no instant left between the ends
    const Extended valor = PlegarGrados(f(t));
    if (std::isnan(valor)) return {};
    if (valor == 0) return {true, false, t};
    if ((valor > 0) == (va > 0)) {
      a = t;
      va = fa = valor;
      // A smaller stored fb pulls the next secant point toward b, so the end that keeps surviving
      // finally moves.
      if (lado == -1) fb /= 2;
      lado = -1;
    } else {
      b = t;
      vb = fb = valor;
      if (lado == 1) fa /= 2;
      lado = 1;
    }
    if (b - a <= anchoPrevio / 2) {
      anchoPrevio = b - a;
      pasosSinMitad = 0;
    } else {
      ++pasosSinMitad;
    }
  }
  // Where the straight line through the last bracket's ends crosses 0.
  return {true, false, a + (b - a) * va / (va - vb)};
}

ResultadoRaices BuscarRaicesAngulares(const FuncionAngular& f, const IntervaloBusqueda& intervalo,
                                      const TokenCancelacion* cancelar) {
  ResultadoRaices resultado;
  resultado.error = DefectoDelIntervalo(intervalo);
  if (!resultado.error.empty()) return resultado;

  // Steps after the first sample, rounded up unless the ratio exceeds an integer by less than
  // 1e-6. With desde 0, hasta 10 and paso 3 this gives trunc(3.33 + 0.999999) = 4, so samples fall
  // at 3, 6, 9 and 10.
  const auto muestras =
      static_cast<std::uint64_t>(std::trunc((intervalo.hasta - intervalo.desde) / intervalo.paso + 0.999999L));
  if (Cancelado(cancelar)) {
    resultado.cancelado = true;
    return resultado;
  }
  Muestra anterior{intervalo.desde, PlegarGrados(f(intervalo.desde))};
  // A first sample at exactly 0 is counted here, because later pairs only see it as anterior,
  // which CruzaCero rejects.
  if (anterior.valor == 0) resultado.raices.push_back(anterior.t);
  for (std::uint64_t k = 1; k <= muestras; ++k) {
    if (Cancelado(cancelar)) {
      resultado.cancelado = true;
      return resultado;
    }
    // The last sample lands exactly on hasta, and min keeps earlier samples from passing it
    // through rounding.
    const Extended t =
        k == muestras ? intervalo.hasta : std::min(intervalo.hasta, intervalo.desde + k * intervalo.paso);
    const Muestra actual{t, PlegarGrados(f(t))};
    if (actual.valor == 0) {
      resultado.raices.push_back(actual.t);
    } else if (CruzaCero(anterior.valor, actual.valor)) {
      const RaizRefinada raiz = RefinarRaiz(f, anterior, actual, intervalo.tolerancia, cancelar);
      // A bracket with NaN inside adds nothing, and the scan goes on.
      if (raiz.hallada) resultado.raices.push_back(raiz.t);
      if (raiz.cancelada) {
        resultado.cancelado = true;
        return resultado;
      }
    }
    anterior = actual;
  }
  return resultado;
}

}  // namespace caelumetra::base
