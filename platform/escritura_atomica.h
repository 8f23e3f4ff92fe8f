#pragma once
// Replacing a file without ever leaving it half written: the new bytes go to
// "<target>.part" in the same folder, are flushed to the disk, and only then
// renamed over the target. A crash, a full disk or a failed write leaves the
// previous file as it was.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace caelumetra::platform {

struct ResultadoEscritura {
  bool ok = false;
  std::string mensaje;  // Spanish text when !ok
};

ResultadoEscritura EscribirArchivoAtomico(const std::filesystem::path& destino,
                                          std::string_view bytes);

// Reads a whole file; nullopt when it cannot be opened or read.
std::optional<std::string> LeerArchivoCompleto(const std::filesystem::path& ruta);

// Test seam: when set, every atomic write fails after writing this many bytes
// of the temporary file, as a full disk would. nullopt restores normal writes.
void LimitarEscrituraParaPruebas(std::optional<std::size_t> bytes);

}  // namespace caelumetra::platform
