#pragma once
// Refused input inside a subcommand: a Spanish message and exit status 1.

#include <stdexcept>
#include <string>

namespace caelumetra::cli {

class EntradaRechazada : public std::runtime_error {
 public:
  explicit EntradaRechazada(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

// Spanish text for a command-line usage error reported by the parser.
std::string MensajeDeUso(const std::string& tipoError, const std::string& detalle);

}  // namespace caelumetra::cli
