#include "reports/ui/glifos_informe.h"

#include <QPainter>
#include <cmath>

#include "chart/ui/glifos.h"

namespace caelumetra::reports::ui {
namespace {

// HiMetric units (0.01 mm) in 1/96 inch.
constexpr double kHiMetricPorUnidad = 2540.0 / 96.0;
constexpr double kGlifoSobreTexto = 1.2;

const chart::OpcionesGlifos& Opciones() {
  static const chart::OpcionesGlifos opciones;
  return opciones;
}

}  // namespace

const chart::OpcionesGlifos& OpcionesGlifosInforme() { return Opciones(); }

void DibujarGlifoEnRect(QPainter& p, int indice, const QRectF& rect, const QColor& color) {
  chart::ui::DrawGlyphInRect(p, rect, indice, color, Opciones());
}

double LadoGlifoEnPagina(double puntos) {
  // Symbols fill less of their em than digits: a fifth more points draws
  // them as tall as the text's figures.
  const double puntosGlifo = std::ceil(kGlifoSobreTexto * puntos);
  // The cell height at which the glyph service draws at that size
  // (chart::ui::TamanoGlifoEnCelda), with a little over against rounding.
  return ((puntosGlifo + 0.05) * 96.0 / 72.0 + 2) * kHiMetricPorUnidad;
}

void DibujarGlifoEnPagina(QPainter& p, int indice, const QRectF& rect, const QColor& color, double puntosTexto) {
  const double puntos = puntosTexto > 0 ? puntosTexto : p.font().pixelSize() * 72.0 / 2540.0;
  const double minimo = LadoGlifoEnPagina(puntos);
  QRectF celda = rect;
  if (celda.height() < minimo) {
    const QPointF centro = celda.center();
    celda.setHeight(minimo);
    celda.moveCenter(centro);
  }
  if (celda.width() < minimo) {
    const double izquierda = celda.left();
    const QPointF centro = celda.center();
    celda.setWidth(minimo);
    if (indice == kGlifoRetrogrado) {
      celda.moveLeft(izquierda);
    } else {
      celda.moveCenter(centro);
    }
  }
  p.save();
  p.translate(celda.topLeft());
  p.scale(kHiMetricPorUnidad, kHiMetricPorUnidad);
  chart::ui::DrawGlyphInRect(p, QRectF(0, 0, celda.width() / kHiMetricPorUnidad, celda.height() / kHiMetricPorUnidad),
                             indice, color, Opciones());
  p.restore();
}

}  // namespace caelumetra::reports::ui
