/*
 * Ties a progress bar and a stop button to one background task: the task's Avance signal moves the
 * bar, the button calls the task's Detener, and Empezar and Terminar enable the button only around
 * a search.
 */
#include "returns/ui/barra_busqueda.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

#include "returns/ui/tarea_segundo_plano.h"

namespace caelumetra::returns::ui {

BarraBusqueda::BarraBusqueda(TareaSegundoPlano& tarea, QWidget* padre)
    : QWidget(padre), barra_(new QProgressBar(this)), detener_(new QPushButton("Detener", this)) {
  barra_->setObjectName("pbBusqueda");
  // A range of 1000 steps matches the scaling in the Avance handler, so a fraction of 0.25 becomes
  // 250.
  barra_->setRange(0, 1000);
  barra_->setTextVisible(false);
  detener_->setObjectName("btnDetener");
  auto* capa = new QHBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(barra_, 1);
  capa->addWidget(detener_);
  // The task is captured by reference, so it must outlive this bar.
  connect(detener_, &QPushButton::clicked, this, [&tarea] { tarea.Detener(); });
  connect(&tarea, &TareaSegundoPlano::Avance, this,
          [this](double fraccion) { barra_->setValue(static_cast<int>(fraccion * 1000)); });
  detener_->setEnabled(false);
}

void BarraBusqueda::Empezar() {
  barra_->setValue(0);
  detener_->setEnabled(true);
}

void BarraBusqueda::Terminar() { detener_->setEnabled(false); }

}  // namespace caelumetra::returns::ui
