#pragma once
// "Tolerancias de Vectores": the orb tables of the three frames, edited on a
// copy and saved to the settings file when applied.

#include <QDialog>

#include "chart/registros_carta.h"

class QTableWidget;

namespace caelumetra::chart::ui {

class TDialogoTolerancias : public QDialog {
  Q_OBJECT
 public:
  TDialogoTolerancias(const RecTolerancias& tolerancias, QWidget* padre = nullptr);

  // The record as applied (valid after the dialog closed with success).
  const RecTolerancias& Tolerancias() const { return tolerancias_; }
  QTableWidget* Tabla() const { return tabla_; }

 public slots:
  void Aplicar();
  void Restaurar();

 private:
  void Mostrar(const RecTolerancias& t);

  RecTolerancias tolerancias_;
  QTableWidget* tabla_;
  char separador_;
};

// Shows the dialog; true (and `tolerancias` replaced) when the user applied.
bool EditarTolerancias(QWidget* padre, RecTolerancias& tolerancias);

}  // namespace caelumetra::chart::ui
