/*
 * Tool window for one body's return, built from a ParametrosRetorno that decides which inputs
 * exist: a year, a cycle list, or a year with a month and a first or second return. FijarContexto
 * stores the chart, person and place. Calcular gathers whichever inputs exist into an
 * EleccionRetorno and runs CalcularRetorno on the background task with copies. Terminado runs on
 * the window's thread: it shows failures as warnings unless the search was stopped, and otherwise
 * stores the result, writes the return time and ARMC, and emits Calculado.
 */
#include "returns/ui/ventana_retorno.h"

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

#include "platform/ui/dialogos.h"
#include "returns/textos_retorno.h"
#include "returns/ui/barra_busqueda.h"
#include "returns/ui/tarea_segundo_plano.h"

namespace caelumetra::returns::ui {

QStringList NombresMeses() {
  return {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
}

TFormRetorno::TFormRetorno(const ParametrosRetorno& parametros, QWidget* padre)
    : QWidget(padre, Qt::Tool), parametros_(parametros), tarea_(new TareaSegundoPlano(this)),
      btnCalcular_(new QPushButton("Calcular", this)), lblResultado_(new QLabel(this)) {
  setObjectName("TFormRetorno");
  setWindowTitle(parametros_.titulo);
  auto* formulario = new QFormLayout;
  const int anioActual = QDate::currentDate().year();
  // Only the controls for the chosen kind are created; the others stay null, and Calcular tests
  // each pointer before reading it.
  switch (parametros_.eleccion) {
    case EleccionVentana::Anio:
      seAnio_ = new QSpinBox(this);
      formulario->addRow("Calcular para:", seAnio_);
      break;
    case EleccionVentana::Ciclo:
      cbCiclo_ = new QComboBox(this);
      cbCiclo_->setObjectName("cbCiclo");
      // Cycles are listed in order, so index 0 becomes cycle 1 in Calcular.
      for (const char* ciclo : parametros_.ciclos) cbCiclo_->addItem(ciclo);
      formulario->addRow("Retorno numero:", cbCiclo_);
      break;
    case EleccionVentana::AnioMes: {
      seAnio_ = new QSpinBox(this);
      formulario->addRow("Año:", seAnio_);
      cbMes_ = new QComboBox(this);
      cbMes_->setObjectName("cbMes");
      cbMes_->addItems(NombresMeses());
      cbMes_->setCurrentIndex(QDate::currentDate().month() - 1);
      formulario->addRow("Mes:", cbMes_);
      rbPrimero_ = new QRadioButton("1er Retorno del mes", this);
      rbSegundo_ = new QRadioButton("2do Retorno del mes", this);
      rbPrimero_->setChecked(true);
      formulario->addRow(rbPrimero_);
      formulario->addRow(rbSegundo_);
      break;
    }
  }
  // Shared setup for both choices that have a year; today's year is clamped into the parameters'
  // range, so a range ending in 2000 opens on 2000.
  if (seAnio_ != nullptr) {
    seAnio_->setObjectName("seAnio");
    seAnio_->setRange(parametros_.primerAnio, parametros_.ultimoAnio);
    seAnio_->setValue(std::clamp(anioActual, parametros_.primerAnio, parametros_.ultimoAnio));
  }
  btnCalcular_->setObjectName("btnCalcular");
  auto* cerrar = new QPushButton("Cerrar", this);
  cerrar->setObjectName("btnCerrar");
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnCalcular_);
  botones->addWidget(cerrar);
  barra_ = new BarraBusqueda(*tarea_, this);
  lblResultado_->setObjectName("lblResultado");
  // The window opens showing the no-result line.
  lblResultado_->setText(QString::fromStdString(TextoSinRetorno()));
  lblResultado_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(formulario);
  capa->addLayout(botones);
  capa->addWidget(barra_);
  capa->addWidget(lblResultado_);
  connect(btnCalcular_, &QPushButton::clicked, this, &TFormRetorno::Calcular);
  connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
}

// Abandonar joins the search thread before enCurso_ and resultado_ are destroyed.
TFormRetorno::~TFormRetorno() { tarea_->Abandonar(); }

void TFormRetorno::FijarContexto(const ContextoRetorno& contexto) {
  contexto_ = contexto;
  const QString titulo = QString(parametros_.titulo);
  // A non-empty name is appended after " - "; an empty name leaves the plain title.
  setWindowTitle(contexto_.nombre.empty() ? titulo : titulo + " - " + QString::fromStdString(contexto_.nombre));
}

bool TFormRetorno::Ocupada() const { return tarea_->Ocupada(); }

void TFormRetorno::Calcular() {
  if (tarea_->Ocupada()) return;
  // Fields without a control keep EleccionRetorno's defaults; combo indices start at 0, so adding
  // 1 gives cycle and month numbers from 1.
  EleccionRetorno eleccion;
  if (seAnio_ != nullptr) eleccion.anio = seAnio_->value();
  if (cbCiclo_ != nullptr) eleccion.ciclo = cbCiclo_->currentIndex() + 1;
  if (cbMes_ != nullptr) eleccion.mes = cbMes_->currentIndex() + 1;
  // The second-return button exists only in the year-and-month case; order 2 is chosen when it is
  // checked.
  if (rbSegundo_ != nullptr) eleccion.orden = rbSegundo_->isChecked() ? 2 : 1;
  // Cleared so TieneResultado is false while a search runs.
  resultado_ = {};
  enCurso_ = {};
  lblResultado_->setText("Calculando...");
  btnCalcular_->setEnabled(false);
  barra_->Empezar();
  // The search works on copies; the window's members are read again only
  // on this thread, once it has ended.
  tarea_->Iniciar(
      [this, contexto = contexto_, eleccion] {
        // The optional person becomes a pointer into the captured copy, null when absent; the copy
        // lives as long as the lambda.
        const PersonaRetorno* persona = contexto.persona ? &*contexto.persona : nullptr;
        enCurso_ = CalcularRetorno(parametros_, contexto.datos, persona, contexto.lugar, eleccion,
                                   {&tarea_->Grupo(), &tarea_->Progreso(), &tarea_->Token()});
      },
      [this] { Terminado(std::move(enCurso_)); });
}

void TFormRetorno::Terminado(ResultadoRetorno resultado) {
  barra_->Terminar();
  btnCalcular_->setEnabled(true);
  tarea_->TomarError(resultado);
  if (!resultado.ok) {
    lblResultado_->setText(QString::fromStdString(TextoSinRetorno()));
    // A stop by Detener only restores the no-result line; any other failure, including a thrown
    // error taken in by TomarError, raises a warning with its message.
    if (!resultado.cancelado) {
      platform::ui::DialogosActuales().Aviso(this, windowTitle(), QString::fromStdString(resultado.mensaje));
    }
    return;
  }
  resultado_ = std::move(resultado);
  // Shows the return's universal time and its chart's ARMC.
  lblResultado_->setText(QString::fromStdString(TextoResultadoRetorno(resultado_.tiempoUniversal, resultado_.carta.ARMC)));
  emit Calculado();
}

}  // namespace caelumetra::returns::ui
