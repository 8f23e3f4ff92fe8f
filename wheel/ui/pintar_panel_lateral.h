#pragma once
// Draws the side panel's contents (wheel/panel_lateral.h) on any QPainter,
// in the painter's units (device-independent pixels at 96 per inch), as
// blocks: the inner wheel's heading, password, emotions and the three
// counts; in double mode the outer wheel's heading and house cusps; the
// dispositor table. Each block is measured with the panel's fonts, so that
// the wheel view can lay the blocks out beside or below the wheel
// (wheel/distribucion_vista.h), and drawn within the box it is given.

#include <array>
#include <optional>
#include <vector>

#include <QFont>
#include <QRectF>
#include <QSizeF>

#include "chart/colores.h"
#include "chart/opciones_glifos.h"
#include "wheel/distribucion_vista.h"
#include "wheel/panel_lateral.h"
#include "wheel/rueda_config.h"

class QPainter;

namespace caelumetra::wheel::ui {

// Colours and glyphs as the wheel settings give them.
struct EstiloPanelLateral {
  chart::OpcionesGlifos glifos;
  chart::TColores colores;                     // bodies, and the elements for mode 1
  int modoColorSigno = 0;                      // 0 the body's colour, 1 by element, 2 by sign
  std::array<chart::ColorBGR, 12> coloresSigno{255, 32768, 32896, 8388608, 255, 32768,
                                               32896, 8388608, 255, 32768, 32896, 8388608};
};
EstiloPanelLateral EstiloDe(const TRuedaConfig& config);

// The panel's text font at `puntos`, in pixels of the painter's units so
// that it scales with the painter and not with the device.
QFont FuentePanel(int puntos);

enum class BloquePanel {
  Encabezado,          // heading and ARMC of the inner wheel
  Password,
  Emociones,
  Accion,
  Interaccion,
  Motivacion,
  EncabezadoExterior,  // heading and ARMC of the outer wheel, right-aligned
  CuspidesExteriores,
  Dispositores,
};

// The blocks the contents have, in reading order: the inner wheel's (the
// heading always; the rest for a chart with its bodies), then the outer
// wheel's with `exterior`, then the dispositor table.
class PanelLateral {
 public:
  PanelLateral(ContenidoPanelLateral interior, std::optional<ContenidoPanelExterior> exterior);

  const std::vector<BloquePanel>& Bloques() const { return bloques_; }
  const ContenidoPanelLateral& Interior() const { return interior_; }
  const std::optional<ContenidoPanelExterior>& Exterior() const { return exterior_; }

  // Each block's size and side for the view's layout, measured with the
  // panel's fonts in the painter's units.
  std::vector<BloqueVista> Medidas(const EstiloPanelLateral& estilo) const;
  // Draws block i in `caja` (a box of its measured size); the outer wheel's
  // blocks are aligned to the box's right edge.
  void Pintar(QPainter& p, std::size_t i, const QRectF& caja, const EstiloPanelLateral& estilo) const;
  // Every block in the boxes of a layout (one per block, in order).
  void PintarTodo(QPainter& p, const std::vector<Rectangulo>& cajas, const EstiloPanelLateral& estilo) const;

 private:
  ContenidoPanelLateral interior_;
  std::optional<ContenidoPanelExterior> exterior_;
  std::vector<BloquePanel> bloques_;
};

}  // namespace caelumetra::wheel::ui
