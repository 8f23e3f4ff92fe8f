#pragma once
// A city chosen in the atlas becomes a place of the data file, so that a
// chart or an event can name it.

#include <filesystem>

#include "database/archivo_datos.h"
#include "database/registros_datos.h"

namespace caelumetra::database {

// Tolerance, in degrees, within which a place of the file is the city
// itself (about a kilometre).
inline constexpr double kToleranciaCiudad = 0.01;

// The place of the file for a city of the atlas (`ciudad`: name, country,
// coordinates west positive and IANA zone; its offset and id are ignored):
// the place already there with the same name and country (case ignored),
// the same zone and coordinates within kToleranciaCiudad, so that choosing
// the city again adds no twin; else a new place line with the city's zone
// and, as its single offset, the zone's standard time of `anio`. A country
// the file lacks is added first. The id comes back in the result.
ResultadoDatos AsentarCiudadDeAtlas(const std::filesystem::path& archivo, const TAgeLocation& ciudad,
                                    std::int32_t anio);

}  // namespace caelumetra::database
