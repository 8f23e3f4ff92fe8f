#include "chart/validar_lugar.h"

#include <cmath>

namespace caelumetra::chart {

std::optional<std::string> ErrorDeLatitud(double latitud) {
  if (!(std::fabs(latitud) < 90)) {
    return "La latitud debe estar entre -90 y 90 grados, sin llegar a los polos: en un polo no sale ningún "
           "grado por el este y la carta no tiene Ascendente ni casas.";
  }
  return std::nullopt;
}

std::optional<std::string> ErrorDeLugar(double latitud, double longitudOeste) {
  if (auto error = ErrorDeLatitud(latitud)) return error;
  if (!(std::fabs(longitudOeste) <= 180)) return "La longitud debe estar entre -180 y 180 grados.";
  return std::nullopt;
}

}  // namespace caelumetra::chart
