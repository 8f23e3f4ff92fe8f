#pragma once
// Real numbers in the data file: a comma as the decimal mark whatever the
// machine's locale, general format, exponent form for very small or very
// large magnitudes ("1,5E-7").

#include <string>
#include <string_view>

namespace caelumetra::database {

// The trimmed text with every comma read as a point; 0 when it is empty or
// not a number.
double ParseNumber(std::string_view texto);
// The same, but a text that is not empty and not a number ("nan", "x") is
// NaN instead of 0: for the numbers that must not silently become 0 (a
// place's coordinates and zone), so that their check refuses them.
double LeerNumeroEstricto(std::string_view texto);

// The shortest text that reads back to the same double through
// ParseNumber, with a decimal comma: 2.5 -> "2,5", 3 -> "3",
// 1.5e-7 -> "1,5E-7". Fixed notation for decimal exponents -5 to 17.
std::string FormatNumber(double valor);

}  // namespace caelumetra::database
