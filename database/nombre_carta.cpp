/*
 * Builds the display name of a chart from its given name and surname; when both are blank the name
 * is "Persona #" followed by the id.
 */
#include "database/nombre_carta.h"

#include "database/linea_datos.h"

namespace caelumetra::database {

std::string NombreVisible(std::string_view nombre, std::string_view apellidos, std::int32_t id) {
  const std::string junto = std::string(RecortarBytes(nombre)) + " " + std::string(RecortarBytes(apellidos));
  // Trimming again drops the joining space when one part is blank: "" and "Pérez" give "Pérez".
  const std::string_view recortado = RecortarBytes(junto);
  return recortado.empty() ? "Persona #" + std::to_string(id) : std::string(recortado);
}

std::string NombreVisible(const TCarta& carta) { return NombreVisible(carta.Nombre, carta.Apellidos, carta.Id); }

}  // namespace caelumetra::database
