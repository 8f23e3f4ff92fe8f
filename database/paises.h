#pragma once
// Country lines: "P" â id â name â. Names are compared ignoring case.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/archivo_datos.h"

namespace caelumetra::database {

// The distinct non-empty country names (case ignored), sorted
// case-insensitively. Fails only when the file cannot be read.
ResultadoDatos ListCountryNames(const std::filesystem::path& archivo, std::vector<std::string>& nombres);
std::vector<std::string> NombresDePaises(const LineasDatos& lineas);

// Id of the first country line whose trimmed name equals `nombre` ignoring
// case, or -1.
std::int32_t FindCountryId(const std::filesystem::path& archivo, std::string_view nombre);
std::int32_t IdDePais(const LineasDatos& lineas, std::string_view nombre);

// Adds a country line with the next id (returned in the result). It does
// not look for a country of the same name: callers do, with FindCountryId.
ResultadoDatos AddCountry(const std::filesystem::path& archivo, std::string_view nombre);
// Replaces the country line of the id by one with the new name.
ResultadoDatos RenameCountry(const std::filesystem::path& archivo, std::int32_t id, std::string_view nombre);
// Removes the country line of the id; refused while a place line uses it.
ResultadoDatos DeleteCountry(const std::filesystem::path& archivo, std::int32_t id);

}  // namespace caelumetra::database
