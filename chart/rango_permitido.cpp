#include "chart/rango_permitido.h"

#include "base/calendario.h"

namespace caelumetra::chart {

Extended DiaJulianoMinimoPermitido() { return base::DiaJulianoCalendarioVigente(kAnioMinimoPermitido, 1, 1); }

Extended DiaJulianoFinPermitido() { return base::DiaJulianoCalendarioVigente(kAnioMaximoPermitido + 1, 1, 1); }

bool DiaJulianoPermitido(Extended jd) { return jd >= DiaJulianoMinimoPermitido() && jd < DiaJulianoFinPermitido(); }

std::string TextoFueraDeRangoPermitido(std::string_view que) {
  return std::string(que) + " está fuera del rango permitido (años " + std::to_string(kAnioMinimoPermitido) +
         " a " + std::to_string(kAnioMaximoPermitido) + ").";
}

}  // namespace caelumetra::chart
