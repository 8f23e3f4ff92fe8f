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
};
// Of |x|, with the rounding and carries of the texts below.
GradosMinutosSegundos DescomponerGrados(Extended x);

// "%.2d° %.2d' %.2d\"" of |x|.
std::string FormatoGrados(Extended x);
// "+ " (x >= 0) or "- " before FormatoGrados.
std::string FormatoGradosConSigno(Extended x);
// "%.2dh %.2d' %.2d\"" of |x|.
std::string FormatoHoras(Extended horas);
// Equation of time (units of 0.4 minute): "+ hh:mm:ss:mmm" or "- ...".
std::string FormatoTiempoConSigno(Extended valor);

}  // namespace caelumetra::base
