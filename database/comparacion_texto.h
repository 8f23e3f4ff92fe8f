#pragma once
// Case rules and ordering of names the way a Spanish desktop user expects
// them: case folded over the whole Windows-1252 repertoire (á/Á, ñ/Ñ, œ/Œ),
// accents ignored for ordering except that Ñ is a letter of its own after N.
// Characters outside that repertoire keep their case and order by code.

#include <string>
#include <string_view>
#include <vector>

namespace caelumetra::database {

std::string Mayusculas(std::string_view utf8);
std::string Minusculas(std::string_view utf8);

// Equal when they differ only in letter case.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);
// True when `buscado` occurs in `texto`, letter case ignored.
bool ContieneSinMayusculas(std::string_view texto, std::string_view buscado);

// Negative, zero or positive as `a` sorts before, with or after `b`:
// letters first by their base letter, then by accent; case is ignored.
int CompararSinMayusculas(std::string_view a, std::string_view b);

// Appends the name unless the list already has it, case ignored.
void AnadirSinRepetir(std::vector<std::string>& nombres, std::string nombre);

// Sorts with CompararSinMayusculas, keeping the order of equal names.
void OrdenarSinMayusculas(std::vector<std::string>& nombres);

}  // namespace caelumetra::database
