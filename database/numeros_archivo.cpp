/*
 * Reads and writes the data file's real numbers with a decimal comma. Both readers trim the text,
 * turn commas into points and parse with platform::LeerNumeroReal; they differ only in what they
 * return when parsing fails. FormatNumber rewrites the shortest scientific form of a double into
 * fixed or exponent notation.
 */
#include "database/numeros_archivo.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "database/linea_datos.h"
#include "platform/texto.h"

namespace caelumetra::database {
namespace {

// Beyond these decimal exponents the exponent form is shorter and clearer.
constexpr int kExponenteMinimoFijo = -5;
constexpr int kExponenteMaximoFijo = 17;

}  // namespace

double ParseNumber(std::string_view texto) {
  std::string t(RecortarBytes(texto));
  for (char& c : t) {
    if (c == ',') c = '.';
  }
  return platform::LeerNumeroReal(t, '.').value_or(0.0);
}

double LeerNumeroEstricto(std::string_view texto) {
  std::string t(RecortarBytes(texto));
  if (t.empty()) return 0.0;
  for (char& c : t) {
    if (c == ',') c = '.';
  }
  return platform::LeerNumeroReal(t, '.').value_or(std::numeric_limits<double>::quiet_NaN());
}

std::string FormatNumber(double valor) {
  // NaN and the infinities are written as "0".
  if (valor == 0 || !std::isfinite(valor)) return "0";
  // Shortest round-trip digits, in the form d.ddde[+-]xx.
  char buffer[64];
  const auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific);
  const std::string_view cientifica(buffer, static_cast<std::size_t>(fin - buffer));
  const std::size_t posE = cientifica.find('e');
  std::string_view mantisa = cientifica.substr(0, posE);
  // std::atoi reads a signed exponent such as "+03" or "-07" as produced by to_chars.
  const int exponente = std::atoi(std::string(cientifica.substr(posE + 1)).c_str());
  std::string signo;
  if (mantisa.front() == '-') {
    signo = "-";
    mantisa.remove_prefix(1);
  }
  std::string digitos;
  for (char c : mantisa) {
    if (c != '.') digitos += c;
  }
  if (exponente < kExponenteMinimoFijo || exponente > kExponenteMaximoFijo) {
    std::string texto = signo + digitos.substr(0, 1);
    if (digitos.size() > 1) texto += "," + digitos.substr(1);
    return texto + "E" + std::to_string(exponente);
  }
  // Example: 0.00125 is "1.25e-03", exponent -3, so two zeros follow "0,", giving "0,00125".
  if (exponente < 0) return signo + "0," + std::string(static_cast<std::size_t>(-exponente - 1), '0') + digitos;
  const std::size_t enteros = static_cast<std::size_t>(exponente) + 1;
  // 300 is "3e+02": one digit against three integer places, padded to "300". 2.5 has digits "25"
  // and one integer place, giving "2,5".
  if (digitos.size() <= enteros) return signo + digitos + std::string(enteros - digitos.size(), '0');
  return signo + digitos.substr(0, enteros) + "," + digitos.substr(enteros);
}

}  // namespace caelumetra::database
