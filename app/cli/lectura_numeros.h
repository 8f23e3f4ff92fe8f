#pragma once
// The one reading of the numbers given on the command line. Every option
// whose value is a number (real or integer; alone, optional or repeated)
// takes it in plain decimal writing: an optional sign, digits, for a real
// a decimal point and an exponent ("-33.45", "1e20"). Refused, with a
// Spanish sentence that names the option: "nan", "inf" and other words,
// hexadecimal ("0x10"), a decimal comma ("1,5"), a real beyond the largest
// double, an integer with a fraction or outside the 32-bit integers the
// program stores. An integer with leading zeros is read in base ten
// ("010" is ten, never the octal eight).

#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace caelumetra::cli {

enum class ClaseNumero { Real, Entero, Natural };

// Empty when `texto` is a number of the class for option `opcion`, else the
// Spanish sentence of why not ("el valor ... de --lat ..."). An accepted
// integer loses its leading zeros in `texto`.
std::string MotivoNumeroNoValido(std::string_view opcion, std::string& texto, ClaseNumero clase);

// Puts that check before the other checks of every numeric option of `app`
// and of its subcommands at any depth (options are told by the type the
// parser gives them: REAL, ENTERO, NATURAL). Called once every subcommand
// is registered; the parser then refuses a bad number as a usage error.
void LeerNumerosEnDecimal(CLI::App& app);

}  // namespace caelumetra::cli
