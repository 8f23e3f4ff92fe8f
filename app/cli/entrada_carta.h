#pragma once
// The natal chart's input fields as the chart subcommands take them: a
// chart of a data file (--archivo, --id), or an instant (--ut, or --local
// with --zona) and a place (--lat, --lon).

#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/cli/opciones_instante.h"
#include "chart/registros_carta.h"

namespace caelumetra::cli {

struct OpcionesEntradaCarta {
  OpcionesInstante instante;
  std::optional<double> latitud;
  std::optional<double> longitud;
  std::filesystem::path archivo;
  std::optional<int> id;

  // The registered options a subcommand may tie further rules to.
  struct Registradas {
    CLI::Option* archivo;
    CLI::Option* latitud;
    CLI::Option* longitud;
  };
  // Registers the instant, the place and the chart of a data file on `sub`;
  // a chart of a file excludes the instant and, when `lugarDeLaCarta` (the
  // place options describe that same chart), the place as well.
  Registradas Registrar(CLI::App& sub, bool lugarDeLaCarta = true);
};

// The input fields, not yet computed. Throws EntradaRechazada for a chart
// that cannot be read, a missing instant or place, or a refused instant.
chart::TCartaData EntradaDeCarta(const OpcionesEntradaCarta& o);

// The orbs the program works with: those of the settings file, the defaults
// where it has none.
chart::RecTolerancias ToleranciasConfiguradas();

}  // namespace caelumetra::cli
