/*
 * Decides what to do with the path chosen for a new data file, then makes it. MismoArchivo tells
 * whether two paths name one file, ExaminarDestino classes the target as free, existing or the
 * open data file, and CrearOReemplazarArchivoDatos refuses, replaces or creates accordingly.
 */
#include "database/creacion_archivo.h"

#include <system_error>

namespace caelumetra::database {
namespace {

// Empty paths never match. Equivalence needs both files to exist; failing that, the weakly
// canonical forms are compared, so differently spelled paths to a missing file still match.
bool MismoArchivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto ca = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  const auto cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

}  // namespace

DestinoArchivoNuevo ExaminarDestino(const std::filesystem::path& destino, const std::filesystem::path& abierto) {
  if (MismoArchivo(destino, abierto)) return DestinoArchivoNuevo::Abierto;
  std::error_code ec;
  return std::filesystem::exists(destino, ec) ? DestinoArchivoNuevo::Existe : DestinoArchivoNuevo::Libre;
}

ResultadoDatos CrearOReemplazarArchivoDatos(const std::filesystem::path& destino,
                                            const std::filesystem::path& abierto, bool reemplazarExistente) {
  switch (ExaminarDestino(destino, abierto)) {
    case DestinoArchivoNuevo::Abierto:
      return {false, "El archivo " + TextoRuta(destino) +
                         " es el archivo de datos abierto; no se reemplaza. Elija otro nombre."};
    case DestinoArchivoNuevo::Existe:
      // Replacing writes an empty set of charts over the file; without consent it goes on to
      // CrearArchivoDatos like a free name.
      if (reemplazarExistente) return SaveDataFile(destino, {});
      break;
    case DestinoArchivoNuevo::Libre:
      break;
  }
  return CrearArchivoDatos(destino);
}

}  // namespace caelumetra::database
