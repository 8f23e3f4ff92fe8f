#pragma once
// The program folder: where the settings file, the Delta T file and the jpl/,
// Fonts/, ico/ and map/ folders live. It is the folder of the running
// executable; the environment variable CAELUMETRA_HOME overrides it, so that
// tests and scripts can run against a folder of their own.

#include <filesystem>

namespace caelumetra::platform {

std::filesystem::path CarpetaPrograma();

// Full path of the running executable (empty when the system cannot tell).
std::filesystem::path RutaEjecutable();

}  // namespace caelumetra::platform
