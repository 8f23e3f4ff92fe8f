#include "chart/dia_juliano_carta.h"

#include "base/fecha_hora.h"
#include "engine/delta_t.h"

namespace caelumetra::chart {

Extended DeltaTDeCarta(const TCartaData& carta, const engine::TablaDeltaT& tabla) {
  if (carta.InterruptorDeltaT != 1.0) return 0;
  return tabla.DeltaTDeDiaJuliano(base::DiaJulianoDeFechaHora(carta.TiempoUniversal, carta.AnioAstronomico));
}

Extended DiaJulianoDeCarta(const TCartaData& carta, const engine::TablaDeltaT& tabla) {
  return base::DiaJulianoDeFechaHora(carta.TiempoUniversal, carta.AnioAstronomico) +
         DeltaTDeCarta(carta, tabla) / 86400.0L;
}

}  // namespace caelumetra::chart
