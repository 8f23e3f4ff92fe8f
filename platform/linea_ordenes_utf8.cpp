#include "platform/linea_ordenes_utf8.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace caelumetra::platform {

namespace {

#ifdef _WIN32
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8DeUtf16(const wchar_t* texto) {
  const int largo = WideCharToMultiByte(CP_UTF8, 0, texto, -1, nullptr, 0, nullptr, nullptr);
  if (largo <= 1) return {};
  std::string r(static_cast<std::size_t>(largo), '\0');
  WideCharToMultiByte(CP_UTF8, 0, texto, -1, r.data(), largo, nullptr, nullptr);
  r.pop_back();  // the terminating zero
  return r;
}

// The UTF-16 command line split as the C runtime split argv; empty when the
// system cannot give it.
std::vector<std::string> ArgumentosDelSistema() {
  int n = 0;
  wchar_t** lista = CommandLineToArgvW(GetCommandLineW(), &n);
  if (lista == nullptr) return {};
  std::vector<std::string> r;
  r.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) r.push_back(Utf8DeUtf16(lista[i]));
  LocalFree(lista);
  return r;
}
#endif

}  // namespace

ArgumentosUtf8::ArgumentosUtf8(int argc, char** argv) {
#ifdef _WIN32
  textos_ = ArgumentosDelSistema();
  // The runtime and the shell split the same line the same way; should they
  // ever disagree in count, the runtime's own arguments are kept.
  if (textos_.size() != static_cast<std::size_t>(argc)) textos_.assign(argv, argv + argc);
#else
  textos_.assign(argv, argv + argc);
#endif
  punteros_.reserve(textos_.size() + 1);
  for (std::string& t : textos_) punteros_.push_back(t.data());
  punteros_.push_back(nullptr);
}

void ConsolaEnUtf8() {
#ifdef _WIN32
  SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace caelumetra::platform
