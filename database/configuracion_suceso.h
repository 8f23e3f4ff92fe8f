#pragma once
// Section "Suceso" of the settings file: the last state of the events
// panel, written when the panel computes and restored at start-up.

#include <optional>

#include "database/estado_panel_suceso.h"
#include "platform/archivo_ini.h"

namespace caelumetra::database {

// The stored state, or nullopt when the section does not exist. Integers
// that do not read keep the panel's defaults; the four flags are true only
// when written as 1.
std::optional<TSucesoPanelState> LeerEstadoDeConfiguracion(const platform::ArchivoIni& ini);
void GuardarEstadoEnConfiguracion(platform::ArchivoIni& ini, const TSucesoPanelState& estado);

}  // namespace caelumetra::database
