#pragma once
// The age arcs of the events grid (ArcoEdadDP): days lived at each event,
// the arc of those days by the session's key, and the natal ARMC moved
// forward and backward by it. The key serves this grid only; candidates
// always use the Naibod directions.

#include <cstdint>

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::rectification {

// Keys of a session.
inline constexpr std::uint8_t kClaveNaibod = 0;
inline constexpr std::uint8_t kClaveTolomeo = 1;
inline constexpr std::uint8_t kClaveArcoSolar = 2;  // the mean solar arc: Naibod's
inline constexpr std::uint8_t kClavePersonalizada = 3;

// Degrees per year of a key: 0.98564734019492276793 for Naibod and the
// solar arc, 1 for Ptolemy, `factor` for the custom key (any other key
// counts as Naibod).
Extended FactorClave(std::uint8_t clave, Extended factor);

struct ArcoEdad {
  Extended diasVividos = 0;  // whole days, never negative
  Extended arco = 0;         // degrees
  Extended armcDirecta = 0;  // [0,360)
  Extended armcConversa = 0;
};

// ArcoEdadDP — for an event date (date-time value): days lived = the whole
// part of (event date − natal UT), 0 when negative; arc = factor × days /
// 365.242197; ARMC directa and conversa = the natal ARMC plus and minus the
// arc, normalised.
ArcoEdad ArcoEdadDP(std::uint8_t clave, Extended factor, const chart::TCartaData& natal, double fechaEvento);

}  // namespace caelumetra::rectification
