#pragma once
// Refused input inside a subcommand: a Spanish message and exit status 1.

#include <stdexcept>
#include <string>

namespace caelumetra::cli {

class EntradaRechazada : public std::runtime_error {
 public:
  explicit EntradaRechazada(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

// The Spanish message for a usage error of the command-line parser, from its
// English text (only option names and values are taken from it) and, for a
// text of a form not foreseen, the error's kind (CLI11's class name).
std::string MensajeDeUso(const std::string& tipoError, const std::string& detalle);

}  // namespace caelumetra::cli
