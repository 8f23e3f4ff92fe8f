#pragma once
// From the ascensional frame back to the ecliptic: the longitude that rises
// (or sets) at a given oblique ascension (descension) under a pole, and the
// topocentric cusp of a given ascensional cusp.

#include <optional>
#include <string_view>

#include "base/extended.h"

namespace caelumetra::timing {

// Ecliptic longitude, [0,360), whose oblique ascension under `polo` is
// `ascension`. A point marked other than "AO" (a western point, "DO") works
// by oblique descension, which is the ascension under the negated pole.
Extended LongitudDesdeAscension(std::string_view lado, Extended polo, Extended oblicuidad, Extended ascension);

// The inverse: oblique ascension (descension for a point not marked "AO")
// of the ecliptic degree `longitud` under `polo`; nullopt where the degree
// never rises under that pole.
std::optional<Extended> AscensionDeLongitud(std::string_view lado, Extended polo, Extended oblicuidad,
                                            Extended longitud);

// Topocentric ecliptic cusp, [0,360), of the ascensional cusp `ascension`
// for a house whose pole has tan = `fraccion` x tan(latitude): the cusp of
// the house construction (chart::GradoDeAscensionOblicua), the degree on the
// eastern half of the pole's horizon at every latitude. A cusp on the
// equinoctial colure (sin of the ascension below 1e-9) keeps its value;
// latitude 0 or 90 is taken as 1e-10 radians.
Extended CuspideDesdeAscension(Extended fraccion, Extended latitud, Extended oblicuidad, Extended ascension);

// Pole fraction of cusp 1..12 used when cusps are directed: 1 for the
// Ascendant and Descendant, 2/3 for 2, 6, 8 and 12, 1/3 for 3, 5, 9 and 11,
// 0 for the meridian cusps.
Extended FraccionPoloCuspide(int cuspide);

}  // namespace caelumetra::timing
