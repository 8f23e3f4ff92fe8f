#pragma once
// The offset in force at a place's IANA zone for a local civil date-time,
// from the operating system's time-zone database (the tz database with its
// full history: wartime summer times, changes of zone, local mean time
// before standard time). A place stores a single offset; this is how the
// user learns which one a given birth needs and where it came from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fecha_hora.h"

namespace caelumetra::database {

// How a local civil time maps to universal time in a zone.
enum class ClaseHoraLocal {
  Unica,       // one offset
  Ambigua,     // the clock was set back: the time happened twice
  Inexistente  // the clock was set forward: the time never happened
};

// One period of a zone's history.
struct TramoZona {
  double offsetHoras = 0;     // standard + summer time, hours east positive
  // Summer time in force as the zone's users know it: the higher offset of
  // the year. Where the rules take an hour off in winter (Ireland since
  // 1971), winter is not summer and the standard time of the rest of the
  // year is; Britain's summer time kept through the winter of 1940-41 is.
  bool verano = false;
  std::string abreviatura;    // "CEST", "-03", "LMT"
  bool tiempoMedioLocal = false;  // before standard time: the zone's local mean time
};

struct OffsetHistorico {
  bool ok = false;
  std::string mensaje;  // Spanish text when the zone or the date cannot be used
  std::string zona;     // the IANA name asked for
  std::string versionTzdb;
  ClaseHoraLocal clase = ClaseHoraLocal::Unica;
  // Unica: one period. Ambigua: the earlier then the later reading of the
  // same wall-clock time. Inexistente: the period before the gap, then the
  // one after it.
  std::vector<TramoZona> tramos;
};

// Year, month, day, hour, minute and second of `local` (proleptic
// Gregorian) read in the zone.
OffsetHistorico OffsetEnZona(std::string_view zonaIana, const base::FechaHora& local);

// The proleptic Gregorian date of a local date in the calendar in force
// (Julian before 15 October 1582), as users enter dates; years beyond the
// reach of the database's calendar (before -32766) come back as -32766,
// which every zone still spends on its first period.
base::FechaHora GregorianaProleptica(const base::FechaHora& calendarioVigente);

// The standard time of a zone in a year as its users know it: the lower of
// its offsets in mid-January and mid-July (Dublin: 0, not the +1 its rules
// call standard). It is what a place with a zone stores as its single
// offset, for the readers that know no zone. Nullopt when the zone cannot
// be read.
std::optional<double> HusoEstandar(std::string_view zonaIana, std::int32_t anio);

// True when the database knows the zone name.
bool ZonaExiste(std::string_view zonaIana);

// "2025b"; "" when the database cannot be read.
std::string VersionTzdb();

// Where an offset came from, for the user: "tzdb 2025b
// America/Argentina/Buenos_Aires, horario de verano" ("hora estandar",
// "tiempo medio local"); the ambiguous and skipped cases say so.
std::string FuenteDeOffset(const OffsetHistorico& r, const TramoZona& tramo);

// "ambigua", "inexistente" or "unica", as written in the command-line output.
std::string_view NombreClase(ClaseHoraLocal clase);

}  // namespace caelumetra::database
