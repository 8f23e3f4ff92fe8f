#pragma once
// Fetching JPL files into jpl/: each chosen file is downloaded to its name
// plus ".part" in that folder and renamed over the installed name only once
// it is complete and checked (size, not an HTML page, the catalogue's
// SHA-256, the JPL reader's probe with a length exactly as the header
// announces); a file that fails is deleted and reported. No download is
// unbounded: its size is known before the body is taken (the catalogue's
// bytes, else the server's Content-Length; a file of neither is refused)
// and a longer body is cut and refused. The installed set is then reloaded. The network is whatever
// HTTP client the caller passes, so that tests can run it against a local
// server or a fake.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/manifiesto_efemerides.h"
#include "platform/http/cliente_http.h"

namespace caelumetra::engine {

// The spelling the catalogue fetches send.
inline constexpr std::string_view kAgenteDescargaJpl = "Caelumetra/2.0 (jpl download; local desktop app)";

// Where downloads go: the jpl folder of the program folder.
std::filesystem::path CarpetaDescargasJpl();

// A file in place that looks like the one expected: larger than 1 MB,
// within 4096 bytes of `bytesEsperados` when that is positive, and not an
// HTML page.
bool ArchivoValido(const std::filesystem::path& ruta, std::int64_t bytesEsperados);

// Installed: the file exists in `carpeta` and, when the catalogue gives its
// size, ArchivoValido holds.
bool ArchivoInstalado(const EntradaManifiesto& entrada, const std::filesystem::path& carpeta);

// A line of the selection list: the name, the years it covers, its size
// and "  - instalado" or "  - falta".
std::string LineaSeleccion(const EntradaManifiesto& entrada, bool instalado);

// Asks the server the size of every entry the catalogue gives none for
// (the built-in list); an entry whose size cannot be learnt stays at 0.
void CompletarTamanos(platform::http::ClienteHttp& cliente, std::vector<EntradaManifiesto>& entradas);

struct SeguimientoDescarga {
  // A file starts: its name and the total the progress counts to (0 when
  // unknown).
  std::function<void(const std::string& nombre, std::int64_t total)> alEmpezar;
  // Bytes received of the total (0 when unknown).
  std::function<void(std::int64_t recibidos, std::int64_t total)> progreso;
  platform::http::ConsultaCancelacion cancelar;
};

struct ResultadoArchivoJpl {
  bool ok = false;
  bool cancelada = false;
  std::string mensaje;  // Spanish, when !ok
};

// One file into `carpeta` (created when missing) through `carpeta/<name>.part`.
ResultadoArchivoJpl DescargarArchivoJpl(platform::http::ClienteHttp& cliente, const EntradaManifiesto& entrada,
                                        const std::filesystem::path& carpeta, const SeguimientoDescarga& seguimiento);

struct ResultadoDescargaJpl {
  // Every chosen file was accepted and the set loaded.
  bool completa = false;
  bool cancelada = false;
  std::vector<std::string> instalados;
  std::vector<EntradaRechazada> fallos;
  bool jplActivo = false;
  // The years the installed set covers after the download, in the
  // program's era texts ("Rango permitido: 1999 d.C. - 2011 d.C.").
  std::string rango;
  std::string mensaje;  // what the user is told at the end
};

// The chosen files one after another (a failed one does not stop the rest;
// a cancellation does), then the set of CarpetaEfemerides() reloaded when
// any was installed. "Descarga completada." only when all were accepted.
ResultadoDescargaJpl DescargarEfemeridesElegidas(platform::http::ClienteHttp& cliente,
                                                 const std::vector<EntradaManifiesto>& elegidas,
                                                 const std::filesystem::path& carpeta,
                                                 const SeguimientoDescarga& seguimiento);

}  // namespace caelumetra::engine
