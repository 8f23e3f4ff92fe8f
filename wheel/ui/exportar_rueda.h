#pragma once
// A wheel saved as a PNG image, an SVG drawing or a PDF page, through the
// same paint routine as the screen. The file is written whole or not at all.

#include <QString>
#include <functional>
#include <string>

class QPainter;
class QRectF;

namespace caelumetra::wheel::ui {

enum class FormatoExportacion { Png, Svg, Pdf, Desconocido };

FormatoExportacion FormatoDeRuta(const QString& ruta);

struct ResultadoExportacion {
  bool ok = false;
  std::string mensaje;  // Spanish text when !ok
};

inline constexpr int kTamanoExportacionMinimo = 100;
inline constexpr int kTamanoExportacionMaximo = 8000;

// Draws the wheel (and what goes with it) into an area of
// device-independent pixels.
using PintorRueda = std::function<void(QPainter&, const QRectF&)>;

// PNG: `tamano` pixels square; SVG: a drawing of that size; PDF: one A4
// page, the area within its margins.
ResultadoExportacion ExportarRueda(const QString& ruta, int tamano, const PintorRueda& pintor);

}  // namespace caelumetra::wheel::ui
