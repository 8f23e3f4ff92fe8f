/*
 * Finds the program folder. A non-empty CAELUMETRA_HOME wins; otherwise it is the folder of the
 * running executable, whose path each platform reports in its own way; if that path cannot be had,
 * it is the current directory.
 */
#include "platform/carpeta_programa.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace caelumetra::platform {

std::filesystem::path RutaEjecutable() {
#ifdef _WIN32
  // The buffer holds 32768 wide characters, the longest extended path Windows allows, and the
  // result is then cut to the n characters written.
  std::wstring ruta(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, ruta.data(), static_cast<DWORD>(ruta.size()));
  if (n == 0) return {};
  ruta.resize(n);
  return std::filesystem::path(ruta);
#else
  std::error_code ec;
  auto ruta = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : ruta;
#endif
}

std::filesystem::path CarpetaPrograma() {
#ifdef _WIN32
  if (const wchar_t* propia = _wgetenv(L"CAELUMETRA_HOME"); propia != nullptr && *propia != L'\0') {
    return std::filesystem::path(propia);
  }
#else
  if (const char* propia = std::getenv("CAELUMETRA_HOME"); propia != nullptr && *propia != '\0') {
    return std::filesystem::path(propia);
  }
#endif
  const auto ejecutable = RutaEjecutable();
  if (ejecutable.empty()) return std::filesystem::current_path();
  return ejecutable.parent_path();
}

}  // namespace caelumetra::platform
