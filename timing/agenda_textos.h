#pragma once
// The texts of the agenda's results, shared by the grid, the RTF report and
// the command line: date-times in the display's local time, durations and
// positions within their sign.

#include <string>

#include "base/extended.h"
#include "timing/agenda_barrido.h"

namespace caelumetra::timing {

// The local time of the display ("HL") of a universal date-time value: the
// value plus `desfaseHoras` / 24, or the value itself when the offset's
// magnitude exceeds 168 hours.
double HoraLocalAgenda(double universal, double desfaseHoras);

// FechaHoraAgendaTexto — a universal date-time value as the agenda shows it.
// Returned:  "-" outside 1 January 1900 .. 31 December 9999 (before or
//            after the offset); otherwise "dd/mmm/yyyy hh:nn:ss am" with the
//            Spanish month abbreviation when `espanol`, else
//            "yyyy-Mmm-dd hh:nn:ss pm" with the English one; 12-hour clock.
std::string FechaHoraAgendaTexto(double universal, double desfaseHoras, bool espanol);

// "%dd %.2d:%.2d:%.2d": days, hours, minutes and seconds from `inicio` to
// `fin` (0 when fin comes first), the milliseconds rounded.
std::string DuracionAgendaTexto(double inicio, double fin);

// A position within its sign in degrees, minutes and seconds.
struct GradoEnSignoAgenda {
  int grados = 0, minutos = 0, segundos = 0;
};
// The seconds rounded with carry, the degrees kept below 30 (the sign shown
// is the position's): the grid's.
GradoEnSignoAgenda GradoRedondeado(Extended longitud);
// Every part truncated, as the report writes it: a longitude of
// 359.999999° or more counts as 0.
GradoEnSignoAgenda GradoTruncado(Extended longitud);
// "%.2d° %.2d' %.2d\"" without the sign (the grid draws its glyph).
std::string TextoGradoEnSigno(const GradoEnSignoAgenda& g);
// Sign 0..11 of a position as the report and grid use it; -1 when it is not
// a number.
int SignoAgenda(Extended longitud);

// "C10" for a cusp, "Sol" for a planet: how the text grid and the
// calendar name a point.
std::string NombrePuntoAgenda(int indice, bool cuspide);

// Whether the grid shows "R" (the report "Rx") for an event: retrograde,
// and not ascensional unless a planet moves against a cusp.
bool MarcaRetrogrado(const TEventoAgenda& evento);

}  // namespace caelumetra::timing
