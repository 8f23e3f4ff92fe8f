#include "platform/texto.h"

#include <charconv>
#include <cmath>

namespace caelumetra::platform {

std::string_view Recortar(std::string_view texto) {
  constexpr std::string_view kBlancos = " \t\r\n\v\f";
  const auto inicio = texto.find_first_not_of(kBlancos);
  if (inicio == std::string_view::npos) return {};
  const auto fin = texto.find_last_not_of(kBlancos);
  return texto.substr(inicio, fin - inicio + 1);
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto minuscula = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (minuscula(a[i]) != minuscula(b[i])) return false;
  }
  return true;
}

std::string TextoImprimible(std::string_view texto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string salida;
  salida.reserve(texto.size());
  for (const char c : texto) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      salida += "\\x";
      salida += kHex[u >> 4];
      salida += kHex[u & 0xF];
    } else {
      salida += c;
    }
  }
  return salida;
}

std::optional<double> LeerNumeroReal(std::string_view texto, char separador) {
  std::string t(Recortar(texto));
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  if (separador != '.') {
    const auto pos = t.find(separador);
    if (pos != std::string::npos) {
      if (t.find('.') != std::string::npos) return std::nullopt;
      t[pos] = '.';
    }
  }
  if (t.empty()) return std::nullopt;
  double valor = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (ec != std::errc{} || fin != t.data() + t.size() || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

std::string TextoNumeroReal(double valor, char separador) {
  char buffer[64];
  const auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, 15);
  std::string texto(buffer, ec == std::errc{} ? fin : buffer);
  if (separador != '.') {
    if (const auto pos = texto.find('.'); pos != std::string::npos) texto[pos] = separador;
  }
  return texto;
}

}  // namespace caelumetra::platform
