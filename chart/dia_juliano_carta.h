#pragma once
// The Julian day of a chart's ephemeris time, from its input fields.

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "engine/delta_t.h"

namespace caelumetra::chart {

// Delta T of the chart's universal time from `tabla` (0 unless the Delta T
// switch is exactly 1.0), seconds.
Extended DeltaTDeCarta(const TCartaData& carta, const engine::TablaDeltaT& tabla);
// Julian day of universal time + Delta T; dates in the calendar in force at
// the time (Julian before 15 October 1582), astronomical years included.
Extended DiaJulianoDeCarta(const TCartaData& carta, const engine::TablaDeltaT& tabla);

}  // namespace caelumetra::chart
