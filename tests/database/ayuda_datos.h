#pragma once
// Small builders for data-file fixtures: lines from their fields, files from
// their lines.

#include <initializer_list>
#include <string>
#include <string_view>

namespace caelumetra::database::pruebas {

inline constexpr char kSep = '\xE2';

// The fields joined by the field separator, with a final one when asked.
inline std::string Linea(std::initializer_list<std::string_view> campos, bool separadorFinal = false) {
  std::string l;
  bool primero = true;
  for (auto c : campos) {
    if (!primero) l += kSep;
    l += c;
    primero = false;
  }
  if (separadorFinal) l += kSep;
  return l;
}

// The lines, each ending with CR LF.
inline std::string Archivo(std::initializer_list<std::string> lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

}  // namespace caelumetra::database::pruebas
