#include "wheel/ui/pintar_panel_lateral.h"

#include <filesystem>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "tests/wheel/conjunto_einstein.h"

namespace caelumetra::wheel::ui {
namespace {

using timing::MarcoRueda;

// Pixels that are not white inside a rectangle of the picture's units.
int Tinta(const QImage& imagen, const QRectF& zona) {
  const qreal dpr = imagen.devicePixelRatio();
  const QRect r = QRect(QPoint(qRound(zona.left() * dpr), qRound(zona.top() * dpr)),
                        QPoint(qRound(zona.right() * dpr) - 1, qRound(zona.bottom() * dpr) - 1))
                      .intersected(imagen.rect());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += imagen.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  }
  return n;
}

// The longest horizontal run of one colour.
int TramoMasLargo(const QImage& imagen, QRgb color) {
  int mejor = 0;
  for (int y = 0; y < imagen.height(); ++y) {
    int tramo = 0;
    for (int x = 0; x < imagen.width(); ++x) {
      tramo = imagen.pixel(x, y) == color ? tramo + 1 : 0;
      mejor = std::max(mejor, tramo);
    }
  }
  return mejor;
}

// The panel's blocks laid out as the wheel view lays them out beside a
// wheel of at least `ladoRueda`, painted; the layout comes back in `d`.
QImage Pintar(const QSize& tamano, qreal escala, const PanelLateral& panel, double ladoRueda,
              DistribucionVista* d = nullptr) {
  const EstiloPanelLateral estilo;
  EntradaVista e;
  e.ancho = tamano.width();
  e.alto = tamano.height();
  e.ladoMinimo = ladoRueda;
  e.bloques = panel.Medidas(estilo);
  const DistribucionVista distribucion = DistribuirVista(e);
  QImage imagen(QSize(static_cast<int>(distribucion.ancho), static_cast<int>(distribucion.alto)) * escala,
                QImage::Format_RGB32);
  imagen.setDevicePixelRatio(escala);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  panel.PintarTodo(p, distribucion.bloques, estilo);
  p.end();
  if (d != nullptr) *d = distribucion;
  return imagen;
}

QRectF Q(const Rectangulo& r) { return {r.x, r.y, r.ancho, r.alto}; }

TEST(PintarPanelLateral, NatalYTransitoEnRuedaDoble) {
  const timing::TCalculoCarta& c = ConjuntoEinstein();
  const PanelLateral doble(
      ContenidoIzquierdo(ContextoDeMarco(c, MarcoRueda::NatalEcliptica, "Albert Einstein", "Ulm", "Alemania")),
      ContenidoDerecho(ContextoDeMarco(c, MarcoRueda::TransitoEcliptico, "Muerte", "Princeton", "EE.UU.")));
  ASSERT_EQ(doble.Bloques().size(), 9u);
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  for (const qreal escala : {1.0, 2.0}) {
    SCOPED_TRACE(escala);
    DistribucionVista d;
    const QImage imagen = Pintar(QSize(1500, 1000), escala, doble, 500, &d);
    EXPECT_TRUE(imagen.save(QString(CAELUMETRA_CAPTURAS "/panel_lateral_doble_%1x.png").arg(escala)));
    // Every block beside the wheel draws within its box and nothing else
    // is drawn: the ink of the picture is the ink of the boxes.
    int enCajas = 0;
    for (std::size_t i = 0; i < d.bloques.size(); ++i) {
      EXPECT_TRUE(d.alLado[i]) << i;
      const int tinta = Tinta(imagen, Q(d.bloques[i]));
      EXPECT_GT(tinta, 200) << "bloque " << i;
      enCajas += tinta;
    }
    EXPECT_EQ(Tinta(imagen, QRectF(0, 0, d.ancho, d.alto)), enCajas);
    EXPECT_EQ(Tinta(imagen, Q(d.rueda)), 0);
    // The inner chart's blocks left of the wheel, the outer chart's right.
    EXPECT_LT(d.bloques[0].x + d.bloques[0].ancho, d.rueda.x);
    EXPECT_GT(d.bloques[6].x, d.rueda.x + d.rueda.ancho);
  }
  // A single wheel: the inner chart's blocks and the dispositor table.
  const PanelLateral simple(
      ContenidoIzquierdo(ContextoDeMarco(c, MarcoRueda::NatalEcliptica, "Albert Einstein", "Ulm", "Alemania")),
      std::nullopt);
  EXPECT_EQ(simple.Bloques().size(), 7u);
  EXPECT_EQ(simple.Bloques().back(), BloquePanel::Dispositores);
  EXPECT_TRUE(Pintar(QSize(1200, 1000), 1.0, simple, 500).save(CAELUMETRA_CAPTURAS "/panel_lateral_simple.png"));
}

TEST(PintarPanelLateral, BarraDeSesentaConTodoEnFuego) {
  chart::TCartaData fuego;
  fuego.Planetas.resize(chart::kTamanoArreglo);
  for (auto& p : fuego.Planetas) p.Longitud = p.AscensionOblicua = 125;  // 5° Leo
  fuego.CasasEclipticas.resize(13);
  fuego.CasasAscensionales.resize(13);
  for (int i = 1; i <= 12; ++i) fuego.CasasEclipticas[i].Longitud = fuego.CasasAscensionales[i].Longitud = 10 + 30 * (i - 1);
  ContextoPanelLateral contexto;
  contexto.carta = contexto.natal = &fuego;
  const ContenidoPanelLateral contenido = ContenidoIzquierdo(contexto);
  ASSERT_TRUE(contenido.conMetodo);
  for (const qreal escala : {1.0, 2.0}) {
    const QImage imagen = Pintar(QSize(800, 1000), escala, PanelLateral(contenido, std::nullopt), 300);
    // "Hidrógeno" (BGR 12058623): 60 units long.
    EXPECT_EQ(TramoMasLargo(imagen, qRgb(255, 255, 183)), qRound(60 * escala));
  }
}

}  // namespace
}  // namespace caelumetra::wheel::ui
