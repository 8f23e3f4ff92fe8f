#pragma once
// Time measures of the directions: which birth moment a frame counts from,
// the years elapsed until the target moment and the arcs they give.
//
// Elapsed time is measured between Julian days of the calendar in force
// (Julian before 15 October 1582), never between raw date-time values: the
// latter are proleptic Gregorian day counts and, for charts before year 1,
// carry a proxy date in 2000, so their difference is not the time lived.

#include <cstdint>

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::timing {

// A date-time value with the astronomical year of the chart it belongs to
// (0 for none; see TCartaData::AnioAstronomico).
struct MomentoCarta {
  double FechaHora = 0;
  std::int32_t AnioAstronomico = 0;
};

// Day 1 January 1900 as a date-time value: births after it count from their
// ephemeris time or from the civil moment the caller gives.
inline constexpr double kFechaHora1900 = 2.0;

// A target or birth the directions accept: a date-time value other than 0
// whose date falls in the years 100..9999.
bool FechaValida(double fechaHora);

// Julian day of the moment in the calendar in force.
Extended DiaJulianoDeMomento(const MomentoCarta& momento);
// Julian day of the start of the moment's civil day.
Extended DiaJulianoDeFecha(const MomentoCarta& momento);

// Birth moment of the progressions list, the wheel and the rectification:
// the natal ephemeris time when later than 1 January 1900, else the natal
// universal time.
MomentoCarta NacimientoDeLista(const chart::TCartaData& natal);

// Years from birth to the target counted in whole days (difference of the
// two civil dates), never negative: the list's primary arc, so that every
// moment of one day gives the same arc.
Extended AniosEnDiasEnteros(double objetivo, const MomentoCarta& nacimiento);
// Years from birth to the exact target moment, never negative.
Extended AniosExactos(double objetivo, const MomentoCarta& nacimiento);
// Primary arc of that many years by the Naibod key.
Extended ArcoNaibod(Extended anios);

// Sets the instant fields of a chart to the universal time `diaJuliano`
// with zone offset 0. Dates before year 1, and Julian leap days that a
// date-time value cannot hold (29 February 1500), go through the
// astronomical year on a proxy date in a leap year.
void FijarInstanteUniversal(chart::TCartaData& carta, Extended diaJuliano);

}  // namespace caelumetra::timing
