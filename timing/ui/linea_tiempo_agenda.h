#pragma once
// The agenda's timeline: a row per moving point, target and aspect, a bar
// from entry to exit with the exact moment marked, under a time axis. One
// paint routine serves the view on screen, the picture of the report and
// printing; the view zooms (Ctrl + wheel, or its buttons) and scrolls.

#include <QAbstractScrollArea>
#include <QImage>

#include "timing/agenda_linea_tiempo.h"

namespace caelumetra::timing::ui {

struct EstiloLineaTiempo {
  double desfaseHoras = 0;  // the marks fall on the display's local days
  qreal anchoEtiquetas = 150;
  qreal altoEje = 34;
  qreal altoFila = 18;
};

// PintarLineaTiempo — the timeline's rows from `primeraFila` on in
// `destino`, the axis spanning [desde, hasta] (date-time values).
// Notes:  1) The labels stay in a column at the left, the axis at the top;
//            rows that do not fit are not drawn.
//         2) Bars are coloured by the aspect's kind (conjunction navy,
//            trines and sextiles green, squares, oppositions and their
//            halves red, the others grey); a bar narrower than a pixel is
//            drawn a pixel wide; the exact moment is a black diamond, hollow
//            when the moving point is retrograde there.
void PintarLineaTiempo(QPainter& p, const LineaTiempoAgenda& linea, const QRectF& destino, double desde,
                       double hasta, const EstiloLineaTiempo& estilo, int primeraFila = 0);

// The whole timeline as an image `ancho` pixels wide and as tall as its
// rows need: the report's picture.
QImage ImagenLineaTiempo(const LineaTiempoAgenda& linea, int ancho, const EstiloLineaTiempo& estilo);

class VistaLineaTiempo : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit VistaLineaTiempo(QWidget* padre = nullptr);

  void Mostrar(LineaTiempoAgenda linea, double desfaseHoras);
  const LineaTiempoAgenda& Linea() const { return linea_; }
  // 1 shows the whole range; each step doubles or halves it.
  double Zoom() const { return zoom_; }
  void Acercar();
  void Alejar();
  void VerTodo();
  // The span shown now.
  double DesdeVisible() const;
  double HastaVisible() const;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void ZoomEn(double factor, double fraccionX);
  void AjustarBarras();

  LineaTiempoAgenda linea_;
  EstiloLineaTiempo estilo_;
  double zoom_ = 1;
  static constexpr int kPasos = 10000;  // the horizontal bar's resolution
};

}  // namespace caelumetra::timing::ui
