/*
 * Turns agenda hits into an iCalendar document. CalendarioAgenda writes the calendar header, then
 * one VEVENT per event. InstanteICalendar supplies each event's UID, DTSTART and DTSTAMP.
 * ResumenEvento and Descripcion supply the summary and description, and EscaparTexto escapes them.
 * Every content line then goes through Linea, which folds it at 75 octets and adds CRLF, so
 * escaping always happens before folding.
 */
#include "timing/agenda_icalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/fecha_hora.h"
#include "chart/nombres.h"
#include "chart/tipos_vector.h"
#include "timing/agenda_textos.h"

namespace caelumetra::timing {
namespace {

// The limit counts octets, not characters, so one multibyte character uses up to four of the 75.
constexpr std::size_t kOctetosPorLinea = 75;

// Each character is handled on its own, so backslashes already in the text are doubled and never
// mistaken for the escapes added here. Carriage returns are dropped, so a CRLF in the text becomes
// a single "\n". Example: "a,b\r\nc" becomes "a\,b\nc".
std::string EscaparTexto(std::string_view texto) {
  std::string r;
  for (const char c : texto) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case ';': r += "\\;"; break;
      case ',': r += "\\,"; break;
      case '\n': r += "\\n"; break;
      case '\r': break;
      default: r += c;
    }
  }
  return r;
}

// One content line, folded: no line over 75 octets, and a fold never falls
// inside a UTF-8 character.
std::string Linea(std::string_view linea) {
  std::string r;
  // After a fold, the continuation line begins with one blank, so the count restarts at 1 rather
  // than 0.
  std::size_t limite = kOctetosPorLinea, usados = 0;
  for (std::size_t i = 0; i < linea.size(); ++i) {
    const auto b = static_cast<unsigned char>(linea[i]);
    std::size_t largo = 1;
    // A lead byte of 0xC0 or above starts a 2-, 3- or 4-octet sequence. The length is clamped to
    // what remains, so a cut-off sequence at the end copies only the octets that exist.
    if (b >= 0xC0) {
      largo = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      largo = std::min(largo, linea.size() - i);
    }
    // Example: with 74 octets used and a 2-octet "é" next, 74+2 > 75, so the fold goes before the
    // whole character.
    if (usados + largo > limite) {
      r += "\r\n ";
      usados = 1;
    }
    r.append(linea.substr(i, largo));
    usados += largo;
    // Skips the continuation octets just copied; the loop's own ++i then moves past the character.
    i += largo - 1;
  }
  // Empty input still yields a bare CRLF.
  return r + "\r\n";
}

// Cusps are written as "Casa n" here; planets use the agenda's own point names.
std::string NombrePunto(int indice, bool cuspide) {
  if (cuspide) return "Casa " + std::to_string(indice);
  return NombrePuntoAgenda(indice, false);
}

// Slices the compact instant at fixed offsets, so it relies on the four-character year shown in
// the example.
std::string TextoUTC(double universal) {
  const std::string i = InstanteICalendar(universal);
  // 19990101T235959Z -> 1999-01-01 23:59:59 UTC
  return i.substr(0, 4) + "-" + i.substr(4, 2) + "-" + i.substr(6, 2) + " " + i.substr(9, 2) + ":" + i.substr(11, 2) +
         ":" + i.substr(13, 2) + " UTC";
}

// The sign code is appended only when SignoAgenda gives a non-negative index; otherwise only the
// rounded degree text appears.
std::string Descripcion(const TEventoAgenda& e) {
  const GradoEnSignoAgenda g = GradoRedondeado(e.PosicionPartil);
  const int signo = SignoAgenda(e.PosicionPartil);
  std::string d = "Entrada: " + TextoUTC(e.Inicio) + "\nPartil: " + TextoUTC(e.Partil) +
                  "\nSalida: " + TextoUTC(e.Fin) + "\nPosicion partil: " + TextoGradoEnSigno(g);
  if (signo >= 0) d += " " + chart::CodigoSigno(signo);
  if (MarcaRetrogrado(e)) d += " (retrogrado)";
  return d;
}

}  // namespace

std::string InstanteICalendar(double universal) {
  // To the nearest second, then the Gregorian date of that Julian day.
  const Extended jd = std::round(JulianoAgenda(universal) * 86400.0L) / 86400.0L;
  // The subtraction moves the Julian day onto the day scale that ValorDeDiaLineal takes.
  const base::FechaHora f = base::DecodificarFechaHora(base::ValorDeDiaLineal(jd - 2415018.5L));
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.4d%.2d%.2dT%.2d%.2d%.2dZ", static_cast<int>(f.anio), f.mes, f.dia, f.hora,
                f.minuto, f.segundo);
  return texto;
}

// An empty name drops the "name: " prefix entirely, rather than leaving a bare colon.
std::string ResumenEvento(const TEventoAgenda& e, ModoAgenda modo, const std::string& nombre) {
  std::string r = nombre.empty() ? std::string() : nombre + ": ";
  r += NombrePunto(e.IndiceMovil, e.MovilEsCuspide != 0) + " [" + EtiquetaModo(modo) + "] " +
       chart::NombreVector(e.Aspecto) + " " + NombrePunto(e.IndiceBlanco, e.BlancoEsCuspide != 0) + " natal";
  return r;
}

std::string CalendarioAgenda(const DatosCalendarioAgenda& d) {
  std::string r = Linea("BEGIN:VCALENDAR") + Linea("VERSION:2.0") +
                  Linea("PRODID:-//Caelumetra//Agenda Astrologica 2.0//ES") + Linea("CALSCALE:GREGORIAN") +
                  Linea("METHOD:PUBLISH");
  // One stamp is shared by every event in the file.
  const std::string sello = InstanteICalendar(d.creado);
  // With no event list, the result is only the header and END:VCALENDAR.
  if (d.eventos != nullptr) {
    for (const TEventoAgenda& e : *d.eventos) {
      const std::string partil = InstanteICalendar(e.Partil);
      // Example UID: "TE-p4-c10-3-20250101T120000Z@caelumetra", where "p" or "c" marks a planet or
      // a cusp. Two hits matching in mode, points, aspect and exact second would share one UID.
      const std::string uid = EtiquetaModo(d.modo) + "-" + (e.MovilEsCuspide ? "c" : "p") +
                              std::to_string(e.IndiceMovil) + "-" + (e.BlancoEsCuspide ? "c" : "p") +
                              std::to_string(e.IndiceBlanco) + "-" + std::to_string(e.Aspecto) + "-" + partil +
                              "@caelumetra";
      r += Linea("BEGIN:VEVENT");
      r += Linea("UID:" + uid);
      r += Linea("DTSTAMP:" + sello);
      r += Linea("DTSTART:" + partil);
      // The name enters the summary before escaping, so commas or semicolons in it are escaped as
      // well.
      r += Linea("SUMMARY:" + EscaparTexto(ResumenEvento(e, d.modo, d.nombre)));
      r += Linea("DESCRIPTION:" + EscaparTexto(Descripcion(e)));
      r += Linea("CATEGORIES:" + EscaparTexto("Agenda " + EtiquetaModo(d.modo)));
      r += Linea("END:VEVENT");
    }
  }
  r += Linea("END:VCALENDAR");
  return r;
}

}  // namespace caelumetra::timing
