#include "base/angulos.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "base/formato_angulos.h"

namespace caelumetra::base {
namespace {

TEST(Angulos, Normalizacion) {
  struct Caso {
    Extended x, esperado;
  };
  for (const Caso& c : {Caso{0, 0}, Caso{-30, 330}, Caso{720, 0}, Caso{-360, 0}, Caso{360, 0}, Caso{-720.5L, 359.5L},
                        Caso{1e6L + 0.25L, std::fmod(1e6L + 0.25L, 360.0L)}}) {
    EXPECT_NEAR(static_cast<double>(NormalizaGrados(c.x)), static_cast<double>(c.esperado), 1e-9) << double(c.x);
    EXPECT_NEAR(static_cast<double>(NormalizaAngulo(c.x)), static_cast<double>(c.esperado), 1e-9) << double(c.x);
  }
  EXPECT_LT(NormalizaGrados(359.9999999L), 360.0L);
  EXPECT_EQ(NormalizaAngulo(1e201L), 0);
  EXPECT_EQ(NormalizaAngulo(-1e201L), 0);
  EXPECT_EQ(NormalizaAngulo(std::numeric_limits<Extended>::quiet_NaN()), 0);
  // A tiny negative angle must not come back as 360.
  EXPECT_LT(NormalizaAngulo(-1e-30L), 360.0L);
  EXPECT_GE(NormalizaAngulo(-1e-30L), 0.0L);
}

TEST(Angulos, SignosYGrados) {
  EXPECT_EQ(SignoDeLongitud(0), 0);
  EXPECT_EQ(SignoDeLongitud(359.99L), 11);
  EXPECT_EQ(SignoDeLongitud(-0.5L), 11);
  EXPECT_EQ(SignoDeLongitud(30), 1);
  EXPECT_DOUBLE_EQ(GradoEnSigno(45.5L), 15.5);
  EXPECT_DOUBLE_EQ(GradoEnSigno(-1), 29);
  EXPECT_TRUE(EsValorValido(-999999999.0L));
  EXPECT_FALSE(EsValorValido(1e9L));
}

TEST(Angulos, AtanCuadrante) {
  EXPECT_NEAR(double(AtanCuadrante(1, 1)), std::numbers::pi / 4, 1e-15);
  EXPECT_NEAR(double(AtanCuadrante(1, -1)), 2 * std::numbers::pi - std::numbers::pi / 4, 1e-15);
  EXPECT_NEAR(double(AtanCuadrante(-1, 1)), 3 * std::numbers::pi / 4, 1e-15);
  EXPECT_NEAR(double(AtanCuadrante(-1, -1)), 5 * std::numbers::pi / 4, 1e-15);
  EXPECT_EQ(AtanCuadrante(1, 0), 2 * kPi);  // y <= 0 with x > 0 adds a full turn
  EXPECT_EQ(AtanCuadrante(0, 0), 0);
  EXPECT_EQ(AtanCuadrante(0, 2), kPi / 2);
  EXPECT_EQ(AtanCuadrante(0, -2), -kPi / 2);
}

TEST(FormatoAngulos, RedondeoYAcarreos) {
  struct Caso {
    Extended x;
    const char* texto;
  };
  for (const Caso& c : {Caso{29.99999L, "30° 00' 00\""}, Caso{12.5L, "12° 30' 00\""}, Caso{-12.5L, "12° 30' 00\""},
                        Caso{0, "00° 00' 00\""}, Caso{359.999999L, "360° 00' 00\""},
                        Caso{0.99999L, "01° 00' 00\""}, Caso{5.25L, "05° 15' 00\""}}) {
    EXPECT_EQ(FormatoGrados(c.x), c.texto) << double(c.x);
  }
  EXPECT_EQ(FormatoGradosConSigno(-12.5L), "- 12° 30' 00\"");
  EXPECT_EQ(FormatoGradosConSigno(12.5L), "+ 12° 30' 00\"");
  EXPECT_EQ(FormatoGradosConSigno(0), "+ 00° 00' 00\"");
  EXPECT_EQ(FormatoHoras(13.5L), "13h 30' 00\"");
}

TEST(FormatoAngulos, TiempoConSigno) {
  // 34.375 units of 0.4 minute = 13.75 minutes
  EXPECT_EQ(FormatoTiempoConSigno(34.375L), "+ 00:13:45:000");
  EXPECT_EQ(FormatoTiempoConSigno(200.0625L), "+ 01:20:01:500");
  EXPECT_EQ(FormatoTiempoConSigno(-17.5L), "- 00:07:00:000");
  EXPECT_EQ(FormatoTiempoConSigno(0), "+ 00:00:00:000");
}

}  // namespace
}  // namespace caelumetra::base
