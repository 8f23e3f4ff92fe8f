#pragma once
// Persistence of the orb tables in the settings file: sections "TPE",
// "TCE", "TPA", keys "1".."13" (key n = aspect kind n - 1). A key missing
// from a section is read from its older name ("OPE", "OCE", "OPA"); a value
// missing from both keeps the current one. Saving writes the new sections.

#include "chart/registros_carta.h"
#include "platform/archivo_ini.h"

namespace caelumetra::chart {

void CargarTolerancias(const platform::ArchivoIni& ini, RecTolerancias& tolerancias);
void GuardarTolerancias(platform::ArchivoIni& ini, const RecTolerancias& tolerancias);

// An orb typed by the user, kept within [0, 15] (0 switches the aspect off).
Extended LimitarOrbe(Extended orbe);

}  // namespace caelumetra::chart
