#pragma once
// The years the installed JPL files cover, as the user reads them: taken
// from the files' names where JPL names them ("lnxm13000p17000.431": 13000 BC
// to 17000 AD), else from the Julian days of their headers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caelumetra::engine {

// Years in the names' convention: negative = before Christ (-13000 is
// 13000 BC, no year 0).
struct AniosRango {
  int inicio = 0;
  int fin = 0;
};

// The first and last "m"/"p" + digits group (value >= 1) of a file name,
// lower-cased, without extension and without a leading "lnx" or "linux_";
// nullopt when the name holds fewer than two groups.
std::optional<AniosRango> AniosDeNombre(std::string_view nombreArchivo);

// The smallest start and the largest end over the names that parse; when
// none does, the years the Julian days `inicio` and `fin` cover (calendar in
// force at the date; a start from 26 December on counts from the next year,
// an end before 6 January up to the previous one).
AniosRango AniosDelRango(const std::vector<std::string>& nombresArchivo, double inicio, double fin);

// "13000 BC – 17000 AD": the start as the number (" BC" when negative), the
// end with " AD" or " BC", joined by an en dash between spaces. UTF-8.
std::string TextoAnios(const AniosRango& anios);

}  // namespace caelumetra::engine
