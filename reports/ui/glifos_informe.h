#pragma once
// Glyphs of the report grids and pages, all drawn by the one glyph service
// (chart/ui/glifos.h) with the system's numbering (chart/indice_glifos.h).

#include <QColor>
#include <QRectF>

#include "chart/indice_glifos.h"
#include "chart/opciones_glifos.h"

class QPainter;

namespace caelumetra::reports::ui {

using chart::kGlifoRetrogrado;
inline int GlifoSignoIndice(int signo) { return chart::GlifoDeSigno(signo); }
inline int GlifoCuerpoIndice(int cuerpo) { return chart::GlifoDeCuerpo(cuerpo); }
inline int GlifoVectorIndice(int aspecto) { return chart::GlifoDeVector(aspecto); }

// The glyph options the reports draw with: the built-in font and size.
const chart::OpcionesGlifos& OpcionesGlifosInforme();

// The glyph centred in a grid cell (screen pixels).
void DibujarGlifoEnRect(QPainter& pintor, int indice, const QRectF& rect, const QColor& color);
// The glyph centred in a rectangle of a report page (HiMetric units): the
// service measures in 1/96 inch, so the page is scaled to it around the
// glyph. The glyph reads at least as large as the text beside it, text of
// `puntosTexto` points (0: the painter's font): a rectangle too small for
// that grows about its centre (the "Rx" mark from its left edge).
void DibujarGlifoEnPagina(QPainter& pintor, int indice, const QRectF& rect, const QColor& color,
                          double puntosTexto = 0);

// The side, in HiMetric units, of the glyph drawn beside text of `puntos`.
double LadoGlifoEnPagina(double puntos);

}  // namespace caelumetra::reports::ui
