#pragma once
// Chart lines: "I" â id â given name â surname â place id â "1" â "1" â
// birth day count â time mode â sex â legacy events â copy â older events â
// events â astronomical year [â fields kept as they are].

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/archivo_datos.h"
#include "database/registros_datos.h"

namespace caelumetra::database {

struct EntradaListaCartas {
  std::string Nombre;  // display name
  std::int32_t Id = 0;
};

// Display names (NombreVisible) and ids of the charts, kept when they
// contain the trimmed search text (case ignored), sorted case-insensitively.
// When the file cannot be read the result carries "No se pudo leer el
// archivo:", a line break and the reason.
ResultadoDatos ListCharts(const std::filesystem::path& archivo, std::string_view busqueda,
                          std::vector<EntradaListaCartas>& cartas);
std::vector<EntradaListaCartas> ListaDeCartas(const LineasDatos& lineas, std::string_view busqueda);

// The chart of the id, with its events (the legacy ones merged in), its
// typed offset and the names and offset of its birth place from `lugares`.
// Refused, with a message naming the line, when a number it depends on is
// out of range: its astronomical year, its birth place's zone or
// coordinates; nothing then computes with it. A damaged event (a number of
// its panel state out of range, DefectoDeSuceso) or an unreadable typed
// offset does not refuse the chart: it is reported in `avisos`, the event
// stays in the list (to be deleted or corrected) and is used by nothing.
ResultadoDatos ReadChart(const std::filesystem::path& archivo, std::int32_t id, const TAgeLocationList& lugares,
                         TPersona& persona);

struct LecturaPersona {
  bool ok = false;
  bool encontrada = false;  // a usable chart line has the id (refused when !ok)
  std::string mensaje;      // Spanish reason when !ok
  std::vector<std::string> avisos;  // damaged parts of a chart read all the same (Spanish)
  explicit operator bool() const { return ok; }
};
LecturaPersona LeerPersona(const LineasDatos& lineas, std::int32_t id, const TAgeLocationList& lugares,
                           TPersona& persona);

// A new chart line with the next chart id (returned in the result).
ResultadoDatos CreateChart(const std::filesystem::path& archivo, const TPersona& persona);
// Rewrites names, place, birth data, time mode, sex, events and year of the
// chart of the id; its other fields are kept, and its legacy events, merged
// into the event field, leave the legacy field.
ResultadoDatos UpdateChart(const std::filesystem::path& archivo, std::int32_t id, const TPersona& persona);
// Removes the chart line of the id with all its events.
ResultadoDatos DeleteChart(const std::filesystem::path& archivo, std::int32_t id);

// Display names ("Carta #id" when both names are empty) of the charts born
// at the place or holding an event there, each once.
ResultadoDatos ChartsUsingPlace(const std::filesystem::path& archivo, std::int32_t id,
                                std::vector<std::string>& nombres);
std::vector<std::string> CartasQueUsanLugar(const LineasDatos& lineas, std::int32_t id);

}  // namespace caelumetra::database
