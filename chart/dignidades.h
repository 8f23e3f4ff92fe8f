#pragma once
// Rulerships and dignities of bodies 1..12 in the signs 0..11.

#include <cstdint>

namespace caelumetra::chart {

// 2 exaltation, else 1 domicile, else 3 exile, else 4 fall, else 0 (this
// order decides the rare overlaps); 0 for arguments out of range.
int DignidadEnSigno(int cuerpo, int signo);

// True when the sign is in the body's domicile set.
bool EsDomicilio(int cuerpo, int signo);

struct Regentes {
  int cantidad = 0;
  int primero = 0;   // body 1..12, 0 when none
  int segundo = 0;
};
// Bodies whose domicile holds the sign, in body order.
Regentes RegentesDeSigno(int signo);

// Glyph of a dignity value: 1 -> 38, 2 -> 40, 3 -> 39, 4 -> 41, else -1.
int GlifoDignidad(int dignidad);
// 1 and 2 green, 3 and 4 red (BGR values), else 0.
std::uint32_t ColorDignidad(int dignidad);

}  // namespace caelumetra::chart
