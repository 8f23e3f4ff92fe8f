#pragma once
// The input fields of a chart from a civil instant, a zone offset and a
// place, as the command line and the transit charts give them.

#include <string>

#include "base/instante_iso.h"
#include "chart/registros_carta.h"

namespace caelumetra::chart {

struct ResultadoCartaDeInstante {
  bool ok = false;
  TCartaData carta;
  std::string mensaje;  // Spanish reason when !ok
};

// `civil` in the calendar in force at the date, `zona` hours east positive,
// latitude north positive, longitude WEST positive. A year before 1 is kept
// as the astronomical year with a proxy date in 2000 (so is a year whose
// universal time falls on a Julian-only 29 February); the astronomical year
// 0 (1 BC) and instants outside the allowed years are refused.
ResultadoCartaDeInstante CartaDeInstante(const base::InstanteCivil& civil, double zona, double latitud,
                                         double longitudOeste);

// The input fields of a chart at a universal-time date-time value and a
// place (zone 0): the transit charts.
TCartaData CartaDeTiempoUniversal(double tiempoUniversal, double latitud, double longitudOeste);

// The chart's universal time as a civil instant (its astronomical year
// restored for dates before year 1).
base::InstanteCivil InstanteUniversalDeCarta(const TCartaData& carta);

}  // namespace caelumetra::chart
