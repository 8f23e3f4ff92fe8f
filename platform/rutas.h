#pragma once
// Paths as UTF-8 text and back, the same on every platform (core keeps
// text as UTF-8; std::filesystem holds the system's own encoding).

#include <filesystem>
#include <string>
#include <string_view>

namespace caelumetra::platform {

std::string TextoRuta(const std::filesystem::path& ruta);
std::filesystem::path RutaDeTexto(std::string_view utf8);

}  // namespace caelumetra::platform
