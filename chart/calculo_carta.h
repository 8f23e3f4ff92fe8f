#pragma once
// A complete chart in both frames from the input fields of a TCartaData:
// time scales, obliquity, sidereal time, ARMC, both house systems, the
// positions of the ephemeris in use, the equation of time, transposition
// arcs, speculum and Part of Fortune.
//
// The ephemeris is chosen once per chart (a JPL file that covers the chart's
// instant with its margins, else the analytical theories) and serves every
// quantity of it; the chart records which one it was. The computation reads
// no process-wide state: everything comes from the ephemeris session passed
// in, or from the calling thread's session.

#include <bitset>
#include <string>

#include "chart/registros_carta.h"
#include "engine/sesion_efemerides.h"

namespace caelumetra::chart {

struct ResultadoCarta {
  bool ok = false;
  std::string mensaje;  // Spanish, for the user, when !ok
  std::string motor;    // "JPL lnx....431" or "VSOP87"
  std::bitset<kTamanoArreglo> sinPosicion;  // bodies without a position at this instant
  // A JPL file failed on this chart (a damaged block) and the analytical
  // theories computed it instead: the reader's text, for the caller to show.
  std::string aviso;
};

// The full chart; the output's three arrays are replaced by new ones and
// every computed field is written. On failure (an input that is not a
// number, a computation that gives none) the output is an absent chart
// (empty arrays) and the result says why.
ResultadoCarta CalcularCarta(const TCartaData& entrada, TCartaData& salida, engine::SesionEfemerides& sesion);
ResultadoCarta CalcularCarta(const TCartaData& entrada, TCartaData& salida);

// Everything but Fortuna and the last completion; the search loops that
// only need positions pass `omitirSpeculum`. The output is written whole
// (nothing of a chart it held before survives).
ResultadoCarta CalcularCartaBase(const TCartaData& entrada, TCartaData& salida, bool omitirSpeculum,
                                 engine::SesionEfemerides& sesion);
ResultadoCarta CalcularCartaBase(const TCartaData& entrada, TCartaData& salida, bool omitirSpeculum);

}  // namespace caelumetra::chart
