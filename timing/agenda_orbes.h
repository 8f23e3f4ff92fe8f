#pragma once
// The agenda's orbs: the seven orb choices of the group " Tolerancias ",
// which of them each mode offers, and the orbs of progressed and solar-arc
// points ("AgendaOrbes"), which depend on the moving planet (and for a
// moving cusp on the ruler of the sign it stands in).

#include <array>
#include <string>

#include "base/extended.h"
#include "timing/agenda_modos.h"

namespace caelumetra::timing {

// The orb radios in the order the window shows them.
enum class RadioOrbe { R0300, R0800, R1000, R30, R5908, R60, R0200 };
inline constexpr int kNumRadiosOrbe = 7;

// 0.05, 0.1333…, 0.1666…, 0.5, 0.98555…, 1 and 2 degrees.
Extended GradosDeRadio(RadioOrbe radio);
// The caption, "00° 30' 00\"": degrees, minutes, seconds and the seconds mark.
std::string LeyendaRadio(RadioOrbe radio);
// The component name, "rbOrbe30".
std::string NombreRadio(RadioOrbe radio);

// Which radios a mode offers and which one it selects.
struct EstadoRadiosOrbe {
  std::array<bool, kNumRadiosOrbe> habilitado{};
  RadioOrbe elegido = RadioOrbe::R30;
};
// `actual` is the radio selected before; `otrasTolerancias` is "Usar otras
// tolerancias" (every radio offered, the choice left as it is); `foco` is
// the focus planet 1..12 (DS and AS show its own orb).
// TE offers only 30', TA only 1°, DPD/DPC 3' and 59'08" (keeping one of
// those two, else 59'08"), DS/AS none: they show the focus planet's orb,
// unless 3' was chosen.
EstadoRadiosOrbe RadiosOrbeDeModo(ModoAgenda modo, RadioOrbe actual, bool otrasTolerancias, int foco);

// Orb of a progressed or solar-arc planet 1..12: 1° for the Sun, Moon,
// Mercury, Venus, Mars and Fortuna, 30' for Jupiter, Saturn and the node,
// 8' for Uranus, Neptune and Pluto. Outside 1..12, Jupiter's.
Extended OrbeAgendaPlaneta(int planeta);
// Orb of a progressed or solar-arc cusp standing at `longitud`: that of
// the first domicile ruler of its sign; Jupiter's for a sign without one
// or a longitude that is not finite.
Extended OrbeAgendaCuspide(Extended longitud);
// The tight orb of DS and AS when 3' is chosen: every point's.
inline constexpr Extended kOrbeAgendaAjustado = 0.05L;

}  // namespace caelumetra::timing
