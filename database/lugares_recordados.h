#pragma once
// Section "Lugares" of the settings file: the place the last chart was
// entered at (a new chart starts there), and the user's present place
// ("Lugar actual"), where the transits are cast until an event or a return
// gives another place.

#include <cstdint>
#include <optional>
#include <string>

#include "database/registros_datos.h"
#include "platform/archivo_ini.h"

namespace caelumetra::database {

// The place of a data file last used by a chart: its id and its names,
// which must still match (another data file may give the id to another
// place).
struct UltimoLugar {
  std::int32_t id = -1;
  std::string lugar;
  std::string pais;
};
std::optional<UltimoLugar> LeerUltimoLugar(const platform::ArchivoIni& ini);
void GuardarUltimoLugar(platform::ArchivoIni& ini, const TAgeLocation& lugar);
// The place of `lugares` that the remembered one names, when it is there.
std::optional<TAgeLocation> UltimoLugarEn(const platform::ArchivoIni& ini, const TAgeLocationList& lugares);

// The present place: names, coordinates (west positive) and zone, kept
// apart from any data file. Nullopt when the user has not set one or its
// coordinates are out of range.
std::optional<TAgeLocation> LeerLugarActual(const platform::ArchivoIni& ini);
void GuardarLugarActual(platform::ArchivoIni& ini, const TAgeLocation& lugar);
void BorrarLugarActual(platform::ArchivoIni& ini);

}  // namespace caelumetra::database
