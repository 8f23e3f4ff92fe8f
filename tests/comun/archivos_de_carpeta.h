#pragma once
// The names in a folder, sorted: what a test compares to show that nothing
// (no temporary file) was left behind.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace caelumetra::pruebas {

inline std::vector<std::string> ArchivosDe(const std::filesystem::path& carpeta) {
  std::vector<std::string> nombres;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
    nombres.push_back(entrada.path().filename().string());
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

}  // namespace caelumetra::pruebas
