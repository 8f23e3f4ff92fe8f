#include "app/cli/opcion_ruta.h"

#include "platform/rutas.h"

namespace caelumetra::cli {

CLI::Option* AgregarOpcionRuta(CLI::App& app, const std::string& nombre, std::filesystem::path& ruta,
                               const std::string& descripcion) {
  return app.add_option_function<std::string>(
      nombre, [&ruta](const std::string& texto) { ruta = platform::RutaDeTexto(texto); }, descripcion);
}

}  // namespace caelumetra::cli
