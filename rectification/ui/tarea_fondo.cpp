/*
 * Runs one job at a time on a std::thread, with a progress bar and a stop button shown only while
 * the job runs. A QTimer on the UI thread fires every 50 ms and copies the worker's progress
 * fraction onto the bar. Once the worker sets terminado_, the timer joins the thread and runs the
 * completion callback on the UI thread. Esperar waits by pumping events, and the destructor
 * cancels the token and joins.
 */
#include "rectification/ui/tarea_fondo.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace caelumetra::rectification::ui {
namespace {

// Often enough that Stop is seen within 100 ms.
constexpr int kSondeoMs = 50;

}  // namespace

TareaFondo::TareaFondo(QProgressBar* barra, QPushButton* detener, QObject* padre)
    : QObject(padre), barra_(barra), detener_(detener), sondeo_(new QTimer(this)) {
  sondeo_->setInterval(kSondeoMs);
  connect(sondeo_, &QTimer::timeout, this, &TareaFondo::Sondear);
  connect(detener_, &QPushButton::clicked, this, &TareaFondo::Detener);
  barra_->setVisible(false);
  detener_->setVisible(false);
}

// The token is cancelled so the job can return early, and the thread is joined, because destroying
// a still-joinable std::thread calls std::terminate.
TareaFondo::~TareaFondo() {
  token_.Cancelar();
  if (hilo_.joinable()) hilo_.join();
}

bool TareaFondo::Iniciar(std::function<void(base::Progreso&, const base::TokenCancelacion&)> trabajo,
                         std::function<void()> alTerminar) {
  if (Ocupada()) return false;
  token_.Rearmar();
  progreso_.Iniciar(0);
  terminado_ = false;
  alTerminar_ = std::move(alTerminar);
  // The bar counts to 1000, so a progress fraction of 0.25 shows as 250.
  barra_->setRange(0, 1000);
  barra_->setValue(0);
  barra_->setVisible(true);
  detener_->setVisible(true);
  detener_->setEnabled(true);
  hilo_ = std::thread([this, trabajo = std::move(trabajo)] {
    trabajo(progreso_, token_);
    terminado_ = true;
  });
  sondeo_->start();
  return true;
}

void TareaFondo::Sondear() {
  barra_->setValue(static_cast<int>(progreso_.Fraccion() * 1000));
  if (terminado_) Terminar();
}

void TareaFondo::Terminar() {
  sondeo_->stop();
  if (hilo_.joinable()) hilo_.join();
  barra_->setVisible(false);
  detener_->setVisible(false);
  // The callback is moved out and cleared before it runs, so it runs only once and can start a new
  // job itself.
  auto alTerminar = std::move(alTerminar_);
  alTerminar_ = nullptr;
  if (alTerminar) alTerminar();
}

void TareaFondo::Esperar() {
  while (Ocupada()) {
    if (terminado_) {
      Terminar();
      break;
    }
    // Pumps pending events for up to 10 ms per pass, so the UI keeps responding while it waits.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::yield();
  }
}

}  // namespace caelumetra::rectification::ui
