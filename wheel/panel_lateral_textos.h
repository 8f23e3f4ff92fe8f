#pragma once
// The texts that describe a chart's moment and place beside the wheel and
// in the printed reports' header: date, time, place, coordinates and age.

#include <cstdint>
#include <string>

#include "chart/registros_carta.h"

namespace caelumetra::wheel {

// "Fecha: (sin fecha)" for the value 0; else "Fecha: " + weekday + ", " +
// "dd-mmm-yyyy" (month in lower-case Spanish abbreviation), the weekday of
// the date in the calendar in force. `fecha` is a date-time value; with an
// astronomical year it holds the month and day on a proxy year: a negative
// year shows counted before Christ (astronomical year -100 is "0101 AC"),
// a positive one (a Julian-only 29 February) as it is.
std::string TextoFecha(std::int32_t anioAstronomico, double fecha);

// "HL: hh:nn:ss am/pm, TU: hh:nn:ss am/pm" ("LMT: " with local mean time):
// the local time of day of `horaLocal` and the universal time it gives with
// the zone (hours east positive, rounded to the second).
std::string TextoHora(bool horaMediaLocal, double zona, double horaLocal);

// The trimmed place; without one, what follows "Lugar:" in a fallback line,
// else "(sin lugar)"; then "," + a no-break space + the country when there
// is one.
std::string TextoLugar(const std::string& lugar, const std::string& lineaRespaldo, const std::string& pais);

// "Lat: dd° mm' ss.sss\" N, Lon: ddd° mm' ss.sss\" W (TZ: h:mm)". With
// `oestePositivo` a longitude >= 0 is west, without it a longitude >= 0 is
// east. " (TZ: LMT " with local mean time.
std::string TextoCoordenadas(bool oestePositivo, bool horaMediaLocal, double latitud, double longitud, double zona);

// "y años, m meses, d días" from the natal chart's birth to `ahora`; empty
// without a birth, with an invalid present or a present before the birth.
std::string TextoEdad(const chart::TCartaData& natal, double ahora);

// Whether the chart's times are local mean time: its flag, which the
// offset rule sets (a place with an IANA zone is on the zone's time from
// the day the zone left local mean time, which may be long before 1900).
bool HoraMediaLocalDeCarta(const chart::TCartaData& carta);

}  // namespace caelumetra::wheel
