#pragma once
// The retrograde test of the ephemeris: a body is retrograde when its
// longitude a fixed step later is smaller, the difference taken the short
// way round the circle.

#include "base/extended.h"

namespace caelumetra::engine {

// Step in days of the test for body 3 (Mercurio) .. 10 (Pluton), about a
// tenth of a degree of the body's mean motion; 0 for the other bodies,
// which are never tested.
Extended PasoRetrogradacion(int cuerpo);
// The largest step (Pluton's).
inline constexpr Extended kPasoRetrogradacionMaximo = 9.70833L;

// later - now brought into (-180, 180], degrees.
Extended DiferenciaLongitud(Extended ahora, Extended despues);
// True when the body moves backward from `ahora` to `despues`, also across
// 0 Aries.
bool EsRetrogrado(Extended ahora, Extended despues);

}  // namespace caelumetra::engine
