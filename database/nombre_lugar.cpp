/*
 * Splits a comma-separated display name into place and country. "Ulm, Baden-Württemberg,
 * Deutschland" gives "Ulm" and "Deutschland"; middle parts are dropped.
 */
#include "database/nombre_lugar.h"

#include <vector>

#include "database/linea_datos.h"

namespace caelumetra::database {

LugarYPais SplitPlaceDisplayName(std::string_view texto) {
  std::vector<std::string> partes;
  for (const auto& parte : DividirCampos(texto, ',')) {
    const std::string_view recortada = RecortarBytes(parte);
    if (!recortada.empty()) partes.emplace_back(recortada);
  }
  LugarYPais r;
  if (partes.empty()) return r;
  r.lugar = partes.front();
  if (partes.size() >= 2) r.pais = partes.back();
  return r;
}

}  // namespace caelumetra::database
