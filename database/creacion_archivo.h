#pragma once
// Making a new data file where the user chose to: a free name is created,
// an existing file is replaced only once the user agreed, and the data file
// open now is never replaced (its charts would be lost under the user's
// eyes).

#include <filesystem>

#include "database/archivo_datos.h"

namespace caelumetra::database {

enum class DestinoArchivoNuevo {
  Libre,    // no file of that name
  Existe,   // another file of that name: replacing it needs the user's word
  Abierto,  // the data file open now (the same file under any spelling)
};

DestinoArchivoNuevo ExaminarDestino(const std::filesystem::path& destino, const std::filesystem::path& abierto);

// Writes a data file holding only the header line (".clm") at `destino`.
// Refused, with the reason, for the open data file, and for an existing
// file unless `reemplazarExistente`.
ResultadoDatos CrearOReemplazarArchivoDatos(const std::filesystem::path& destino,
                                            const std::filesystem::path& abierto, bool reemplazarExistente);

}  // namespace caelumetra::database
