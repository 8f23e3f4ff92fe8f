#pragma once
// What the whole program computes with: the installed set of JPL files and
// the Delta T table in force. Both are immutable once installed; loading a
// set (at start-up, after a download) or reloading the Delta T file builds a
// new one and swaps it in. Every thread's session (sesion_efemerides.h)
// takes the new values at its next chart, while a chart already running
// keeps the ones it started with.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/conjunto_efemerides.h"
#include "engine/delta_t.h"

namespace caelumetra::engine {

// The installed set; an empty set (the analytical theories) until one is
// loaded. Never null.
std::shared_ptr<const ConjuntoEfemerides> EfemeridesInstaladas();
void InstalarEfemerides(std::shared_ptr<const ConjuntoEfemerides> conjunto);
// Builds the set of the setting (CargarEfemerides of ConjuntoEfemerides) and
// installs it; returns it for its texts.
std::shared_ptr<const ConjuntoEfemerides> CargarEfemerides(std::string_view ajuste = {});
// Installs the empty set: the analytical theories serve every instant.
void VaciarEfemerides();

// The Delta T table in force: the built-in table corrected by the Delta T
// file of the program folder, read on first use. Never null.
std::shared_ptr<const TablaDeltaT> TablaDeltaTInstalada();
void InstalarTablaDeltaT(std::shared_ptr<const TablaDeltaT> tabla);
// Reads the Delta T file of the program folder again and installs it.
void RecargarTablaDeltaT();

// Grows by one at every installation: a session compares it with the one it
// was built for to know it must renew.
std::uint64_t GeneracionEfemerides();

}  // namespace caelumetra::engine
