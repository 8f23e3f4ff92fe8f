#pragma once
// Astrological glyphs as Unicode text symbols, for the views that do not
// draw them from the glyph fonts.

#include <QColor>
#include <QString>

#include "chart/colores.h"

namespace caelumetra::timing::ui {

// Sign 0..11 (U+2648..U+2653, in text presentation); empty outside.
QString GlifoSigno(int signo);
// Body 1..12 (Sun .. Pluto, the node U+260A, Fortuna U+2297); empty outside.
QString GlifoCuerpo(int cuerpo);
// The retrograde mark.
QString GlifoRetrogrado();

// A colour of the system's tables (BGR value) as a Qt colour.
QColor ColorDeBGR(chart::ColorBGR bgr);

}  // namespace caelumetra::timing::ui
