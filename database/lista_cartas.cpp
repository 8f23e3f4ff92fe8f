// Listing the charts of the data file for the chart list.

#include <algorithm>

#include "database/cartas.h"
#include "database/comparacion_texto.h"
#include "database/linea_datos.h"
#include "database/nombre_carta.h"
#include "database/texto_campo.h"

namespace caelumetra::database {
namespace {

constexpr char kCarta = 'I';
constexpr std::size_t kCamposListables = 4;

}  // namespace

std::vector<EntradaListaCartas> ListaDeCartas(const LineasDatos& lineas, std::string_view busqueda) {
  const std::string_view buscado = RecortarBytes(busqueda);
  std::vector<EntradaListaCartas> cartas;
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kCarta)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() < kCamposListables || !EsEntero(campos[1])) continue;
    const std::int32_t id = LeerEntero(campos[1], 0);
    std::string nombre = NombreVisible(TextoDeCampo(campos[2]), TextoDeCampo(campos[3]), id);
    if (!buscado.empty() && !ContieneSinMayusculas(nombre, buscado)) continue;
    cartas.push_back({std::move(nombre), id});
  }
  std::stable_sort(cartas.begin(), cartas.end(), [](const EntradaListaCartas& a, const EntradaListaCartas& b) {
    return CompararSinMayusculas(a.Nombre, b.Nombre) < 0;
  });
  return cartas;
}

ResultadoDatos ListCharts(const std::filesystem::path& archivo, std::string_view busqueda,
                          std::vector<EntradaListaCartas>& cartas) {
  cartas.clear();
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, "No se pudo leer el archivo:\n" + lectura.mensaje};
  cartas = ListaDeCartas(lectura.lineas, busqueda);
  return {true, {}};
}

}  // namespace caelumetra::database
