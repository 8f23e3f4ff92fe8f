#pragma once
// The progress bar and "Detener" button of a search window, tied to its
// background task: the bar follows the task's progress, the button stops
// it and is enabled only while a search runs.

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace caelumetra::returns::ui {

class TareaSegundoPlano;

class BarraBusqueda : public QWidget {
  Q_OBJECT
 public:
  BarraBusqueda(TareaSegundoPlano& tarea, QWidget* padre);

  // A search starts (bar at 0, Detener enabled) or ends (Detener disabled).
  void Empezar();
  void Terminar();

  QProgressBar* Barra() const { return barra_; }
  QPushButton* BotonDetener() const { return detener_; }

 private:
  QProgressBar* barra_;
  QPushButton* detener_;
};

}  // namespace caelumetra::returns::ui
