#pragma once
// The drawn explanation of the selected cell of the vector table: one
// framed column of six rows, titles in rows 0, 2 and 4 and the content under
// each: the ecliptic, ascensional and movement vector blocks, or in synergy
// the cross vector and the vector lists of both points.

#include <array>
#include <string>

#include <QColor>
#include <QWidget>

#include "chart/opciones_glifos.h"
#include "reports/detalle_vector.h"

class QPainter;
class QRect;

namespace caelumetra::reports::ui {

// Heights of rows 0..5 for the height of the area the grid is drawn in.
std::array<int, 6> AlturasFilasDetalle(int altoArea);

// The colour of a vector kind in the detail: conjunction, 60 and 120 blue;
// the multiples of 45 red; the rest forest green.
QColor ColorTipoDetalle(int aspecto);

// The whole grid in `area`, nothing outside it.
void PintarDetalleVector(QPainter& pintor, const QRect& area, const DetalleVector& detalle,
                         const chart::OpcionesGlifos& opciones);

// The detail beside the vector table: holds what it shows and paints it.
class RejillaDetalleVector : public QWidget {
 public:
  explicit RejillaDetalleVector(QWidget* padre = nullptr);

  void Mostrar(const DetalleVector& detalle);
  // Nothing selected: only the titles.
  void Limpiar(const std::array<std::string, 3>& titulos);
  void FijarOpcionesGlifos(const chart::OpcionesGlifos& opciones);
  const DetalleVector& Detalle() const { return detalle_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  DetalleVector detalle_;
  chart::OpcionesGlifos opciones_;
};

}  // namespace caelumetra::reports::ui
