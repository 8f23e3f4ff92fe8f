#pragma once
// The data file the program opens at start-up.

#include <filesystem>

#include "platform/archivo_ini.h"

namespace caelumetra::app {

// "BaseDatosCaelumetra.clm" in the program folder (or its all-lower-case
// name when only that one exists there); a file named by the settings key
// "Data" of "Archivos" that exists wins over it, and a file given on the
// command line over both. The choice is written back to that key.
std::filesystem::path ElegirArchivoDatosInicial(platform::ArchivoIni& ini, const std::filesystem::path& carpetaPrograma,
                                                const std::filesystem::path& argumento = {});

}  // namespace caelumetra::app
