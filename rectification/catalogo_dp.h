#pragma once
// The catalogue of typical directions by kind of event
// (RectificacionDPCatalogo): 40 kinds of life event, each with the houses
// and bodies its primary directions typically and sometimes involve; the
// masks that filter candidates by it; and the mapping of an event's name to
// its kind (TeskEventSignificators).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace caelumetra::rectification {

inline constexpr int kEntradasCatalogo = 40;

// Four texts: typical houses, typical bodies, sometimes houses, sometimes
// bodies. Houses "AS"/"I", "II", "III", "IC"/"IV", "V", "VI", "DS"/"VII",
// "VIII", "IX", "MC"/"X", "XI", "XII" separated by commas, an item's text
// from "(" on ignored; bodies one letter each (s Sol, d Luna, f Mercurio,
// g Venus, h Marte, j Jupiter, S Saturno, F Urano, G Neptuno, J Pluton, k
// and ? Nodo), items that are not exactly one known letter ignored.
struct TRectifDPSugerencia {
  std::string_view casasTipicas;
  std::string_view cuerposTipicos;
  std::string_view casasAVeces;
  std::string_view cuerposAVeces;
};

struct EntradaCatalogoDP {
  std::string_view nombre;  // "Nacimiento de hermano." ..
  TRectifDPSugerencia sugerencia;
};

// Entry 1..40; nullptr outside.
const EntradaCatalogoDP* EntradaCatalogo(int numero);

// Bit h set for each house h (1..12), bit b for each body b (1..11).
struct MascarasDP {
  std::uint32_t casas = 0;
  std::uint32_t cuerpos = 0;
};

// MascarasCatalogo — the masks of entry `numero` from its typical columns,
// and with `inclAVeces` its sometimes columns too; zeros outside 1..40.
MascarasDP MascarasCatalogo(int numero, bool inclAVeces);

// A cusp passes when the house mask is 0 or has its bit; a body likewise
// with the body mask.
bool PasaMascara(const MascarasDP& m, bool esCuerpo, int indice);

// MapearEventoCatalogo — the catalogue entry of an event's name.
// Returned:  1..40, or nullopt for an empty name or one no rule knows.
// Notes:  1) First the trimmed name is compared, letter case ignored, with
//            the 40 names, then with a full stop appended.
//         2) Otherwise keyword rules, the first that holds: "nacimiento"
//            with hija/nieta (6 for nieta, else 4), with hijo/nieto (5, 3),
//            hermana (2), hermano (1); muerte or fallec- with padre (11) or
//            madre (12); asesin- (20); suicid- with nativ- (20);
//            divorcio, separac- (10); matrimonio, boda, compromiso (7);
//            entrevista (26); arribo, canada, inmig-, pasaport-, visa,
//            transcean- (25); empleo, trabajo, EB2, LGS, paquete, ARC (22);
//            mudanza, domicilio (39); viaje with neg- or mal- (27); viaje
//            (26).
//         3) A keyword matches a word of the name that starts with it
//            (accents and letter case ignored), never the inside of a word:
//            "Viaje en barco" holds no "ARC". The acronyms ARC, EB2 and LGS
//            match only a whole word.
std::optional<int> MapearEventoCatalogo(std::string_view nombre);

}  // namespace caelumetra::rectification
