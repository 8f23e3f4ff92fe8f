#include "database/linea_datos.h"

#include <charconv>
#include <optional>

#include "database/separadores.h"

namespace caelumetra::database {
namespace {

bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= 32; }

std::optional<std::int32_t> Entero(std::string_view campo) {
  std::string_view t = RecortarBytes(campo);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  std::int32_t valor = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (ec != std::errc{} || fin != t.data() + t.size()) return std::nullopt;
  return valor;
}

}  // namespace

std::string_view RecortarBytes(std::string_view texto) {
  std::size_t inicio = 0;
  std::size_t fin = texto.size();
  while (inicio < fin && EsBlanco(texto[inicio])) ++inicio;
  while (fin > inicio && EsBlanco(texto[fin - 1])) --fin;
  return texto.substr(inicio, fin - inicio);
}

std::vector<std::string> DividirCampos(std::string_view texto, char separador, bool contarFinalVacio) {
  std::vector<std::string> campos;
  std::size_t inicio = 0;
  for (std::size_t pos = texto.find(separador); pos != std::string_view::npos;
       pos = texto.find(separador, inicio)) {
    campos.emplace_back(texto.substr(inicio, pos - inicio));
    inicio = pos + 1;
  }
  if (inicio < texto.size() || contarFinalVacio) campos.emplace_back(texto.substr(inicio));
  return campos;
}

std::string UnirCampos(const std::vector<std::string>& campos, char separador) {
  std::string linea;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (i > 0) linea += separador;
    linea += campos[i];
  }
  return linea;
}

std::vector<std::string> CamposDeLinea(std::string_view linea) {
  return DividirCampos(RecortarBytes(linea), kSeparadorCampo);
}

bool EsLineaDeTipo(std::string_view linea, char tipo) {
  const std::string_view t = RecortarBytes(linea);
  return t.size() > 2 && t[0] == tipo && t[1] == kSeparadorCampo;
}

std::int32_t LeerEntero(std::string_view campo, std::int32_t defecto) { return Entero(campo).value_or(defecto); }

bool EsEntero(std::string_view campo) { return Entero(campo).has_value(); }

std::string_view CampoO(const std::vector<std::string>& campos, std::size_t indice) {
  return indice < campos.size() ? std::string_view(campos[indice]) : std::string_view();
}

}  // namespace caelumetra::database
