#pragma once
// The lines of a data file that no reader can use, so that opening the
// file says which ones instead of leaving a chart out without a word: a
// country, place or chart line with too few fields or an id that is no
// number, a place whose numbers are out of range, and a last line that the
// file ends without its line end (cut short) when it holds less than a
// whole record.

#include <cstddef>
#include <string>
#include <vector>

#include "database/archivo_datos.h"

namespace caelumetra::database {

struct LineaIlegible {
  std::size_t numero = 0;  // 1-based line number
  std::string motivo;      // Spanish
};

std::vector<LineaIlegible> LineasIlegibles(const LecturaDatos& lectura);

// "El archivo de datos tiene líneas que no se pudieron leer:" and one line
// per line read ("Línea 9: ..."); "" when there is none.
std::string TextoLineasIlegibles(const std::vector<LineaIlegible>& lineas);

}  // namespace caelumetra::database
