// The "Analisis de Direcciones" tab: the candidates of one event, their
// display filters, the "Sel" marks and the dump into the consolidated list,
// and the midpoint registry.

#include <QCheckBox>
#include <QComboBox>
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
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart/nombres.h"
#include "rectification/aspectos_dp.h"
#include "rectification/textos_dp.h"
#include "rectification/ui/comun_dp.h"
#include "rectification/ui/form_rectificacion_dp.h"

namespace caelumetra::rectification::ui {
namespace {

// Column indexes of the candidate grid, in the same order as the headers given to PrepararTabla
// below; the click handler toggles marks only in kSel (0).
enum ColumnaCandidato { kSel, kSignificador, kPromisor, kAspecto, kDC, kDARMC, kFechaHora, kEvento };

// Every item starts checked, so a new filter list hides nothing until the user unticks entries.
QListWidget* ListaMarcada(const QStringList& textos, const char* nombre) {
  auto* lista = new QListWidget;
  lista->setObjectName(nombre);
  for (const QString& t : textos) {
    auto* item = new QListWidgetItem(t, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  lista->setMaximumHeight(150);
  return lista;
}

// A negative or too large index counts as checked, so a candidate with no row in a list is never
// hidden by it. For example, an aspect missing from OrdenListaAspectos yields a position equal to
// the list's size and passes.
bool Marcado(const QListWidget* lista, int indice) {
  // Indexes beyond the list pass.
  if (indice < 0 || indice >= lista->count()) return true;
  return lista->item(indice)->checkState() == Qt::Checked;
}

// Formats the arc with one decimal and a trailing apostrophe; for example, 12.34 becomes "12.3'".
QString DARMC(Extended darmc) {
  char t[32];
  std::snprintf(t, sizeof t, "%.1f'", static_cast<double>(darmc));
  return t;
}

}  // namespace

QWidget* TFormRectificacionDP::CrearPaginaAnalisis() {
  auto* pagina = new QWidget;
  auto* capa = new QVBoxLayout(pagina);

  auto* generar = new QHBoxLayout;
  generar->addWidget(new QLabel("Evento:"));
  cmbEvento_ = new QComboBox;
  cmbEvento_->setObjectName("cmbEvento");
  cmbEvento_->setMinimumWidth(320);
  generar->addWidget(cmbEvento_);
  chkFiltrarTesk_ = new QCheckBox("Filtrar Tesk");
  chkFiltrarTesk_->setObjectName("chkFiltrarTesk");
  chkFiltrarTesk_->setChecked(true);
  chkInclAVeces_ = new QCheckBox("Incl. a veces");
  chkInclAVeces_->setObjectName("chkInclAVeces");
  chkInclAVeces_->setChecked(true);
  generar->addWidget(chkFiltrarTesk_);
  generar->addWidget(chkInclAVeces_);
  generar->addWidget(new QLabel("Orbe max (arcmin):"));
  edtOrbeMax_ = new QLineEdit;
  edtOrbeMax_->setObjectName("edtOrbeMax");
  edtOrbeMax_->setMaximumWidth(70);
  generar->addWidget(edtOrbeMax_);
  auto* btnGenerar = new QPushButton("Generar candidatos");
  btnGenerar->setObjectName("btnGenerar");
  generar->addWidget(btnGenerar);
  generar->addStretch();
  capa->addLayout(generar);

  auto* filtros = new QGroupBox("Filtros sobre los candidatos ya generados:");
  auto* rejilla = new QGridLayout(filtros);
  rejilla->addWidget(new QLabel("Orbe (arcmin):"), 0, 0);
  edtFiltroOrbe_ = new QLineEdit;
  edtFiltroOrbe_->setObjectName("edtFiltroOrbe");
  edtFiltroOrbe_->setMaximumWidth(70);
  rejilla->addWidget(edtFiltroOrbe_, 1, 0, Qt::AlignTop);
  QStringList cuspides;
  QStringList cuerpos;
  // Both lists hold twelve rows for indexes 1..12, and CandidatoVisible looks up index i at row
  // i-1.
  for (int i = 1; i <= 12; ++i) {
    cuspides << Q(NombrePuntoDP(false, i));
    cuerpos << Q(chart::NombreCuerpo(i));
  }
  QStringList aspectos;
  // The aspect rows follow OrdenListaAspectos rather than aspect codes, so CandidatoVisible finds
  // a candidate's row by searching that order.
  for (const int c : OrdenListaAspectos()) aspectos << Q(LeyendaAspectoDP(c));
  lstFiltroCuspides_ = ListaMarcada(cuspides, "lstFiltroCuspides");
  lstFiltroCuerpos_ = ListaMarcada(cuerpos, "lstFiltroCuerpos");
  lstFiltroAspectos_ = ListaMarcada(aspectos, "lstFiltroAspectos");
  rejilla->addWidget(new QLabel("Cuspides:"), 0, 1);
  rejilla->addWidget(lstFiltroCuspides_, 1, 1);
  rejilla->addWidget(new QLabel("Planetas / puntos medios:"), 0, 2);
  rejilla->addWidget(lstFiltroCuerpos_, 1, 2);
  rejilla->addWidget(new QLabel("Aspectos:"), 0, 3);
  rejilla->addWidget(lstFiltroAspectos_, 1, 3);
  auto* lado = new QVBoxLayout;
  lado->addWidget(new QLabel("D/C:"));
  cmbFiltroDC_ = new QComboBox;
  cmbFiltroDC_->setObjectName("cmbFiltroDC");
  // CandidatoVisible reads the index as 0 for both, 1 for direct only and 2 for converse only, so
  // reordering these items changes the filter.
  cmbFiltroDC_->addItems({"Directa y Conversa", "Solo Directa", "Solo Conversa"});
  lado->addWidget(cmbFiltroDC_);
  auto* aplicar = new QPushButton("Aplicar filtro");
  auto* quitar = new QPushButton("Quitar filtro");
  lado->addWidget(aplicar);
  lado->addWidget(quitar);
  lado->addStretch();
  rejilla->addLayout(lado, 1, 4);
  capa->addWidget(filtros);

  sgCandidatos_ = new QTableWidget;
  sgCandidatos_->setObjectName("sgCandidatos");
  PrepararTabla(sgCandidatos_,
                {"Sel", "Significador", "Promisor", "Aspecto", "D/C", "dARMC (Arco)", "Fecha/Hora", "Evento"});
  capa->addWidget(sgCandidatos_, 1);

  auto* pie = new QHBoxLayout;
  auto* volcar = new QPushButton("Volcar seleccionados a Consolidado");
  volcar->setObjectName("btnVolcar");
  pie->addWidget(volcar);
  pie->addSpacing(24);
  pie->addWidget(new QLabel("Punto medio:"));
  cmbMedio1_ = new QComboBox;
  cmbMedio2_ = new QComboBox;
  // Each item's data is the body number 1..12, which RegistrarPuntoMedio receives.
  for (int i = 1; i <= 12; ++i) {
    cmbMedio1_->addItem(Q(chart::NombreCuerpo(i)), i);
    cmbMedio2_->addItem(Q(chart::NombreCuerpo(i)), i);
  }
  // The second box starts on the second body, so the default pair has two different bodies.
  cmbMedio2_->setCurrentIndex(1);
  pie->addWidget(cmbMedio1_);
  pie->addWidget(cmbMedio2_);
  auto* registrar = new QPushButton("Registrar punto medio");
  pie->addWidget(registrar);
  pie->addStretch();
  capa->addLayout(pie);
  lblMedios_ = new QLabel;
  lblMedios_->setObjectName("lblMedios");
  lblMedios_->setWordWrap(true);
  capa->addWidget(lblMedios_);

  connect(btnGenerar, &QPushButton::clicked, this, &TFormRectificacionDP::GenerarCandidatos);
  connect(aplicar, &QPushButton::clicked, this, &TFormRectificacionDP::AplicarFiltro);
  connect(quitar, &QPushButton::clicked, this, &TFormRectificacionDP::QuitarFiltro);
  connect(volcar, &QPushButton::clicked, this, &TFormRectificacionDP::VolcarSeleccionados);
  connect(registrar, &QPushButton::clicked, this, &TFormRectificacionDP::RegistrarPuntoMedio);
  // A click in Sel flips the mark on the candidate behind that row through filasCandidatos_, so
  // the mark survives re-filtering and re-sorting. Only that cell's text is redrawn. A click on
  // the blank row of an empty list lies beyond filasCandidatos_ and is ignored.
  connect(sgCandidatos_, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
    if (columna != kSel || fila < 0 || fila >= static_cast<int>(filasCandidatos_.size())) return;
    TDPPCCandidato& k = candidatos_[filasCandidatos_[static_cast<std::size_t>(fila)]];
    k.Seleccionado = !k.Seleccionado;
    sgCandidatos_->item(fila, kSel)->setText(k.Seleccionado ? "[X]" : "[ ]");
  });
  return pagina;
}

OpcionesAnalisisDP TFormRectificacionDP::OpcionesAnalisis(bool inclAVeces) const {
  OpcionesAnalisisDP o;
  o.aspectos = AspectosMarcados();
  // An empty or unreadable "Orbe max" field gives an orbeLimite of 0.
  o.orbeLimite = NumeroDeCampo(edtOrbeMax_).value_or(0);
  o.filtrarTesk = chkFiltrarTesk_->isChecked();
  o.inclAVeces = inclAVeces;
  o.orbeGlobal = OrbeGlobalEfectivo();
  o.modo = modo_;
  return o;
}

void TFormRectificacionDP::GenerarCandidatos() {
  // The id comes from the combo's item data; the index test below also catches an empty combo.
  TRectifDPEvento* evento = sesion_.Evento(cmbEvento_->currentData().toInt());
  if (cmbEvento_->currentIndex() < 0 || evento == nullptr) {
    Aviso("Elija un evento.");
    return;
  }
  const OpcionesAnalisisDP o = OpcionesAnalisis(chkInclAVeces_->isChecked());
  if (o.aspectos.empty()) {
    Aviso("Marque al menos un aspecto (pestania Eventos).");
    return;
  }
  const CandidatosEventoDP c = CandidatosDeEvento(Cartas(), *evento, o);
  if (c.estado == EstadoEventoDP::SinMapeo) {
    Aviso(Q(MensajeSinMapeo()));
    return;
  }
  if (c.estado == EstadoEventoDP::SinMascara) {
    Aviso("Catalogo Tesk sin casas/planetas para este evento.");
    return;
  }
  // New candidates replace the old ones, with their Sel marks, and the filter is switched off so
  // that every new candidate shows.
  candidatos_ = c.candidatos;
  filtroAplicado_ = false;
  // Marks the event as Bloqueado once it has candidates; RefrescarEventos then redraws the event
  // table with that state.
  evento->Bloqueado = true;
  RefrescarCandidatos();
  RefrescarEventos();
  // An empty result is still installed, so the grid is already reduced to one blank row when the
  // warning appears.
  if (c.generados == 0) Aviso("No se encontraron candidatos dentro del orbe. Amplie el orbe o los aspectos.");
}

// A candidate shows only if it passes each test: orb, both endpoints' lists, aspect list and the
// direct/converse choice.
bool TFormRectificacionDP::CandidatoVisible(const TDPPCCandidato& k) const {
  // An empty orb field skips this test. Otherwise a Desviacion above the value is hidden, and so
  // is a NaN, since !(x <= orbe) is true for NaN.
  if (const auto orbe = NumeroDeCampo(edtFiltroOrbe_); orbe && !(k.Desviacion <= *orbe)) return false;
  // The significator and promissor are tested alike: bodies against the planets list and cusps
  // against the cusps list, at index minus one. For example, a promissor that is body 3 is looked
  // up at row 2 of lstFiltroCuerpos_.
  for (const auto& [esCuerpo, indice] : {std::pair{k.SignificadorEsCuerpo != 0, k.SignificadorIndice},
                                         std::pair{k.PromisorEsCuerpo != 0, k.PromisorIndice}}) {
    if (!Marcado(esCuerpo ? lstFiltroCuerpos_ : lstFiltroCuspides_, indice - 1)) return false;
  }
  const auto& orden = OrdenListaAspectos();
  const auto posicion = std::find(orden.begin(), orden.end(), static_cast<int>(k.Aspecto)) - orden.begin();
  if (!Marcado(lstFiltroAspectos_, static_cast<int>(posicion))) return false;
  const int dc = cmbFiltroDC_->currentIndex();
  // Conversa 0 counts as direct; any other value counts as converse.
  return dc == 0 || (dc == 1 && k.Conversa == 0) || (dc == 2 && k.Conversa != 0);
}

void TFormRectificacionDP::RefrescarCandidatos() {
  // The visible rows are rebuilt from scratch; with no filter every candidate is listed.
  filasCandidatos_.clear();
  for (std::size_t i = 0; i < candidatos_.size(); ++i) {
    if (!filtroAplicado_ || CandidatoVisible(candidatos_[i])) filasCandidatos_.push_back(i);
  }
  // Rows are sorted by absolute dARMC, smallest first, and stable_sort keeps generation order
  // among equal arcs. For example, arcs 2, -0.5, 0.5 list as -0.5, 0.5, 2.
  std::stable_sort(filasCandidatos_.begin(), filasCandidatos_.end(), [this](std::size_t a, std::size_t b) {
    return std::fabs(candidatos_[a].DARMC) < std::fabs(candidatos_[b].DARMC);
  });
  // An empty list leaves one blank row.
  sgCandidatos_->setRowCount(std::max<int>(1, static_cast<int>(filasCandidatos_.size())));
  // clearContents empties the cells of every row while keeping the row count set just above.
  sgCandidatos_->clearContents();
  for (int fila = 0; fila < static_cast<int>(filasCandidatos_.size()); ++fila) {
    const TDPPCCandidato& k = candidatos_[filasCandidatos_[static_cast<std::size_t>(fila)]];
    FijarCelda(sgCandidatos_, fila, kSel, k.Seleccionado ? "[X]" : "[ ]");
    FijarCelda(sgCandidatos_, fila, kSignificador, Q(NombrePuntoDP(k.SignificadorEsCuerpo != 0, k.SignificadorIndice)));
    FijarCelda(sgCandidatos_, fila, kPromisor, Q(NombrePuntoDP(k.PromisorEsCuerpo != 0, k.PromisorIndice)));
    FijarCelda(sgCandidatos_, fila, kAspecto, Q(LeyendaAspectoDP(k.Aspecto)));
    FijarCelda(sgCandidatos_, fila, kDC, Q(TextoSentido(k)));
    FijarCelda(sgCandidatos_, fila, kDARMC, DARMC(k.DARMC));
    FijarCelda(sgCandidatos_, fila, kFechaHora, Q(TextoFechaHora(k.Hora)));
    FijarCelda(sgCandidatos_, fila, kEvento, QString::number(k.EventoId));
  }
  sgCandidatos_->resizeColumnsToContents();
  // After fitting to contents, the two point-name columns are kept at least 70 pixels wide.
  for (const int c : {kSignificador, kPromisor}) {
    sgCandidatos_->setColumnWidth(c, std::max(70, sgCandidatos_->columnWidth(c)));
  }
}

void TFormRectificacionDP::AplicarFiltro() {
  filtroAplicado_ = true;
  RefrescarCandidatos();
}

void TFormRectificacionDP::QuitarFiltro() {
  filtroAplicado_ = false;
  RefrescarCandidatos();
}

void TFormRectificacionDP::VolcarSeleccionados() {
  // Every marked candidate is appended, including those the filter hides. The marks stay set on
  // candidates_, so dumping twice adds duplicates.
  for (const TDPPCCandidato& k : candidatos_) {
    if (!k.Seleccionado) continue;
    // The consolidated entry is a separate copy, so later toggles in this grid do not reach it.
    TDPPCCandidato copia = k;
    copia.Seleccionado = true;
    sesion_.Consolidado.push_back(copia);
  }
  RefrescarConsolidado();
  Informacion("Candidatos volcados al Consolidado.");
}

void TFormRectificacionDP::RegistrarPuntoMedio() {
  // The two combo data values are body numbers; any check on the pair, such as equal bodies, is
  // left to RegistrarPuntoMedio.
  sesion_.RegistrarPuntoMedio(cmbMedio1_->currentData().toInt(), cmbMedio2_->currentData().toInt());
  RefrescarPuntosMedios();
}

void TFormRectificacionDP::RefrescarPuntosMedios() {
  QStringList registrados;
  for (const PuntoMedioDP& m : sesion_.PuntosMedios) {
    registrados << QString("%1/%2 (#%3)")
                       .arg(Q(chart::NombreCuerpo(m.Cuerpo1)), Q(chart::NombreCuerpo(m.Cuerpo2)))
                       .arg(m.Id);
  }
  // The label always says midpoints are unused, and then lists each registered pair as
  // "Body1/Body2 (#id)".
  QString texto =
      "Los puntos medios no se usan en esta version (direcciones Tesk generalizadas cuspide/planeta/planeta-planeta "
      "con puntos reales).";
  if (!registrados.isEmpty()) texto += "  Registrados: " + registrados.join(", ");
  lblMedios_->setText(texto);
}

}  // namespace caelumetra::rectification::ui
