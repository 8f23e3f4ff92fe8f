/*
 * Compares each body's meridian proportion at every event with its natal proportion, and suggests
 * a corrected ARMC from the first body whose difference stays nearly constant; TextoResultadoTopo
 * turns that result into the dialog's label.
 */
#include "rectification/rectificacion_topo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/angulos.h"

namespace caelumetra::rectification {

TRectifResultado CalcularRectificacionTopo(const ProporcionesMeridianas& natal,
                                           const std::vector<ProporcionesMeridianas>& porEvento,
                                           Extended armcProvisoria, Extended tolerancia) {
  TRectifResultado r;
  for (int i = 0; i < 12; ++i) {
    TRectifFila& f = r.Filas[static_cast<std::size_t>(i)];
    f.Cuerpo = i + 1;
    for (const ProporcionesMeridianas& t : porEvento) {
      f.Diferencias.push_back(t[static_cast<std::size_t>(i)] - natal[static_cast<std::size_t>(i)]);
    }
    // With no events every row stays inconsistent, so no suggestion is made.
    if (f.Diferencias.empty()) continue;
    const auto [minimo, maximo] = std::minmax_element(f.Diferencias.begin(), f.Diferencias.end());
    // Example: differences 1.2, 1.5 and 1.4 spread 0.3, within the default 0.5, so the body is
    // consistent with a mean of about 1.367.
    f.Consistente = *maximo - *minimo <= tolerancia;
    if (!f.Consistente) continue;
    Extended suma = 0;
    for (const Extended d : f.Diferencias) suma += d;
    f.DiferenciaMedia = suma / static_cast<Extended>(f.Diferencias.size());
    // Later consistent bodies still get their mean but never replace the first suggestion.
    if (!r.TieneSugerencia) {
      r.TieneSugerencia = true;
      r.DiferenciaSugerida = f.DiferenciaMedia;
      r.ARMCCorregida = base::NormalizaAngulo(armcProvisoria + f.DiferenciaMedia);
    }
  }
  return r;
}

std::string TextoResultadoTopo(const TRectifResultado& r) {
  if (!r.TieneSugerencia) {
    return "No se encontro una correccion consistente -- revise la precision horaria de los sucesos elegidos.";
  }
  const Extended d = r.DiferenciaSugerida;
  // Whole seconds of arc of the magnitude: a difference of −1.5 gives 5400 s, printed as
  // -1°30'00".
  const long s = std::lround(static_cast<double>(std::fabs(d) * 3600));
  char texto[160];
  std::snprintf(texto, sizeof texto, "ARMC corregida sugerida: %.4f grados  (diferencia %s%ld°%.2ld'%.2ld\")",
                static_cast<double>(r.ARMCCorregida), d < 0 ? "-" : "+", s / 3600, s % 3600 / 60, s % 60);
  std::string t = texto;
  if (std::fabs(d) > 2) t += "  *** Diferencia inusualmente grande (>2 grados) -- verifique los datos de entrada ***";
  return t;
}

}  // namespace caelumetra::rectification
