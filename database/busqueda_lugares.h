#pragma once
// Look-ups over the places of a data file for the dialogs and the events
// panel. Each reads the file once; a file that cannot be read finds nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/registros_datos.h"

namespace caelumetra::database {

// Tolerance, in degrees, with which an event's point is taken for a place
// already in the file (about 33 m of latitude).
inline constexpr double kToleranciaLugarSuceso = 0.0003;

// The first place whose trimmed country and place names equal the given
// ones, case ignored.
std::optional<TAgeLocation> FindPlaceByNames(const std::filesystem::path& archivo, std::string_view pais,
                                             std::string_view lugar);

// The first place, in file order, whose latitude and longitude (west
// positive) each differ by at most `tolerancia` degrees.
std::optional<TAgeLocation> FindPlaceNear(const std::filesystem::path& archivo, double latitud, double longitud,
                                          double tolerancia);

// The distinct trimmed place names of the country (case ignored), sorted.
std::vector<std::string> ListPlaceNames(const std::filesystem::path& archivo, std::string_view pais);

// The country list of the events panel: the names of the country lines.
// Places take their country names from those lines only, so their names
// never add a country to the list.
std::vector<std::string> ListEventCountries(const std::filesystem::path& archivo);

}  // namespace caelumetra::database
