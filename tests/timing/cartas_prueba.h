#pragma once
// Charts shared by the tests of the directions.

#include "chart/registros_carta.h"

namespace caelumetra::timing::pruebas {

// Chart 1 of the sample data file (Albert Einstein, Ulm, 14 March 1879
// 11:30 local mean time), computed.
const chart::TCartaData& CartaEinstein();

// A computed chart for a universal-time ISO instant and a place (longitude
// west positive).
chart::TCartaData CartaUT(const char* iso, double latitud, double longitudOeste);

// Date-time value of a universal-time ISO instant from year 1 on.
double FechaHoraUT(const char* iso);

}  // namespace caelumetra::timing::pruebas
