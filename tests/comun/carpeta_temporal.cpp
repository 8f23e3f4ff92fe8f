#include "tests/comun/carpeta_temporal.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace caelumetra::pruebas {

CarpetaTemporal::CarpetaTemporal(bool comoCarpetaPrograma) : comoCarpetaPrograma_(comoCarpetaPrograma) {
  std::random_device azar;
  ruta_ = std::filesystem::temp_directory_path() / ("caelumetra_prueba_" + std::to_string(azar()));
  std::filesystem::create_directories(ruta_);
#ifndef _WIN32
  if (comoCarpetaPrograma_) setenv("CAELUMETRA_HOME", ruta_.c_str(), 1);
#else
  if (comoCarpetaPrograma_) _wputenv_s(L"CAELUMETRA_HOME", ruta_.c_str());
#endif
}

CarpetaTemporal::~CarpetaTemporal() {
#ifndef _WIN32
  if (comoCarpetaPrograma_) unsetenv("CAELUMETRA_HOME");
#else
  if (comoCarpetaPrograma_) _wputenv_s(L"CAELUMETRA_HOME", L"");
#endif
  std::error_code ec;
  std::filesystem::remove_all(ruta_, ec);
}

std::filesystem::path CarpetaTemporal::Escribir(std::string_view nombre, std::string_view bytes) const {
  const auto ruta = ruta_ / nombre;
  std::ofstream salida(ruta, std::ios::binary);
  salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return ruta;
}

std::string CarpetaTemporal::Leer(std::string_view nombre) const {
  std::ifstream entrada(ruta_ / nombre, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

}  // namespace caelumetra::pruebas
