/*
 * Case mapping and ordering for UTF-8 text limited to the Windows-1252 letters. Equality and
 * containment compare upper-cased copies. Ordering converts each text to an upper-case
 * Windows-1252 key, compares primary weights in which accented letters weigh as their base
 * letters, and breaks ties by the key's bytes. AnadirSinRepetir and OrdenarSinMayusculas use these
 * to build de-duplicated, sorted name lists.
 */
#include "database/comparacion_texto.h"

#include <algorithm>
#include <cstdint>

#include "platform/codificacion.h"

namespace caelumetra::database {
namespace {

// Letter case within the Windows-1252 repertoire, on UTF-8 text: ASCII,
// U+00C0..U+00FF (C3 80..C3 BF) and the letter pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ
// (C5 xx). Every other character is copied unchanged.
enum class Caso { Mayusculas, Minusculas };

// The sequence length comes from the lead byte; a continuation byte or invalid lead counts as one
// byte, so the loop always advances.
std::size_t LongitudUtf8(unsigned char inicial) {
  if (inicial < 0x80) return 1;
  if ((inicial & 0xE0) == 0xC0) return 2;
  if ((inicial & 0xF0) == 0xE0) return 3;
  if ((inicial & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte stays as it is
}

struct ParC5 {
  unsigned char mayuscula;
  unsigned char minuscula;
};
constexpr ParC5 kParesC5[] = {{0xA0, 0xA1}, {0x92, 0x93}, {0xBD, 0xBE}};  // Š š, Œ œ, Ž ž

std::string ConCaso(std::string_view t, Caso caso) {
  const bool subir = caso == Caso::Mayusculas;
  std::string r;
  r.reserve(t.size() + 2);
  for (std::size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    // Clamped so a sequence cut off at the end of the text never reads past it.
    const std::size_t n = std::min(LongitudUtf8(b), t.size() - i);
    if (n == 1) {
      r += static_cast<char>(subir ? (b >= 'a' && b <= 'z' ? b - 32 : b) : (b >= 'A' && b <= 'Z' ? b + 32 : b));
    } else if (n == 2 && b == 0xC3) {
      const auto c = static_cast<unsigned char>(t[i + 1]);
      // The upper case of ÿ is encoded in the C5 block.
      if (subir && c == 0xBF) {
        r += "\xC5\xB8";  // ÿ -> Ÿ
      } else if (subir && c >= 0xA0 && c <= 0xBE && c != 0xB7) {
        r += '\xC3';
        r += static_cast<char>(c - 0x20);
      } else if (!subir && c >= 0x80 && c <= 0x9E && c != 0x97) {
        r += '\xC3';
        r += static_cast<char>(c + 0x20);
      } else {
        r.append(t.substr(i, 2));
      }
    } else if (n == 2 && b == 0xC5) {
      auto c = static_cast<unsigned char>(t[i + 1]);
      if (!subir && c == 0xB8) {
        r += "\xC3\xBF";  // Ÿ -> ÿ
      } else {
        for (const auto& par : kParesC5) {
          if (subir && c == par.minuscula) c = par.mayuscula;
          else if (!subir && c == par.mayuscula) c = par.minuscula;
        }
        r += '\xC5';
        r += static_cast<char>(c);
      }
    } else {
      r.append(t.substr(i, n));
    }
    i += n;
  }
  return r;
}

// Base letters of the upper-case accented letters of Windows-1252; Ñ gets
// a weight of its own right after N.
void AnadirPeso(std::vector<std::uint16_t>& pesos, unsigned char mayuscula) {
  auto letra = [&pesos](std::string_view base) {
    for (char c : base) pesos.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(c) * 2));
  };
  // Doubling leaves the odd weights free, so Ñ fits at 157, between N (156) and O (158).
  if (mayuscula < 0x80) {
    pesos.push_back(static_cast<std::uint16_t>(mayuscula * 2));
    return;
  }
  if (mayuscula >= 0xC0 && mayuscula <= 0xC5) return letra("A");
  if (mayuscula >= 0xC8 && mayuscula <= 0xCB) return letra("E");
  if (mayuscula >= 0xCC && mayuscula <= 0xCF) return letra("I");
  if ((mayuscula >= 0xD2 && mayuscula <= 0xD6) || mayuscula == 0xD8) return letra("O");
  if (mayuscula >= 0xD9 && mayuscula <= 0xDC) return letra("U");
  switch (mayuscula) {
    case 0xC6: return letra("AE");
    case 0xC7: return letra("C");
    case 0xD0: return letra("D");
    case 0xD1: pesos.push_back('N' * 2 + 1); return;
    case 0xDD: case 0x9F: return letra("Y");
    case 0xDE: return letra("TH");
    case 0xDF: return letra("SS");
    case 0x8A: return letra("S");
    case 0x8C: return letra("OE");
    case 0x8E: return letra("Z");
    // Any other byte weighs 512 plus its value, placing it after every ASCII character and letter.
    default: pesos.push_back(static_cast<std::uint16_t>(512 + mayuscula)); return;
  }
}

// The upper-case text as Windows-1252 bytes for ordering; text the code
// page cannot hold is ordered by its UTF-8 bytes.
std::string ClaveDeOrden(std::string_view utf8) {
  // Upper-cased first, so AnadirPeso only meets upper-case letters.
  const std::string mayusculas = Mayusculas(utf8);
  auto r = platform::Windows1252DesdeUtf8(mayusculas);
  return r.ok ? std::move(r.bytes) : mayusculas;
}

std::vector<std::uint16_t> PesosPrimarios(const std::string& clave) {
  std::vector<std::uint16_t> pesos;
  pesos.reserve(clave.size());
  for (char c : clave) AnadirPeso(pesos, static_cast<unsigned char>(c));
  return pesos;
}

}  // namespace

std::string Mayusculas(std::string_view utf8) { return ConCaso(utf8, Caso::Mayusculas); }
std::string Minusculas(std::string_view utf8) { return ConCaso(utf8, Caso::Minusculas); }

// Both sides are upper-cased, so case is ignored but accents count: "é" equals "É" but not "e".
bool IgualesSinMayusculas(std::string_view a, std::string_view b) { return Mayusculas(a) == Mayusculas(b); }

bool ContieneSinMayusculas(std::string_view texto, std::string_view buscado) {
  // An empty search text is found in any text.
  return Mayusculas(texto).find(Mayusculas(buscado)) != std::string::npos;
}

int CompararSinMayusculas(std::string_view a, std::string_view b) {
  const std::string ca = ClaveDeOrden(a);
  const std::string cb = ClaveDeOrden(b);
  const auto pa = PesosPrimarios(ca);
  const auto pb = PesosPrimarios(cb);
  // Primary weights fold accents, so "ANGEL" and "ÁNGEL" tie here; the weight vectors compare
  // element by element, with a prefix first.
  if (pa != pb) return pa < pb ? -1 : 1;
  // Ties are broken by the key bytes, compared as unsigned char, so "ANGEL" comes before "ÁNGEL".
  const int acentos = ca.compare(cb);
  return acentos < 0 ? -1 : (acentos > 0 ? 1 : 0);
}

void AnadirSinRepetir(std::vector<std::string>& nombres, std::string nombre) {
  for (const auto& n : nombres) {
    // The spelling added first stays.
    if (IgualesSinMayusculas(n, nombre)) return;
  }
  nombres.push_back(std::move(nombre));
}

void OrdenarSinMayusculas(std::vector<std::string>& nombres) {
  // The sort is stable, so names that compare equal keep their order.
  std::stable_sort(nombres.begin(), nombres.end(),
                   [](const std::string& a, const std::string& b) { return CompararSinMayusculas(a, b) < 0; });
}

}  // namespace caelumetra::database
