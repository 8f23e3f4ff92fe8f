#pragma once
// The natal chart's input fields as the chart subcommands take them: a
// chart of a data file (--archivo, --id), or an instant (--ut, or --local
// with --zona) and a place (--lat, --lon).

#include <optional>
#include <string>

#include "app/cli/opciones_instante.h"
#include "chart/registros_carta.h"

namespace caelumetra::cli {

struct OpcionesEntradaCarta {
  OpcionesInstante instante;
  std::optional<double> latitud;
  std::optional<double> longitud;
  std::string archivo;
  std::optional<int> id;
};

// The input fields, not yet computed. Throws EntradaRechazada for a chart
// that cannot be read, a missing instant or place, or a refused instant.
chart::TCartaData EntradaDeCarta(const OpcionesEntradaCarta& o);

}  // namespace caelumetra::cli
