// The "Eventos" tab: the session's events with their age arcs, adding,
// editing and removing them (an analysed event is locked), the aspects to
// analyse and the global ARMC orb.

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "base/formato_angulos.h"
#include "rectification/arco_edad_dp.h"
#include "rectification/aspectos_dp.h"
#include "rectification/textos_dp.h"
#include "rectification/ui/comun_dp.h"
#include "rectification/ui/form_rectificacion_dp.h"

namespace caelumetra::rectification::ui {
namespace {

// Shown when the user tries to edit or remove an event whose Bloqueado flag is set.
const QString kBloqueado = "Evento bloqueado (ya se analizo). Cargue la sesion guardada para modificar.";

// Today's date in dd/MM/yyyy form; the date field starts with it and returns to it when an edit
// ends.
QString Hoy() { return QDate::currentDate().toString("dd/MM/yyyy"); }

// Formats an arc with three decimals, so 12.34567 becomes 12.346.
QString Arco(Extended arco) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", static_cast<double>(arco));
  return t;
}

}  // namespace

// Builds the event entry row, the event table and the aspect list. Each aspect item stores its
// code under Qt::UserRole, which AspectosMarcados and the marking buttons read.
QWidget* TFormRectificacionDP::CrearPaginaEventos() {
  auto* pagina = new QWidget;
  auto* capa = new QHBoxLayout(pagina);

  auto* izquierda = new QVBoxLayout;
  auto* entrada = new QGridLayout;
  edtFecha_ = new QLineEdit(Hoy());
  edtFecha_->setObjectName("edtFecha");
  edtFecha_->setMaximumWidth(110);
  edtNombre_ = new QLineEdit;
  edtNombre_->setObjectName("edtNombre");
  entrada->addWidget(new QLabel("Fecha:"), 0, 0);
  entrada->addWidget(edtFecha_, 0, 1);
  entrada->addWidget(new QLabel("Nombre:"), 0, 2);
  entrada->addWidget(edtNombre_, 0, 3);
  izquierda->addLayout(entrada);
  auto* botones = new QHBoxLayout;
  btnAgregar_ = new QPushButton("Agregar");
  btnAgregar_->setObjectName("btnAgregar");
  auto* quitar = new QPushButton("Quitar");
  auto* editar = new QPushButton("Editar");
  auto* cancelar = new QPushButton("Cancelar edicion");
  for (QPushButton* b : {btnAgregar_, quitar, editar, cancelar}) botones->addWidget(b);
  botones->addStretch();
  izquierda->addLayout(botones);
  sgEventos_ = new QTableWidget;
  sgEventos_->setObjectName("sgEventos");
  PrepararTabla(sgEventos_, {"Fecha", "Nombre", "Dias vividos", "Arco edad", "ARMC Directa", "ARMC Conversa"});
  sgEventos_->horizontalHeader()->setStretchLastSection(false);
  // Only the name column stretches; RefrescarEventos fits the other columns to their contents each
  // time it runs.
  sgEventos_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  izquierda->addWidget(sgEventos_);
  capa->addLayout(izquierda, 3);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(new QLabel("Aspectos a analizar:"));
  lstAspectos_ = new QListWidget;
  lstAspectos_->setObjectName("lstAspectos");
  for (const int c : OrdenListaAspectos()) {
    auto* item = new QListWidgetItem(Q(LeyendaAspectoDP(c)), lstAspectos_);
    item->setData(Qt::UserRole, c);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(AspectoMarcadoAlInicio(c) ? Qt::Checked : Qt::Unchecked);
  }
  derecha->addWidget(lstAspectos_);
  auto* marcas = new QHBoxLayout;
  auto* mayores = new QPushButton("Solo mayores");
  auto* todos = new QPushButton("Todos");
  auto* ninguno = new QPushButton("Ninguno");
  for (QPushButton* b : {mayores, todos, ninguno}) marcas->addWidget(b);
  derecha->addLayout(marcas);
  auto* orbe = new QPushButton("Configurar Orbe");
  derecha->addWidget(orbe);
  derecha->addWidget(new QLabel("Orbe global de busqueda (grados de ARMC, 0-90):"));
  edtOrbeGlobal_ = new QLineEdit("1.0");
  edtOrbeGlobal_->setObjectName("edtOrbeGlobal");
  edtOrbeGlobal_->setMaximumWidth(100);
  derecha->addWidget(edtOrbeGlobal_);
  capa->addLayout(derecha, 1);

  connect(btnAgregar_, &QPushButton::clicked, this, &TFormRectificacionDP::AgregarOGuardarEvento);
  connect(quitar, &QPushButton::clicked, this, &TFormRectificacionDP::QuitarEvento);
  connect(editar, &QPushButton::clicked, this, &TFormRectificacionDP::EditarEvento);
  connect(cancelar, &QPushButton::clicked, this, &TFormRectificacionDP::CancelarEdicion);
  connect(orbe, &QPushButton::clicked, this, &TFormRectificacionDP::ConfigurarOrbe);
  // Checks each aspect item when criterio returns true for its stored code, and unchecks it
  // otherwise.
  const auto marcar = [this](auto criterio) {
    for (int i = 0; i < lstAspectos_->count(); ++i) {
      QListWidgetItem* item = lstAspectos_->item(i);
      item->setCheckState(criterio(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
  };
  connect(mayores, &QPushButton::clicked, this, [marcar] { marcar([](int c) { return AspectoMayorDP(c); }); });
  connect(todos, &QPushButton::clicked, this, [marcar] { marcar([](int) { return true; }); });
  connect(ninguno, &QPushButton::clicked, this, [marcar] { marcar([](int) { return false; }); });
  return pagina;
}

// Returns the codes of the checked aspects in list order; an empty result makes the analysis
// actions warn and stop.
std::vector<int> TFormRectificacionDP::AspectosMarcados() const {
  std::vector<int> r;
  for (int i = 0; i < lstAspectos_->count(); ++i) {
    if (lstAspectos_->item(i)->checkState() == Qt::Checked) r.push_back(lstAspectos_->item(i)->data(Qt::UserRole).toInt());
  }
  return r;
}

// The orb stored in the session wins when it is positive; otherwise the field is read, and 1.0 is
// used when the field gives no number. With a stored 0 and a field of 2.5 the result is 2.5.
Extended TFormRectificacionDP::OrbeGlobalEfectivo() const {
  if (sesion_.OrbeGlobal > 0) return sesion_.OrbeGlobal;
  return NumeroDeCampo(edtOrbeGlobal_).value_or(1.0);
}

// Rebuilds every row from sesion_.Eventos and computes each event's age arc from the session key,
// personal factor and natal data at that event's date.
void TFormRectificacionDP::RefrescarEventos() {
  sgEventos_->setRowCount(static_cast<int>(sesion_.Eventos.size()));
  for (int fila = 0; fila < static_cast<int>(sesion_.Eventos.size()); ++fila) {
    const TRectifDPEvento& e = sesion_.Eventos[static_cast<std::size_t>(fila)];
    const ArcoEdad a = ArcoEdadDP(sesion_.Clave, sesion_.FactorPersonalizado, sesion_.Natal, e.Fecha);
    FijarCelda(sgEventos_, fila, 0, Q(TextoFecha(e.Fecha)));
    FijarCelda(sgEventos_, fila, 1, Q(e.Nombre) + (e.Bloqueado ? "  [bloqueado]" : ""));
    FijarCelda(sgEventos_, fila, 2, QString::number(static_cast<double>(a.diasVividos), 'f', 0));
    FijarCelda(sgEventos_, fila, 3, Arco(a.arco));
    FijarCelda(sgEventos_, fila, 4, Q(base::FormatoGrados(a.armcDirecta)));
    FijarCelda(sgEventos_, fila, 5, Q(base::FormatoGrados(a.armcConversa)));
    // The event Id is kept on the date cell of each row.
    sgEventos_->item(fila, 0)->setData(Qt::UserRole, e.Id);
  }
  sgEventos_->resizeColumnToContents(0);
  for (int c = 2; c < 6; ++c) sgEventos_->resizeColumnToContents(c);
  // The event list of the analysis tab follows.
  const int elegido = cmbEvento_ != nullptr ? cmbEvento_->currentData().toInt() : 0;
  if (cmbEvento_ != nullptr) {
    const QSignalBlocker bloqueo(cmbEvento_);
    cmbEvento_->clear();
    for (const TRectifDPEvento& e : sesion_.Eventos) cmbEvento_->addItem(Q(TextoItemEvento(e)), e.Id);
    const int i = cmbEvento_->findData(elegido);
    cmbEvento_->setCurrentIndex(i >= 0 ? i : (cmbEvento_->count() > 0 ? 0 : -1));
  }
}

// Validates the date and then the name, then either saves the event being edited or appends a new
// one.
void TFormRectificacionDP::AgregarOGuardarEvento() {
  const std::optional<double> fecha = LeerFechaDP(S(edtFecha_->text()));
  if (!fecha) {
    Aviso("Fecha invalida. Use dd/mm/aaaa.");
    return;
  }
  const QString nombre = edtNombre_->text().trimmed();
  if (nombre.isEmpty()) {
    Aviso("Escriba el nombre del evento.");
    return;
  }
  // A nonzero idEditando_ means an edit is in progress. The event is looked up again because it
  // may have been removed or locked since the edit began.
  if (idEditando_ != 0) {
    TRectifDPEvento* e = sesion_.Evento(idEditando_);
    if (e == nullptr || e->Bloqueado) {
      Aviso("El evento ya no se puede editar (bloqueado o eliminado).");
      return;
    }
    e->Nombre = S(nombre);
    e->Fecha = *fecha;
    CancelarEdicion();
  } else {
    TRectifDPEvento e;
    // Ids are one above the largest in use, so they stay unique after removals: with ids 1, 2 and
    // 5 the new event gets 6.
    e.Id = sesion_.MayorIdEvento() + 1;
    e.Nombre = S(nombre);
    e.Fecha = *fecha;
    sesion_.Eventos.push_back(e);
    // Only the name is cleared, so the same date can be reused for the next event.
    edtNombre_->clear();
  }
  RefrescarEventos();
}

// Loads the selected row's event into the entry fields and relabels the add button, so the next
// press saves changes to that event instead of adding one. The row index equals the event index
// because RefrescarEventos writes rows in session order.
void TFormRectificacionDP::EditarEvento() {
  const int fila = sgEventos_->currentRow();
  if (fila < 0 || fila >= static_cast<int>(sesion_.Eventos.size())) {
    Aviso("Seleccione un evento de la grilla.");
    return;
  }
  const TRectifDPEvento& e = sesion_.Eventos[static_cast<std::size_t>(fila)];
  if (e.Bloqueado) {
    Aviso(kBloqueado);
    return;
  }
  idEditando_ = e.Id;
  edtFecha_->setText(Q(TextoFecha(e.Fecha)));
  edtNombre_->setText(Q(e.Nombre));
  btnAgregar_->setText("Guardar cambios");
}

// Zero in idEditando_ means no edit is in progress; the fields return to their starting values.
void TFormRectificacionDP::CancelarEdicion() {
  idEditando_ = 0;
  btnAgregar_->setText("Agregar");
  edtFecha_->setText(Hoy());
  edtNombre_->clear();
}

void TFormRectificacionDP::QuitarEvento() {
  const int fila = sgEventos_->currentRow();
  if (fila < 0 || fila >= static_cast<int>(sesion_.Eventos.size())) {
    Aviso("Seleccione un evento de la grilla.");
    return;
  }
  if (sesion_.Eventos[static_cast<std::size_t>(fila)].Bloqueado) {
    Aviso(kBloqueado);
    return;
  }
  // Rows map to events by index, since they are written in session order.
  sesion_.Eventos.erase(sesion_.Eventos.begin() + fila);
  RefrescarEventos();
}

// Stores the field's orb in the session, or 1.0 if the field gives no number, so
// OrbeGlobalEfectivo returns it from then on as long as it is positive.
void TFormRectificacionDP::ConfigurarOrbe() {
  const Extended grados = NumeroDeCampo(edtOrbeGlobal_).value_or(1.0);
  sesion_.OrbeGlobal = grados;
  Informacion(Q(TextoAyudaOrbe(grados)));
}

}  // namespace caelumetra::rectification::ui
