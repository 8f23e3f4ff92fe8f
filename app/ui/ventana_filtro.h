#pragma once
// "Filtro": which bodies, cusps, aspect kinds and pair classes the views
// show, and the count of vectors shown.

#include <QWidget>
#include <array>

#include "chart/vectores.h"

class QCheckBox;
class QLabel;

namespace caelumetra::app::ui {

class TWFiltro : public QWidget {
  Q_OBJECT
 public:
  explicit TWFiltro(QWidget* padre = nullptr);

  chart::FiltroVector Filtro() const;
  // The aspect kinds whose flags are on.
  chart::MascaraAspectos Mascara() const;
  void MostrarCuenta(int vectores);
  QCheckBox* Casilla(int indice) const { return casillas_[indice]; }
  QLabel* Cuenta() const { return cuenta_; }

 signals:
  void FiltroCambiado();

 private:
  QWidget* Grupo(const QString& titulo, int desde, int cuantas, const QStringList& etiquetas);

  std::array<QCheckBox*, 41> casillas_{};
  QLabel* cuenta_;
};

}  // namespace caelumetra::app::ui
