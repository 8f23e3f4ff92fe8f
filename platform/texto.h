#pragma once
// Small text helpers of the platform layer: trimming, case-insensitive
// comparison of ASCII names, and reals as text with a chosen decimal
// separator, independent of the C locale the process happens to run under.

#include <optional>
#include <string>
#include <string_view>

namespace caelumetra::platform {

// Without leading and trailing blanks, tabs and line ends.
std::string_view Recortar(std::string_view texto);

// Equal when they differ only in the case of ASCII letters.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

// The text as a message can show it whole: every control byte (a zero
// byte, a line end, a tab, DEL) written as "\xNN", so that outside text
// (a name from a download catalogue) neither cuts a message nor breaks its
// lines. Other bytes, UTF-8 included, are kept.
std::string TextoImprimible(std::string_view texto);

// A whole text as a real number: optional sign, digits with `separador` or a
// point as the decimal mark, optional exponent. Blanks around are allowed;
// anything else gives nullopt.
std::optional<double> LeerNumeroReal(std::string_view texto, char separador = '.');

// 15 significant digits, no trailing zeros, `separador` as the decimal mark.
std::string TextoNumeroReal(double valor, char separador = '.');

}  // namespace caelumetra::platform
