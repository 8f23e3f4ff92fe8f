#include "database/estado_panel_suceso.h"

#include <vector>

#include "database/linea_datos.h"
#include "database/separadores.h"

namespace caelumetra::database {
namespace {

constexpr std::size_t kCamposMinimos = 18;
constexpr std::size_t kLineasMinimasFormaAntigua = 49;
constexpr std::string_view kMarcaFormaAntigua = "E1\x1F";

// The date or a name without the bytes that separate payloads and events
// (ß and ê as UTF-8).
std::string Limpio(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == kSeparadorEstado) {
      r += ' ';
    } else if (texto[i] == '\xC3' && i + 1 < texto.size() && (texto[i + 1] == '\xAA' || texto[i + 1] == '\x9F')) {
      r += ' ';
      ++i;
    } else {
      r += texto[i];
    }
  }
  return r;
}

std::string Entero(int v) { return std::to_string(v); }
std::string Bandera(bool b) { return b ? "1" : "0"; }

bool LeerFormaActual(std::string_view texto, TSucesoPanelState& estado) {
  const auto campos = DividirCampos(texto, kSeparadorEstado, true);
  if (campos.size() < kCamposMinimos || RecortarBytes(campos[0]).empty()) return false;
  auto entero = [&campos](std::size_t i) { return LeerEntero(campos[i], 0); };
  auto bandera = [&campos](std::size_t i) { return LeerEntero(campos[i], 0) != 0; };
  TSucesoPanelState e;
  e.Fecha = std::string(RecortarBytes(campos[0]));
  e.Hora = entero(1);
  e.Min = entero(2);
  e.Seg = entero(3);
  e.MSeg = entero(4);
  e.PM = bandera(5);
  e.Modo24 = bandera(6);
  e.LatDeg = entero(7);
  e.LatMin = entero(8);
  e.LatSeg = entero(9);
  e.LatS = bandera(10);
  e.LonDeg = entero(11);
  e.LonMin = entero(12);
  e.LonSeg = entero(13);
  e.LonE = bandera(14);
  e.TZGra = entero(15);
  e.TZMin = entero(16);
  e.Pais = std::string(RecortarBytes(campos[17]));
  if (campos.size() > 18) e.Lugar = std::string(RecortarBytes(campos[18]));
  estado = std::move(e);
  return true;
}

}  // namespace

std::string TextoDeEstado(const TSucesoPanelState& e) {
  const std::vector<std::string> campos = {
      Limpio(e.Fecha), Entero(e.Hora),   Entero(e.Min),    Entero(e.Seg),    Entero(e.MSeg),
      Bandera(e.PM),   Bandera(e.Modo24), Entero(e.LatDeg), Entero(e.LatMin), Entero(e.LatSeg),
      Bandera(e.LatS), Entero(e.LonDeg), Entero(e.LonMin), Entero(e.LonSeg), Bandera(e.LonE),
      Entero(e.TZGra), Entero(e.TZMin),  Limpio(e.Pais),   Limpio(e.Lugar)};
  return UnirCampos(campos, kSeparadorEstado);
}

bool LeerEstado(std::string_view texto, TSucesoPanelState& estado) {
  if (texto.substr(0, kMarcaFormaAntigua.size()) == kMarcaFormaAntigua) {
    const auto lineas = DividirCampos(texto.substr(kMarcaFormaAntigua.size()), kSeparadorLineaEstadoAntiguo);
    return lineas.size() >= kLineasMinimasFormaAntigua && LeerFormaActual(lineas[0], estado);
  }
  return LeerFormaActual(texto, estado);
}

int HoraDelDia(const TSucesoPanelState& e) {
  if (e.Modo24) return e.Hora;
  if (e.Hora == 12) return e.PM ? 12 : 0;
  return e.PM ? e.Hora + 12 : e.Hora;
}

}  // namespace caelumetra::database
