#pragma once
// The agenda's hits as an iCalendar file (RFC 5545) that calendar programs
// import: one event per hit at its exact moment in UTC, the person's name
// in the summary, entry and exit in the description.

#include <string>
#include <string_view>

#include "timing/agenda_barrido.h"
#include "timing/agenda_modos.h"

namespace caelumetra::timing {

struct DatosCalendarioAgenda {
  ModoAgenda modo = ModoAgenda::TE;
  std::string nombre;  // the chart's display name, UTF-8
  const TArrEventos* eventos = nullptr;
  double creado = 0;   // when the file is written (DTSTAMP), universal date-time value
};

// CalendarioAgenda — the VCALENDAR document.
// Returned:  UTF-8 text with CRLF line ends; lines longer than 75 octets
//            folded (CRLF and a blank) without splitting a character; text
//            values escaped (backslash, semicolon, comma, line end).
// Notes:  1) Each VEVENT has a UID made of the mode, the points, the aspect
//            and the exact moment, so importing the same agenda twice
//            updates its events instead of doubling them.
//         2) DTSTART is the exact moment (Gregorian calendar, UTC, to the
//            second); with no DTEND the event lasts no time, as RFC 5545
//            3.6.1 says of a date-time start alone.
std::string CalendarioAgenda(const DatosCalendarioAgenda& datos);

// A UTC instant as iCalendar writes it, "19990101T235959Z", from a universal
// date-time value; the proleptic Gregorian date at any year.
std::string InstanteICalendar(double universal);

// The summary of one event: "Ana Paz: Marte [TE] Trigono Sol".
std::string ResumenEvento(const TEventoAgenda& evento, ModoAgenda modo, const std::string& nombre);

}  // namespace caelumetra::timing
