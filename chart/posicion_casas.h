#pragma once
// House position, rulership, decanate and neighbour queries on a chart.

#include <string>

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::chart {

// House 1..12 of a point. A point within the cusp orb before a cusp (the
// conjunction orb of TCE, or of TPA in the ascensional frame) already
// belongs to that cusp's house, and one within the Ascendant's orb (TPE, or
// TPA) before the Ascendant to house 1. 1 for short cusps or an unusable point.
int CasaDePunto(const InfoCasas& cuspides, const RecTolerancias& tolerancias, bool ascensional, Extended longitud);

// Houses whose cusp lies in a sign the body rules, or at 27 degrees or more
// of the sign before one: "1, 5", or "---".
std::string CasasRegidas(int cuerpo, const InfoCasas& cuspides);

// The following sign (0..11) when cusp n lies at 27 degrees or more of its
// sign; -1 otherwise.
int SignoSiguienteDeCuspide(int cuspide, const InfoCasas& cuspides);

// Decanate sign: -1 in the first ten degrees (the sign itself), then the
// sign four and eight signs on.
int SignoDecanato(Extended longitud);

struct Vecinos {
  int anterior = 0;   // body 1..12, 0 when none
  int siguiente = 0;
  bool encontrado = false;
};
// The bodies right before and after a longitude, wrapping round the circle;
// `excluido` (0 for none) is left out.
Vecinos VecinosDePunto(const InfoPlanetas& cuerpos, Extended longitud, int excluido = 0);
Vecinos VecinosDeCuerpo(const InfoPlanetas& cuerpos, int cuerpo);

}  // namespace caelumetra::chart
