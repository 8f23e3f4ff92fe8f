/*
 * Converts text between Windows-1252 bytes and UTF-8. Reading maps each byte to one character and
 * appends its UTF-8 form, so it cannot fail. Writing decodes the UTF-8 one character at a time,
 * maps each back to a byte and stops at the first malformed sequence or character with no byte.
 * LeerUtf8 also serves the validity check, and CodigoUnicode names the failing character in the
 * message.
 */
#include "platform/codificacion.h"

#include <array>
#include <cstdint>
#include <optional>

namespace caelumetra::platform {
namespace {

// Characters of the bytes 0x80..0x9F; 0 marks the five undefined bytes,
// which map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kZona80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Only 0x80..0x9F go through the table; every other byte is the character of the same value, so
// 0xE9 becomes U+00E9.
char32_t CaracterDeByte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    const char32_t c = kZona80[b - 0x80];
    return c != 0 ? c : static_cast<char32_t>(b);
  }
  return b;
}

std::optional<unsigned char> ByteDeCaracter(char32_t c) {
  // Inverse of CaracterDeByte: code points below 0x80 and 0xA0..0xFF are their own byte, and the
  // rest are searched in the table. A zero entry stands for the C1 control of its own byte, so a
  // C1 control whose slot holds another character has no byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (unsigned i = 0; i < kZona80.size(); ++i) {
    const char32_t propio = kZona80[i] != 0 ? kZona80[i] : 0x80 + i;
    if (propio == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

void AnadirUtf8(std::string& salida, char32_t c) {
  // Standard UTF-8 by range. For example U+00E9 takes the two-byte branch: 0xC0|(0xE9>>6) gives
  // 0xC3 and 0x80|(0xE9&0x3F) gives 0xA9.
  if (c < 0x80) {
    salida += static_cast<char>(c);
  } else if (c < 0x800) {
    salida += static_cast<char>(0xC0 | (c >> 6));
    salida += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    salida += static_cast<char>(0xE0 | (c >> 12));
    salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    salida += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    salida += static_cast<char>(0xF0 | (c >> 18));
    salida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    salida += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at `i`, advancing `i`; nullopt when malformed
// (overlong forms, surrogates and values above U+10FFFF included).
std::optional<char32_t> LeerUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int resto;
  char32_t c;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    resto = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    resto = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    resto = 3;
    c = b0 & 0x07;
  } else {
    return std::nullopt;
  }
  // The last continuation byte sits at i+resto, so it must lie below the size; a sequence cut off
  // by the end of the text is malformed.
  if (i + static_cast<std::size_t>(resto) >= s.size()) return std::nullopt;
  for (int k = 1; k <= resto; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
  // kMinimo is the smallest value each length may carry. C0 80 decodes to 0 with resto 1, which is
  // below 0x80, so it is refused as overlong.
  if (c < kMinimo[resto] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  i += resto + 1;
  return c;
}

std::string CodigoUnicode(char32_t c) {
  static const char* kHex = "0123456789ABCDEF";
  std::string texto;
  // Four hex digits inside the Basic Multilingual Plane, six above it: 0x1F600 gives U+01F600.
  for (int desplazamiento = (c > 0xFFFF ? 20 : 12); desplazamiento >= 0; desplazamiento -= 4) {
    texto += kHex[(c >> desplazamiento) & 0xF];
  }
  return "U+" + texto;
}

}  // namespace

std::string Utf8DesdeWindows1252(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size() + bytes.size() / 8);
  for (char b : bytes) AnadirUtf8(salida, CaracterDeByte(static_cast<unsigned char>(b)));
  return salida;
}

ResultadoWindows1252 Windows1252DesdeUtf8(std::string_view utf8) {
  ResultadoWindows1252 r;
  r.bytes.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t inicio = i;
    const auto c = LeerUtf8(utf8, i);
    if (!c) {
      // The whole result is replaced, so no partial bytes come back; posicion is the offset where
      // the bad sequence starts, and caracter stays 0.
      r = ResultadoWindows1252{false, {}, inicio, 0,
                               "El texto contiene bytes que no forman UTF-8 valido."};
      return r;
    }
    const auto b = ByteDeCaracter(*c);
    if (!b) {
      std::string caracter;
      AnadirUtf8(caracter, *c);
      r = ResultadoWindows1252{false, {}, inicio, *c,
                               "El carácter \"" + caracter + "\" (" + CodigoUnicode(*c) +
                                   ") no se puede guardar con la codificación Windows-1252."};
      return r;
    }
    r.bytes += static_cast<char>(*b);
  }
  return r;
}

bool CabeEnWindows1252(std::string_view utf8) { return Windows1252DesdeUtf8(utf8).ok; }

bool EsUtf8Valido(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (!LeerUtf8(bytes, i)) return false;
  }
  return true;
}

}  // namespace caelumetra::platform
