#pragma once
// Rigorous precession of equatorial coordinates from the mean equator and
// equinox J2000 to those of a date (Meeus 21.4, IAU 1976 angles).

#include "base/extended.h"
#include "engine/coordenadas.h"

namespace caelumetra::engine {

// Right ascension and declination in degrees; JD in TT.
Ecuatoriales PrecesionJ2000AFecha(Extended ascensionRecta, Extended declinacion, Extended jd);

}  // namespace caelumetra::engine
