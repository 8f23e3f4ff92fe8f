/*
 * Maps each agenda mode to its full name and tag through a table indexed by the enum's value. It
 * also builds the captions that combine a mode's moving frame with a pair kind. The transit modes
 * share the frame word "Transito", while direction modes show their tag. TE and the planet-planet
 * transit header are the special cases.
 */
#include "timing/agenda_modos.h"

#include <array>
#include <cctype>

namespace caelumetra::timing {
namespace {

// One row per mode: the full name, and the tag used in captions, UIDs and lookups.
struct DatosModo {
  const char* nombre;
  const char* etiqueta;
};

// Datos converts the enum straight to an index, so the rows must follow ModoAgenda's order.
constexpr std::array<DatosModo, kNumModosAgenda> kModos = {{
    {"Transito Ecliptico", "TE"},
    {"Transito Ascensional", "TA"},
    {"Direccion Primaria Directa", "DPD"},
    {"Direccion Primaria Conversa", "DPC"},
    {"Direccion Secundaria", "DS"},
    {"Arco Solar", "AS"},
}};

const DatosModo& Datos(ModoAgenda m) { return kModos[static_cast<std::size_t>(m)]; }

// The bracketed name of the moving frame in the captions: the tag, but
// "Transito" for both transit modes.
std::string Marco(ModoAgenda m) { return EsTransito(m) ? "Transito" : Datos(m).etiqueta; }

// The return after the switch covers values outside the enumerators.
std::string Leyenda(ParesAgenda p, const std::string& marco) {
  switch (p) {
    case ParesAgenda::PlanetaPlaneta: return "Planeta [" + marco + "] - Planeta [Foco]";
    case ParesAgenda::PlanetaCasa: return "Planeta [" + marco + "] - Casa [Foco]";
    case ParesAgenda::CasaPlaneta: return "Casa [" + marco + "] - Planeta [Foco]";
  }
  return {};
}

const char* Pares(ParesAgenda p) {
  switch (p) {
    case ParesAgenda::PlanetaPlaneta: return "P-P";
    case ParesAgenda::PlanetaCasa: return "P-C";
    case ParesAgenda::CasaPlaneta: return "C-P";
  }
  return "";
}

}  // namespace

std::string NombreModo(ModoAgenda modo) { return Datos(modo).nombre; }

std::string EtiquetaModo(ModoAgenda modo) { return Datos(modo).etiqueta; }

// Upper-casing first lets "dpd" match "DPD"; the row index converts back to the mode because the
// table follows the enum.
std::optional<ModoAgenda> ModoDeEtiqueta(std::string_view etiqueta) {
  std::string mayusculas(etiqueta);
  for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t i = 0; i < kModos.size(); ++i) {
    if (mayusculas == kModos[i].etiqueta) return static_cast<ModoAgenda>(i);
  }
  return std::nullopt;
}

bool EsDireccion(ModoAgenda modo) { return !EsTransito(modo); }

bool EsTransito(ModoAgenda modo) { return modo == ModoAgenda::TE || modo == ModoAgenda::TA; }

std::string LeyendaPares(ModoAgenda modo, ParesAgenda pares) { return Leyenda(pares, Marco(modo)); }

// Example: TE gives "Planeta [Transito Ecliptico] - Casa [Foco]", while TA gives "Planeta
// [Transito] - Casa [Foco]".
std::string TituloModo(ModoAgenda modo, ParesAgenda pares) {
  return modo == ModoAgenda::TE ? Leyenda(pares, "Transito Ecliptico") : LeyendaPares(modo, pares);
}

// Transit pair kinds other than planet-planet use the tag rather than "Transito", e.g. "Casa [TA]
// - Planeta [Foco]".
std::string CabeceraMovil(ModoAgenda modo, ParesAgenda pares) {
  if (EsDireccion(modo)) return TituloModo(modo, pares);
  if (pares == ParesAgenda::PlanetaPlaneta) return "Transito";
  return Leyenda(pares, Datos(modo).etiqueta);
}

// Transit captions ignore the pair kind; direction captions end with its short code.
std::string LeyendaResumen(ModoAgenda modo, ParesAgenda pares) {
  switch (modo) {
    case ModoAgenda::TE: return "Transitos eclipticos";
    case ModoAgenda::TA: return "Transitos ascensionales";
    case ModoAgenda::DPD: return std::string("DP directas ") + Pares(pares);
    case ModoAgenda::DPC: return std::string("DP conversas ") + Pares(pares);
    case ModoAgenda::DS: return std::string("Direccion secundaria ") + Pares(pares);
    case ModoAgenda::AS: return std::string("Arco solar ") + Pares(pares);
  }
  return {};
}

std::string TextoEncontrados(ModoAgenda modo) {
  return EsDireccion(modo) ? "Vectores encontrados" : "Tránsitos encontrados";
}

}  // namespace caelumetra::timing
