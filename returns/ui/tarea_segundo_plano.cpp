/*
 * Runs one work function on its own std::thread and reports back on the owner's thread by polling.
 * A 50 ms QTimer emits the progress fraction; once the atomic terminado_ flag is set, the poll
 * joins the thread and calls the stored completion callback. Abandonar cancels and joins without
 * calling it.
 */
#include "returns/ui/tarea_segundo_plano.h"

#include <QTimer>
#include <exception>
#include <utility>

namespace caelumetra::returns::ui {

namespace {
constexpr int kSondeoMs = 50;
}

TareaSegundoPlano::TareaSegundoPlano(QObject* padre) : QObject(padre), sondeo_(new QTimer(this)) {
  sondeo_->setInterval(kSondeoMs);
  connect(sondeo_, &QTimer::timeout, this, &TareaSegundoPlano::Sondear);
}

TareaSegundoPlano::~TareaSegundoPlano() { Abandonar(); }

void TareaSegundoPlano::Abandonar() {
  token_.Cancelar();
  // The token is cancelled first so the work returns at its next check, then the join ensures no
  // thread outlives the members it writes.
  if (hilo_.joinable()) hilo_.join();
  sondeo_->stop();
  alTerminar_ = nullptr;
  ocupada_ = false;
}

bool TareaSegundoPlano::Iniciar(std::function<void()> trabajo, std::function<void()> alTerminar) {
  if (ocupada_) return false;
  // Joined before reuse, because assigning to a joinable std::thread terminates the program.
  if (hilo_.joinable()) hilo_.join();
  ocupada_ = true;
  token_.Rearmar();
  progreso_.Iniciar(0);
  terminado_.store(false);
  alTerminar_ = std::move(alTerminar);
  error_.clear();
  hilo_ = std::thread([this, trabajo = std::move(trabajo)] {
    try {
      trabajo();
    } catch (const std::exception& e) {
      error_ = std::string("Error en el calculo: ") + e.what();
    } catch (...) {
      error_ = "Error en el calculo.";
    }
    // Set last, after error_, so the poll that sees true also sees any error text.
    terminado_.store(true);
  });
  sondeo_->start();
  return true;
}

void TareaSegundoPlano::Sondear() {
  emit Avance(progreso_.Fraccion());
  if (!terminado_.load()) return;
  sondeo_->stop();
  hilo_.join();
  // Cleared before the callback runs so an Iniciar call from inside it is accepted.
  ocupada_ = false;
  // Taken out first: the callback may start the next work.
  const std::function<void()> alTerminar = std::move(alTerminar_);
  alTerminar_ = nullptr;
  if (alTerminar) alTerminar();
}

}  // namespace caelumetra::returns::ui
