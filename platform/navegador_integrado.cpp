#include "platform/navegador_integrado.h"

#include <cstdlib>
#include <string_view>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace caelumetra::platform {
namespace {

std::string_view Variable(const char* nombre) {
  const char* valor = std::getenv(nombre);
  return valor != nullptr ? std::string_view(valor) : std::string_view();
}

}  // namespace

std::optional<std::string> MotivoSinNavegador() {
#if defined(__unix__)
  if (geteuid() != 0) return std::nullopt;
  const std::string_view desactivar = Variable("QTWEBENGINE_DISABLE_SANDBOX");
  if (!desactivar.empty() && desactivar != "0") return std::nullopt;
  if (Variable("QTWEBENGINE_CHROMIUM_FLAGS").find("--no-sandbox") != std::string_view::npos) return std::nullopt;
  return "El mapa no puede abrirse: el navegador integrado no arranca cuando Caelumetra se ejecuta como "
         "administrador (root) con su aislamiento de seguridad activo.\n"
         "Ejecute Caelumetra como usuario normal, o defina QTWEBENGINE_DISABLE_SANDBOX=1 si acepta ese riesgo.\n"
         "Mientras tanto puede buscar el lugar en el atlas o escribir sus coordenadas.";
#else
  return std::nullopt;
#endif
}

}  // namespace caelumetra::platform
