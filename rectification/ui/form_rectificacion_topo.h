#pragma once
// The dialog "Rectificacion Topocentrica" (TFormRectificacion): the
// provisional ARMC of the active chart, its stored events to choose from,
// and for the chosen ones the differences of each body's meridian
// proportion between the event's transit chart and the natal chart, with
// the suggested ARMC.

#include <QDialog>
#include <vector>

#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "rectification/rectificacion_topo.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace caelumetra::rectification::ui {

class TFormRectificacion : public QDialog {
  Q_OBJECT
 public:
  // `natal`: the active chart's natal frame; `persona`: the chart as stored
  // (its events); `lugares`: the places of the data file.
  TFormRectificacion(const chart::TCartaData& natal, const database::TPersona& persona,
                     database::TAgeLocationList lugares, QWidget* padre = nullptr);

  QListWidget* Sucesos() const { return lista_; }
  QTableWidget* Grilla() const { return grilla_; }
  QLabel* Resultado() const { return resultado_; }
  QPushButton* BotonCalcular() const { return calcular_; }
  const TRectifResultado& UltimoResultado() const { return ultimo_; }

  void Calcular();

 private:
  void ActualizarCalcular();

  chart::TCartaData natal_;
  std::vector<database::TPersonaEvent> sucesos_;
  database::TAgeLocationList lugares_;
  TRectifResultado ultimo_;

  QListWidget* lista_ = nullptr;
  QTableWidget* grilla_ = nullptr;
  QLabel* resultado_ = nullptr;
  QPushButton* calcular_ = nullptr;
};

}  // namespace caelumetra::rectification::ui
