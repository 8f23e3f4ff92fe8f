#pragma once
// The agenda's report as an RTF document ("Exportar Word"): the chart, the
// transit moment, the range and orb, one line per event with its glyphs,
// the count and the search time, and, when given, the timeline picture.

#include <optional>
#include <string>
#include <string_view>

#include "base/extended.h"
#include "timing/agenda_barrido.h"
#include "timing/agenda_modos.h"

namespace caelumetra::timing {

// The events panel's moment, when it holds one dated after 1900.
struct SucesoInforme {
  double universal = 0;  // date-time value
  std::string lugar;     // the place's name; empty for a typed point
  double latitud = 0;
  double longitud = 0;
};

// A PNG picture and its size on the page.
struct ImagenInforme {
  std::string png;      // the file's bytes
  int anchoPixeles = 0;
  int altoPixeles = 0;
  int anchoTwips = 0;   // width on the page (1440 to the inch); the height keeps the proportion
};

struct DatosInformeAgenda {
  ModoAgenda modo = ModoAgenda::TE;
  ParesAgenda pares = ParesAgenda::PlanetaPlaneta;
  std::string nombre;             // the chart's display name, UTF-8
  double nacimientoCivil = 0;     // date-time value of the birth as entered
  std::string lugarNacimiento;    // "city, country"
  std::optional<SucesoInforme> suceso;
  double desde = 0;               // the range searched, universal date-time values
  double hasta = 0;
  double desfaseHoras = 0;        // the display's local time ("HL")
  Extended orbe = 0.5L;           // of the orb radios, degrees
  const TArrEventos* eventos = nullptr;
  double segundosBusqueda = 0;
  std::optional<double> truncado; // the sweep was complete only up to here
  bool espanol = true;            // date format and month names
  std::optional<ImagenInforme> lineaTiempo;
};

// The whole document, ASCII only: every character above 0x7F of a text is
// written as \uN? (names and places survive any reader and code page),
// backslashes and braces are escaped.
std::string InformeRtf(const DatosInformeAgenda& datos);

// A UTF-8 text escaped for RTF as above.
std::string EscaparRtf(std::string_view utf8);

// "Caelumetra - Agenda TE.rtf" style name: the chart's name followed by
// " - Agenda TA.rtf", " - Agenda AS.rtf", " - Agenda DS.rtf",
// " - Agenda DP.rtf" or " - Agenda TE.rtf"; no name part for an empty name.
std::string NombreArchivoInforme(const std::string& nombre, ModoAgenda modo);

}  // namespace caelumetra::timing
