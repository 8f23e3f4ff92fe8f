#pragma once
// The tz database as the program reads it: one compiled zone file (TZif,
// RFC 8536) per IANA zone, with its whole history (local mean time,
// wartime and double summer time, the pre-1970 records of the backzone
// data) and, after its last transition, the POSIX rule of its footer.
// Linux reads the system's files (/usr/share/zoneinfo); the Windows program
// carries the same files in the zoneinfo folder beside it. TZDIR, when set,
// names another folder on both.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/regla_tz_posix.h"

namespace caelumetra::database {

// A stretch of time with one offset. Instants are seconds since
// 1970-01-01 00:00 UTC.
struct PeriodoTzif {
  std::int64_t desde = std::numeric_limits<std::int64_t>::min();  // first second; min: since always
  std::int64_t hasta = std::numeric_limits<std::int64_t>::max();  // first second after; max: for ever
  std::int32_t offsetSegundos = 0;  // east of Greenwich, summer time included
  bool verano = false;              // the file's summer-time flag
  std::string abreviatura;          // "CEST", "-03", "LMT"
};

// How a local wall-clock time reads in the zone.
struct LecturaLocalTzif {
  enum class Clase { Unica, Ambigua, Inexistente };
  Clase clase = Clase::Unica;
  PeriodoTzif primero;  // Unica: the period; Ambigua: the earlier; Inexistente: the one before the gap
  PeriodoTzif segundo;  // Ambigua: the later reading; Inexistente: the one after the gap
};

class ZonaTzif {
 public:
  // The zone of the bytes of a compiled file; nullopt when they are not one
  // (bad magic, truncated tables, indexes out of range).
  static std::optional<ZonaTzif> DeBytes(std::string_view bytes);

  // The period in force at `utc`.
  PeriodoTzif PeriodoEn(std::int64_t utc) const;

  // The reading of a local wall-clock time, in seconds since 1970-01-01
  // 00:00 of the local calendar.
  LecturaLocalTzif LecturaLocal(std::int64_t local) const;

 private:
  struct Tipo {
    std::int32_t offset = 0;
    bool verano = false;
    std::string abreviatura;
  };
  PeriodoTzif PeriodoDeTipo(std::size_t tipo, std::int64_t desde, std::int64_t hasta) const;
  PeriodoTzif PeriodoDeRegla(std::int64_t utc) const;

  std::vector<std::int64_t> transiciones_;
  std::vector<std::size_t> tipoDeTransicion_;
  std::vector<Tipo> tipos_;
  std::optional<ReglaTzPosix> regla_;  // the footer, for instants after the last transition
};

// The folder the zone files are read from: TZDIR when set; else on Windows
// the program folder's zoneinfo (that of CAELUMETRA_HOME, then that of the
// executable, then the copy made by the build), on other systems
// /usr/share/zoneinfo.
std::filesystem::path CarpetaZonasTzif();

// The zone of that IANA name, read once and kept for the run (any thread);
// nullptr for a name the database does not have or a file that cannot be
// read. Names are relative paths of letters, digits and "/_-+"; "posix/",
// "right/" and the folder's other files are not zones.
std::shared_ptr<const ZonaTzif> BuscarZonaTzif(std::string_view nombreIana);

// The release of the database ("2025b") as the folder's tzdata.zi states it
// on its first line; "" when it cannot be read.
std::string VersionZonasTzif();

}  // namespace caelumetra::database
