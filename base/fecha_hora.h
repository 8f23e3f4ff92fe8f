#pragma once
// Date-time values: days since 30 December 1899 with the time of day as the
// fraction (proleptic Gregorian). A negative value keeps a positive time of
// day: -1.25 is 29 December 1899, 06:00.

#include <cstdint>
#include <optional>
#include <string>

#include "base/extended.h"

namespace caelumetra::base {

struct FechaHora {
  std::int32_t anio = 0;
  int mes = 0;
  int dia = 0;
  int hora = 0;
  int minuto = 0;
  int segundo = 0;
  int milisegundo = 0;
};

// Day count of a date; nullopt when the date does not exist.
std::optional<double> CodificarFecha(std::int32_t anio, int mes, int dia);
// Date and time, with the sign convention above; nullopt for a date or time
// that does not exist.
std::optional<double> CodificarFechaHora(const FechaHora& f);

// Date of the value, from its whole part alone (time fields 0).
FechaHora DecodificarFecha(double valor);
// Date of the value (from its whole part) and time of day rounded to the
// millisecond (a time that rounds to 24:00 carries into the next day).
FechaHora DecodificarFechaHora(double valor);
// Time of day of the value as a fraction of a day, [0,1).
Extended FraccionDelDia(double valor);

// Julian day of a date-time value, its date read in the calendar in force
// (Julian before 15 October 1582). With an astronomical year (<= -1) the
// value holds the month, day and time on a proxy date in the year 2000; a
// value that a time-zone shift moved into 1999 or 2001 moves the
// astronomical year with it.
Extended DiaJulianoDeFechaHora(double valor, std::int32_t anioAstronomico = 0);
inline constexpr std::int32_t kAnioFechaSustituta = 2000;

struct ResultadoFechaHora {
  std::optional<double> valor;
  std::string mensaje;  // Spanish reason when there is no value
};

// The date-time value whose date, read as DiaJulianoDeFechaHora reads it
// with the same astronomical year, is the Julian day `jd`: the date in the
// calendar in force, on the proxy year when `anioAstronomico` is not 0.
// Refused for a 29 February that only the Julian calendar has, in a year
// whose (Gregorian) day counts lack it.
ResultadoFechaHora FechaHoraDeDiaJuliano(Extended jd, std::int32_t anioAstronomico = 0);

struct InstanteUniversalCivil {
  double civil = 0;      // the civil value, on the proxy year when `anioAstronomico` is set
  double universal = 0;  // the universal time, likewise
  std::int32_t anioAstronomico = 0;
};
// A civil date-time value moved by a zone offset (hours east positive) to
// universal time: the offset is taken off the Julian day of the civil date in
// its own calendar, so a shift across a day that the Julian and Gregorian
// numberings disagree on lands on the right date. When the universal date is
// a 29 February only the Julian calendar has (1500, say), both values move
// to the proxy year with the true year as the astronomical one, as the
// directed moments do.
InstanteUniversalCivil UniversalDeCivil(double civil, Extended zonaHoras, std::int32_t anioAstronomico = 0);

// The value as a straight day count (int + |frac|), and back.
Extended DiaLineal(double valor);
double ValorDeDiaLineal(Extended lineal);

// The present moment in universal time as a date-time value.
double FechaHoraUniversalActual();

// Adds hours to a date-time value across midnight, the date line and the
// sign change at 30 December 1899.
double SumarHoras(Extended horas, double valor);

struct DiferenciaDeFechas {
  int anios = 0;
  int meses = 0;
  int dias = 0;
};
// Years, months and days from the earlier to the later date.
DiferenciaDeFechas DiferenciaFechas(double a, double b);

}  // namespace caelumetra::base
