// The aspect codes of the rectification, its default orbs, and the
// catalogue: masks from the houses and bodies it lists, and the mapping of
// event names to its entries.

#include <gtest/gtest.h>

#include "rectification/aspectos_dp.h"
#include "rectification/catalogo_dp.h"

namespace caelumetra::rectification {
namespace {

TEST(AspectosDP, DesviacionDelLadoMasCercano) {
  struct Caso {
    const char* que;
    double angulo, separacion, desviacion, anguloUsado;
  };
  const Caso kCasos[] = {
      // 250° from a trine: 130° from +120, 10° from −120 (the nearer side).
      {"trigono, lado -120", 120, 250, 10, -120},
      {"trigono, lado +120", 120, 125, 5, 120},
      {"exacto", 90, 90, 0, 90},
      // A conjunction or opposition has one side only.
      {"conjuncion cerca de 360", 0, 359.5, -0.5, 0},
      {"oposicion", 180, 185, 5, 180},
      {"oposicion por debajo", 180, 175, -5, 180},
      {"cuadratura, empate: +A", 90, 180, 90, 90},
      {"separacion negativa", 60, -61, -1, -60},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.que);
    const DesviacionDP d = DesviacionAspecto(c.angulo, c.separacion);
    EXPECT_NEAR(static_cast<double>(d.desviacion), c.desviacion, 1e-12);
    EXPECT_EQ(static_cast<double>(d.angulo), c.anguloUsado);
  }
}

TEST(AspectosDP, OrbesPorDefectoYLimite) {
  struct Caso {
    int codigo;
    double minutos, limite;
    bool pasa;
  };
  const Caso kCasos[] = {
      {dppaCuad, 5.6, 0, true},   {dppaCuad, 5.7, 0, false}, {dppaConj, 10.8, 0, true},
      {dppaOpos, 10.81, 0, false}, {dppaSext, 5.6, -1, true}, {dppaCuad, 5.7, 6, true},
      {dppaConj, 10.8, 6, false},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(::testing::Message() << c.codigo << " " << c.minutos << " " << c.limite);
    EXPECT_EQ(DentroDeOrbeDP(c.codigo, c.minutos, c.limite), c.pasa);
  }
}

TEST(AspectosDP, LeyendasOrdenYMarcasIniciales) {
  const auto& orden = OrdenListaAspectos();
  double anterior = -1;
  for (const int c : orden) {
    EXPECT_GT(static_cast<double>(AnguloAspectoDP(c)), anterior);
    anterior = static_cast<double>(AnguloAspectoDP(c));
  }
  EXPECT_EQ(LeyendaAspectoDP(dppaTrig), "120° Trigono");
  EXPECT_EQ(LeyendaAspectoDP(dppaFac165), "165° Facilitador");
  EXPECT_EQ(AnguloAspectoDP(77), 0);
  int mayores = 0;
  int marcados = 0;
  for (int c = 0; c < kNumAspectosDP; ++c) {
    mayores += AspectoMayorDP(c);
    marcados += AspectoMarcadoAlInicio(c);
  }
  EXPECT_EQ(mayores, 5);
  EXPECT_EQ(marcados, 9);
}

TEST(CatalogoDP, MascarasDeCasasYCuerpos) {
  auto bits = [](std::initializer_list<int> v) {
    std::uint32_t m = 0;
    for (int b : v) m |= 1u << b;
    return m;
  };
  // 3 "Nacimiento de hijo.": V, AS, IC; h, s, j, k; sometimes J, F, d, g, f.
  EXPECT_EQ(MascarasCatalogo(3, false).casas, bits({5, 1, 4}));
  EXPECT_EQ(MascarasCatalogo(3, false).cuerpos, bits({5, 1, 6, 11}));
  EXPECT_EQ(MascarasCatalogo(3, true).cuerpos, bits({5, 1, 6, 11, 10, 8, 2, 4, 3}));
  // 23 "Fracaso.": "III (elecciones)" is house 3; "?" is the node.
  EXPECT_EQ(MascarasCatalogo(23, true).casas, bits({3, 10, 1, 12}));
  EXPECT_EQ(MascarasCatalogo(23, false).cuerpos, bits({7, 9, 11, 5, 1}));
  // 22: "II (dinero)" among the sometimes houses.
  EXPECT_EQ(MascarasCatalogo(22, true).casas, bits({3, 10, 1, 11, 2}));
  EXPECT_EQ(MascarasCatalogo(0, true).casas, 0u);
  EXPECT_EQ(MascarasCatalogo(41, true).cuerpos, 0u);
  // No entry names Fortuna.
  for (int i = 1; i <= kEntradasCatalogo; ++i) EXPECT_EQ(MascarasCatalogo(i, true).cuerpos & (1u << 12), 0u);
  const MascarasDP m{bits({10}), 0};
  EXPECT_TRUE(PasaMascara(m, false, 10));
  EXPECT_FALSE(PasaMascara(m, false, 4));
  EXPECT_TRUE(PasaMascara(m, true, 7));  // an empty mask lets every body pass
}

TEST(CatalogoDP, NombresDeEventos) {
  struct Caso {
    const char* nombre;
    int entrada;  // 0: no entry
  };
  const Caso kCasos[] = {
      {"Nacimiento de hijo.", 3},
      {"  nacimiento de HIJO.  ", 3},
      {"Nacimiento de nieta", 6},  // the name with a full stop appended
      {"Éxito o elección política", 21},
      {"boda civil", 7},
      {"viaje malo", 27},
      {"Viaje a Roma", 26},
      // Whole words: "barco" holds no "ARC", "comadre" no "MADRE".
      {"Viaje en barco", 26},
      {"Tramite ARC aprobado", 22},
      {"Archivo de casos", 0},
      {"Fallecimiento del padre", 11},
      {"Muerte de la comadre", 0},
      {"Muerte de su madre", 12},
      {"Nacimiento de los nietos", 5},
      {"Nacimiento hermana menor", 2},
      {"Separación", 10},
      {"Mudanza a Córdoba", 39},
      {"Arribo a Canadá", 25},
      {"Visa EB2 aprobada", 25},
      {"Paquete de empleo", 22},
      {"Suicidio del nativo", 20},
      {"Suicidio de un vecino", 0},
      {"", 0},
      {"   ", 0},
      {"Fiesta", 0},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    const auto r = MapearEventoCatalogo(c.nombre);
    if (c.entrada == 0) {
      EXPECT_FALSE(r.has_value()) << *r;
    } else {
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(*r, c.entrada);
    }
  }
}

}  // namespace
}  // namespace caelumetra::rectification
