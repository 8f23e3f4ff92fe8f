#pragma once
// The catalogue of JPL files a user may download: read from a JSON
// manifest ({"files": [{"name", "url", "bytes", "sha256"}]}) or, when the
// settings name none, the built-in list of JPL's own public files. Every
// entry is checked here, before anything is fetched: the name becomes a
// file name in jpl/, so it must be a plain JPL file name, and the address
// must be HTTPS.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rango_efemerides.h"
#include "platform/archivo_ini.h"

namespace caelumetra::engine {

struct EntradaManifiesto {
  std::string nombre;  // also the file name in jpl/
  std::string url;     // absolute, https://
  std::int64_t bytes = 0;  // 0 when the catalogue does not say
  std::string sha256;      // lower-case hexadecimal, or empty
};

struct EntradaRechazada {
  std::string nombre;  // as the manifest gives it, control bytes as "\xNN" (platform::TextoImprimible)
  std::string motivo;
};

struct CatalogoEfemerides {
  bool ok = false;
  std::string mensaje;  // Spanish, when !ok
  std::string origen;   // the manifest's address, or "lista incorporada"
  std::vector<EntradaManifiesto> entradas;
  std::vector<EntradaRechazada> rechazadas;
};

inline constexpr std::size_t kMaximoEntradasManifiesto = 32;
inline constexpr std::string_view kOrigenIncorporado = "lista incorporada (servidor HTTPS de JPL)";

// A name a download may be stored under: a JPL file name
// (NombreArchivoJPLAceptado: "lnx"/"linux" prefix, an accepted extension)
// made of letters, digits, "_", "+" and "-" before its extension, at most
// 64 characters: no folder, no "..", nothing the system could read as a path.
bool NombreDescargaAceptado(std::string_view nombre);

// Parses a manifest fetched from `urlManifiesto`. Relative addresses are
// resolved against the manifest's folder ("/..." against its server); the
// first 32 entries are kept; entries with a refused name, a plain http://
// or otherwise unusable address, or a malformed sha256 go to `rechazadas`.
CatalogoEfemerides LeerManifiestoEfemerides(std::string_view json, std::string_view urlManifiesto);

// JPL's Linux little-endian DE440, DE441, DE430 and DE431 files on
// ssd.jpl.nasa.gov, without sizes (the server tells them).
CatalogoEfemerides CatalogoIncorporado();

// The manifest address of the settings ("JplDownload", "ManifestUrl"),
// trimmed; empty when none is set, meaning the built-in list.
std::string ManifiestoEfemeridesConfigurado(const platform::ArchivoIni& ini);

// "?" for 0, "N B" below 1 KB, "N KB" below 1 MB, else "N.N MB".
std::string TextoTamano(std::int64_t bytes);

// Years in the program's era texts: "13000 a.C. - 17000 d.C." ("año 0"
// for a year 0).
std::string TextoAniosEra(const AniosRango& anios);

// The years a JPL name covers, as the selection list shows them
// ("13000 a.C. - 17000 d.C."); empty when the name does not tell.
std::string TextoAniosNombre(std::string_view nombre);

}  // namespace caelumetra::engine
