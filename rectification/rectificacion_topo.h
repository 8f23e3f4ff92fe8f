#pragma once
// The ARMC rectification from events (RectificacionTopo): for each body,
// the difference between its meridian proportion in the transit chart of
// each event and in the natal chart; a body whose difference is nearly the
// same at every event witnesses a correction of the ARMC by that
// difference.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/extended.h"

namespace caelumetra::rectification {

// Meridian proportions of bodies 1..12, index 0 for body 1.
using ProporcionesMeridianas = std::array<Extended, 12>;

struct TRectifFila {
  std::int32_t Cuerpo = 0;              // 1..12
  std::vector<Extended> Diferencias;    // one per event used, in event order
  bool Consistente = false;
  Extended DiferenciaMedia = 0;         // set when consistent
};

struct TRectifResultado {
  std::array<TRectifFila, 12> Filas;
  bool TieneSugerencia = false;
  Extended DiferenciaSugerida = 0;  // degrees
  Extended ARMCCorregida = 0;       // degrees, [0,360)
};

// The tolerance the dialog passes, degrees of meridian proportion.
inline constexpr Extended kToleranciaTopo = 0.5L;

// CalcularRectificacionTopo — the witnesses and the suggestion.
// Given:     natal         natal meridian proportions of bodies 1..12
//            porEvento     the transit proportions at each event (n >= 1)
//            armcProvisoria  degrees
//            tolerancia    largest spread of a consistent body
// Returned:  per body, the differences transit − natal (not normalised),
//            consistent when max − min <= tolerancia, then their mean; the
//            first consistent body in body order gives the suggestion:
//            corrected ARMC = normalise(armcProvisoria + mean).
TRectifResultado CalcularRectificacionTopo(const ProporcionesMeridianas& natal,
                                           const std::vector<ProporcionesMeridianas>& porEvento,
                                           Extended armcProvisoria, Extended tolerancia = kToleranciaTopo);

// The result label: "ARMC corregida sugerida: %.4f grados  (diferencia
// ±D°MM'SS\")", with the warning for a difference above 2°, or the text of
// no consistent correction.
std::string TextoResultadoTopo(const TRectifResultado& r);

}  // namespace caelumetra::rectification
