#pragma once
// The agenda's modes (which frame moves) and pair kinds (what moves against
// what), with the captions and titles the window, the progress window and
// the report show for each combination.

#include <optional>
#include <string>
#include <string_view>

namespace caelumetra::timing {

// In the order of the mode list ("cmbProgresion").
enum class ModoAgenda {
  TE,   // "Transito Ecliptico": transit longitudes and ecliptic cusps
  TA,   // "Transito Ascensional": the transit chart in the ascensional frame
  DPD,  // "Direccion Primaria Directa"
  DPC,  // "Direccion Primaria Conversa"
  DS,   // "Direccion Secundaria"
  AS,   // "Arco Solar"
};
inline constexpr int kNumModosAgenda = 6;

enum class ParesAgenda {
  PlanetaPlaneta,  // moving planets against the focus planet
  PlanetaCasa,     // moving planets against natal cusps
  CasaPlaneta,     // moving cusps against the focus planet
};

// "Transito Ecliptico" .. "Arco Solar".
std::string NombreModo(ModoAgenda modo);
// "TE", "TA", "DPD", "DPC", "DS", "AS".
std::string EtiquetaModo(ModoAgenda modo);
// The mode of a tag, any case; nullopt for an unknown one.
std::optional<ModoAgenda> ModoDeEtiqueta(std::string_view etiqueta);

// DPD, DPC, DS and AS: the modes that sweep directed or progressed frames.
bool EsDireccion(ModoAgenda modo);
bool EsTransito(ModoAgenda modo);

// Caption of a pair-kind radio: "Planeta [DS] - Casa [Foco]".
std::string LeyendaPares(ModoAgenda modo, ParesAgenda pares);
// The mode title (the progress window's label and the report's second
// heading): the radio's caption, with "Transito Ecliptico" spelled out in TE.
std::string TituloModo(ModoAgenda modo, ParesAgenda pares);
// Header of the result grid's first column.
std::string CabeceraMovil(ModoAgenda modo, ParesAgenda pares);
// Caption of the summary box after a search: "DP directas P-C",
// "Transitos eclipticos", ...
std::string LeyendaResumen(ModoAgenda modo, ParesAgenda pares);
// "Vectores encontrados" for the direction modes, "Tránsitos encontrados"
// for transits.
std::string TextoEncontrados(ModoAgenda modo);

}  // namespace caelumetra::timing
