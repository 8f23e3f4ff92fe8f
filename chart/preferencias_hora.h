#pragma once
// Time-entry preferences, section "General" of the settings file. A key
// missing there is read from the older section "Suceso" under its older name
// ("Modo24", "PM"); writing always goes to "General" under the new names.

#include "platform/archivo_ini.h"

namespace caelumetra::chart {

struct PreferenciasHora {
  bool ArranqueCartaDelDiaHL = false;  // kept and written back; nothing depends on it
  bool HoraFormato24 = false;          // 24-hour entry
  bool HoraMeridianoPM = false;        // p.m. as the default meridian in 12-hour entry

  static PreferenciasHora Leer(const platform::ArchivoIni& ini);
  void Escribir(platform::ArchivoIni& ini) const;
};

}  // namespace caelumetra::chart
