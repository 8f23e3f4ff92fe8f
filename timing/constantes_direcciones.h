#pragma once
// Constants shared by every direction and progression.

#include "base/extended.h"

namespace caelumetra::timing {

// Primary-direction key: the Sun's mean daily motion in right ascension
// (0°59'08.33") taken as the arc of one year of life.
inline constexpr Extended ClaveNaibod = 0.98564734019492276793L;

// Tropical year in days: turns elapsed days into years of life, and years of
// life into progressed days (one day for one year).
inline constexpr Extended kAnioTropico = 365.242197L;

// Mean month in days, for the months of an age given in Julian days.
inline constexpr Extended kMesMedio = 30.436875L;

}  // namespace caelumetra::timing
