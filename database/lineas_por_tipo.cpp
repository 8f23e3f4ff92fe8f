#include "database/lineas_por_tipo.h"

#include <algorithm>
#include <limits>

#include "database/linea_datos.h"

namespace caelumetra::database {
namespace {

constexpr char kPais = 'P';
constexpr char kLugar = 'L';
constexpr char kCarta = 'I';

std::size_t UltimaDeTipo(const LineasDatos& lineas, char tipo) {
  for (std::size_t i = lineas.size(); i > 0; --i) {
    if (EsLineaDeTipo(lineas[i - 1], tipo)) return i - 1;
  }
  return kNoEncontrada;
}

std::size_t PrimeraDeTipo(const LineasDatos& lineas, char tipo) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (EsLineaDeTipo(lineas[i], tipo)) return i;
  }
  return kNoEncontrada;
}

}  // namespace

std::size_t BuscarLineaPorId(const LineasDatos& lineas, char tipo, std::int32_t id, std::size_t camposMinimos) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (!EsLineaDeTipo(lineas[i], tipo)) continue;
    const auto campos = CamposDeLinea(lineas[i]);
    if (campos.size() >= camposMinimos && campos.size() >= 2 && EsEntero(campos[1]) &&
        LeerEntero(campos[1], 0) == id) {
      return i;
    }
  }
  return kNoEncontrada;
}

std::optional<std::int32_t> SiguienteId(const LineasDatos& lineas, char tipo) {
  std::int32_t mayor = 0;
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, tipo)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() >= 2 && EsEntero(campos[1])) mayor = std::max(mayor, LeerEntero(campos[1], 0));
  }
  if (mayor == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return mayor + 1;
}

std::size_t PosicionNuevaLinea(const LineasDatos& lineas, char tipo) {
  const std::size_t ultima = UltimaDeTipo(lineas, tipo);
  if (ultima != kNoEncontrada) return ultima + 1;
  if (tipo == kPais) return 0;
  if (tipo == kLugar) {
    const std::size_t primeraCarta = PrimeraDeTipo(lineas, kCarta);
    if (primeraCarta != kNoEncontrada) return primeraCarta;
  }
  return lineas.size();
}

void InsertarLinea(LineasDatos& lineas, char tipo, std::string linea) {
  const std::size_t pos = PosicionNuevaLinea(lineas, tipo);
  lineas.insert(lineas.begin() + static_cast<std::ptrdiff_t>(pos), std::move(linea));
}

ResultadoDatos NoExiste(std::string_view que, std::int32_t id) {
  return {false, "No existe " + std::string(que) + " con id " + std::to_string(id) + " en el archivo de datos."};
}

}  // namespace caelumetra::database
