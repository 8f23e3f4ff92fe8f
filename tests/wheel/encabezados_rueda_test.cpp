// The charts' headers on paper: the outer chart's kind named, long lines
// broken where a reader expects, the wheel below the headers.

#include <gtest/gtest.h>

#include "wheel/encabezados_rueda.h"

namespace caelumetra::wheel {
namespace {

// One unit per character: widths are easy to count.
double Caracteres(const std::string& t) { return static_cast<double>(t.size()); }

TEST(EncabezadosRueda, LineasPartidasTrasLasComasYEntrePalabras) {
  struct Caso {
    const char* linea;
    double ancho;
    std::vector<std::string> esperadas;
  };
  const Caso casos[] = {
      {"Ulm, Alemania", 40, {"Ulm, Alemania"}},
      {"Lat: 48 N, Lon: 09 E", 12, {"Lat: 48 N,", "Lon: 09 E"}},
      // A part between commas wider than the line alone: between its words.
      {"Lon: 09 E, tiempo medio local del lugar", 16, {"Lon: 09 E,", "tiempo medio", "local del lugar"}},
      // A word wider than the line keeps its own line.
      {"a, Constantinopla", 5, {"a,", "Constantinopla"}},
      {"", 10, {""}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(PartirLinea(c.linea, c.ancho, Caracteres), c.esperadas) << c.linea;
  }
}

TEST(EncabezadosRueda, DobleNombraAmbasRuedas) {
  EncabezadoPanel interior;
  interior.titulo = "Natal Ecliptica";
  interior.nombre = "Nombre: A";
  EncabezadoPanel exterior = interior;
  exterior.titulo = "Transito Ecliptico";
  const EncabezadosRueda simple = EncabezadosDeRueda(interior, "30 años", nullptr);
  EXPECT_EQ(simple.interior.front(), "Natal Ecliptica");
  EXPECT_EQ(simple.interior[2], "30 años");
  EXPECT_TRUE(simple.exterior.empty());
  const EncabezadosRueda doble = EncabezadosDeRueda(interior, "", &exterior);
  EXPECT_EQ(doble.interior.front(), "Rueda interna: Natal Ecliptica");
  EXPECT_EQ(doble.exterior.front(), "Rueda externa: Transito Ecliptico");
}

TEST(EncabezadosRueda, LaminaConLaRuedaBajoLosEncabezados) {
  const Rectangulo area{0, 0, 1000, 1200};
  // Side by side when both fit across.
  const LaminaRueda ancha = DistribuirLamina(area, 400, 150, std::pair{400.0, 170.0}, 10);
  ASSERT_TRUE(ancha.exterior);
  EXPECT_DOUBLE_EQ(ancha.exterior->x, 600);
  EXPECT_DOUBLE_EQ(ancha.exterior->y, 0);
  EXPECT_DOUBLE_EQ(ancha.rueda.y, 180);
  EXPECT_DOUBLE_EQ(ancha.rueda.ancho, 1000);
  // One below the other when they do not, the wheel below both.
  const LaminaRueda estrecha = DistribuirLamina(area, 600, 150, std::pair{500.0, 170.0}, 10);
  ASSERT_TRUE(estrecha.exterior);
  EXPECT_DOUBLE_EQ(estrecha.exterior->y, 160);
  EXPECT_DOUBLE_EQ(estrecha.rueda.y, 340);
  EXPECT_DOUBLE_EQ(estrecha.rueda.alto, 860);
  EXPECT_DOUBLE_EQ(estrecha.rueda.x, 70);
}

}  // namespace
}  // namespace caelumetra::wheel
