#pragma once
// The messages of "Validar TZ".

#include <QString>

#include "base/fecha_hora.h"
#include "database/offset_de_lugar.h"
#include "database/ui/servicios_lugar.h"

namespace caelumetra::database::ui {

// "UTC-3:00"
QString TextoUtc(double horas);
// "TZ validada: UTC-3:00  (GeoNames)\r\nFecha consultada: 05/03/2001  hora: 14:00)"; without the hour when `conHora` is false.
QString TextoZonaValidada(const ZonaEnLinea& r, const base::FechaHora& fecha, bool conHora);
// What the offline tz database says for a place at a local date-time:
// "TZ para esta fecha: UTC+2:00  (tzdb 2025b Europe/Madrid, horario de
// verano)\r\nFecha consultada: 20/07/1975  hora: 12:00)", the two readings
// of a time that happened twice or never, and the atlas city whose zone
// served a place that has none.
QString TextoZonaDeLaBase(const OffsetDeLugar& r, const base::FechaHora& local);
// "No se pudo validar la TZ online.\r\nRevise Internet / geonames_user.txt.\r\n" + the reason.
QString TextoZonaNoValidada(const ZonaEnLinea& r);

}  // namespace caelumetra::database::ui
