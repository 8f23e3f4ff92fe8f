#include "base/extremo_acotado.h"

#include <cmath>

namespace caelumetra::base {

ResultadoExtremo BuscarExtremo(const std::function<Extended(Extended)>& f, Extended a, Extended b, TipoExtremo tipo,
                               Extended tolerancia, const TokenCancelacion* cancelar) {
  if (!std::isfinite(a) || !std::isfinite(b) || !(a < b) || !std::isfinite(tolerancia) || !(tolerancia > 0)) return {};
  // A maximum of f is the minimum of −f.
  const Extended signo = tipo == TipoExtremo::Maximo ? -1 : 1;
  ResultadoExtremo cancelado;
  cancelado.cancelado = true;
  const Extended razon = (std::sqrt(5.0L) - 1) / 2;  // 0.618...

  if (Cancelado(cancelar)) return cancelado;
  Extended c = b - razon * (b - a);
  Extended gc = signo * f(c);
  if (Cancelado(cancelar)) return cancelado;
  Extended d = a + razon * (b - a);
  Extended gd = signo * f(d);
  while (b - a > tolerancia) {
    if (std::isnan(gc) || std::isnan(gd)) return {};
    if (!(a < c && c < d && d < b)) break;  // the interior points no longer separate: as narrow as t allows
    if (Cancelado(cancelar)) return cancelado;
    if (gc < gd) {  // the minimum lies in [a, d]
      b = d;
      d = c;
      gd = gc;
      c = b - razon * (b - a);
      gc = signo * f(c);
    } else {  // in [c, b]
      a = c;
      c = d;
      gc = gd;
      d = a + razon * (b - a);
      gd = signo * f(d);
    }
  }
  if (std::isnan(gc) || std::isnan(gd)) return {};
  const bool enC = gc < gd;
  return {true, false, enC ? c : d, signo * (enC ? gc : gd)};
}

}  // namespace caelumetra::base
