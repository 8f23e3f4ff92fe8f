#pragma once
// Replacing a file without ever leaving it half written: the new bytes go to
// a temporary file of a name of its own in the same folder, created
// exclusively, flushed to the disk, given the mode and owner of the file it
// replaces, and only then renamed over it; the folder is flushed after. A
// crash, a full disk or a failed write leaves the previous file as it was.
// A symbolic link is written through: its target is replaced and the link
// stays. A file with several hard links is rewritten in place, once its
// complete new content is safe in the temporary file, so that every name
// keeps showing the same file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/operaciones_archivo.h"

namespace caelumetra::platform {

struct ResultadoEscritura {
  bool ok = false;
  std::string mensaje;  // Spanish text when !ok
};

struct OpcionesEscritura {
  // Refused when something already has the name (a new file is made).
  bool soloNuevo = false;
  // The version that was read before the change: refused when the file on
  // disk is no longer that version, so that a change made meanwhile by
  // another program is not overwritten.
  std::optional<EstadoArchivo> version;
};

// Refused without writing when the file is read-only (no write permission
// bit), is not a regular file, or its folder does not let this user create
// the temporary file.
ResultadoEscritura EscribirArchivoAtomico(const std::filesystem::path& destino, std::string_view bytes,
                                          const OpcionesEscritura& opciones = {});

// Removes the temporary copies a writer killed in the middle of a save left
// beside `archivo`: regular files named as CrearArchivoUnico names them for
// it, last written before `antesDe`; any other file stays. Only for the
// holder of the file's lock (BloqueoArchivo), taken at `antesDe`: no save in
// progress can own them then. A file with several hard links keeps them,
// since rewriting it in place may fail with its complete new content left
// in such a copy on purpose. Returns how many were removed.
int BorrarCopiasAbandonadas(const std::filesystem::path& archivo, std::filesystem::file_time_type antesDe);

// Reads a whole file; nullopt when it cannot be opened or read.
std::optional<std::string> LeerArchivoCompleto(const std::filesystem::path& ruta);

struct ContenidoArchivo {
  std::string bytes;
  EstadoArchivo version;  // the version the bytes are of
};

// Reads a whole file with its version; nullopt when it cannot be read, or
// keeps changing while it is read.
std::optional<ContenidoArchivo> LeerArchivoConVersion(const std::filesystem::path& ruta);

}  // namespace caelumetra::platform
