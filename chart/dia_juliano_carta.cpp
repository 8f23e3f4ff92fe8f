#include "chart/dia_juliano_carta.h"

#include "chart/fecha_hora.h"
#include "engine/delta_t.h"

namespace caelumetra::chart {

Extended DeltaTDeCarta(const TCartaData& carta) {
  if (carta.InterruptorDeltaT != 1.0) return 0;
  return engine::DeltaTDeDiaJuliano(DiaJulianoDeFechaHora(carta.TiempoUniversal, carta.AnioAstronomico));
}

Extended DiaJulianoDeCarta(const TCartaData& carta) {
  return DiaJulianoDeFechaHora(carta.TiempoUniversal, carta.AnioAstronomico) + DeltaTDeCarta(carta) / 86400.0L;
}

}  // namespace caelumetra::chart
