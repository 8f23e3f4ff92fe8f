#pragma once
// The rule of a time zone written as a POSIX TZ string ("CET-1CEST,M3.5.0,
// M10.5.0/3"), as the compiled zone files carry it in their footer for every
// instant after their last transition. POSIX offsets count hours WEST of
// Greenwich; here every offset is in seconds EAST, as in the rest of the
// program. The tz database's extensions are read too: quoted names
// ("<-03>3"), rule times outside 0..24 h ("M3.5.0/-1", "J365/25") and
// negative summer time ("IST-1GMT0,M10.5.0,M3.5.0/1").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace caelumetra::database {

// A day of the year on which the clocks change, and the local time of day.
struct FechaReglaTz {
  enum class Forma {
    JulianaSinBisiesto,  // "Jn": 1..365, 29 February never counted
    DiaDelAnio,          // "n": 0..365, 29 February counted in leap years
    MesSemanaDia         // "Mm.w.d": day d (0 Sunday) of week w (5: the last) of month m
  };
  Forma forma = Forma::MesSemanaDia;
  int dia = 0;     // Jn and n
  int mes = 0;     // Mm.w.d
  int semana = 0;
  int diaSemana = 0;
  std::int32_t segundos = 7200;  // time of day of the change, local time in force before it
};

struct ReglaTzPosix {
  std::string nombreEstandar;
  std::int32_t offsetEstandar = 0;  // seconds east of Greenwich
  bool conVerano = false;
  std::string nombreVerano;
  std::int32_t offsetVerano = 0;    // seconds east; one hour more than standard by default
  FechaReglaTz inicioVerano;
  FechaReglaTz finVerano;
};

// The instants (seconds since 1970-01-01 00:00 UTC) at which summer time
// starts and ends in the proleptic Gregorian year `anio`. Only meaningful
// when `regla.conVerano`.
struct CambiosDelAnio {
  std::int64_t inicioVerano = 0;
  std::int64_t finVerano = 0;
};
CambiosDelAnio CambiosDeRegla(const ReglaTzPosix& regla, std::int64_t anio);

// The rule of `texto`; nullopt when it is not a TZ string of the forms above
// (an empty footer included).
std::optional<ReglaTzPosix> LeerReglaTzPosix(std::string_view texto);

// Days from 1970-01-01 to a proleptic Gregorian date, and back.
std::int64_t DiasDesde1970(std::int64_t anio, int mes, int dia);
std::int64_t AnioDeDiasDesde1970(std::int64_t dias);

}  // namespace caelumetra::database
