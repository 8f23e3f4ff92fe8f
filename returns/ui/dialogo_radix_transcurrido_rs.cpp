/*
 * Modal dialog comparing the natal chart, transposed to a solar return, with the return itself.
 * The constructor reads the places and the chart's person from the data file and preselects the
 * place at the natal coordinates. Calcular checks the place and the birth data, runs
 * CompararRadixTranscurridoRS directly on the window's thread, keeps the pairs and fills the grid
 * sorted by difference. Heading clicks go to OrdenarPor, which passes the column to the sort state
 * in orden_ and refills the grid from pares_.
 */
#include "returns/ui/dialogo_radix_transcurrido_rs.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "chart/nombres.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::returns::ui {
namespace {

// Serves as the window title and as the title of every warning box.
const QString kTitulo = "Radix Transcurrido - Revolucion Solar";

QString Q(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

TFormRadixTranscurridoRS::TFormRadixTranscurridoRS(const std::filesystem::path& archivo, std::int32_t id,
                                                   const chart::TCartaData& natal, timing::LatitudEnDirecciones modo,
                                                   QWidget* padre)
    : QDialog(padre), natal_(natal), modo_(modo), seAnio_(new QSpinBox(this)), cbUbicacion_(new QComboBox(this)),
      seOrbe_(new QSpinBox(this)), btnCalcular_(new QPushButton("Calcular", this)),
      sgPares_(new QTableWidget(0, 4, this)), lblResultado_(new QLabel(this)) {
  setObjectName("TFormRadixTranscurridoRS");
  setWindowTitle(kTitulo);
  setModal(true);
  // Places are loaded first because ReadChart receives the place list; a failed read only leaves
  // personaLeida_ false, and Calcular then stops with a warning.
  database::LoadPlaces(archivo, lugares_);
  personaLeida_ = database::ReadChart(archivo, id, lugares_, persona_).ok;

  seAnio_->setObjectName("seAnio");
  seAnio_->setRange(1, 9999);
  seAnio_->setValue(QDate::currentDate().year());
  cbUbicacion_->setObjectName("cbUbicacion");
  int elegido = 0;
  bool hallado = false;
  // Each place's LocID is stored as item data, so Calcular resolves the choice by id rather than
  // by its text.
  for (const database::TAgeLocation& l : lugares_.Lugares()) {
    cbUbicacion_->addItem(Q(l.Lugar + (l.Pais.empty() ? "" : ", " + l.Pais)), l.LocID);
    // Only the first place within 0.0001° in both latitude and longitude is chosen; with no match
    // the list starts at index 0.
    if (!hallado && std::fabs(l.Lat - natal_.Latitud) < 0.0001 && std::fabs(l.Lon - natal_.Longitud) < 0.0001) {
      elegido = cbUbicacion_->count() - 1;
      hallado = true;
    }
  }
  // An empty list gets index -1, which Calcular checks before reading the item data.
  cbUbicacion_->setCurrentIndex(cbUbicacion_->count() > 0 ? elegido : -1);
  seOrbe_->setObjectName("seOrbe");
  seOrbe_->setRange(0, 30);
  seOrbe_->setValue(1);
  btnCalcular_->setObjectName("btnCalcular");
  sgPares_->setObjectName("sgPares");
  sgPares_->setHorizontalHeaderLabels({"Planeta transpuesto", "Planeta RS", "Diferencia (grados)", "Dentro de orbe"});
  sgPares_->verticalHeader()->setVisible(false);
  sgPares_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgPares_->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgPares_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Clickable sections are needed for sectionClicked to reach OrdenarPor.
  sgPares_->horizontalHeader()->setSectionsClickable(true);
  lblResultado_->setObjectName("lblResultado");
  auto* cerrar = new QPushButton("Cerrar", this);
  cerrar->setObjectName("btnCerrar");

  auto* formulario = new QFormLayout;
  formulario->addRow(new QLabel("Carta activa cargada", this));
  formulario->addRow("Año RS:", seAnio_);
  formulario->addRow("Ubicacion:", cbUbicacion_);
  formulario->addRow("Orbe (grados):", seOrbe_);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnCalcular_);
  botones->addStretch(1);
  botones->addWidget(cerrar);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(formulario);
  capa->addWidget(sgPares_, 1);
  capa->addWidget(lblResultado_);
  capa->addLayout(botones);
  connect(btnCalcular_, &QPushButton::clicked, this, &TFormRadixTranscurridoRS::Calcular);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
  connect(sgPares_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormRadixTranscurridoRS::OrdenarPor);
  resize(640, 620);
}

void TFormRadixTranscurridoRS::Calcular() {
  auto& dialogos = platform::ui::DialogosActuales();
  database::TAgeLocation lugar;
  // Fails when nothing is selected or when the stored id does not resolve in the loaded list.
  if (cbUbicacion_->currentIndex() < 0 || !lugares_.FindPlaceById(cbUbicacion_->currentData().toInt(), lugar)) {
    dialogos.Aviso(this, kTitulo, "No se pudo resolver la ubicacion elegida.");
    return;
  }
  if (!personaLeida_ || !persona_.HasBirthData()) {
    dialogos.Aviso(this, kTitulo, "No se pudo cargar la fecha de nacimiento de la persona.");
    return;
  }
  // A direct call, so the dialog does not respond until the comparison returns.
  const ResultadoRadixRS r =
      CompararRadixTranscurridoRS(natal_, seAnio_->value(), LugarRetorno{lugar.Lat, lugar.Lon}, seOrbe_->value(), modo_);
  if (!r.ok) {
    dialogos.Aviso(this, kTitulo, Q(r.mensaje));
    return;
  }
  pares_ = r.pares;
  // Resetting and then pressing Diferencia once starts every new result in the order a first click
  // on that heading gives, whatever headings were clicked before.
  orden_.Reiniciar();
  orden_.Pulsar(pares_, ColumnaPares::Diferencia);
  Rellenar();
  // The summary sets the in-orb count against the total pair count at the chosen orb.
  lblResultado_->setText(Q(TextoResumenPares(r.dentro, static_cast<int>(pares_.size()), seOrbe_->value())));
}

void TFormRadixTranscurridoRS::OrdenarPor(int columna) {
  // Out-of-range columns and clicks before any result are ignored, so the cast below only sees the
  // four headings.
  if (columna < 0 || columna > 3 || pares_.empty()) return;
  orden_.Pulsar(pares_, static_cast<ColumnaPares>(columna));
  Rellenar();
}

void TFormRadixTranscurridoRS::Rellenar() {
  // The row count is set first and bounds the loop; items placed on existing cells replace the
  // previous ones.
  sgPares_->setRowCount(static_cast<int>(pares_.size()));
  for (int fila = 0; fila < sgPares_->rowCount(); ++fila) {
    const TParTranspuestoRS& p = pares_[static_cast<std::size_t>(fila)];
    sgPares_->setItem(fila, 0, new QTableWidgetItem(Q(chart::NombreCuerpo(p.Transpuesto))));
    sgPares_->setItem(fila, 1, new QTableWidgetItem(Q(chart::NombreCuerpo(p.Retorno))));
    // Differences show two decimals, so 1.236 reads 1.24.
    auto* diferencia = new QTableWidgetItem(QString::asprintf("%.2f", static_cast<double>(p.Diferencia)));
    diferencia->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgPares_->setItem(fila, 2, diferencia);
    auto* dentro = new QTableWidgetItem(p.DentroDeOrbe ? "Si" : "No");
    // The orb marks stand out.
    if (p.DentroDeOrbe) {
      dentro->setForeground(QColor(0, 110, 0));
      QFont letra = dentro->font();
      letra.setBold(true);
      dentro->setFont(letra);
    }
    sgPares_->setItem(fila, 3, dentro);
  }
}

}  // namespace caelumetra::returns::ui
