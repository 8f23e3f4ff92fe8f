#include "app/cli/error_cli.h"

#include <map>

namespace caelumetra::cli {

std::string MensajeDeUso(const std::string& tipoError, const std::string& detalle) {
  static const std::map<std::string, std::string> kTextos = {
      {"RequiredError", "falta una opcion obligatoria"},
      {"ExtrasError", "hay argumentos que no se reconocen"},
      {"ConversionError", "un valor no tiene el formato esperado"},
      {"ValidationError", "un valor no es valido"},
      {"ArgumentMismatch", "una opcion no tiene el numero de valores esperado"},
      {"ExcludesError", "se han dado opciones que se excluyen entre si"},
      {"RequiresError", "una opcion necesita otra que no se ha dado"},
      {"HorribleError", "la linea de ordenes no se puede interpretar"},
  };
  const auto it = kTextos.find(tipoError);
  const std::string motivo = it != kTextos.end() ? it->second : "la linea de ordenes no es valida";
  return "Uso incorrecto: " + motivo + " (" + detalle + "). Consulte caelumetra-cli --help.";
}

}  // namespace caelumetra::cli
