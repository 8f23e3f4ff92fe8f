/*
 * Checks conversion between Windows-1252 bytes and UTF-8. Every byte survives the round trip, and
 * the page's own characters map as its code chart lists. Text the page cannot hold, and malformed
 * UTF-8, are both refused, with a result that reports the position, the character and a message.
 */
#include "platform/codificacion.h"

#include <gtest/gtest.h>

namespace caelumetra::platform {
namespace {

TEST(Codificacion, CadaByteVuelveIgual) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  // This includes bytes such as 0x81 that still convert to a code point (U+0081 below), so the
  // round trip holds for all 256.
  const std::string utf8 = Utf8DesdeWindows1252(todos);
  EXPECT_TRUE(EsUtf8Valido(utf8));
  const auto vuelta = Windows1252DesdeUtf8(utf8);
  ASSERT_TRUE(vuelta.ok) << vuelta.mensaje;
  EXPECT_EQ(vuelta.bytes, todos);
}

TEST(Codificacion, CaracteresPropiosDeLaPagina) {
  struct Caso {
    unsigned char byte;
    const char* utf8;
  };
  // Windows-1252 code chart: the euro, the en dash and the Spanish letters.
  for (const Caso& c : {Caso{0x80, "\u20ac"}, Caso{0x96, "\u2013"}, Caso{0xF1, "\u00f1"}, Caso{0xE2, "\u00e2"},
                        Caso{0xBA, "\u00ba"}, Caso{0x81, "\u0081"}, Caso{0x9F, "\u0178"}}) {
    EXPECT_EQ(Utf8DesdeWindows1252(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    const auto r = Windows1252DesdeUtf8(c.utf8);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, std::string(1, static_cast<char>(c.byte)));
  }
}

TEST(Codificacion, TextoQueLaPaginaNoAdmiteSeRechazaSinCambiarNada) {
  const auto cirilico = Windows1252DesdeUtf8("Ana \u0416ukova");
  EXPECT_FALSE(cirilico.ok);
  // Position 4 is the byte offset of the first character that does not fit, after "Ana ".
  EXPECT_EQ(cirilico.posicion, 4u);
  EXPECT_EQ(cirilico.caracter, U'\u0416');
  EXPECT_TRUE(cirilico.bytes.empty());
  EXPECT_NE(cirilico.mensaje.find("U+0416"), std::string::npos);
  EXPECT_NE(cirilico.mensaje.find("Windows-1252"), std::string::npos);

  EXPECT_FALSE(Windows1252DesdeUtf8("\xCF\x80").ok);           // Greek pi
  EXPECT_FALSE(CabeEnWindows1252("\xF0\x9F\x98\x80"));          // outside the BMP
}

TEST(Codificacion, Utf8MalFormadoSeRechaza) {
  for (const char* malo : {"\xC3", "\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(EsUtf8Valido(malo)) << malo;
    const auto r = Windows1252DesdeUtf8(malo);
    EXPECT_FALSE(r.ok);
    // For malformed input, caracter stays 0 because no code point was decoded.
    EXPECT_EQ(r.caracter, 0u);
  }
}

}  // namespace
}  // namespace caelumetra::platform
