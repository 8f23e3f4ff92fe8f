#pragma once
// The chart and the place of the search subcommands (retorno,
// lugares-favorables): the chart as `carta` takes it, and the place the
// results are cast for. With --archivo/--id, --lat/--lon name that place
// (the chart's own when absent); with an instant they are the chart's place,
// and the results are cast there.

#include <CLI/CLI.hpp>

#include "app/cli/entrada_carta.h"
#include "chart/registros_carta.h"
#include "returns/carta_retorno.h"

namespace caelumetra::cli {

struct OpcionesCartaRetorno {
  OpcionesEntradaCarta entrada;

  void Registrar(CLI::App& sub);
  // The natal chart, computed. Throws EntradaRechazada.
  chart::TCartaData Natal() const;
  // Where the results are cast. Throws EntradaRechazada for a place where
  // no chart can be cast.
  returns::LugarRetorno Lugar(const chart::TCartaData& natal) const;
};

}  // namespace caelumetra::cli
