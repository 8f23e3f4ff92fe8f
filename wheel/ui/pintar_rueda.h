#pragma once
// Draws a wheel on any QPainter (screen, image, SVG, PDF, printer) in
// device-independent units: the shapes of the wheel's core, with the
// settings' fonts and colours.

#include <QColor>
#include <QFont>
#include <QRectF>

#include "wheel/diseno_rueda.h"
#include "wheel/rueda_config.h"

class QPainter;

namespace caelumetra::wheel::ui {

struct OpcionesPintado {
  bool rellenarFondo = true;   // the area white first
  bool glifosVector = false;   // the vector kind's glyph on each chord
};

// The sizes the core lays the labels out with, from the settings' fonts.
MedidasTexto MedirTextos(const TRuedaConfig& config);

// Lays the wheel out in `area` and draws it; returns the layout drawn. An
// area smaller than the wheel's least side (LadoMinimoRueda) gets the wheel
// laid out at that side about the area's centre and scaled down into it:
// the layout returned is then in those unscaled units.
DisenoRueda PintarRueda(QPainter& p, const QRectF& area, const TRuedaConfig& config, const EntradaRueda& entrada,
                        const OpcionesPintado& opciones = {});

QColor ColorQt(ColorBGR bgr);

// The font of the degree texts, cusp texts and house numbers, in pixels of
// the wheel's units.
QFont FuenteDms(const TRuedaConfig& config);

}  // namespace caelumetra::wheel::ui
