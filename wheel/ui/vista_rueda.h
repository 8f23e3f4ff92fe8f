#pragma once
// The wheel in the main window: it keeps a copy of the two charts the wheel
// lists chose, with the vector filter and the side panel's contents, lays
// the wheel and the panel's blocks out in the space it has
// (wheel/distribucion_vista.h) and paints them with the live settings
// whenever Qt asks. What does not fit scrolls. Ctrl with the mouse wheel and
// Ctrl+Plus / Ctrl+Minus zoom the wheel, Ctrl+0 fits it again; the zoom
// stays as the charts, the mode and the window change.

#include <QAbstractScrollArea>
#include <functional>
#include <optional>

#include "chart/registros_carta.h"
#include "wheel/diseno_rueda.h"
#include "wheel/distribucion_vista.h"
#include "wheel/rueda_config.h"
#include "wheel/ui/pintar_panel_lateral.h"
#include "wheel/ui/pintar_rueda.h"

namespace caelumetra::wheel::ui {

class TVistaRueda : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // `config` is read at every paint, so the settings dialog's changes show
  // at once; it must outlive the view.
  explicit TVistaRueda(const TRuedaConfig& config, QWidget* padre = nullptr);

  // What the wheel shows from now on (charts copied; null for none).
  void Mostrar(const chart::TCartaData* interna, bool internaAscensional, const chart::TCartaData* externa,
               bool externaAscensional, bool doble, const chart::FiltroVector& filtro,
               const chart::RecTolerancias& tolerancias, bool glifosVector);
  // The side panel beside the wheel; none for a view without a chart.
  void FijarPanel(std::optional<PanelLateral> panel);
  const std::optional<PanelLateral>& Panel() const { return panel_; }

  // The wheel alone into any painter and area (export, printing).
  DisenoRueda PintarEn(QPainter& p, const QRectF& area) const;
  // Repaints with the settings as they are now, laying the view out again.
  void Repintar();

  // The layout for the viewport's present size and zoom, in the content's
  // units (the viewport shows the content from the scroll position).
  DistribucionVista Distribucion() const;
  // What the last paint drew, in the content's units (for checks).
  const DisenoRueda& UltimoDiseno() const { return ultimo_; }
  bool Doble() const { return entrada_.doble; }

  double Zoom() const { return zoom_; }
  // The zoom as a factor of the wheel that fits, kept within bounds; the
  // point of the wheel at `ancla` (viewport coordinates) stays in place.
  void FijarZoom(double zoom, std::optional<QPointF> ancla = std::nullopt);
  void Acercar();
  void Alejar();
  void Ajustar();

  QSize sizeHint() const override { return {700, 700}; }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;

 private:
  // Scroll ranges for the content of the present layout.
  void Redistribuir();
  EntradaVista Entrada() const;

  const TRuedaConfig& config_;
  chart::TCartaData interna_;
  chart::TCartaData externa_;
  EntradaRueda entrada_;
  OpcionesPintado opciones_;
  std::optional<PanelLateral> panel_;
  DisenoRueda ultimo_;
  double zoom_ = 1;
};

}  // namespace caelumetra::wheel::ui
