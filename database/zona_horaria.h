#pragma once
// Offsets from universal time: which one a chart or an event uses (the
// zone history of its place, the place's stored offset, the chart's own,
// one typed by hand, local mean time or none), where it came from, and the
// hours:minutes forms of an offset. Offsets are hours east positive: civil
// time = universal time + offset. Longitudes are west positive.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fecha_hora.h"
#include "database/registros_datos.h"
#include "database/zona_historica.h"

namespace caelumetra::database {

// Where an offset came from.
enum class OrigenDesfase {
  Universal,          // the time was entered in universal time ("TU")
  MedioLocal,         // the time was entered in local mean time (mode 2)
  MedioLocalAntiguo,  // a place without zone and a year from 1 to 1899
  Zona,               // the history of the place's IANA zone at that local time
  Lugar,              // the offset the place stores (a place without zone)
  Carta,              // the chart's own offset (a place without zone or offset)
  Manual,             // typed, or chosen among the readings, by the user
};

struct OffsetResuelto {
  // False only for a zone in which the local time happened twice or never
  // (and no offset was typed): `mensaje` says why and `posibles` holds the
  // readings; `horas` is then the earlier one, for displays only.
  bool ok = true;
  std::string mensaje;
  double horas = 0;
  bool tiempoMedioLocal = false;  // the offset is the place's local mean time
  OrigenDesfase origen = OrigenDesfase::Carta;
  // For the user: "tzdb 2025b Europe/London, hora estándar", "huso guardado
  // en el lugar", "desfase escrito a mano", ...
  std::string fuente;
  ClaseHoraLocal clase = ClaseHoraLocal::Unica;  // how the time reads in the zone
  std::vector<double> posibles;                  // every reading of the zone (two when ambiguous or skipped)
};

// What decides the offset of a chart or an event.
struct DatosDesfase {
  // The local date and time as entered: astronomical year, calendar in
  // force (Julian before 15 October 1582).
  base::FechaHora local;
  std::int32_t modoHora = kModoHoraLocal;
  std::optional<double> manual;  // typed (or chosen) by the user for this chart or event
  double offsetCarta = 0;        // the chart's own offset (TZGra, TZMin)
  double latLugar = 0;
  double lonLugar = 0;           // west positive
  double tzLugar = 0;            // the place's stored offset
  std::string zonaIana;          // the place's IANA zone, "" when it has none
};

// The chart's own offset from whole hours and minutes, the minutes taking
// the sign of the hours.
double OffsetDeCarta(std::int32_t tzGra, std::int32_t tzMin);

// The offset a chart or an event uses, in this order:
//  1. universal time ("TU"): 0;
//  2. local mean time (mode 2): -longitude/15;
//  3. an offset typed (or chosen) by the user: that one, whatever the place;
//  4. a place with an IANA zone: the offset of that zone at the local date
//     and time (its summer time, its changes of zone); where the zone was
//     still on local mean time, the place's own (TiempoMedioLocalDelLugar).
//     A local time that happened twice or never is refused (ok false) with
//     its readings;
//  5. a place without zone (and the files of other programs, whose places
//     have none): years 1..1899 (a date before year 1 counts as year 1)
//     local mean time, else the place's offset, or the chart's own when the
//     place has none.
// Never throws; a zone the database cannot read falls back to rule 5 and
// says so in `fuente`.
OffsetResuelto ResolveChartOffset(const DatosDesfase& datos);
// The same for a chart read from the file and its birth place (its birth
// date and time, mode, typed offset and own offset).
OffsetResuelto ResolveChartOffset(const TPersona& persona, const TAgeLocation& lugar);

// "-3:00 (tzdb 2025b America/Argentina/Buenos_Aires, horario de verano)":
// the offset with its source, as the dialogs, the wheel and the command
// line show it; "LMT " before the offset with local mean time.
std::string TextoDesfaseConFuente(const OffsetResuelto& desfase);

struct PartesOffset {
  int horas = 0;
  int minutos = 0;  // 0..59, never negative
};

// Whole hours toward zero and the rounded minutes; 60 minutes carry into
// the hours away from zero (5.9999 -> 6:00, -5.9999 -> -6:00). Nullopt for
// a value that is no real number or lies beyond a day either way: such an
// offset cannot be stored as hours and minutes.
std::optional<PartesOffset> SplitOffset(double offset);

// "-3:30", "-0:15", "5:45": the sign of the offset, then its hours and
// minutes; "?" for a value SplitOffset refuses.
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
