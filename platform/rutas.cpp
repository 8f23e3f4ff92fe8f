#include "platform/rutas.h"

namespace caelumetra::platform {

std::string TextoRuta(const std::filesystem::path& ruta) {
  const auto u8 = ruta.u8string();
  return std::string(u8.begin(), u8.end());
}

std::filesystem::path RutaDeTexto(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace caelumetra::platform
