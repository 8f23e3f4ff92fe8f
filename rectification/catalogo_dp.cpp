/*
 * Holds the fixed catalogue of event kinds and turns its text columns into bit masks that
 * candidate ends are tested against. Each column is split at commas into trimmed items, and each
 * item is looked up as a house numeral or a one-letter body code; items that are not recognised
 * add no bit. A column with no recognised items gives a mask of 0, and a mask of 0 lets every
 * point pass. An event name is matched first against the catalogue names themselves and then by
 * ordered keyword rules on its folded words.
 */
#include "rectification/catalogo_dp.h"

#include <array>
#include <vector>

#include "database/comparacion_texto.h"
#include "database/plegado_nombres.h"
#include "platform/texto.h"

namespace caelumetra::rectification {
namespace {

// Entries are numbered 1..40 by their position here. The keyword rules below return those numbers,
// so reordering or inserting entries changes what every rule maps to.
constexpr std::array<EntradaCatalogoDP, kEntradasCatalogo> kCatalogo = {{
    {"Nacimiento de hermano.", {"III, IC, DS", "f, j", "", "s, d, g, k, F, J"}},
    {"Nacimiento de hermana.", {"III, IC, DS", "d, f, g", "", "s, j, k, F, J"}},
    {"Nacimiento de hijo.", {"V, AS, IC", "h, s, j, k", "", "J, F, d, g, f"}},
    {"Nacimiento de hija.", {"V, AS, IC", "g, d, j, k", "", "h, F, J, s, f"}},
    {"Nacimiento de nieto.", {"V, AS, IC", "h, s, j, k", "IX", "J, F, d, g, f"}},
    {"Nacimiento de nieta.", {"V, AS, IC", "g, d, j, k", "IX", "h, F, J, s, f"}},
    {"Boda (para un hombre).", {"DS, MC, V", "g, d, k, j", "", "f, F, h, s"}},
    {"Boda (para una mujer).", {"DS, MC, V", "s, j, h, k", "", "f, F, g, d, J"}},
    {"Boda de un hijo o hija.", {"DS, MC, V", "f, g, d, k, j, s", "", "F, h, J"}},
    {"Divorcio o separación.", {"DS, IC", "h, S, G, ?, J", "XII", "f, F, g, d, J"}},
    {"Fallecimiento del padre o abuelo.", {"MC, AS, VIII", "S, s, G, J, h, ?", "XII", "d, F"}},
    {"Fallecimiento de la madre o la abuela.", {"IC, AS, VIII", "d, g, S, G, J, ?, h", "XII", "s, F"}},
    {"Fallecimiento de un hijo.", {"V, IC, DS, VIII", "h, S, G, J, ?", "XII", "s, f, F"}},
    {"Fallecimiento de una hija.", {"V, IC, DS, VIII", "g, d, G, J, ?", "XII", "h, F, f"}},
    {"Fallecimiento de la esposa.", {"DS, IC, VIII", "d, g, S, G, J, ?, h", "XII, V", "F"}},
    {"Fallecimiento del esposo.", {"DS, IC, VIII", "S, s, G, J, ?, h", "XII, V", "F"}},
    {"Fallecimiento del hermano.", {"III, AS, IC, VIII", "f, h, S, G, J, ?", "XII", "d, s"}},
    {"Fallecimiento de la hermana.", {"III, AS, IC, VIII", "d, f, g, h, S, G, J, ?", "XII", ""}},
    {"Fallecimiento del nativo.", {"AS, MC, VIII", "S, J, G, ?, s", "XII", "F, h, d"}},
    {"Asesinato o suicidio del nativo.", {"AS, MC, VIII", "S, J, F, G, ?, h", "XII", "d"}},
    {"Éxito o elección política.", {"III, MC, AS", "s, j, d, f, F, g", "", "?"}},
    {"Trabajo o empleo.", {"III, MC, AS", "s, j, d, f, F, g", "XI, II (dinero)", "J, k"}},
    {"Fracaso.", {"III (elecciones), MC, AS", "S, G, ?, h, s", "XII", "F, d, f, J"}},
    {"Renuncia o retiro.", {"III, MC, AS", "S, s, G, h, ?", "XII", "F, d, f, J"}},
    {"Viaje transoceánico (positivo).", {"IX, MC, AS", "d, f, F, j", "", "g, G, s, k"}},
    {"Viaje (positivo).", {"IX, MC, AS", "d, f, F, j", "", "g, s, k"}},
    {"Viaje (negativo).", {"IX, MC, AS", "S, h, G, J, f, F", "XII", ""}},
    {"Movilización o incorporación a filas (ejército).", {"XII, MC, AS", "h, S, J", "III", "d, f"}},
    {"Desmovilización (ejército).", {"XII, MC, AS", "j, g, F", "III", "d, f, k"}},
    {"Arresto.", {"XII, MC, AS", "S, F, G, h, J, ?", "III", "s, f"}},
    {"Accidente.", {"III, MC, AS", "h, F, S, f", "XII", "G, ?, J, d"}},
    {"Hospitalización o enfermedad.", {"XII, AS, MC", "S, G, h", "", "F, J, d"}},
    {"Violencia.", {"AS, MC", "h, J, S, F", "XII", "f"}},
    {"Intriga o complot.", {"AS, MC, XII", "G, f", "", "J, h"}},
    {"Pérdidas.", {"II, AS, MC", "G, F, f, h, S", "", "J, ?"}},
    {"Pérdida en el juego.", {"V, II, AS, MC", "G, S, F, h", "", "J, ?"}},
    {"Ganancia en el juego.", {"V, II, AS, MC", "j, g, F", "", "J"}},
    {"Graduación o publicación.", {"III, MC, AS", "f, d, j, s, F, g", "", "k"}},
    {"Cambio de domicilio.", {"III, IC, AS", "f, d, k, j, g, s", "", "F"}},
    {"Ascenso en el ejército.", {"III, MC, AS", "s, h, J, j, d, f, F", "XI, II (dinero)", "g, k"}},
}};

// The comma-separated items of a column, trimmed.
std::vector<std::string_view> Elementos(std::string_view texto) {
  // Example: "XI, II (dinero)" gives "XI" and "II (dinero)". An empty text gives no items, and a
  // trailing comma adds no empty item because the loop stops once the rest is empty.
  std::vector<std::string_view> r;
  while (!texto.empty()) {
    const std::size_t coma = texto.find(',');
    r.push_back(platform::Recortar(texto.substr(0, coma)));
    if (coma == std::string_view::npos) break;
    texto.remove_prefix(coma + 1);
  }
  return r;
}

// The match is exact and case-sensitive, and several spellings share one house. Anything unknown
// returns 0, which callers skip, so it sets no bit.
int CasaDeTexto(std::string_view t) {
  struct Casa {
    std::string_view texto;
    int casa;
  };
  static constexpr Casa kCasas[] = {{"AS", 1},  {"I", 1},   {"II", 2},  {"III", 3}, {"IC", 4},   {"IV", 4},
                                    {"V", 5},   {"VI", 6},  {"DS", 7},  {"VII", 7}, {"VIII", 8}, {"IX", 9},
                                    {"MC", 10}, {"X", 10},  {"XI", 11}, {"XII", 12}};
  for (const Casa& c : kCasas) {
    if (c.texto == t) return c.casa;
  }
  return 0;
}

int CuerpoDeTexto(std::string_view t) {
  // Only single-letter items are bodies. A letter's position in kLetras plus one is its body
  // number; 'k' and '?' both give 11.
  if (t.size() != 1) return 0;
  static constexpr std::string_view kLetras = "sdfghjSFGJ";  // bodies 1..10
  const std::size_t i = kLetras.find(t.front());
  if (i != std::string_view::npos) return static_cast<int>(i) + 1;
  return t.front() == 'k' || t.front() == '?' ? 11 : 0;
}

// Bits 1..12 are used and bit 0 is never set. A parenthesised note is cut first, so "II (dinero)"
// still sets bit 2.
std::uint32_t MascaraCasas(std::string_view columna) {
  std::uint32_t m = 0;
  for (std::string_view e : Elementos(columna)) {
    const std::size_t parentesis = e.find('(');
    if (parentesis != std::string_view::npos) e = platform::Recortar(e.substr(0, parentesis));
    if (const int casa = CasaDeTexto(e); casa > 0) m |= 1u << casa;
  }
  return m;
}

// Example: "f, j" sets bits 3 and 6, because 'f' and 'j' sit at positions 2 and 5 of kLetras.
std::uint32_t MascaraCuerpos(std::string_view columna) {
  std::uint32_t m = 0;
  for (const std::string_view e : Elementos(columna)) {
    if (const int cuerpo = CuerpoDeTexto(e); cuerpo > 0) m |= 1u << cuerpo;
  }
  return m;
}

// The words of a name folded for the keywords: lower case, no accents.
std::vector<std::string> Palabras(std::string_view nombre) {
  const std::string plegado = database::PlegarNombre(nombre);
  std::vector<std::string> r;
  std::string palabra;
  for (const char c : plegado) {
    const auto u = static_cast<unsigned char>(c);
    // Digits count as word letters so that "EB2" stays one word. Bytes of 0x80 and above count
    // too, so any multibyte characters that folding leaves are not split apart.
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u >= 0x80) {
      palabra += c;
    } else if (!palabra.empty()) {
      r.push_back(std::move(palabra));
      palabra.clear();
    }
  }
  if (!palabra.empty()) r.push_back(std::move(palabra));
  return r;
}

// A keyword: a word that starts with it, or with `entera` the word itself.
struct Clave {
  // Must already be lower case, since the words are compared folded and with no further case
  // change.
  std::string_view texto;  // lower case
  bool entera = false;
};

bool Tiene(const std::vector<std::string>& palabras, const Clave& clave) {
  for (const std::string& p : palabras) {
    // A prefix match, so "hija" also matches "hijas", but never the middle of a word.
    if (clave.entera ? p == clave.texto : std::string_view(p).starts_with(clave.texto)) return true;
  }
  return false;
}

bool TieneAlguna(const std::vector<std::string>& palabras, std::initializer_list<Clave> claves) {
  for (const Clave& c : claves) {
    if (Tiene(palabras, c)) return true;
  }
  return false;
}

// The first rule that holds wins, so the order decides mixed names. For example, "Boda y viaje"
// gives 7 because the boda rule comes before the viaje rules, and "Nacimiento de nieta" gives 6.
std::optional<int> PorPalabrasClave(const std::vector<std::string>& p) {
  const bool nacimiento = Tiene(p, {"nacimiento"});
  if (nacimiento && TieneAlguna(p, {{"hija"}, {"nieta"}})) return Tiene(p, {"nieta"}) ? 6 : 4;
  if (nacimiento && TieneAlguna(p, {{"hijo"}, {"nieto"}})) return Tiene(p, {"nieto"}) ? 5 : 3;
  if (nacimiento && Tiene(p, {"hermana"})) return 2;
  if (nacimiento && Tiene(p, {"hermano"})) return 1;
  const bool muerte = TieneAlguna(p, {{"muerte"}, {"fallec"}});
  if (muerte && Tiene(p, {"padre"})) return 11;
  if (muerte && Tiene(p, {"madre"})) return 12;
  if (Tiene(p, {"asesin"})) return 20;
  if (Tiene(p, {"suicid"}) && Tiene(p, {"nativ"})) return 20;
  if (Tiene(p, {"divorcio"})) return 10;
  if (Tiene(p, {"separac"})) return 10;
  if (TieneAlguna(p, {{"matrimonio"}, {"boda"}})) return 7;
  if (Tiene(p, {"compromiso"})) return 7;
  if (Tiene(p, {"entrevista"})) return 26;
  if (TieneAlguna(p, {{"arribo"}, {"canada"}})) return 25;
  if (TieneAlguna(p, {{"inmig"}, {"pasaport"}, {"visa"}, {"transcean"}})) return 25;
  // Entries marked with `entera` need the whole word, so "arco" does not count as ARC.
  if (TieneAlguna(p, {{"empleo"}, {"trabajo"}, {"eb2", true}, {"lgs", true}, {"paquete"}, {"arc", true}})) return 22;
  if (Tiene(p, {"mudanza"})) return 39;
  if (Tiene(p, {"domicilio"})) return 39;
  const bool viaje = Tiene(p, {"viaje"});
  if (viaje && TieneAlguna(p, {{"neg"}, {"mal"}})) return 27;
  if (viaje) return 26;
  return std::nullopt;
}

}  // namespace

// The number is 1-based, and the array index is numero − 1.
const EntradaCatalogoDP* EntradaCatalogo(int numero) {
  return numero >= 1 && numero <= kEntradasCatalogo ? &kCatalogo[static_cast<std::size_t>(numero - 1)] : nullptr;
}

MascarasDP MascarasCatalogo(int numero, bool inclAVeces) {
  const EntradaCatalogoDP* e = EntradaCatalogo(numero);
  if (e == nullptr) return {};
  // The typical columns are always used; the sometimes columns are only OR-ed in on request.
  // Either "sometimes" column may be empty and then adds nothing.
  MascarasDP m{MascaraCasas(e->sugerencia.casasTipicas), MascaraCuerpos(e->sugerencia.cuerposTipicos)};
  if (inclAVeces) {
    m.casas |= MascaraCasas(e->sugerencia.casasAVeces);
    m.cuerpos |= MascaraCuerpos(e->sugerencia.cuerposAVeces);
  }
  return m;
}

bool PasaMascara(const MascarasDP& m, bool esCuerpo, int indice) {
  // A mask of 0 means "no restriction", so a column with no recognised item accepts every cusp or
  // body. The range check keeps the shift within 32 bits. Index 0 fails against any non-zero mask,
  // because no mask sets bit 0.
  const std::uint32_t mascara = esCuerpo ? m.cuerpos : m.casas;
  return mascara == 0 || (indice >= 0 && indice < 32 && (mascara >> indice & 1u) != 0);
}

std::optional<int> MapearEventoCatalogo(std::string_view nombre) {
  const std::string_view recortado = platform::Recortar(nombre);
  if (recortado.empty()) return std::nullopt;
  // The second pass lets a name typed without the final full stop, such as "Boda (para un
  // hombre)", still match its catalogue name.
  const std::string conPunto = std::string(recortado) + ".";
  for (const std::string_view candidato : {recortado, std::string_view(conPunto)}) {
    for (int i = 1; i <= kEntradasCatalogo; ++i) {
      if (database::IgualesSinMayusculas(candidato, kCatalogo[static_cast<std::size_t>(i - 1)].nombre)) return i;
    }
  }
  // Used only when neither the name nor the name with a stop equals a catalogue entry; the keyword
  // rules read the trimmed name.
  return PorPalabrasClave(Palabras(recortado));
}

}  // namespace caelumetra::rectification
