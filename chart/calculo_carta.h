#pragma once
// A complete chart in both frames from the input fields of a TCartaData:
// time scales, obliquity, sidereal time, ARMC, both house systems, the
// positions of the ephemeris in use, the equation of time, transposition
// arcs, speculum and Part of Fortune.

#include "chart/registros_carta.h"

namespace caelumetra::chart {

// The full chart; the output's three arrays are replaced by new ones.
void CalcularCarta(const TCartaData& entrada, TCartaData& salida);

// Everything but Fortuna and the last completion; the search loops that
// only need positions pass `omitirSpeculum`.
void CalcularCartaBase(const TCartaData& entrada, TCartaData& salida, bool omitirSpeculum);

}  // namespace caelumetra::chart
