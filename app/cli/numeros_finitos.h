#pragma once
// A result whose computed numbers are not all finite is refused instead of
// printed: JSON would show them as null where the contract promises numbers.

#include <string>

#include "app/cli/salida_cli.h"

namespace caelumetra::cli {

// The path ("cuerpos[3].longitud") of the first number of the document that
// is not finite, or an empty text when all are.
std::string PrimerNumeroNoFinito(const Json& documento);

// Throws EntradaRechazada naming that number when there is one.
void ExigirNumerosFinitos(const Json& documento);

}  // namespace caelumetra::cli
