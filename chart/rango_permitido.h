#pragma once
// The instants every entry of the program accepts: astronomical years -9998
// to 9999, dates in the calendar in force. The built-in theories serve any
// instant in them and the JPL files a part, with the theories outside their
// span, so this is what the program can compute; beyond it Delta T and the
// series lose all meaning and the dates cannot be written back.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/extended.h"

namespace caelumetra::chart {

inline constexpr std::int32_t kAnioMinimoPermitido = -9998;
inline constexpr std::int32_t kAnioMaximoPermitido = 9999;

// 1 January -9998 at 0h (Julian calendar) and 1 January 10000 at 0h
// (Gregorian), the first instant after the range.
Extended DiaJulianoMinimoPermitido();
Extended DiaJulianoFinPermitido();

// A finite Julian day (universal or ephemeris time) inside the range.
bool DiaJulianoPermitido(Extended jd);

// "<que> está fuera del rango permitido (años -9998 a 9999)."
std::string TextoFueraDeRangoPermitido(std::string_view que);

}  // namespace caelumetra::chart
