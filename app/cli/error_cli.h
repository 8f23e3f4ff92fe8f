#pragma once
// Refused input inside a subcommand: a Spanish message and exit status 1.

#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace caelumetra::cli {

class EntradaRechazada : public std::runtime_error {
 public:
  explicit EntradaRechazada(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

// The Spanish message for a usage error of the command-line parser, from its
// English text (only option names and values are taken from it) and, for a
// text of a form not foreseen, the error's kind (CLI11's class name). A
// missing subcommand lists `ordenes`, those the command given takes.
std::string MensajeDeUso(const std::string& tipoError, const std::string& detalle,
                         const std::vector<std::string>& ordenes = {});

// The subcommands of the deepest command the parsed line chose (the
// program's own when none), in their order of registration.
std::vector<std::string> OrdenesDisponibles(const CLI::App& app);

}  // namespace caelumetra::cli
