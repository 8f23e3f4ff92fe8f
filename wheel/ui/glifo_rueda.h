#pragma once
// The one call through which the wheel draws a glyph (sign, body, vector
// kind) centred in a box, with the settings' glyph font and size.

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include "wheel/rueda_config.h"

class QPainter;

namespace caelumetra::wheel::ui {

void DibujarGlifo(QPainter& p, const QRectF& caja, int indice, const QColor& color, const TRuedaConfig& config);
// The side of the square box a glyph needs at the settings' size.
double LadoGlifo(const TRuedaConfig& config);
// The box, centred on the point DibujarGlifo is given, that holds the ink
// of every sign and body glyph at the settings' font and size (measured by
// drawing them once for each font, size and source).
QSizeF TintaGlifos(const TRuedaConfig& config);

}  // namespace caelumetra::wheel::ui
