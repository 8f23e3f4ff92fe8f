#include "database/comparacion_texto.h"

#include <algorithm>
#include <cstdint>

#include "platform/codificacion.h"

namespace caelumetra::database {
namespace {

unsigned char MayusculaDeByte(unsigned char b) {
  if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 32);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 32);
  switch (b) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return b;
  }
}

unsigned char MinusculaDeByte(unsigned char b) {
  if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 32);
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<unsigned char>(b + 32);
  switch (b) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return b;
  }
}

// Windows-1252 bytes of the text, or its own bytes when it does not fit.
std::string Bytes(std::string_view utf8) {
  auto r = platform::Windows1252DesdeUtf8(utf8);
  return r.ok ? std::move(r.bytes) : std::string(utf8);
}

std::string ConCaso(std::string_view utf8, unsigned char (*cambio)(unsigned char)) {
  auto r = platform::Windows1252DesdeUtf8(utf8);
  if (!r.ok) {
    std::string t(utf8);
    for (char& c : t) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x80) c = static_cast<char>(cambio(b));
    }
    return t;
  }
  for (char& c : r.bytes) c = static_cast<char>(cambio(static_cast<unsigned char>(c)));
  return platform::Utf8DesdeWindows1252(r.bytes);
}

// Base letters of the upper-case accented letters; Ñ gets a weight of its
// own right after N.
void AnadirPeso(std::vector<std::uint16_t>& pesos, unsigned char mayuscula) {
  auto letra = [&pesos](std::string_view base) {
    for (char c : base) pesos.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(c) * 2));
  };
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
    default: pesos.push_back(static_cast<std::uint16_t>(512 + mayuscula)); return;
  }
}

std::vector<std::uint16_t> PesosPrimarios(const std::string& mayusculas) {
  std::vector<std::uint16_t> pesos;
  pesos.reserve(mayusculas.size());
  for (char c : mayusculas) AnadirPeso(pesos, static_cast<unsigned char>(c));
  return pesos;
}

std::string BytesMayusculas(std::string_view utf8) {
  std::string b = Bytes(utf8);
  for (char& c : b) c = static_cast<char>(MayusculaDeByte(static_cast<unsigned char>(c)));
  return b;
}

}  // namespace

std::string Mayusculas(std::string_view utf8) { return ConCaso(utf8, MayusculaDeByte); }
std::string Minusculas(std::string_view utf8) { return ConCaso(utf8, MinusculaDeByte); }

bool IgualesSinMayusculas(std::string_view a, std::string_view b) { return BytesMayusculas(a) == BytesMayusculas(b); }

bool ContieneSinMayusculas(std::string_view texto, std::string_view buscado) {
  return BytesMayusculas(texto).find(BytesMayusculas(buscado)) != std::string::npos;
}

int CompararSinMayusculas(std::string_view a, std::string_view b) {
  const std::string ma = BytesMayusculas(a);
  const std::string mb = BytesMayusculas(b);
  const auto pa = PesosPrimarios(ma);
  const auto pb = PesosPrimarios(mb);
  if (pa != pb) return pa < pb ? -1 : 1;
  return ma.compare(mb) < 0 ? -1 : (ma == mb ? 0 : 1);
}

void AnadirSinRepetir(std::vector<std::string>& nombres, std::string nombre) {
  for (const auto& n : nombres) {
    if (IgualesSinMayusculas(n, nombre)) return;
  }
  nombres.push_back(std::move(nombre));
}

void OrdenarSinMayusculas(std::vector<std::string>& nombres) {
  std::stable_sort(nombres.begin(), nombres.end(),
                   [](const std::string& a, const std::string& b) { return CompararSinMayusculas(a, b) < 0; });
}

}  // namespace caelumetra::database
