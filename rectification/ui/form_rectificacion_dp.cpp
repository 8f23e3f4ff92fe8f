/*
 * The assisted rectification (DP) window: a top-level widget with six tabs, holding its own copy
 * of the session. The tab pages are built in the constructor, which then calls RefrescarTodo.
 * RefrescarTodo drops the cached candidate charts and refreshes the tabs in a fixed order. Cartas
 * builds the candidate charts from the natal chart on first use and keeps them behind a shared
 * pointer to const. Editing the key or the custom factor on the Natal tab writes into sesion_ and
 * refreshes only the events.
 */
#include "rectification/ui/form_rectificacion_dp.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/dialogos.h"
#include "rectification/textos_dp.h"
#include "rectification/ui/comun_dp.h"
#include "rectification/ui/tarea_fondo.h"

namespace caelumetra::rectification::ui {
namespace {

const QString kTitulo = "Rectificacion asistida (DP)";

}  // namespace

TFormRectificacionDP::TFormRectificacionDP(TRectifDPSesion sesion, timing::LatitudEnDirecciones modo, QWidget* padre,
                                           unsigned trabajadores)
    : QWidget(padre, Qt::Window), sesion_(std::move(sesion)), modo_(modo), grupo_(trabajadores) {
  setObjectName("TFormRectificacionDP");
  setWindowTitle(kTitulo);
  // Closing only hides the window; it is not deleted.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* capa = new QVBoxLayout(this);
  pestanias_ = new QTabWidget(this);
  pestanias_->addTab(CrearPaginaNatal(), "Natal");
  pestanias_->addTab(CrearPaginaEventos(), "Eventos");
  pestanias_->addTab(CrearPaginaAnalisis(), "Analisis de Direcciones");
  pestanias_->addTab(CrearPaginaConsolidado(), "Consolidado / Grupos");
  pestanias_->addTab(CrearPaginaResultado(), "Resultado");
  pestanias_->addTab(CrearPaginaBarrido(), "Barrido (Metodo B)");
  capa->addWidget(pestanias_);
  resize(1040, 720);
  // This must run after every page exists, because it writes into each page's widgets.
  RefrescarTodo();
}

TFormRectificacionDP::~TFormRectificacionDP() {
  // The searches use the worker pool, a member: they end (stopped) before
  // it goes.
  delete tareaSignificancia_;
  delete tareaBarrido_;
}

void TFormRectificacionDP::EsperarBusquedas() {
  // Blocks until both the significance search and the sweep have ended.
  tareaSignificancia_->Esperar();
  tareaBarrido_->Esperar();
}

void TFormRectificacionDP::Aviso(const QString& texto) {
  platform::ui::DialogosActuales().Aviso(this, kTitulo, texto);
}

void TFormRectificacionDP::Informacion(const QString& texto) {
  platform::ui::DialogosActuales().Informacion(this, kTitulo, texto);
}

const CartasCandidatosDP& TFormRectificacionDP::Cartas() {
  // Built once and reused until RefrescarTodo resets it.
  if (!cartas_) cartas_ = std::make_shared<const CartasCandidatosDP>(PrepararCandidatos(sesion_.Natal));
  return *cartas_;
}

void TFormRectificacionDP::RefrescarTodo() {
  // The cache is dropped first, so the tabs refreshed next rebuild their candidates from the
  // current session.
  cartas_.reset();
  RefrescarNatal();
  RefrescarEventos();
  RefrescarPuntosMedios();
  RefrescarCandidatos();
  RefrescarConsolidado();
  RefrescarGrupos();
  RefrescarBarrido();
}

QWidget* TFormRectificacionDP::CrearPaginaNatal() {
  auto* pagina = new QWidget;
  auto* capa = new QVBoxLayout(pagina);
  txtNatal_ = new QPlainTextEdit;
  txtNatal_->setObjectName("txtNatal");
  txtNatal_->setReadOnly(true);
  txtNatal_->setMaximumHeight(90);
  capa->addWidget(txtNatal_);
  auto* formulario = new QFormLayout;
  cmbClave_ = new QComboBox;
  cmbClave_->setObjectName("cmbClave");
  cmbClave_->addItems({"Naibod (0°59'08\"/año)", "Tolomeo (1 grado/año)", "Arco solar (medio = Naibod)",
                       "Personalizada (grados/año)"});
  formulario->addRow("Clave:", cmbClave_);
  edtFactor_ = new QLineEdit("1.0");
  edtFactor_->setObjectName("edtFactor");
  edtFactor_->setMaximumWidth(120);
  formulario->addRow("Factor custom:", edtFactor_);
  capa->addLayout(formulario);
  capa->addStretch();
  connect(cmbClave_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    // The combo index is stored as Clave 0..3, in the order of the items above.
    sesion_.Clave = static_cast<std::uint8_t>(i);
    RefrescarEventos();
  });
  connect(edtFactor_, &QLineEdit::editingFinished, this, [this] {
    // Text that holds no number leaves the factor unchanged, but the events are still refreshed.
    if (const auto f = NumeroDeCampo(edtFactor_)) sesion_.FactorPersonalizado = *f;
    RefrescarEventos();
  });
  return pagina;
}

void TFormRectificacionDP::RefrescarNatal() {
  txtNatal_->setPlainText(QLineas(TextoSesionNatal(sesion_)));
  // The blocker stops the index change below from running the key lambda, which would rewrite
  // Clave and refresh the events again. A stored Clave above 3 is shown as the last entry and is
  // not changed.
  const QSignalBlocker bloqueo(cmbClave_);
  cmbClave_->setCurrentIndex(std::min<int>(sesion_.Clave, 3));
  edtFactor_->setText(QString::number(static_cast<double>(sesion_.FactorPersonalizado), 'g', 12));
}

}  // namespace caelumetra::rectification::ui
