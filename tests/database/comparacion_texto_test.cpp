#include "database/comparacion_texto.h"

#include <gtest/gtest.h>

namespace caelumetra::database {
namespace {

TEST(ComparacionTexto, MayusculasDeTodoWindows1252) {
  EXPECT_EQ(Mayusculas("ñandú çà œuvre ÿ šž"), "ÑANDÚ ÇÀ ŒUVRE Ÿ ŠŽ");
  EXPECT_EQ(Minusculas("ÑANDÚ ÇÀ ŒUVRE Ÿ ŠŽ"), "ñandú çà œuvre ÿ šž");
  EXPECT_EQ(Mayusculas("straße"), "STRAßE");  // ß has no single upper-case letter
  EXPECT_EQ(Mayusculas("Иван k é"), "Иван K É");  // outside the code page nothing changes
  EXPECT_TRUE(ContieneSinMayusculas("Иван López", "LÓPEZ"));
  EXPECT_TRUE(IgualesSinMayusculas("España", "ESPAÑA"));
  EXPECT_FALSE(IgualesSinMayusculas("España", "Espana"));
}

TEST(ComparacionTexto, OrdenEspanol) {
  std::vector<std::string> nombres = {"Nuño", "Nuno", "Zoe", "álamo", "Alba", "Ñu", "Oso", "nube", "#3", "12"};
  OrdenarSinMayusculas(nombres);
  EXPECT_EQ(nombres, (std::vector<std::string>{"#3", "12", "álamo", "Alba", "nube", "Nuno", "Nuño", "Ñu", "Oso", "Zoe"}));
  EXPECT_EQ(CompararSinMayusculas("ANA", "ana"), 0);
  EXPECT_LT(CompararSinMayusculas("Alamo", "Álamo"), 0);  // the accent decides only a tie
}

}  // namespace
}  // namespace caelumetra::database
