#include "timing/opciones_direcciones.h"

namespace caelumetra::timing {
namespace {

constexpr std::string_view kGeneral = "General";
constexpr std::string_view kConLatitud = "DireccionesPrimariasConLatitud";

}  // namespace

OpcionesDirecciones OpcionesDirecciones::Leer(const platform::ArchivoIni& ini) {
  OpcionesDirecciones o;
  o.Latitud = ini.LeerBool(kGeneral, kConLatitud, true) ? LatitudEnDirecciones::ConLatitud
                                                         : LatitudEnDirecciones::SinLatitud;
  return o;
}

void OpcionesDirecciones::Escribir(platform::ArchivoIni& ini) const {
  ini.EscribirBool(kGeneral, kConLatitud, Latitud == LatitudEnDirecciones::ConLatitud);
}

std::string_view TextoLatitudEnDirecciones(LatitudEnDirecciones latitud) {
  return latitud == LatitudEnDirecciones::ConLatitud ? "con latitud" : "sin latitud";
}

}  // namespace caelumetra::timing
