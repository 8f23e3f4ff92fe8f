#pragma once
// A search of the rectification window run off the interface thread: the
// work runs on a thread of its own (which hands its tasks to the worker
// pool), the window polls its progress with a timer and sets its cancel
// token from a Stop button. The work touches no Qt object; when it ends,
// the completion runs on the interface thread.

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

#include "base/cancelacion.h"
#include "base/progreso.h"

class QProgressBar;
class QPushButton;
class QTimer;

namespace caelumetra::rectification::ui {

class TareaFondo : public QObject {
  Q_OBJECT
 public:
  // `barra` shows the progress and `detener` stops the work; both stay
  // owned by their window, and are shown only while the work runs.
  TareaFondo(QProgressBar* barra, QPushButton* detener, QObject* padre);
  // Stops a running work and waits for it.
  ~TareaFondo() override;

  bool Ocupada() const { return hilo_.joinable(); }

  // Starts `trabajo` (with the progress and token to use) unless one is
  // running; `alTerminar` runs on the interface thread once it has ended,
  // stopped or not. False when busy.
  bool Iniciar(std::function<void(base::Progreso&, const base::TokenCancelacion&)> trabajo,
               std::function<void()> alTerminar);
  // Stop: the work ends at its next step, keeping what it found.
  void Detener() { token_.Cancelar(); }
  // Waits for the end of the running work (tests; the window never blocks).
  void Esperar();

 private:
  void Sondear();
  void Terminar();

  QProgressBar* barra_;
  QPushButton* detener_;
  QTimer* sondeo_;
  base::Progreso progreso_;
  base::TokenCancelacion token_;
  std::thread hilo_;
  std::atomic<bool> terminado_{false};
  std::function<void()> alTerminar_;
};

}  // namespace caelumetra::rectification::ui
