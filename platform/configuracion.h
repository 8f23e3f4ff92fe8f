#pragma once
// The settings file "Caelumetra.ini" in the program folder, and the keys the
// application shell owns in it. Every other section belongs to the module
// that uses it (time-entry preferences, orbs, events panel, wheel), which
// opens the file through AbrirConfiguracion, reads or writes its own keys
// and saves it again; nothing keeps the file open.
//
// The update check reads its start-up switch from this same file: the
// program file and the settings file do not share a base name on every
// platform, so one name serves both readers.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/archivo_ini.h"

namespace caelumetra::platform {

inline constexpr std::string_view kNombreConfiguracion = "Caelumetra.ini";

// Program folder + "Caelumetra.ini".
std::filesystem::path RutaConfiguracion();

// The settings file as it is now (empty when it does not exist yet).
ArchivoIni AbrirConfiguracion();

// The maker's server, base of the two download manifests.
inline constexpr std::string_view kServidorFabricante = "https://www.caelumetra.com";

// Section "Archivos": the data file opened at start-up.
struct ConfiguracionArchivos {
  static constexpr std::string_view kSeccion = "Archivos";
  static constexpr std::string_view kData = "Data";
  static constexpr std::string_view kDataPorDefecto = "BaseDatosCaelumetra.clm";

  // The configured data file; empty when the key is missing or empty.
  static std::string Leer(const ArchivoIni& ini);
  static void Escribir(ArchivoIni& ini, std::string_view ruta);
};

// Section "Startup": splash window and start-up update check (default 1).
struct ConfiguracionInicio {
  static constexpr std::string_view kSeccion = "Startup";
  static constexpr std::string_view kShowSplash = "ShowSplash";
  static constexpr std::string_view kCheckUpdate = "CheckUpdateOnStartup";

  static bool MostrarPresentacion(const ArchivoIni& ini);
  static bool ComprobarActualizacion(const ArchivoIni& ini);
};

// Sections "JplDownload" and "AppUpdate": manifest addresses (a missing or
// empty value means the built-in address) and the last JPL file selection.
struct ConfiguracionDescargas {
  static constexpr std::string_view kSeccionJpl = "JplDownload";
  static constexpr std::string_view kSeccionActualizacion = "AppUpdate";
  static constexpr std::string_view kManifestUrl = "ManifestUrl";
  static constexpr std::string_view kLastSelection = "LastSelection";

  static std::string ManifiestoJpl(const ArchivoIni& ini);
  static std::string ManifiestoActualizacion(const ArchivoIni& ini);
  static std::string UltimaSeleccionJpl(const ArchivoIni& ini);
  static void EscribirUltimaSeleccionJpl(ArchivoIni& ini, std::string_view nombres);
};

}  // namespace caelumetra::platform
