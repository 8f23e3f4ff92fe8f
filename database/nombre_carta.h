#pragma once
// The name a chart goes by wherever the program shows it: the chart list,
// the titles of the views and lists, and the questions about it.

#include <cstdint>
#include <string>
#include <string_view>

#include "database/registros_datos.h"

namespace caelumetra::database {

// The trimmed given name and the trimmed surname joined by one space,
// trimmed; "Persona #" and the id when that is empty.
std::string NombreVisible(std::string_view nombre, std::string_view apellidos, std::int32_t id);
std::string NombreVisible(const TCarta& carta);

}  // namespace caelumetra::database
