#pragma once
// A temporary folder for one test, removed at the end; optionally made the
// program folder (CAELUMETRA_HOME) for the test's duration.

#include <filesystem>
#include <string>
#include <string_view>

namespace caelumetra::pruebas {

class CarpetaTemporal {
 public:
  explicit CarpetaTemporal(bool comoCarpetaPrograma = false);
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }
  std::filesystem::path operator/(std::string_view nombre) const { return ruta_ / nombre; }

  // Writes bytes to a file in the folder and returns its path.
  std::filesystem::path Escribir(std::string_view nombre, std::string_view bytes) const;
  // The bytes of a file in the folder ("" when missing).
  std::string Leer(std::string_view nombre) const;

 private:
  std::filesystem::path ruta_;
  bool comoCarpetaPrograma_;
};

}  // namespace caelumetra::pruebas
