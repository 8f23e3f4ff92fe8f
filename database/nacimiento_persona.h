#pragma once
// The birth date and time of a chart as the data file keeps them: a day
// count whose date part is the proleptic Gregorian numbering of the date as
// entered, and, for dates before year 1, the astronomical year apart with
// the same day and month in the year 2000.

#include <string>

#include "base/fecha_hora.h"
#include "database/registros_datos.h"

namespace caelumetra::database {

struct ResultadoNacimiento {
  bool ok = false;
  std::string mensaje;  // Spanish reason when !ok
};

// The earliest astronomical year the file keeps, about as far back as the
// day counts reach; earlier years are refused on writing and on reading.
inline constexpr std::int32_t kAnioAstronomicoMinimo = -999999;

// The day count of a local date and time as the file keeps it. Refused for
// a date or time that does not exist, for a day that only the Julian
// calendar has (29 February 1500: the file numbers days in the Gregorian
// calendar) and for 30 December 1899 at 00:00:00.000, the day count 0 that
// the file reads as "no date". A birth and an event follow this one rule
// with the same messages; `que` names the date in them ("de nacimiento",
// "del suceso").
struct DiaLocal {
  bool ok = false;
  std::string mensaje;  // Spanish reason when !ok
  double valor = 0;
};
DiaLocal DiaDeFechaLocal(const base::FechaHora& civil, const char* que);

// Sets Fecha, Hora and AnioAC from a date and time whose year is
// astronomical (-383 is 384 BC). Refused for the year 0 (1 BC), which the
// file cannot mark, for a year before kAnioAstronomicoMinimo, for a day that
// only the Julian calendar has (29 February of 1500), for 30 December 1899 at
// 00:00:00.000 (the day count 0, which the file reads as no date) and for a
// date or time that does not exist.
ResultadoNacimiento FijarNacimiento(TPersona& persona, const base::FechaHora& civil);

// The birth date and time with its astronomical year; only meaningful when
// the chart has birth data.
base::FechaHora NacimientoDePersona(const TPersona& persona);

// Day counts beyond about a million years either way (and non-numbers) come
// only from damaged files; they are read as no date at all.
inline constexpr double kDiaMaximo = 4.0e8;
bool EsDiaRepresentable(double valor);

// Splits a stored day count into its date (whole days) and its time of day
// (a fraction of a day rebuilt from hours, minutes, seconds and
// milliseconds, never negative); both 0 for a day count that is not
// representable.
void DividirFechaHora(double valor, double& fecha, double& hora);

}  // namespace caelumetra::database
