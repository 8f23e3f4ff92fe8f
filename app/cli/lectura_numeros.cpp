#include "app/cli/lectura_numeros.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>

namespace caelumetra::cli {
namespace {

// The plain decimal writings; nothing else is a number here.
const std::regex& PatronReal() {
  static const std::regex patron(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
  return patron;
}
const std::regex& PatronEntero() {
  static const std::regex patron(R"(^[+-]?\d+$)");
  return patron;
}

std::string ValorEntreComillas(std::string_view opcion, const std::string& texto) {
  return "el valor \"" + texto + "\" de " + std::string(opcion);
}

// "1,5" with a point instead of the comma would be a number: the writer
// meant a decimal comma.
std::optional<std::string> ConPuntoDecimal(const std::string& texto) {
  const auto coma = texto.find(',');
  if (coma == std::string::npos || texto.find(',', coma + 1) != std::string::npos) return std::nullopt;
  std::string conPunto = texto;
  conPunto[coma] = '.';
  if (!std::regex_match(conPunto, PatronReal())) return std::nullopt;
  return conPunto;
}

bool EsHexadecimal(const std::string& texto) {
  std::size_t i = (!texto.empty() && (texto[0] == '+' || texto[0] == '-')) ? 1 : 0;
  return texto.size() > i + 1 && texto[i] == '0' && (texto[i + 1] == 'x' || texto[i + 1] == 'X');
}

// "nan", "-inf", "Infinity": words the C library would read as a value
// that is not a number.
bool EsNoFinito(const std::string& texto) {
  char* fin = nullptr;
  const double valor = std::strtod(texto.c_str(), &fin);
  return fin != texto.c_str() && *fin == '\0' && !std::isfinite(valor) &&
         texto.find_first_of("nNiI") != std::string::npos;
}

// Why a text that is not plain decimal writing is refused.
std::string MotivoDeFormato(std::string_view opcion, const std::string& texto, ClaseNumero clase) {
  const std::string valor = ValorEntreComillas(opcion, texto);
  if (EsNoFinito(texto)) return valor + " no es un número finito.";
  if (EsHexadecimal(texto)) return valor + " no tiene el formato esperado: escriba el número en decimal.";
  const auto conPunto = ConPuntoDecimal(texto);
  if (clase != ClaseNumero::Real && (conPunto || std::regex_match(texto, PatronReal()))) {
    return valor + " no tiene el formato esperado: se espera un número entero.";
  }
  if (conPunto) return valor + " no tiene el formato esperado: use punto decimal (" + *conPunto + ").";
  return valor + " no tiene el formato esperado.";
}

// The digits without the zeros in front ("-007" -> "-7", "000" -> "0").
std::string SinCerosDelante(const std::string& texto) {
  const std::size_t signo = (texto[0] == '+' || texto[0] == '-') ? 1 : 0;
  std::size_t inicio = signo;
  while (inicio + 1 < texto.size() && texto[inicio] == '0') ++inicio;
  std::string resultado = texto.substr(inicio);
  if (signo == 1 && texto[0] == '-' && resultado != "0") resultado.insert(0, "-");
  return resultado;
}

std::string MotivoEntero(std::string_view opcion, std::string& texto, ClaseNumero clase) {
  const std::int64_t minimo = clase == ClaseNumero::Natural ? 0 : std::numeric_limits<std::int32_t>::min();
  const std::int64_t maximo = clase == ClaseNumero::Natural ? std::numeric_limits<std::uint32_t>::max()
                                                            : std::numeric_limits<std::int32_t>::max();
  const std::string decimal = SinCerosDelante(texto);
  // More than ten digits is out of range whatever they are.
  const std::size_t digitos = decimal.size() - (decimal[0] == '-' || decimal[0] == '+' ? 1 : 0);
  const std::int64_t valor =
      digitos > 10 ? std::numeric_limits<std::int64_t>::max() : std::strtoll(decimal.c_str(), nullptr, 10);
  if (valor < minimo || valor > maximo) {
    return "el valor " + texto + " de " + std::string(opcion) + " está fuera del intervalo permitido (" +
           std::to_string(minimo) + " a " + std::to_string(maximo) + ").";
  }
  texto = decimal;
  return {};
}

std::optional<ClaseNumero> ClaseDeOpcion(const CLI::Option& opcion) {
  // Flags carry no value of their own.
  if (opcion.get_type_size() == 0) return std::nullopt;
  const std::string tipo = opcion.get_type_name();
  const std::string base = tipo.substr(0, tipo.find(':'));
  if (base == "FLOAT") return ClaseNumero::Real;
  if (base == "INT") return ClaseNumero::Entero;
  if (base == "UINT") return ClaseNumero::Natural;
  return std::nullopt;
}

}  // namespace

std::string MotivoNumeroNoValido(std::string_view opcion, std::string& texto, ClaseNumero clase) {
  if (texto.empty()) return "a la opción " + std::string(opcion) + " le falta su valor.";
  const bool entero = clase != ClaseNumero::Real;
  if (!std::regex_match(texto, entero ? PatronEntero() : PatronReal())) return MotivoDeFormato(opcion, texto, clase);
  if (entero) return MotivoEntero(opcion, texto, clase);
  const double valor = std::strtod(texto.c_str(), nullptr);
  if (!std::isfinite(valor)) {
    return "el valor " + texto + " de " + std::string(opcion) + " es demasiado grande para un número real.";
  }
  return {};
}

void LeerNumerosEnDecimal(CLI::App& app) {
  for (CLI::Option* opcion : app.get_options()) {
    const auto clase = ClaseDeOpcion(*opcion);
    if (!clase) continue;
    const std::string nombre = opcion->get_name();
    // In front: the range and member checks then see only numbers.
    opcion->transform(CLI::Validator(
        [nombre, clase = *clase](std::string& texto) { return MotivoNumeroNoValido(nombre, texto, clase); }, "",
        "numero_decimal"));
  }
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) LeerNumerosEnDecimal(*sub);
}

}  // namespace caelumetra::cli
