#pragma once
// Instants written as "YYYY-MM-DDTHH:MM:SS[.fff]", the year astronomical and
// optionally signed ("-0043-03-15T12:00:00" is 15 March 44 BC). Dates are
// meant in the calendar in force at the time: Julian before 15 October 1582,
// Gregorian from then on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/extended.h"

namespace caelumetra::base {

struct InstanteCivil {
  std::int32_t anio = 0;
  int mes = 1;
  int dia = 1;
  int hora = 0;
  int minuto = 0;
  Extended segundo = 0;  // [0,60), with its decimals
};

struct ResultadoInstante {
  std::optional<InstanteCivil> instante;
  std::string mensaje;  // Spanish text when the text is not a valid instant
};

// Validates month, day (in the calendar of that date), hour, minute and second.
ResultadoInstante LeerInstanteIso(std::string_view texto);
// The instant as text, seconds with three decimals when they have any.
std::string TextoIso(const InstanteCivil& instante);

// Day with the time of day as its fraction.
Extended DiaConFraccion(const InstanteCivil& instante);
// Julian day in the calendar in force at the date.
Extended DiaJulianoDeInstante(const InstanteCivil& instante);
// The instant of a Julian day, in the calendar in force, to the millisecond.
InstanteCivil InstanteDeDiaJuliano(Extended jd);

}  // namespace caelumetra::base
