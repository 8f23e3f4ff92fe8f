#pragma once
// A search run away from the window's thread. One coordinating thread runs
// the work, which hands its tasks to the window's worker pool; the window
// polls the progress every 50 ms, its Stop button sets the token, and the
// work's own end is delivered back on the window's thread. The work writes
// only the result slot it was given and never touches a Qt object.

#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "base/cancelacion.h"
#include "base/grupo_hilos.h"
#include "base/progreso.h"

class QTimer;

namespace caelumetra::returns::ui {

class TareaSegundoPlano : public QObject {
  Q_OBJECT
 public:
  explicit TareaSegundoPlano(QObject* padre = nullptr);
  // Abandonar.
  ~TareaSegundoPlano() override;

  // Starts `trabajo` on the coordinating thread, with the token re-armed and
  // the progress at zero; `alTerminar` runs on this object's thread once
  // the work has returned (stopped or not). False, and nothing started,
  // while another work runs.
  bool Iniciar(std::function<void()> trabajo, std::function<void()> alTerminar);
  bool Ocupada() const { return ocupada_; }
  // In `alTerminar`: when the last work threw instead of returning,
  // `resultado` (any result with a `mensaje`) is emptied and takes the
  // error's text ("Error en el calculo: ...").
  template <class Resultado>
  void TomarError(Resultado& resultado) const {
    if (error_.empty()) return;
    resultado = {};
    resultado.mensaje = error_;
  }
  // The Stop button: the work ends at its next look at the token.
  void Detener() { token_.Cancelar(); }
  // Stops the work and waits for it without calling its `alTerminar`: for
  // the destructor of the window whose members the work writes, which must
  // call it before those members go.
  void Abandonar();

  base::GrupoHilos& Grupo() { return grupo_; }
  base::Progreso& Progreso() { return progreso_; }
  const base::TokenCancelacion& Token() const { return token_; }

 signals:
  // Every poll while the work runs: steps done over the total, [0, 1].
  void Avance(double fraccion);

 private:
  void Sondear();

  base::GrupoHilos grupo_;
  base::Progreso progreso_;
  base::TokenCancelacion token_;
  std::thread hilo_;
  std::atomic<bool> terminado_{false};
  bool ocupada_ = false;
  std::function<void()> alTerminar_;
  std::string error_;  // written by the coordinating thread before terminado_
  QTimer* sondeo_;
};

}  // namespace caelumetra::returns::ui
