#include "platform/escritura_atomica.h"

#include "platform/rutas.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace caelumetra::platform {
namespace {

std::optional<std::size_t> g_limitePruebas;

bool SincronizarConDisco(std::FILE* f) {
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// Writes, flushes and syncs the temporary file; false on any failure.
bool EscribirTemporal(const std::filesystem::path& temporal, std::string_view bytes) {
#ifdef _WIN32
  std::FILE* f = _wfopen(temporal.c_str(), L"wb");
#else
  std::FILE* f = std::fopen(temporal.c_str(), "wb");
#endif
  if (f == nullptr) return false;
  std::size_t aEscribir = bytes.size();
  bool fallo = false;
  if (g_limitePruebas && *g_limitePruebas < aEscribir) {
    aEscribir = *g_limitePruebas;
    fallo = true;
  }
  bool ok = std::fwrite(bytes.data(), 1, aEscribir, f) == aEscribir && !fallo;
  ok = std::fflush(f) == 0 && ok;
  ok = SincronizarConDisco(f) && ok;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace

ResultadoEscritura EscribirArchivoAtomico(const std::filesystem::path& destino,
                                          std::string_view bytes) {
  std::filesystem::path temporal = destino;
  temporal += ".part";
  if (!EscribirTemporal(temporal, bytes)) {
    std::error_code ec;
    std::filesystem::remove(temporal, ec);
    return {false, "No se pudo escribir el archivo " + TextoRuta(destino) +
                       " (disco lleno, sin permiso o carpeta inexistente)."};
  }
  std::error_code ec;
  std::filesystem::rename(temporal, destino, ec);
  if (ec) {
    std::filesystem::remove(temporal, ec);
    return {false, "No se pudo reemplazar el archivo " + TextoRuta(destino) + "."};
  }
  return {true, {}};
}

std::optional<std::string> LeerArchivoCompleto(const std::filesystem::path& ruta) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return std::nullopt;
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::string contenido((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  if (entrada.bad()) return std::nullopt;
  return contenido;
}

void LimitarEscrituraParaPruebas(std::optional<std::size_t> bytes) { g_limitePruebas = bytes; }

}  // namespace caelumetra::platform
