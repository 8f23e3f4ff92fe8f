#pragma once
// Calendar and Julian-day conversions (Meeus, Astronomical Algorithms ch. 7).

#include <cstdint>

#include "base/extended.h"

namespace caelumetra::base {

// Gregorian rule, also for negative (astronomical) years.
bool EsBisiesto(std::int32_t anio);
// Days of month 1..12 (Gregorian rule); 0 for a month out of range.
int DiasDelMes(std::int32_t anio, int mes);

// Julian day of a proleptic Gregorian date; `dia` carries the time of day as
// a fraction. For years from 1 on (dates decoded from date-time values).
Extended DiaJuliano(std::uint16_t anio, int mes, Extended dia);
// The same for any astronomical year, proleptic Gregorian. Integer parts
// are taken with floor, so years before -4716 come out right too.
Extended DiaJulianoConAnio(std::int32_t anio, int mes, Extended dia);
// Julian day in the calendar in force at the date: Julian before
// 15 October 1582, Gregorian from then on. The dates of historical records
// and the instants the user types are meant in this calendar.
Extended DiaJulianoCalendarioVigente(std::int32_t anio, int mes, Extended dia);

struct FechaDeCalendario {
  std::int32_t anio = 0;
  int mes = 0;
  int dia = 0;
  Extended fraccion = 0;  // time of day, [0,1)
};
// Calendar date of a Julian day: Julian calendar before JD 2299161
// (15 October 1582), Gregorian from then on; valid for negative days too.
FechaDeCalendario FechaDeDiaJuliano(Extended jd);

// Day of the week of a Julian day: 0 Sunday .. 6 Saturday, for any day.
int DiaDeLaSemana(Extended jd);

}  // namespace caelumetra::base
