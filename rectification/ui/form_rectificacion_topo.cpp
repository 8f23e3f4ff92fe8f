/*
 * Builds a modal dialog that lists the stored events of a person as checkable items, shows the
 * provisional ARMC of the natal frame, and computes a topocentric rectification from the checked
 * events. Ticking items keeps the Calcular button in step, enabled only with two or more marks.
 * Calcular collects the checked events in list order, turns them into proportions against the
 * stored places, and keeps the outcome in ultimo_. It then redraws a grid with twelve point rows
 * and one column per computed event. List row i always stands for sucesos_[i], so the list and
 * that vector must stay in the same order.
 */
#include "rectification/ui/form_rectificacion_topo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "chart/nombres.h"
#include "platform/ui/dialogos.h"
#include "rectification/sucesos_topo.h"
#include "rectification/ui/comun_dp.h"

namespace caelumetra::rectification::ui {
namespace {

const QString kTitulo = "Rectificacion Topocentrica";

}  // namespace

TFormRectificacion::TFormRectificacion(const chart::TCartaData& natal, const database::TPersona& persona,
                                       database::TAgeLocationList lugares, QWidget* padre)
    : QDialog(padre), natal_(natal), sucesos_(SucesosParaTopo(persona)), lugares_(std::move(lugares)) {
  setObjectName("TFormRectificacion");
  setWindowTitle(kTitulo);
  setModal(true);
  auto* capa = new QVBoxLayout(this);
  char armc[64];
  // The provisional ARMC is shown with four decimals; Calcular computes it again rather than
  // reading this label.
  std::snprintf(armc, sizeof armc, "ARMC provisoria: %.4f grados", static_cast<double>(ARMCProvisoriaTopo(natal_)));
  auto* etiqueta = new QLabel(armc);
  etiqueta->setObjectName("lblARMC");
  capa->addWidget(etiqueta);
  capa->addWidget(new QLabel("Sucesos (elija 2 o mas):"));
  lista_ = new QListWidget;
  lista_->setObjectName("lstSucesos");
  // Items are appended in the order of sucesos_, so Calcular can map a checked row straight to the
  // event at the same index.
  for (const database::TPersonaEvent& e : sucesos_) {
    auto* item = new QListWidgetItem(Q(e.Suceso), lista_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  lista_->setMaximumHeight(140);
  capa->addWidget(lista_);
  grilla_ = new QTableWidget;
  grilla_->setObjectName("sgResultado");
  PrepararTabla(grilla_, {"Punto"});
  capa->addWidget(grilla_, 1);
  resultado_ = new QLabel;
  resultado_->setObjectName("lblResultado");
  resultado_->setWordWrap(true);
  capa->addWidget(resultado_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  calcular_ = new QPushButton("Calcular");
  calcular_->setObjectName("btnCalcular");
  auto* cerrar = new QPushButton("Cerrar");
  botones->addWidget(calcular_);
  botones->addWidget(cerrar);
  capa->addLayout(botones);
  connect(calcular_, &QPushButton::clicked, this, &TFormRectificacion::Calcular);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
  // itemChanged fires on every check toggle, so the button follows the marks; the call below sets
  // the starting state, disabled because every item starts unchecked.
  connect(lista_, &QListWidget::itemChanged, this, &TFormRectificacion::ActualizarCalcular);
  ActualizarCalcular();
  resize(760, 560);
}

void TFormRectificacion::ActualizarCalcular() {
  int marcados = 0;
  // The comparison adds 1 for each checked item.
  for (int i = 0; i < lista_->count(); ++i) marcados += lista_->item(i)->checkState() == Qt::Checked;
  // One mark gives marcados = 1 and leaves the button off. Calcular is public, however, and checks
  // again for at least two computed values.
  calcular_->setEnabled(marcados >= 2);
}

void TFormRectificacion::Calcular() {
  platform::ui::Dialogos& d = platform::ui::DialogosActuales();
  // A chart without computed planets stops here, before any event is read.
  if (!chart::CartaCalculada(natal_)) {
    d.Aviso(this, kTitulo, "La carta activa no tiene planetas calculados.");
    return;
  }
  std::vector<database::TPersonaEvent> elegidos;
  for (int i = 0; i < lista_->count(); ++i) {
    if (lista_->item(i)->checkState() == Qt::Checked) elegidos.push_back(sucesos_[static_cast<std::size_t>(i)]);
  }
  // A zero InterruptorDeltaT is replaced by 1.0 before it reaches ProporcionesEnSucesos; any other
  // value passes unchanged.
  const double interruptor = natal_.InterruptorDeltaT != 0 ? natal_.InterruptorDeltaT : 1.0;
  const ProporcionesDeSucesos p = ProporcionesEnSucesos(elegidos, lugares_, interruptor);
  // With fewer than two values, the warning adds each entry of p.avisos on its own line, and the
  // previous result and grid stay as they were.
  if (p.valores.size() < 2) {
    std::string motivo = "No se pudieron calcular al menos 2 de los sucesos elegidos (revise su lugar guardado).";
    for (const std::string& a : p.avisos) motivo += "\n" + a;
    d.Aviso(this, kTitulo, Q(motivo));
    return;
  }
  ultimo_ = CalcularRectificacionTopo(ProporcionesDeCarta(natal_), p.valores, ARMCProvisoriaTopo(natal_));
  QStringList encabezados{"Punto"};
  // Headers count p.valores, not the marks, so "Suceso 1..n" numbers the values actually computed.
  for (std::size_t k = 1; k <= p.valores.size(); ++k) encabezados << QString("Suceso %1").arg(k);
  grilla_->clear();
  PrepararTabla(grilla_, encabezados);
  // The loop reads Filas[0] through Filas[11], so the result must carry at least twelve rows.
  grilla_->setRowCount(12);
  for (int i = 0; i < 12; ++i) {
    const TRectifFila& f = ultimo_.Filas[static_cast<std::size_t>(i)];
    // Rows flagged Consistente get a trailing arrow after the body name; column 0 holds the name
    // and each difference goes to column k+1 with three decimals.
    FijarCelda(grilla_, i, 0, Q(chart::NombreCuerpo(f.Cuerpo)) + (f.Consistente ? "  <--" : ""));
    for (std::size_t k = 0; k < f.Diferencias.size(); ++k) {
      char t[32];
      std::snprintf(t, sizeof t, "%.3f", static_cast<double>(f.Diferencias[k]));
      FijarCelda(grilla_, i, static_cast<int>(k) + 1, t);
    }
  }
  grilla_->resizeColumnsToContents();
  resultado_->setText(Q(TextoResultadoTopo(ultimo_)));
}

}  // namespace caelumetra::rectification::ui
