#include "timing/ui/progreso_agenda.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

namespace caelumetra::timing::ui {

namespace {
const QString kCalculando = "Calculando intervalos...";
}

TFormAgendaCalcProgress::TFormAgendaCalcProgress(const QString& tituloModo, bool vectores, QWidget* padre)
    : QDialog(padre), textoEncontrados_(vectores ? "Vectores encontrados: " : "Tr\u00e1nsitos encontrados: ") {
  setObjectName("TFormAgendaCalcProgress");
  setWindowTitle("Progreso de la Agenda");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  titulo_ = new QLabel(kCalculando, this);
  titulo_->setObjectName("lblTitulo");
  QFont negrita = titulo_->font();
  negrita.setBold(true);
  titulo_->setFont(negrita);
  modo_ = new QLabel(tituloModo, this);
  modo_->setObjectName("lblModo");
  contador_ = new QLabel(textoEncontrados_ + "0", this);
  contador_->setObjectName("lblContador");
  porcentaje_ = new QLabel("0%", this);
  porcentaje_->setObjectName("lblPorcentaje");
  porcentaje_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  barra_ = new QProgressBar(this);
  barra_->setObjectName("pbProgreso");
  barra_->setRange(0, 1000);
  barra_->setTextVisible(false);
  detener_ = new QPushButton("Detener", this);
  detener_->setObjectName("btnDetener");
  connect(detener_, &QPushButton::clicked, this, &TFormAgendaCalcProgress::Detener);

  auto* capas = new QVBoxLayout(this);
  capas->addWidget(titulo_);
  capas->addWidget(modo_);
  auto* fila = new QHBoxLayout;
  fila->addWidget(contador_, 1);
  fila->addWidget(porcentaje_);
  capas->addLayout(fila);
  capas->addWidget(barra_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(detener_);
  capas->addLayout(botones);
  setMinimumWidth(420);

  reloj_ = new QTimer(this);
  reloj_->setInterval(50);
  connect(reloj_, &QTimer::timeout, this, &TFormAgendaCalcProgress::Actualizar);
}

TFormAgendaCalcProgress::~TFormAgendaCalcProgress() = default;

void TFormAgendaCalcProgress::Ejecutar(const std::function<void()>& trabajo, const base::Progreso& progreso,
                                       base::TokenCancelacion& token) {
  progreso_ = &progreso;
  token_ = &token;
  std::atomic<bool> listo{false};
  std::exception_ptr error;
  std::thread hilo([&] {
    try {
      trabajo();
    } catch (...) {
      error = std::current_exception();
    }
    listo.store(true);
  });
  auto vigilar = [this, &listo] {
    if (listo.load()) {
      terminado_ = true;
      accept();
    }
  };
  QTimer fin;
  fin.setInterval(20);
  connect(&fin, &QTimer::timeout, this, vigilar);
  fin.start();
  reloj_->start();
  Actualizar();
  exec();
  reloj_->stop();
  fin.stop();
  hilo.join();
  terminado_ = true;
  progreso_ = nullptr;
  token_ = nullptr;
  if (error) std::rethrow_exception(error);
}

void TFormAgendaCalcProgress::Actualizar() {
  if (progreso_ == nullptr) return;
  const double fraccion = progreso_->Fraccion();
  barra_->setValue(static_cast<int>(std::lround(fraccion * 1000)));
  const int porciento = std::clamp(static_cast<int>(std::lround(fraccion * 100)), 0, 100);
  porcentaje_->setText(QString::number(porciento) + "%");
  if (detener_->isEnabled()) titulo_->setText(kCalculando + " " + QString::number(porciento) + "%");
  contador_->setText(textoEncontrados_ + QString::number(progreso_->Hallados()));
}

void TFormAgendaCalcProgress::Detener() {
  if (token_ != nullptr) token_->Cancelar();
  detener_->setEnabled(false);
  titulo_->setText("Deteniendo...");
}

void TFormAgendaCalcProgress::reject() {
  // Closing the window stops the sweep; the window goes once it has ended.
  if (!terminado_) {
    Detener();
    return;
  }
  QDialog::reject();
}

}  // namespace caelumetra::timing::ui
