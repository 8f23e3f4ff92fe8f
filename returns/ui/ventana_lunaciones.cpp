/*
 * Tool window, kept on top, that finds the first new or full moon of a chosen month on a
 * background task. Calcular clears the previous result, disables its button and starts
 * CalcularLunacion on the task with a copy of the place. The task's completion hands the in-flight
 * result to Terminado on the window's thread, which restores the controls and takes in any thrown
 * error. On success Terminado stores the result, writes the instant and the ephemeris line and
 * emits Calculado.
 */
#include "returns/ui/ventana_lunaciones.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "returns/ui/barra_busqueda.h"
#include "returns/ui/tarea_segundo_plano.h"
#include "returns/ui/ventana_retorno.h"

namespace caelumetra::returns::ui {

QString TextoMotorLunacion(const std::string& motor, const std::string& archivo) {
  // Any engine name other than "JPL" gets the analytical-theory text, and the file name is shown
  // only for JPL.
  if (motor == "JPL") return "Efemérides: JPL " + QString::fromStdString(archivo);
  // Measured against an independent JPL-grade ephemeris (the tests of the
  // lunations): the analytical Moon puts a lunation within 20 s of it.
  return "Efemérides: teoría analítica (VSOP87), instante a ±20 s";
}

TFormLunaciones::TFormLunaciones(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::WindowStaysOnTopHint), tarea_(new TareaSegundoPlano(this)),
      seAnio_(new QSpinBox(this)), cbMes_(new QComboBox(this)), rbNueva_(new QRadioButton("Luna Nueva", this)),
      rbLlena_(new QRadioButton("Luna Llena", this)), btnCalcular_(new QPushButton("Calcular", this)),
      lblResultado_(new QLabel("Resultado: ---", this)), lblMotor_(new QLabel(this)) {
  setObjectName("TFormLunaciones");
  setWindowTitle("Lunaciones");
  // The window is deleted on close, and its destructor abandons the task so a running search never
  // writes into freed members.
  setAttribute(Qt::WA_DeleteOnClose);
  seAnio_->setObjectName("seAnio");
  // Today's year is clamped into 1900..2100, so a current year past 2100 opens on 2100.
  seAnio_->setRange(1900, 2100);
  seAnio_->setValue(std::clamp(QDate::currentDate().year(), 1900, 2100));
  cbMes_->setObjectName("cbMes");
  cbMes_->addItems(NombresMeses());
  // month() gives 1..12, so the index 0..11 matches the twelve names.
  cbMes_->setCurrentIndex(QDate::currentDate().month() - 1);
  rbNueva_->setObjectName("rbNueva");
  rbLlena_->setObjectName("rbLlena");
  rbNueva_->setChecked(true);
  auto* fases = new QHBoxLayout;
  fases->addWidget(rbNueva_);
  fases->addWidget(rbLlena_);
  fases->addStretch(1);
  auto* formulario = new QFormLayout;
  formulario->addRow("Año:", seAnio_);
  formulario->addRow("Mes:", cbMes_);
  formulario->addRow("Fase:", fases);
  btnCalcular_->setObjectName("btnCalcular");
  auto* cerrar = new QPushButton("Cerrar", this);
  cerrar->setObjectName("btnCerrar");
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnCalcular_);
  botones->addWidget(cerrar);
  barra_ = new BarraBusqueda(*tarea_, this);
  lblResultado_->setObjectName("lblResultado");
  lblResultado_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblMotor_->setObjectName("lblMotor");
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(formulario);
  capa->addLayout(botones);
  capa->addWidget(barra_);
  capa->addWidget(lblResultado_);
  capa->addWidget(lblMotor_);
  connect(btnCalcular_, &QPushButton::clicked, this, &TFormLunaciones::Calcular);
  connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
}

// Abandonar joins the search thread before enCurso_ and resultado_ are destroyed.
TFormLunaciones::~TFormLunaciones() { tarea_->Abandonar(); }

void TFormLunaciones::FijarLugar(const LugarRetorno& lugar) { lugar_ = lugar; }

bool TFormLunaciones::Ocupada() const { return tarea_->Ocupada(); }

void TFormLunaciones::Calcular() {
  if (tarea_->Ocupada()) return;
  // A new calculation withdraws the previous result.
  resultado_ = {};
  // Cleared here, before the thread starts, because only the search writes it afterwards.
  enCurso_ = {};
  const int anio = seAnio_->value();
  const int mes = cbMes_->currentIndex() + 1;
  const FaseLunar fase = rbLlena_->isChecked() ? FaseLunar::Llena : FaseLunar::Nueva;
  btnCalcular_->setEnabled(false);
  barra_->Empezar();
  lblResultado_->setText("Calculando...");
  lblMotor_->clear();
  tarea_->Iniciar(
      [this, anio, mes, fase, lugar = lugar_] {
        enCurso_ = CalcularLunacion(anio, mes, fase, lugar, 1, {&tarea_->Grupo(), &tarea_->Progreso(), &tarea_->Token()});
      },
      [this] { Terminado(std::move(enCurso_)); });
}

void TFormLunaciones::Terminado(ResultadoLunacion resultado) {
  barra_->Terminar();
  btnCalcular_->setEnabled(true);
  // If the work threw, the result is emptied and carries the error text, so it fails the ok check
  // below.
  tarea_->TomarError(resultado);
  if (!resultado.ok) {
    // A stopped search returns to "Resultado: ---" without a message; any other failure shows its
    // text.
    lblResultado_->setText(resultado.cancelado ? QString("Resultado: ---")
                                               : "No se pudo calcular: " + QString::fromStdString(resultado.mensaje));
    return;
  }
  resultado_ = std::move(resultado);
  lblResultado_->setText(QString::fromStdString(TextoLunacion(resultado_.fase, resultado_.tiempoUniversal)));
  lblMotor_->setText(TextoMotorLunacion(resultado_.carta.Motor, resultado_.carta.ArchivoEfemerides));
  emit Calculado();
}

}  // namespace caelumetra::returns::ui
