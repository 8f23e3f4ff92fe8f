#pragma once
// The events of one chart as the events dialog and the command line change
// them: the list they show (with the birth entry), and adding, replacing
// and removing one event. Each change reads the chart again under the
// file's lock and changes only that event, so an event another program
// saved meanwhile is kept; a change to an event that is no longer there is
// refused.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/archivo_datos.h"
#include "database/registros_datos.h"

namespace caelumetra::database {

struct EntradaSuceso {
  TPersonaEvent suceso;
  bool nacimiento = false;  // the synthetic birth entry
  double dia = 0;           // the day count the list orders by
  std::string texto;        // "dd.mm.yyyy  text", or the text alone without a date
};

// The day count an event stands for: its panel state's date and time when
// it still carries a valid one, else FechaHora.
double DiaDeSuceso(const TPersonaEvent& suceso);

// The birth entry ("Nacimiento", Tipo 0, the chart's place) first unless an
// event whose trimmed text is "Nacimiento" (case ignored) has the birth
// date; then every event; ordered by day count, latest first.
std::vector<EntradaSuceso> ListaDeSucesos(const TPersona& persona);

// "0 sucesos", "1 suceso", "7 sucesos".
std::string TextoCuentaSucesos(std::size_t n);

// The same event (text, moment, place, kind and payload).
bool MismoSuceso(const TPersonaEvent& a, const TPersonaEvent& b);

// A `Tipo` 2 event gets a place of the file: the one within
// kToleranciaLugarSuceso of its payload's point, else a new place (country
// of the payload, "Sin país" when empty or "*"; name of the payload, else
// the event's text, else "Suceso"; the payload's offset). With a place it
// becomes Tipo 1 and drops its payload; when no place can be written it
// stays as it was.
void AsentarLugarDeSuceso(const std::filesystem::path& archivo, TPersonaEvent& suceso);

// Adding or replacing refuses an event that DefectoDeSuceso finds damaged,
// so that no number out of range is ever written.
ResultadoDatos AgregarSuceso(const std::filesystem::path& archivo, std::int32_t id, const TPersonaEvent& suceso);
ResultadoDatos ReemplazarSuceso(const std::filesystem::path& archivo, std::int32_t id, const TPersonaEvent& original,
                                const TPersonaEvent& nuevo);
ResultadoDatos BorrarSuceso(const std::filesystem::path& archivo, std::int32_t id, const TPersonaEvent& original);

}  // namespace caelumetra::database
