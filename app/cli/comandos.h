#pragma once
// Registration of the subcommands of caelumetra-cli. Each subcommand adds
// itself to the application and, when chosen, fills the result document.

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/cli/salida_cli.h"

namespace caelumetra::cli {

struct Comando {
  CLI::App* subcomando = nullptr;
  // Runs the subcommand after parsing and returns its result; throws
  // EntradaRechazada for refused input.
  std::function<Json()> ejecutar;
  // With --texto, the exact text to print instead of the table (none: the
  // table of the result).
  std::function<std::string(const Json&)> texto = nullptr;
};

Comando RegistrarTiempo(CLI::App& app);
Comando RegistrarPosiciones(CLI::App& app);
Comando RegistrarArchivo(CLI::App& app);
Comando RegistrarCarta(CLI::App& app);
Comando RegistrarDirecciones(CLI::App& app);
Comando RegistrarAgenda(CLI::App& app);
Comando RegistrarInforme(CLI::App& app);
Comando RegistrarPrompt(CLI::App& app);
Comando RegistrarZona(CLI::App& app);
Comando RegistrarAtlas(CLI::App& app);
Comando RegistrarRectificar(CLI::App& app);
Comando RegistrarPrediccion(CLI::App& app);
Comando RegistrarRetorno(CLI::App& app);
Comando RegistrarLunacion(CLI::App& app);
Comando RegistrarLugaresFavorables(CLI::App& app);
// Only in a build with the Qt interface (CAELUMETRA_CLI_RUEDA).
Comando RegistrarRueda(CLI::App& app);
// Network subcommands (built with Qt Network, CAELUMETRA_CLI_RED).
Comando RegistrarEfemerides(CLI::App& app);
Comando RegistrarActualizacion(CLI::App& app);

}  // namespace caelumetra::cli
