/*
 * Reads and writes the shell's keys in the settings file, whose path is the program folder plus
 * kNombreConfiguracion, so CAELUMETRA_HOME redirects it too. Each accessor works on an ArchivoIni
 * the caller opened. The two manifest addresses fall back to built-in ones on the maker's server.
 */
#include "platform/configuracion.h"

#include "platform/carpeta_programa.h"
#include "platform/texto.h"

namespace caelumetra::platform {
namespace {

std::string TextoOPorDefecto(const ArchivoIni& ini, std::string_view seccion, std::string_view clave,
                             std::string_view defecto) {
  // Surrounding blanks are cut first, so a value of only spaces also falls back to the default.
  const std::string valor(Recortar(ini.LeerTexto(seccion, clave, "")));
  return valor.empty() ? std::string(defecto) : valor;
}

}  // namespace

std::filesystem::path RutaConfiguracion() { return CarpetaPrograma() / kNombreConfiguracion; }

ArchivoIni AbrirConfiguracion() { return ArchivoIni(RutaConfiguracion()); }

// Unlike the manifest addresses, the data file comes back exactly as stored: not trimmed, and with
// no default filled in.
std::string ConfiguracionArchivos::Leer(const ArchivoIni& ini) { return ini.LeerTexto(kSeccion, kData, ""); }

void ConfiguracionArchivos::Escribir(ArchivoIni& ini, std::string_view ruta) { ini.EscribirTexto(kSeccion, kData, ruta); }

// A missing key reads as true, so both start-up features stay on until switched off.
bool ConfiguracionInicio::MostrarPresentacion(const ArchivoIni& ini) { return ini.LeerBool(kSeccion, kShowSplash, true); }

bool ConfiguracionInicio::ComprobarActualizacion(const ArchivoIni& ini) { return ini.LeerBool(kSeccion, kCheckUpdate, true); }

std::string ConfiguracionDescargas::ManifiestoJpl(const ArchivoIni& ini) {
  return TextoOPorDefecto(ini, kSeccionJpl, kManifestUrl, std::string(kServidorFabricante) + "/jpl/manifest.json");
}

std::string ConfiguracionDescargas::ManifiestoActualizacion(const ArchivoIni& ini) {
  return TextoOPorDefecto(ini, kSeccionActualizacion, kManifestUrl,
                          std::string(kServidorFabricante) + "/update/manifest.json");
}

std::string ConfiguracionDescargas::UltimaSeleccionJpl(const ArchivoIni& ini) {
  return ini.LeerTexto(kSeccionJpl, kLastSelection, "");
}

void ConfiguracionDescargas::EscribirUltimaSeleccionJpl(ArchivoIni& ini, std::string_view nombres) {
  ini.EscribirTexto(kSeccionJpl, kLastSelection, nombres);
}

}  // namespace caelumetra::platform
