// Glyphs on the printed pages read at least as large as the text beside
// them: measured on pages drawn at 300 per inch, the ink of every sign and
// body glyph is at least as tall (or, for the flat signs, as wide) as the
// ink of the digits of its text, and a cell's text, sign and mark stay in
// the cell.

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "reports/ui/glifos_informe.h"
#include "reports/ui/lienzo_informe.h"

namespace caelumetra::reports::ui {
namespace {

constexpr double kPpp = 300;
constexpr double kPixelPorHiMetric = kPpp / 2540.0;

// A white page of that many HiMetric units, painted in HiMetric.
struct Hoja {
  Hoja(int ancho, int alto)
      : imagen(static_cast<int>(ancho * kPixelPorHiMetric), static_cast<int>(alto * kPixelPorHiMetric),
               QImage::Format_RGB32) {
    imagen.fill(Qt::white);
    p.begin(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kPixelPorHiMetric, kPixelPorHiMetric);
  }
  // The ink's bounding box within a region (HiMetric), in pixels.
  QRect Tinta(const QRectF& region) {
    if (p.isActive()) p.end();
    const QRect r = QRectF(region.topLeft() * kPixelPorHiMetric, region.size() * kPixelPorHiMetric).toRect() &
                    imagen.rect();
    QRect caja;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (qGray(imagen.pixel(x, y)) < 160) caja |= QRect(x, y, 1, 1);
      }
    }
    return caja;
  }
  QImage imagen;
  QPainter p;
};

TEST(GlifosEnPagina, AlMenosDelTamanoDeSuTexto) {
  for (const double puntos : {6.0, 7.0, 8.0, 9.0}) {
    for (int indice = 0; indice < 24; ++indice) {
      SCOPED_TRACE(std::to_string(puntos) + " pt, glifo " + std::to_string(indice));
      Hoja h(4000, 1200);
      h.p.setFont(FuenteInforme(puntos));
      h.p.setPen(Qt::black);
      h.p.drawText(QRect(100, 100, 2400, 1000), Qt::AlignLeft | Qt::AlignVCenter, "0123456789");
      // A cell smaller than the text needs, as the tables' cells often are.
      DibujarGlifoEnPagina(h.p, indice, QRectF(3000, 500, 150, 150), Qt::black);
      const QRect digitos = h.Tinta(QRectF(0, 0, 2700, 1200));
      const QRect glifo = h.Tinta(QRectF(2700, 0, 1300, 1200));
      ASSERT_FALSE(glifo.isEmpty());
      EXPECT_GE(std::max(glifo.width(), glifo.height()), digitos.height());
    }
  }
}

TEST(GlifosEnPagina, CeldaConSignoYMarcaDentroDeLaCelda) {
  // The cells of the monthly ephemeris (340 high) and of the progressions
  // list (420 high) at the widths their columns get on A4.
  struct Caso {
    int ancho, alto;
    double puntos;
  };
  for (const Caso c : {Caso{2321, 340, 7}, Caso{2321, 340, 9}, Caso{1990, 420, 7}, Caso{2487, 420, 9}}) {
    SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + " " + std::to_string(c.puntos));
    Hoja h(c.ancho + 400, c.alto + 400);
    const QRect celda(200, 200, c.ancho, c.alto);
    PintarCeldaConSigno(h.p, celda, QString::fromUtf8("29° 59' 59\""), c.puntos, 5, true, 30);
    const QRect todo = h.Tinta(QRectF(0, 0, c.ancho + 400, c.alto + 400));
    const QRect dentro = QRectF(QPointF(celda.topLeft()) * kPixelPorHiMetric, QSizeF(celda.size()) * kPixelPorHiMetric)
                             .toAlignedRect();
    EXPECT_TRUE(dentro.contains(todo)) << todo.x() << "," << todo.y() << " " << todo.width() << "x" << todo.height();
  }
}

}  // namespace
}  // namespace caelumetra::reports::ui
