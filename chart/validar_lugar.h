#pragma once
// Whether a place can carry a chart. The houses need an eastern horizon:
// at a geographic pole every direction is south (or north), no ecliptic
// degree rises in the east and there is no Ascendant; anywhere short of the
// poles the house construction holds.

#include <optional>
#include <string>

namespace caelumetra::chart {

// The Spanish reason why no chart can be cast at this latitude (north
// positive), or nullopt: it must be finite and strictly between -90 and 90.
std::optional<std::string> ErrorDeLatitud(double latitud);

// The same for a place typed in: the latitude as above, the longitude (west
// positive) finite and within [-180, 180].
std::optional<std::string> ErrorDeLugar(double latitud, double longitudOeste);

}  // namespace caelumetra::chart
