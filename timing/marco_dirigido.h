#pragma once
// A directed or progressed frame: twelve points and both cusp tables, with
// the arc that produced it, and how it becomes a chart of the calculation
// set.

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::timing {

// Arrays of 13 entries (slot 0 unused), or all empty when the frame could
// not be computed.
struct MarcoDirigido {
  chart::InfoPlanetas Planetas;
  chart::InfoCasas CasasEclipticas;
  chart::InfoCasas CasasAscensionales;
  Extended Arco = 0;  // degrees; 0 for frames without an arc of their own
};

// Points and both cusp tables with all twelve entries.
bool FuenteCompleta(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl, const chart::InfoCasas& asc);
bool FuenteCompleta(const chart::TCartaData& carta);

// ARMC of a chart as the directions read it: its ascensional cusp 10 when
// the table has it, else the ARMC field.
Extended ARMCDeCarta(const chart::TCartaData& carta);

// Refreshes the sign and ruler of every cusp and the sign and longitude
// copy of every point after their longitudes changed.
void CompletarMarco(MarcoDirigido& marco);

// A copy of the natal record (instant, place, zone, obliquity, ARMC) with
// the frame's points and cusps in place of its own.
chart::TCartaData CartaDeMarco(const chart::TCartaData& natal, MarcoDirigido marco);

}  // namespace caelumetra::timing
