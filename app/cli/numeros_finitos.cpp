#include "app/cli/numeros_finitos.h"

#include <cmath>

#include "app/cli/error_cli.h"

namespace caelumetra::cli {

std::string PrimerNumeroNoFinito(const Json& documento) {
  if (documento.is_number_float()) return std::isfinite(documento.get<double>()) ? std::string() : std::string("valor");
  if (documento.is_array()) {
    for (std::size_t i = 0; i < documento.size(); ++i) {
      const std::string dentro = PrimerNumeroNoFinito(documento[i]);
      if (!dentro.empty()) return "[" + std::to_string(i) + "]" + (dentro == "valor" ? "" : dentro);
    }
  } else if (documento.is_object()) {
    for (const auto& [clave, valor] : documento.items()) {
      const std::string dentro = PrimerNumeroNoFinito(valor);
      if (dentro.empty()) continue;
      if (dentro == "valor") return "." + clave;
      return "." + clave + dentro;
    }
  }
  return {};
}

void ExigirNumerosFinitos(const Json& documento) {
  std::string ruta = PrimerNumeroNoFinito(documento);
  if (ruta.empty()) return;
  if (ruta[0] == '.') ruta.erase(0, 1);
  throw EntradaRechazada("El cálculo no dio un número válido para \"" + ruta +
                         "\": los datos de entrada quedan fuera de lo que el programa puede calcular.");
}

}  // namespace caelumetra::cli
