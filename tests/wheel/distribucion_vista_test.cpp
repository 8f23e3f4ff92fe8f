// The wheel view's layout: the wheel and the side panel's blocks never on
// top of each other, beside the wheel while there is room and below it
// when there is not, the wheel never under its least side, the zoom
// scaling the wheel from the size that fits.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wheel/distribucion_vista.h"

namespace caelumetra::wheel {
namespace {

// The side panel's blocks as measured for a chart with its bodies (see
// anillos_rueda_test.cpp): heading, password, emotions, three counts;
// the outer heading and cusps; the dispositor table at the foot.
std::vector<BloqueVista> Bloques(bool doble) {
  std::vector<BloqueVista> b = {{231, 191}, {117, 102}, {120, 102}, {230, 92}, {230, 74}, {228, 92}};
  if (doble) {
    b.push_back({290, 191, LadoBloque::Derecha});
    b.push_back({230, 136, LadoBloque::Derecha});
  }
  b.push_back({150, 237, LadoBloque::Derecha, true});
  return b;
}

// About the least sides of the default settings' single and double wheels.
constexpr double kMinimoSimple = 570;
constexpr double kMinimoDoble = 806;

EntradaVista Entrada(double ancho, double alto, bool doble, double zoom = 1) {
  EntradaVista e;
  e.ancho = ancho;
  e.alto = alto;
  e.bloques = Bloques(doble);
  e.ladoMinimo = doble ? kMinimoDoble : kMinimoSimple;
  e.zoom = zoom;
  return e;
}

bool SeSolapan(const Rectangulo& a, const Rectangulo& b) {
  return std::min(a.x + a.ancho, b.x + b.ancho) > std::max(a.x, b.x) &&
         std::min(a.y + a.alto, b.y + b.alto) > std::max(a.y, b.y);
}

bool Dentro(const Rectangulo& r, double ancho, double alto) {
  return r.x >= 0 && r.y >= 0 && r.x + r.ancho <= ancho + 1e-9 && r.y + r.alto <= alto + 1e-9;
}

void RevisarSinSolapes(const EntradaVista& e, const DistribucionVista& d) {
  ASSERT_EQ(d.bloques.size(), e.bloques.size());
  EXPECT_GE(d.ancho, e.ancho);
  EXPECT_GE(d.alto, e.alto);
  EXPECT_GE(d.rueda.ancho, e.ladoMinimo);
  EXPECT_DOUBLE_EQ(d.rueda.ancho, d.rueda.alto);
  std::vector<Rectangulo> todo = d.bloques;
  todo.push_back(d.rueda);
  for (std::size_t i = 0; i < todo.size(); ++i) {
    EXPECT_TRUE(Dentro(todo[i], d.ancho, d.alto)) << i;
    if (i < e.bloques.size()) {
      EXPECT_DOUBLE_EQ(todo[i].ancho, e.bloques[i].ancho);
      EXPECT_DOUBLE_EQ(todo[i].alto, e.bloques[i].alto);
    }
    for (std::size_t j = i + 1; j < todo.size(); ++j) EXPECT_FALSE(SeSolapan(todo[i], todo[j])) << i << " y " << j;
  }
}

TEST(DistribucionVista, NadaSeEncimaEnNingunTamano) {
  // The three screen sizes as views, the wheel pages the main window leaves
  // at 1366x768 and 1920x1080, a narrow and a low view; zoomed too.
  struct Caso {
    double ancho, alto;
  };
  for (const Caso t : {Caso{1366, 768}, Caso{1920, 1080}, Caso{1000, 1000}, Caso{1010, 620}, Caso{1560, 930},
                       Caso{640, 1000}, Caso{1400, 400}}) {
    for (const bool doble : {false, true}) {
      for (const double zoom : {1.0, 1.5, 3.0}) {
        SCOPED_TRACE(std::to_string(t.ancho) + "x" + std::to_string(t.alto) + (doble ? " doble" : " simple") +
                     " zoom " + std::to_string(zoom));
        const EntradaVista e = Entrada(t.ancho, t.alto, doble, zoom);
        RevisarSinSolapes(e, DistribuirVista(e));
      }
    }
  }
}

TEST(DistribucionVista, AlLadoMientrasHaySitio) {
  // 1920x1080: every block beside the double wheel, nothing to scroll; the
  // inner chart's blocks at the left, the outer chart's at the right, the
  // dispositor table at the foot of the right column.
  const EntradaVista e = Entrada(1560, 930, true);
  const DistribucionVista d = DistribuirVista(e);
  EXPECT_DOUBLE_EQ(d.ancho, 1560);
  EXPECT_DOUBLE_EQ(d.alto, 930);
  EXPECT_DOUBLE_EQ(d.rueda.ancho, 930 - 2 * kMargenVista);
  for (std::size_t i = 0; i < d.bloques.size(); ++i) {
    EXPECT_TRUE(d.alLado[i]) << i;
    if (e.bloques[i].lado == LadoBloque::Izquierda) {
      EXPECT_LE(d.bloques[i].x + d.bloques[i].ancho, d.rueda.x) << i;
    } else {
      EXPECT_GE(d.bloques[i].x, d.rueda.x + d.rueda.ancho) << i;
    }
  }
  const Rectangulo& tabla = d.bloques.back();
  EXPECT_DOUBLE_EQ(tabla.y + tabla.alto, 930 - kMargenVista);
  EXPECT_DOUBLE_EQ(tabla.x + tabla.ancho, 1560 - kMargenVista);
}

TEST(DistribucionVista, DebajoCuandoNoCabeAlLado) {
  // A single wheel on the 1366x768 page: the inner chart's column keeps its
  // place beside the wheel, the rest goes below; a narrow view puts every
  // block below a wheel as wide as the view.
  const DistribucionVista portatil = DistribuirVista(Entrada(1010, 620, false));
  EXPECT_TRUE(portatil.alLado[0]);
  EXPECT_GE(portatil.rueda.ancho, kMinimoSimple);
  int debajo = 0;
  for (std::size_t i = 0; i < portatil.bloques.size(); ++i) {
    if (portatil.alLado[i]) continue;
    ++debajo;
    EXPECT_GE(portatil.bloques[i].y, portatil.rueda.y + portatil.rueda.ancho) << i;
  }
  EXPECT_GT(debajo, 0);

  const DistribucionVista estrecha = DistribuirVista(Entrada(640, 1000, false));
  EXPECT_DOUBLE_EQ(estrecha.rueda.ancho, 640 - 2 * kMargenVista);
  for (std::size_t i = 0; i < estrecha.bloques.size(); ++i) {
    EXPECT_FALSE(estrecha.alLado[i]);
    EXPECT_GE(estrecha.bloques[i].y, estrecha.rueda.y + estrecha.rueda.ancho);
  }
  EXPECT_GT(estrecha.alto, 1000);
}

TEST(DistribucionVista, LaRuedaNoBajaDeSuLadoMinimoYSeDesplaza) {
  // A view lower than the double wheel's least side: the wheel keeps it and
  // the content is higher than the view.
  const DistribucionVista d = DistribuirVista(Entrada(1010, 620, true));
  EXPECT_DOUBLE_EQ(d.rueda.ancho, kMinimoDoble);
  EXPECT_GT(d.alto, 620);
  EXPECT_TRUE(DistribuirVista(EntradaVista{}).bloques.empty());
}

TEST(DistribucionVista, ZoomDesdeLaRuedaQueCabe) {
  const DistribucionVista ajustada = DistribuirVista(Entrada(1560, 930, true));
  const DistribucionVista doble = DistribuirVista(Entrada(1560, 930, true, 2));
  EXPECT_DOUBLE_EQ(doble.ladoAjustado, ajustada.rueda.ancho);
  EXPECT_DOUBLE_EQ(doble.rueda.ancho, 2 * ajustada.rueda.ancho);
  EXPECT_GT(doble.ancho, 1560);
  EXPECT_GT(doble.alto, 930);
  // Bounds: not below the least side, not above four times the fit.
  EXPECT_DOUBLE_EQ(ZoomAcotado(0.1, 910, kMinimoDoble), kMinimoDoble / 910);
  EXPECT_DOUBLE_EQ(ZoomAcotado(9, 910, kMinimoDoble), kZoomMaximo);
  EXPECT_DOUBLE_EQ(ZoomAcotado(0.5, kMinimoDoble, kMinimoDoble), 1);
  EXPECT_DOUBLE_EQ(DistribuirVista(Entrada(1560, 930, true, 0.1)).rueda.ancho, kMinimoDoble);
}

}  // namespace
}  // namespace caelumetra::wheel
