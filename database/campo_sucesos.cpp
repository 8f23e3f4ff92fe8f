/*
 * Reads and writes the events field of a chart line. FormatEvents writes each event as seven
 * ê-separated pieces closed by ß. ParseEvents tries that layout and then two older ones, keeping
 * the first that yields an event. Legacy items are read by LeerSucesosAntiguos and merged into the
 * list by FusionarSucesosAntiguos. Damaged states and offsets are kept when read and reported by
 * DefectoDeSuceso.
 */
#include "database/campo_sucesos.h"

#include <cmath>
#include <vector>

#include "database/comparacion_texto.h"
#include "database/desfase_manual.h"
#include "database/estado_panel_suceso.h"
#include "database/linea_datos.h"
#include "database/numeros_archivo.h"
#include "database/separadores.h"
#include "database/texto_campo.h"

namespace caelumetra::database {
namespace {

// Kind 2 events carry their panel state as payload; every other kind carries a typed offset or
// "0".
constexpr std::int32_t kTipoConEstado = 2;
// One millisecond in the units of FechaHora, a day count.
constexpr double kUnMilisegundo = 1.0 / 86400000.0;

bool EsBlanca(std::string_view pieza) { return RecortarBytes(pieza).empty(); }

// An event from its pieces in the order text, place id, kind, mark, day
// count and, for kind 2, the payload.
TPersonaEvent SucesoDePiezas(const std::vector<std::string>& piezas, std::size_t desde) {
  // Callers guarantee at least five pieces from `desde`; an unreadable place id becomes -1 and an
  // unreadable kind or mark becomes 0.
  TPersonaEvent s;
  s.Suceso = TextoDeCampo(piezas[desde]);
  s.LocID = LeerEntero(piezas[desde + 1], -1);
  s.Tipo = LeerEntero(piezas[desde + 2], 0);
  s.Marca = LeerEntero(piezas[desde + 3], 0);
  s.FechaHora = ParseNumber(piezas[desde + 4]);
  if (piezas.size() > desde + 5) {
    if (s.Tipo == kTipoConEstado) {
      s.Estado = TextoDeCampo(piezas[desde + 5]);
    } else {
      // An unreadable typed offset is kept as a non-number, which
      // DefectoDeSuceso reports.
      const LecturaDesfaseManual d = LeerDesfaseManual(piezas[desde + 5]);
      // When neither an offset nor damage was read, DesfaseManual stays unset.
      if (d.horas || d.danado) s.DesfaseManual = d.danado ? std::nan("") : *d.horas;
    }
  }
  return s;
}

std::size_t SaltarBlancas(const std::vector<std::string>& piezas, std::size_t desde) {
  while (desde < piezas.size() && EsBlanca(piezas[desde])) ++desde;
  return desde;
}

// The written layout: events separated by ß, their fields by ê.
TPersonaEventList LeerSeparadosPorEse(std::string_view campo) {
  TPersonaEventList sucesos;
  for (const auto& trozo : DividirCampos(campo, kSeparadorSucesos)) {
    const auto piezas = DividirCampos(trozo, kSeparadorCamposSuceso, true);
    // Each event written by FormatEvents starts with ê, so its first piece is empty; skipping
    // blanks puts the text at `inicio`, and the empty chunk after the last ß falls to the size
    // check.
    const std::size_t inicio = SaltarBlancas(piezas, 0);
    if (piezas.size() - inicio >= 5) sucesos.push_back(SucesoDePiezas(piezas, inicio));
  }
  return sucesos;
}

// An older layout: one run of ê-separated pieces, each event being six
// pieces followed by a piece that is the ß alone.
TPersonaEventList LeerSecuenciaConEse(std::string_view campo) {
  const auto piezas = DividirCampos(campo, kSeparadorCamposSuceso, true);
  TPersonaEventList sucesos;
  std::size_t pos = SaltarBlancas(piezas, 0);
  while (piezas.size() - pos >= 7) {
    // Any misplaced ß rejects the whole layout, so ParseEvents goes on to the next reader.
    if (RecortarBytes(piezas[pos + 6]) != std::string_view(&kSeparadorSucesos, 1)) return {};
    TPersonaEvent s = SucesoDePiezas(piezas, pos);
    if (s.Suceso.empty()) return {};
    sucesos.push_back(std::move(s));
    pos += 7;
  }
  pos = SaltarBlancas(piezas, pos);
  // Leftover pieces after at least one event are dropped; leftovers with no event mean the field
  // is not in this layout.
  if (pos < piezas.size() && sucesos.empty()) return {};
  return sucesos;
}

// An older layout: events separated by ê, their fields by ß.
TPersonaEventList LeerSeparadosPorE(std::string_view campo) {
  TPersonaEventList sucesos;
  for (const auto& trozo : DividirCampos(campo, kSeparadorCamposSuceso, true)) {
    std::string_view t = trozo;
    while (!t.empty() && t.front() == kSeparadorSucesos) t.remove_prefix(1);
    const auto partes = DividirCampos(t, kSeparadorSucesos);
    if (partes.size() <= 4) continue;
    TPersonaEvent s = SucesoDePiezas(partes, 0);
    if (!s.Suceso.empty()) sucesos.push_back(std::move(s));
  }
  return sucesos;
}

// The field trims the payload; a state built by other means whose trailing
// separators would go with the trimming is written again in the form that
// keeps them.
std::string EstadoQueSobreviveAlRecorte(const std::string& estado) {
  TSucesoPanelState e;
  if (!LeerEstado(estado, e)) return estado;
  TSucesoPanelState recortado;
  // If the trimmed text still reads as a state, the original is kept unchanged.
  if (LeerEstado(RecortarBytes(estado), recortado)) return estado;
  return TextoDeEstado(e);
}

}  // namespace

std::string DefectoDeSuceso(const TPersonaEvent& s) {
  if (s.Tipo == kTipoConEstado) {
    if (const std::string defecto = DefectoDeEstado(s.Estado); !defecto.empty()) return defecto;
  }
  // A damaged offset was read as a non-number, which DesfaseGuardable does not accept.
  if (s.DesfaseManual && !DesfaseGuardable(*s.DesfaseManual)) return "su desfase escrito a mano no es un número válido";
  return {};
}

CampoSucesos FormatEvents(const TPersonaEventList& sucesos) {
  const std::string ef(1, kSeparadorCamposSuceso);
  std::string campo;
  for (const auto& s : sucesos) {
    auto texto = CampoDeTextoSuceso(s.Suceso);
    // One event that cannot be stored refuses the whole field, so no partial field is returned.
    if (!texto.ok) return {false, {}, texto.mensaje};
    if (texto.bytes.empty()) texto.bytes = kSucesoSinTitulo;
    std::string carga = "0";
    // An offset that cannot be stored, such as one read damaged, goes back as "0".
    if (s.Tipo != kTipoConEstado && s.DesfaseManual && DesfaseGuardable(*s.DesfaseManual)) {
      carga = TextoDesfaseManual(*s.DesfaseManual);
    }
    if (s.Tipo == kTipoConEstado) {
      auto estado = CampoDeEstado(EstadoQueSobreviveAlRecorte(s.Estado));
      if (!estado.ok) return {false, {}, estado.mensaje};
      carga = std::move(estado.bytes);
    }
    // Seven pieces, then ß: text "Boda", LocID 3, kind 0, mark 0 and no offset give
    // "êBodaê3ê0ê0ê", the day count, then "ê0êß".
    campo += ef + texto.bytes + ef + std::to_string(s.LocID) + ef + std::to_string(s.Tipo) + ef +
             std::to_string(s.Marca) + ef + FormatNumber(s.FechaHora) + ef + carga + ef + kSeparadorSucesos;
  }
  return {true, std::move(campo), {}};
}

TPersonaEventList ParseEvents(std::string_view campo) {
  TPersonaEventList sucesos = LeerSeparadosPorEse(campo);
  // Without any ê in the field, the older readers are not tried.
  if (!sucesos.empty() || campo.find(kSeparadorCamposSuceso) == std::string_view::npos) return sucesos;
  sucesos = LeerSecuenciaConEse(campo);
  if (!sucesos.empty()) return sucesos;
  return LeerSeparadosPorE(campo);
}

TPersonaEventList LeerSucesosAntiguos(std::string_view campo) {
  TPersonaEventList sucesos;
  for (const auto& item : DividirCampos(campo, kSeparadorItemAntiguo)) {
    const std::size_t primero = item.find(kSeparadorCampoAntiguo);
    if (primero == std::string::npos) continue;
    TPersonaEvent s;
    s.FechaHora = ParseNumber(std::string_view(item).substr(0, primero));
    // A single 0x01 means the item has no place id; two put the place id between the day count and
    // the text.
    const std::string_view resto = std::string_view(item).substr(primero + 1);
    const std::size_t segundo = resto.find(kSeparadorCampoAntiguo);
    if (segundo == std::string_view::npos) {
      s.Suceso = TextoDeCampo(resto);
    } else {
      s.LocID = LeerEntero(resto.substr(0, segundo), -1);
      s.Suceso = TextoDeCampo(resto.substr(segundo + 1));
    }
    sucesos.push_back(std::move(s));
  }
  return sucesos;
}

void FusionarSucesosAntiguos(TPersonaEventList& sucesos, const TPersonaEventList& antiguos) {
  for (const auto& antiguo : antiguos) {
    TPersonaEvent* igual = nullptr;
    for (auto& s : sucesos) {
      if (IgualesSinMayusculas(s.Suceso, antiguo.Suceso) &&
          std::fabs(s.FechaHora - antiguo.FechaHora) < kUnMilisegundo) {
        igual = &s;
        break;
      }
    }
    if (igual == nullptr) {
      sucesos.push_back(antiguo);
    } else if (antiguo.LocID >= 0 && igual->LocID < 0) {
      igual->LocID = antiguo.LocID;
    }
  }
}

}  // namespace caelumetra::database
