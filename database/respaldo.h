#pragma once
// Copies of the data file: backups and the migration of an older file to a
// ".clm" name. Both copy the bytes unchanged (no line is rewritten) and
// write the copy the same safe way as every save.

#include <filesystem>
#include <string>

namespace caelumetra::database {

struct ResultadoCopia {
  bool ok = false;
  std::string mensaje;             // Spanish reason when !ok
  std::filesystem::path archivo;   // the copy written
  explicit operator bool() const { return ok; }
};

// "Respaldo_" + ddmmyyyy + "_" + the file's name (without a ".clm"
// extension) + ".clm": Clientes.clm on 5 March 2024 gives
// Respaldo_05032024_Clientes.clm, viejo.age gives
// Respaldo_05032024_viejo.age.clm.
std::string BackupFileName(const std::filesystem::path& archivo, int dia, int mes, int anio);
// The same with today's local date.
std::string BackupFileName(const std::filesystem::path& archivo);

// Copies the data file byte for byte to `destino` (an extension other than
// ".clm" is replaced by ".clm"), over any file of that name.
ResultadoCopia HacerRespaldo(const std::filesystem::path& archivo, const std::filesystem::path& destino);

class TConversorCLM {
 public:
  // Copies the file to the same path with the extension ".clm"; the header
  // line is added by the first later save. Refused when the file already
  // has that extension, and when the ".clm" file already exists: migrating
  // never replaces a data file.
  static ResultadoCopia ConvertToClm(const std::filesystem::path& origen);
};

}  // namespace caelumetra::database
