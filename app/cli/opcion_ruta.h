#pragma once
// A file or folder option of the command line. Its text is UTF-8 (the
// arguments are read so on every system) and becomes the path through
// platform::RutaDeTexto: a std::filesystem::path built straight from a
// std::string would read it in the Windows ANSI code page instead.

#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

namespace caelumetra::cli {

// Registers `nombre` ("--archivo", or a positional "archivo") on `app`,
// filling `ruta` when given.
CLI::Option* AgregarOpcionRuta(CLI::App& app, const std::string& nombre, std::filesystem::path& ruta,
                               const std::string& descripcion);

}  // namespace caelumetra::cli
