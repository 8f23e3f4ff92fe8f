#pragma once
// The data file the main window has open, shared by the chart list and the
// dialogs that work on the same file. One thread only.

#include <filesystem>

namespace caelumetra::database {

const std::filesystem::path& ArchivoDatosActual();
void FijarArchivoDatosActual(const std::filesystem::path& archivo);

}  // namespace caelumetra::database
