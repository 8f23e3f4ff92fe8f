#include "app/cli/error_cli.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace caelumetra::cli {
namespace {

// CLI11 writes its range bounds with six decimals ("-90.000000").
std::string Numero(const std::string& texto) {
  char* fin = nullptr;
  const double valor = std::strtod(texto.c_str(), &fin);
  if (fin == texto.c_str() || *fin != '\0') return texto;
  char salida[32];
  std::snprintf(salida, sizeof salida, "%g", valor);
  return salida;
}

struct Traduccion {
  const char* tipo;  // CLI11's class, for the reader
  std::regex patron;
  // The Spanish sentence from the pattern's groups.
  std::string (*texto)(const std::smatch& m);
};

const std::vector<Traduccion>& Traducciones() {
  static const std::vector<Traduccion> kTraducciones = {
      // The reading of numbers (lectura_numeros.h) already speaks Spanish.
      {"ValidationError", std::regex(R"(^\S+: ((?:el valor|a la opción) .*)$)"),
       [](const std::smatch& m) { return m.str(1); }},
      {"RequiredError", std::regex(R"(^(?:Exactly|At least) 1 option from \[(.*)\].*$)"),
       [](const std::smatch& m) { return "indique una de las opciones " + m.str(1) + "."; }},
      {"RequiredError", std::regex(R"(^(.+) is required$)"),
       [](const std::smatch& m) { return "falta la opción obligatoria " + m.str(1) + "."; }},
      {"ExtrasError", std::regex(R"(^The following arguments? (?:was|were) not expected: (.*)$)"),
       [](const std::smatch& m) { return "no se reconoce: " + m.str(1) + "."; }},
      {"ConversionError", std::regex(R"(^Could not convert: (\S+) = (.*)$)"),
       [](const std::smatch& m) { return "el valor \"" + m.str(2) + "\" de " + m.str(1) + " no tiene el formato esperado."; }},
      {"ConversionError", std::regex(R"(^The value (.*) is not an allowed value for (\S+)$)"),
       [](const std::smatch& m) { return "el valor \"" + m.str(1) + "\" no está permitido para " + m.str(2) + "."; }},
      {"ValidationError", std::regex(R"(^(\S+): Value (.*) not in range (\S+) to (\S+)$)"),
       [](const std::smatch& m) {
         return "el valor " + m.str(2) + " de " + m.str(1) + " está fuera del intervalo permitido (" + Numero(m.str(3)) +
                " a " + Numero(m.str(4)) + ").";
       }},
      {"ValidationError", std::regex(R"(^(\S+): (.*) not in \{(.*)\}$)"),
       [](const std::smatch& m) {
         return "el valor " + m.str(2) + " de " + m.str(1) + " no es ninguno de los admitidos (" + m.str(3) + ").";
       }},
      {"ValidationError", std::regex(R"(^(\S+): Value (.*) could not be converted.*$)"),
       [](const std::smatch& m) { return "el valor \"" + m.str(2) + "\" de " + m.str(1) + " no tiene el formato esperado."; }},
      {"ArgumentMismatch", std::regex(R"(^(\S+): \d+ required .* missing$)"),
       [](const std::smatch& m) { return "a la opción " + m.str(1) + " le falta su valor."; }},
      {"ArgumentMismatch", std::regex(R"(^.* arguments to (\S+), got .*$)"),
       [](const std::smatch& m) { return "la opción " + m.str(1) + " no tiene el número de valores esperado."; }},
      {"RequiresError", std::regex(R"(^(\S+) requires (\S+)$)"),
       [](const std::smatch& m) { return "la opción " + m.str(1) + " necesita también " + m.str(2) + "."; }},
      {"ExcludesError", std::regex(R"(^(\S+) excludes (\S+)$)"),
       [](const std::smatch& m) { return "las opciones " + m.str(1) + " y " + m.str(2) + " no se pueden usar juntas."; }},
  };
  return kTraducciones;
}

// "a", "a o b", "a, b o c".
std::string Enumeracion(const std::vector<std::string>& nombres) {
  std::string texto;
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    if (i > 0) texto += i + 1 == nombres.size() ? " o " : ", ";
    texto += nombres[i];
  }
  return texto;
}

// The sentence when the text has a form not foreseen above.
std::string MotivoGeneral(const std::string& tipoError) {
  if (tipoError == "RequiredError") return "falta una opción obligatoria.";
  if (tipoError == "ExtrasError") return "hay argumentos que no se reconocen.";
  if (tipoError == "ConversionError" || tipoError == "ValidationError") return "un valor no es válido.";
  if (tipoError == "ArgumentMismatch") return "una opción no tiene el número de valores esperado.";
  if (tipoError == "RequiresError") return "una opción necesita otra que no se ha dado.";
  if (tipoError == "ExcludesError") return "se han dado opciones que se excluyen entre sí.";
  return "la línea de órdenes no es válida.";
}

}  // namespace

std::string MensajeDeUso(const std::string& tipoError, const std::string& detalle,
                        const std::vector<std::string>& ordenes) {
  if (detalle == "A subcommand is required") {
    return "Uso incorrecto: falta la orden" + (ordenes.empty() ? std::string() : " (" + Enumeracion(ordenes) + ")") +
           ". Consulte caelumetra-cli --help.";
  }
  std::string motivo = MotivoGeneral(tipoError);
  for (const Traduccion& t : Traducciones()) {
    std::smatch m;
    // The texts tell the kind apart: a subcommand's error carries the
    // subcommand's name instead of the kind.
    if (std::regex_match(detalle, m, t.patron)) {
      motivo = t.texto(m);
      break;
    }
  }
  return "Uso incorrecto: " + motivo + " Consulte caelumetra-cli --help.";
}

std::vector<std::string> OrdenesDisponibles(const CLI::App& app) {
  const CLI::App* elegida = &app;
  while (!elegida->get_subcommands().empty()) elegida = elegida->get_subcommands().front();
  std::vector<std::string> nombres;
  for (const CLI::App* sub : elegida->get_subcommands([](const CLI::App*) { return true; })) {
    nombres.push_back(sub->get_name());
  }
  return nombres;
}

}  // namespace caelumetra::cli
