#pragma once
// An advisory lock that every copy of the program takes on a file from the
// moment it reads it until its new version is in place, so that two
// programs changing the same file one after the other never lose either
// change. Programs that do not take it (a text editor) are not held back;
// the version check of the atomic write catches what they change.

#include <chrono>
#include <filesystem>
#include <string>

namespace caelumetra::platform {

class BloqueoArchivo {
 public:
  // Waits up to `espera` for the lock on the file the path names (links
  // followed). A file that does not exist needs no lock: the lock is then
  // taken and holds nothing. Within one process the lock nests: a second
  // lock on a file the process already holds is taken at once. The lock
  // keeps other programs out until the file is first replaced: hold it
  // around reading and the one save that follows. Taking it removes the
  // temporary copies an earlier save killed on its way left beside the file
  // (BorrarCopiasAbandonadas).
  explicit BloqueoArchivo(const std::filesystem::path& archivo,
                          std::chrono::milliseconds espera = std::chrono::seconds(20));
  ~BloqueoArchivo();
  BloqueoArchivo(const BloqueoArchivo&) = delete;
  BloqueoArchivo& operator=(const BloqueoArchivo&) = delete;

  bool Tomado() const { return tomado_; }
  // Spanish reason when it was not taken.
  const std::string& Mensaje() const { return mensaje_; }

 private:
  int descriptor_ = -1;
  bool tomado_ = false;
  std::string clave_;  // the locked file, as the process's table of held locks names it
  std::string mensaje_;
};

}  // namespace caelumetra::platform
