#pragma once
// "Progreso de la Agenda": the window shown while the sweep runs on the
// worker threads. It polls the sweep's progress and shows the count found;
// "Detener" sets the sweep's token, and the window closes itself when the
// work has ended, keeping the user interface responsive meanwhile.

#include <QDialog>
#include <functional>

#include "base/cancelacion.h"
#include "base/progreso.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace caelumetra::timing::ui {

class TFormAgendaCalcProgress : public QDialog {
  Q_OBJECT
 public:
  // `tituloModo` is the mode's title; `vectores` chooses "Vectores
  // encontrados" (directions) over "Tránsitos encontrados".
  TFormAgendaCalcProgress(const QString& tituloModo, bool vectores, QWidget* padre = nullptr);
  ~TFormAgendaCalcProgress() override;

  // Runs `trabajo` on a thread of its own while the window is shown modally
  // and polls `progreso` every 50 ms; "Detener" (or closing the window)
  // sets `token`. Returns once `trabajo` has returned. `trabajo` must not
  // touch any Qt object.
  void Ejecutar(const std::function<void()>& trabajo, const base::Progreso& progreso, base::TokenCancelacion& token);

  // One reading of the progress (the timer's, and the tests').
  void Actualizar();

  QLabel* Titulo() const { return titulo_; }
  QLabel* Contador() const { return contador_; }
  QLabel* Porcentaje() const { return porcentaje_; }
  QProgressBar* Barra() const { return barra_; }
  QPushButton* BotonDetener() const { return detener_; }

 protected:
  void reject() override;

 private:
  void Detener();

  QLabel* titulo_;
  QLabel* modo_;
  QLabel* contador_;
  QLabel* porcentaje_;
  QProgressBar* barra_;
  QPushButton* detener_;
  QTimer* reloj_;
  const base::Progreso* progreso_ = nullptr;
  base::TokenCancelacion* token_ = nullptr;
  QString textoEncontrados_;
  bool terminado_ = false;
};

}  // namespace caelumetra::timing::ui
