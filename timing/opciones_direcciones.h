#pragma once
// How the primary directions turn a directed oblique ascension back into an
// ecliptic longitude, and where that choice lives in the settings file
// (section "General", key "DireccionesPrimariasConLatitud", boolean,
// default 1). Shown to the user as "Direcciones primarias: con latitud" or
// "Direcciones primarias: sin latitud".

#include <string_view>

#include "platform/archivo_ini.h"

namespace caelumetra::timing {

enum class LatitudEnDirecciones {
  // The point's own ascensional position, which carries its latitude, plus
  // the arc: at arc 0 a body off the ecliptic sits at the degree that rises
  // with it under its pole.
  ConLatitud,
  // The oblique ascension of the point's ecliptic degree under its pole plus
  // the arc: at arc 0 every point sits at its own longitude.
  SinLatitud,
};

struct OpcionesDirecciones {
  LatitudEnDirecciones Latitud = LatitudEnDirecciones::ConLatitud;

  static OpcionesDirecciones Leer(const platform::ArchivoIni& ini);
  // Writes only its own key; every other key of the file stays.
  void Escribir(platform::ArchivoIni& ini) const;
};

// "con latitud" or "sin latitud".
std::string_view TextoLatitudEnDirecciones(LatitudEnDirecciones latitud);

}  // namespace caelumetra::timing
