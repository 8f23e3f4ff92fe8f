#pragma once
// Offsets from universal time: which one a birth uses (the place's, the
// chart's, local mean time or none), and the hours:minutes forms of an
// offset. Offsets are hours east positive: civil time = universal time +
// offset. Longitudes are west positive.

#include <cstdint>
#include <string>

#include "database/registros_datos.h"

namespace caelumetra::database {

struct OffsetResuelto {
  double horas = 0;
  bool tiempoMedioLocal = false;  // the offset is the place's local mean time
};

// The chart's own offset from whole hours and minutes, the minutes taking
// the sign of the hours.
double OffsetDeCarta(std::int32_t tzGra, std::int32_t tzMin);

// The offset a birth uses. `anio` is the calendar year of the birth, or 1
// for a birth before year 1. Universal time: 0. Local mean time, or any
// year from 1 to 1899: -longitude/15. Otherwise the place's offset, or the
// chart's when the place has none yet.
OffsetResuelto ResolveChartOffset(std::int32_t anio, std::int32_t modoHora, double offsetCarta, double lonLugar,
                                  double tzLugar);
// The same for a chart read from the file and its birth place.
OffsetResuelto ResolveChartOffset(const TPersona& persona, const TAgeLocation& lugar);

struct PartesOffset {
  int horas = 0;
  int minutos = 0;  // 0..59, never negative
};

// Whole hours toward zero and the rounded minutes; 60 minutes carry into
// the hours away from zero (5.9999 -> 6:00, -5.9999 -> -6:00).
PartesOffset SplitOffset(double offset);

// "-3:30", "-0:15", "5:45": the sign of the offset, then its hours and minutes.
std::string FormatOffset(double offset);

struct FechaYSegundos {
  double fecha = 0;   // whole days of the day count
  int segundos = 0;   // seconds of the day, 0..86399
};

// Local date (whole days) and time of day (fraction) to universal date and
// second of the day, in whole seconds (milliseconds dropped), for the
// displays of the chart and event dialogs.
FechaYSegundos LocalToUniversal(double fecha, double hora, double offset);
FechaYSegundos UniversalToLocal(double fecha, double hora, double offset);

}  // namespace caelumetra::database
