#pragma once
// Secondary directions: the chart of the day that, counting one day for
// each year of life, corresponds to the target moment.

#include <optional>

#include "base/extended.h"
#include "base/instante_iso.h"
#include "chart/registros_carta.h"
#include "timing/marco_dirigido.h"

namespace caelumetra::timing {

// Universal time of the progressed moment as a Julian day: birth +
// (target - birth) / tropical year, both in universal time. The birth is the
// civil moment `nacimiento` with its zone `zonaNacimiento` when that is a
// moment after 1 January 1900 (the agenda passes the natal civil moment),
// else the natal universal time plus the natal zone offset, taken back to
// universal time with that zone. nullopt when the target or the civil birth
// is not a valid date.
std::optional<Extended> DiaJulianoProgresado(const chart::TCartaData& natal, double objetivo, double nacimiento = 0,
                                             double zonaNacimiento = 0);

// The progressed frame: the points of the chart computed in full at the
// progressed moment at the natal place, and cusps built from the natal ARMC
// advanced by the progressed Sun's gain in right ascension, with the natal
// latitude and obliquity. Empty when the natal chart is incomplete or the
// dates are not valid. The chart computation may throw the JPL reader's
// errors.
MarcoDirigido DireccionSecundaria(const chart::TCartaData& natal, double objetivo, double nacimiento = 0,
                                  double zonaNacimiento = 0);

// The progressed moment in universal time (calendar in force, astronomical
// year) for the list header; nullopt when the target or the birth is not a
// valid date.
std::optional<base::InstanteCivil> FechaDireccionSecundaria(const chart::TCartaData& natal, double objetivo);

}  // namespace caelumetra::timing
