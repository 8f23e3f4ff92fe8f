#pragma once
// What the chart dialog makes of its controls: the chart record it returns,
// the offset it shows, and the texts of its coordinate and date-time labels.

#include <optional>
#include <string>

#include "database/fecha_entrada.h"
#include "database/registros_datos.h"
#include "database/zona_horaria.h"

namespace caelumetra::database {

// The controls of the chart dialog, read.
struct EntradaCarta {
  std::string nombre;
  std::string apellidos;
  int sexo = 1;
  std::string pais;   // the chosen entries, "" when none
  std::string lugar;
  std::optional<FechaCivil> fecha;  // a complete date (astronomical year), or none
  int hora = 0;                     // 0..23
  int minuto = 0;
  int segundo = 0;
  int milisegundo = 0;
  bool universal = false;        // "TU"
  bool offsetValidado = false;   // "Validar TZ" succeeded since the last change
  std::optional<double> desfaseManual;  // typed, or chosen among the readings of an ambiguous time
};

// The chart the dialog returns. `trabajo` is the chart it was opened with
// (its place, offset, time mode and events carry over), `elegido` the place
// chosen, `lugares` the places of the file. Fails with the reason when the
// birth date and time cannot be stored, or when its local time happened
// twice or never in the place's zone and no offset was chosen or typed.
struct ResultadoEntradaCarta {
  bool ok = false;
  std::string mensaje;
  TPersona persona;
};
ResultadoEntradaCarta PersonaDeEntrada(const EntradaCarta& entrada, const TPersona& trabajo,
                                       const std::optional<TAgeLocation>& elegido, const TAgeLocationList& lugares);

// The offset the dialog shows and saves for a birth at the local date and
// time `local` (astronomical year): the chart's own offset without a chosen
// place (or the typed one); otherwise ResolveChartOffset with the place, the
// working chart's time mode (local mean time kept) and the typed offset.
OffsetResuelto OffsetDeDialogo(const TPersona& trabajo, const std::optional<TAgeLocation>& elegido,
                               const base::FechaHora& local, const std::optional<double>& manual);

// "Lat: 34° 36' 12.000\" S" and "Lon: 58° 22' 54.000\" W" (E for a
// longitude <= 0).
std::string TextoLatitud(double lat);
std::string TextoLongitud(double lon);

// "lunes, 05-Mar-2001, 02:30:15 pm"; before year 1 the year reads
// "384 AC". The weekday is that of the date in the calendar in force
// (Julian before 15 October 1582), as the wheel's header gives it.
std::string TextoMomentoDialogo(const FechaCivil& fecha, int hora, int minuto, int segundo);

// The universal date-time of a local one: the offset rounded to whole
// seconds, milliseconds dropped. Before year 1 the date moves on year 2000
// and keeps its year.
struct MomentoDialogo {
  FechaCivil fecha;
  int hora = 0;
  int minuto = 0;
  int segundo = 0;
};
MomentoDialogo DesplazarMomento(const MomentoDialogo& momento, double offsetHoras, int signo);

}  // namespace caelumetra::database
