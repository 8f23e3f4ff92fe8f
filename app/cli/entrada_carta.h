#pragma once
// The natal chart's input fields as the chart subcommands take them: a
// chart of a data file (--archivo, --id), or an instant (--ut, or --local
// with --zona and/or the place's IANA zone --zona-iana) and a place (--lat,
// --lon).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/cli/opciones_instante.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "database/zona_horaria.h"

namespace caelumetra::cli {

struct OpcionesEntradaCarta {
  OpcionesInstante instante;
  std::optional<double> latitud;
  std::optional<double> longitud;
  std::filesystem::path archivo;
  std::optional<int> id;
  std::string zonaIana;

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

// The input fields, not yet computed, with the offset they use and where it
// came from (database::ResolveChartOffset: --zona is an offset typed by
// hand; --zona-iana alone gives the zone's offset at that local time) and
// the damaged parts of a chart of a file read all the same. Throws
// EntradaRechazada for a chart that cannot be read, a missing instant or
// place, an unknown zone, a local time that happened twice or never in the
// zone without --zona, or a refused instant.
struct EntradaConDesfase {
  chart::TCartaData carta;
  database::OffsetResuelto desfase;
  std::vector<std::string> avisos;
};
EntradaConDesfase EntradaYDesfaseDeCarta(const OpcionesEntradaCarta& o);
chart::TCartaData EntradaDeCarta(const OpcionesEntradaCarta& o);

// The person of chart `id` of a data file (for its name); throws
// EntradaRechazada naming why the file or the chart cannot be read.
database::TPersona PersonaDeArchivo(const std::filesystem::path& archivo, std::int32_t id);

// The orbs the program works with: those of the settings file, the defaults
// where it has none.
chart::RecTolerancias ToleranciasConfiguradas();

}  // namespace caelumetra::cli
