#pragma once
// Heliocentric position of Pluto, referred to the mean equator and equinox
// J2000, from three representations of a JPL ephemeris:
//  - 1700-2100 (JD 2341972.5 - 2488092.5): a Poisson series in the form of
//    J. Chapront (1995): a cubic in the normalised time plus 106 periodic
//    terms, 19 of them multiplied by the time and 5 by its square;
//  - 1550-1750 (JD 2287184.5 - 2360240.5): Chebyshev polynomials of degree 5
//    over consecutive intervals of 32 days;
//  - 5401 BC - 5399 AD (JD -251178.5 - 3693269.5): Chebyshev polynomials of
//    degree 16 over consecutive intervals of 1024 days, serving wherever the
//    other two do not.
// The series has precedence where it applies, then the short Chebyshev
// table. Outside the long table there is no position.

#include <optional>

#include "base/extended.h"
#include "base/matriz3.h"

namespace caelumetra::engine {

inline constexpr Extended kPlutonSerieInicio = 2341972.5L;
inline constexpr Extended kPlutonSerieFin = 2488092.5L;
inline constexpr Extended kPlutonChebyshevInicio = 2287184.5L;
inline constexpr Extended kPlutonChebyshevFin = 2360240.5L;  // exclusive
inline constexpr Extended kPlutonLargaInicio = -251178.5L;
inline constexpr Extended kPlutonLargaFin = 3693269.5L;

// x, y, z in AU at a Julian day (TT); nothing outside kPlutonLargaInicio <=
// JD <= kPlutonLargaFin.
std::optional<base::Vector3> PosicionPluton(Extended jd);

// Each representation alone, meaningful inside its own interval (the
// Chebyshev ones take the nearest interval outside it).
base::Vector3 PosicionPlutonSerie(Extended jd);
base::Vector3 PosicionPlutonChebyshev(Extended jd);
base::Vector3 PosicionPlutonLarga(Extended jd);

}  // namespace caelumetra::engine
