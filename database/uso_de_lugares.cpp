// Which charts still need a place: the check that keeps a place from being
// deleted while a chart is born there or keeps an event there.

#include <algorithm>

#include "database/campo_sucesos.h"
#include "database/campos_carta.h"
#include "database/cartas.h"
#include "database/linea_datos.h"
#include "database/separadores.h"
#include "database/texto_campo.h"

namespace caelumetra::database {
namespace {

// Chart lines written with a lower-case kind letter by older programs.
constexpr char kTipoCartaAntiguo = 'i';

bool AlgunSucesoEn(const TPersonaEventList& sucesos, std::int32_t id) {
  for (const auto& s : sucesos) {
    if (s.LocID == id) return true;
  }
  return false;
}

bool UsaLugar(const std::vector<std::string>& campos, std::int32_t id) {
  const auto campo = [&campos](std::size_t i) { return CampoO(campos, i); };
  if (EsEntero(campo(kCampoLocID)) && LeerEntero(campo(kCampoLocID), 0) == id) return true;
  const std::string marca =
      std::string(1, kSeparadorCampoAntiguo) + std::to_string(id) + std::string(1, kSeparadorCampoAntiguo);
  if (campo(kCampoSucesosAntiguos).find(marca) != std::string_view::npos) return true;
  return AlgunSucesoEn(LeerSucesosAntiguos(campo(kCampoSucesosAntiguos)), id) ||
         AlgunSucesoEn(ParseEvents(campo(kCampoSucesosPrevios)), id) ||
         AlgunSucesoEn(ParseEvents(campo(kCampoSucesos)), id);
}

std::string NombreDeCarta(const std::vector<std::string>& campos) {
  const std::string junto = TextoDeCampo(CampoO(campos, kCampoNombre)) + " " +
                            TextoDeCampo(CampoO(campos, kCampoApellidos));
  const std::string_view recortado = RecortarBytes(junto);
  return recortado.empty() ? "Carta #" + TextoDeCampo(CampoO(campos, kCampoId)) : std::string(recortado);
}

}  // namespace

std::vector<std::string> CartasQueUsanLugar(const LineasDatos& lineas, std::int32_t id) {
  std::vector<std::string> nombres;
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kTipoCarta) && !EsLineaDeTipo(linea, kTipoCartaAntiguo)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() < 2 || !UsaLugar(campos, id)) continue;
    std::string nombre = NombreDeCarta(campos);
    if (std::find(nombres.begin(), nombres.end(), nombre) == nombres.end()) nombres.push_back(std::move(nombre));
  }
  return nombres;
}

ResultadoDatos ChartsUsingPlace(const std::filesystem::path& archivo, std::int32_t id,
                                std::vector<std::string>& nombres) {
  nombres.clear();
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, lectura.mensaje};
  nombres = CartasQueUsanLugar(lectura.lineas, id);
  return {true, {}};
}

}  // namespace caelumetra::database
