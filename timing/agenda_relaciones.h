#pragma once
// Which natal planets and cusps are related to the agenda's focus planet:
// what the agenda ticks among the main window's filter switches when the
// mode, pair kind or focus changes, and which cusps an ascensional transit
// search may use.

#include <array>
#include <bitset>

#include "chart/registros_carta.h"
#include "timing/agenda_modos.h"

namespace caelumetra::timing {

// Flags 1..12 (slot 0 unused).
using PuntosAgenda = std::bitset<13>;

// Planets related to `foco` (1..12) in the natal chart: the focus itself;
// every planet joined to it by a natal planet-planet vector of the frame
// (ascensional when `ascensional`, else ecliptic, with the orbs given); the
// domicile rulers of its sign; the domicile rulers of the sign on the cusp
// of the ecliptic house it occupies; every planet in an ecliptic house whose
// cusp's sign it rules. Empty for a chart that is not computed.
PuntosAgenda PlanetasRelacionados(const chart::TCartaData& natal, int foco, bool ascensional,
                                  const chart::RecTolerancias& orbes);

// Cusps related to `foco`: every cusp joined to it by a natal vector of the
// frame; the house it occupies (ascensional houses by its oblique ascension
// when `ascensional`, else ecliptic houses by its longitude); every cusp
// whose sign it rules.
PuntosAgenda CuspidesRelacionadas(const chart::TCartaData& natal, int foco, bool ascensional,
                                  const chart::RecTolerancias& orbes);

// How a cusp is related to the focus planet for an ascensional transit.
struct RelacionCuspideTA {
  bool relacionada = false;
  // Related by the planet's rulership of the cusp's sign or by its
  // occupation of the ecliptic house alone: the pair is compared in the
  // ecliptic frame. Otherwise (an ascensional vector or the occupation of
  // the ascensional house) in the ascensional frame.
  bool ecliptica = false;
};
// Related when at least one holds: a natal ascensional vector joins them;
// the planet is a domicile ruler of the sign of the natal ecliptic cusp, or
// of the next sign when the cusp stands at 27° or more of its sign; the
// planet lies in that ecliptic house; it lies in that ascensional house.
RelacionCuspideTA RelacionTA(const chart::TCartaData& natal, int foco, int cuspide,
                             const chart::RecTolerancias& orbes);

// The filter switches as the agenda sets them: which are ticked and which
// enabled, planets (CBP) and cusps (CBC) 1..12 and aspects (CBTA) 0..12.
struct InterruptoresAgenda {
  PuntosAgenda planetas, planetasHabilitados;
  PuntosAgenda cuspides, cuspidesHabilitadas;
  std::array<bool, 13> aspectos{};
  std::array<bool, 13> aspectosHabilitados{};
};
// Cusp pair kinds (and transits with a cusp pair kind): the related cusps
// ticked and every cusp switch enabled, planets cleared and disabled;
// otherwise the related planets ticked and every planet switch enabled,
// cusps cleared and disabled. Every aspect ticked and enabled, except in
// TA, where only the conjunction and the opposition are.
InterruptoresAgenda InterruptoresSugeridos(const chart::TCartaData& natal, ModoAgenda modo, ParesAgenda pares,
                                           int foco, const chart::RecTolerancias& orbes);

}  // namespace caelumetra::timing
