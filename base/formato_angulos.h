#pragma once
// The degree, hour and time texts the system shows. Seconds are rounded
// half to even and carried, so no text ever shows 60 seconds or 60 minutes.

#include <string>

#include "base/extended.h"

namespace caelumetra::base {

struct GradosMinutosSegundos {
  int grados = 0;
  int minutos = 0;
  int segundos = 0;
  int fraccion = 0;  // parts of a second, in the divisions asked for
};
// Of |x|, with the rounding and carries of the texts below.
// The one split of the program: |x| rounded (half to even) to
// 1/`divisionesPorSegundo` of a second, then split with every carry done,
// so no part ever reaches 60 (or the divisions). 1 for the texts below,
// 1000 for the entry fields' milliseconds. Magnitudes of 1e9 or more, and
// values that are not numbers, split as 0.
GradosMinutosSegundos DescomponerGrados(Extended x, int divisionesPorSegundo = 1);

// "%.2d° %.2d' %.2d\"" of |x|.
std::string FormatoGrados(Extended x);
// "+ " (x >= 0) or "- " before FormatoGrados.
std::string FormatoGradosConSigno(Extended x);
// "%.2dh %.2d' %.2d\"" of |x|.
std::string FormatoHoras(Extended horas);
// Equation of time (units of 0.4 minute): "+ hh:mm:ss:mmm" or "- ...".
std::string FormatoTiempoConSigno(Extended valor);

}  // namespace caelumetra::base
