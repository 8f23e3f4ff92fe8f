/*
 * Converts the events panel state to and from its text form and checks its numbers. TextoDeEstado
 * joins 19 fields after cleaning the texts; LeerForma recognises the older form by its "E1" prefix
 * and reads its first line as the current form, LeerFormaActual fills a fresh state, and Defecto
 * checks each number against its range. LeerEstado needs both a readable form and all ranges met,
 * while DefectoDeEstado reports only the range failure.
 */
#include "database/estado_panel_suceso.h"

#include <vector>

#include "database/linea_datos.h"
#include "database/separadores.h"

namespace caelumetra::database {
namespace {

// Date through Pais; the Lugar field may be missing.
constexpr std::size_t kCamposMinimos = 18;
// The older form needs at least this many lines, though only the first is read.
constexpr std::size_t kLineasMinimasFormaAntigua = 49;
constexpr std::string_view kMarcaFormaAntigua = "E1\x1F";
// A 20th field, which readers ignore, closing a state whose names are blank:
// the event field trims the payload, and the trailing separators of two
// empty names would go with it, leaving too few fields for a state.
constexpr std::string_view kCierre = ".";

// The date or a name without the bytes that separate payloads and events
// (ß and ê as UTF-8).
std::string Limpio(std::string_view texto) {
  // Each 0x1E becomes a space, and each two-byte ê or ß becomes a single space, so the result is
  // one byte shorter per such letter.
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

struct Rango {
  const char* que;
  int valor;
  int minimo;
  int maximo;
};

// Returns the message for the first number out of range, in table order, or "" when all fit; the
// hour's upper bound is 23 in 24-hour mode and 12 otherwise, so 0 also passes in 12-hour mode.
std::string Defecto(const TSucesoPanelState& e) {
  const Rango rangos[] = {
      {"la hora", e.Hora, 0, e.Modo24 ? 23 : 12},
      {"el minuto", e.Min, 0, 59},
      {"el segundo", e.Seg, 0, 59},
      {"el milisegundo", e.MSeg, 0, 999},
      {"los grados de latitud", e.LatDeg, -90, 90},
      {"los minutos de latitud", e.LatMin, 0, 59},
      {"los segundos de latitud", e.LatSeg, 0, 59},
      {"los grados de longitud", e.LonDeg, -180, 180},
      {"los minutos de longitud", e.LonMin, 0, 59},
      {"los segundos de longitud", e.LonSeg, 0, 59},
      {"las horas del huso", e.TZGra, -14, 14},
      {"los minutos del huso", e.TZMin, -59, 59},
  };
  for (const Rango& r : rangos) {
    if (r.valor < r.minimo || r.valor > r.maximo) {
      return std::string(r.que) + " " + std::to_string(r.valor) + " está fuera de " + std::to_string(r.minimo) +
             " a " + std::to_string(r.maximo);
    }
  }
  return {};
}

bool LeerFormaActual(std::string_view texto, TSucesoPanelState& estado) {
  const auto campos = DividirCampos(texto, kSeparadorEstado, true);
  if (campos.size() < kCamposMinimos || RecortarBytes(campos[0]).empty()) return false;
  // Unreadable numbers read as 0, and any nonzero flag is true.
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
  // A state with only 18 fields keeps the default empty Lugar.
  if (campos.size() > 18) e.Lugar = std::string(RecortarBytes(campos[18]));
  // Built on a local state and moved in only on success, so a failed read leaves the caller's
  // state untouched.
  estado = std::move(e);
  return true;
}

// Either form, numbers unchecked.
bool LeerForma(std::string_view texto, TSucesoPanelState& estado) {
  if (texto.substr(0, kMarcaFormaAntigua.size()) == kMarcaFormaAntigua) {
    const auto lineas = DividirCampos(texto.substr(kMarcaFormaAntigua.size()), kSeparadorLineaEstadoAntiguo);
    return lineas.size() >= kLineasMinimasFormaAntigua && LeerFormaActual(lineas[0], estado);
  }
  return LeerFormaActual(texto, estado);
}

}  // namespace

std::string TextoDeEstado(const TSucesoPanelState& e) {
  const std::vector<std::string> campos = {
      Limpio(e.Fecha), Entero(e.Hora),   Entero(e.Min),    Entero(e.Seg),    Entero(e.MSeg),
      Bandera(e.PM),   Bandera(e.Modo24), Entero(e.LatDeg), Entero(e.LatMin), Entero(e.LatSeg),
      Bandera(e.LatS), Entero(e.LonDeg), Entero(e.LonMin), Entero(e.LonSeg), Bandera(e.LonE),
      Entero(e.TZGra), Entero(e.TZMin),  Limpio(e.Pais),   Limpio(e.Lugar)};
  std::string texto = UnirCampos(campos, kSeparadorEstado);
  // When the last byte is a space or a control byte, as with an empty Lugar, the closing field
  // keeps the trailing fields from being trimmed away.
  if (static_cast<unsigned char>(texto.back()) <= ' ') texto += kSeparadorEstado + std::string(kCierre);
  return texto;
}

bool LeerEstado(std::string_view texto, TSucesoPanelState& estado) {
  TSucesoPanelState e;
  if (!LeerForma(texto, e) || !Defecto(e).empty()) return false;
  estado = std::move(e);
  return true;
}

std::string DefectoDeEstado(std::string_view texto) {
  TSucesoPanelState e;
  // Text that is no state gives "" as well, the same as a usable one.
  return LeerForma(texto, e) ? Defecto(e) : std::string();
}

int HoraDelDia(const TSucesoPanelState& e) {
  // In 12-hour mode 12 am is 0 and 12 pm is 12; other hours 0..11 add 12 when PM, so 3 PM gives
  // 15, and hours outside that range pass unchanged.
  if (e.Modo24) return e.Hora;
  if (e.Hora == 12) return e.PM ? 12 : 0;
  return e.PM && e.Hora >= 0 && e.Hora < 12 ? e.Hora + 12 : e.Hora;
}

}  // namespace caelumetra::database
