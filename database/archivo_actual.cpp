/*
 * Keeps the open data file's path in one function-local static, which ArchivoDatosActual returns
 * by reference and FijarArchivoDatosActual overwrites.
 */
#include "database/archivo_actual.h"

namespace caelumetra::database {
namespace {

std::filesystem::path& Actual() {
  static std::filesystem::path actual;
  return actual;
}

}  // namespace

const std::filesystem::path& ArchivoDatosActual() { return Actual(); }

void FijarArchivoDatosActual(const std::filesystem::path& archivo) { Actual() = archivo; }

}  // namespace caelumetra::database
