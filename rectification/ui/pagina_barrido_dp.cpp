// The "Barrido (Metodo B)" tab: the sweep of the local day of birth on the
// worker threads, its rows sorted by any column, and the confirmation of a
// row's time.

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "base/formato_angulos.h"
#include "platform/ui/dialogos.h"
#include "rectification/textos_dp.h"
#include "rectification/ui/comun_dp.h"
#include "rectification/ui/form_rectificacion_dp.h"
#include "rectification/ui/tarea_fondo.h"

namespace caelumetra::rectification::ui {
namespace {

// The header order matches the columns RefrescarBarrido fills and the column index passed to
// OrdenarBarridoB; index 6, Score, is the sort set after each sweep.
const QStringList kEncabezados = {"Hora (GMT)", "ARMC", "Tipicos", "Exactos", "Orbe medio", "Disp. ARMC", "Score"};

const QString kExplicacion =
    "Metodo B: para cuando NO se conoce la hora (solo el dia). Recalcula la carta completa cada \"paso\" minutos a lo "
    "largo de las 24 horas del dia del natal (pestania Natal) y cuenta, en cada instante, cuantos eventos tienen una "
    "direccion tipica de Tesk dentro de orbe. La zona con mas eventos tipicos, mas exactos y menor dispersion de ARMC "
    "es la mejor candidata -- requiere revision humana, no reemplaza el criterio del astrologo (igual que el resto "
    "del flujo Tesk de este asistente).";

// Formats v with the given printf pattern into a 48-character buffer.
QString Numero(const char* formato, Extended v) {
  char t[48];
  std::snprintf(t, sizeof t, formato, static_cast<double>(v));
  return t;
}

}  // namespace

QWidget* TFormRectificacionDP::CrearPaginaBarrido() {
  auto* pagina = new QWidget;
  auto* capa = new QVBoxLayout(pagina);
  auto* explicacion = new QLabel(kExplicacion);
  explicacion->setWordWrap(true);
  capa->addWidget(explicacion);
  auto* controles = new QHBoxLayout;
  controles->addWidget(new QLabel("Paso (minutos):"));
  edtPaso_ = new QLineEdit("15");
  edtPaso_->setObjectName("edtPaso");
  edtPaso_->setMaximumWidth(60);
  controles->addWidget(edtPaso_);
  chkInclAVecesB_ = new QCheckBox("Incl. a veces");
  chkInclAVecesB_->setObjectName("chkInclAVecesB");
  chkInclAVecesB_->setChecked(true);
  controles->addWidget(chkInclAVecesB_);
  btnBarrer_ = new QPushButton("Barrer 24 horas");
  btnBarrer_->setObjectName("btnBarrer");
  controles->addWidget(btnBarrer_);
  auto* barra = new QProgressBar;
  auto* detener = new QPushButton("Detener");
  detener->setObjectName("btnDetenerBarrido");
  controles->addWidget(barra);
  controles->addWidget(detener);
  controles->addStretch();
  capa->addLayout(controles);
  lblCaptionBarrido_ = new QLabel;
  lblCaptionBarrido_->setObjectName("lblCaptionBarrido");
  lblCaptionBarrido_->setWordWrap(true);
  capa->addWidget(lblCaptionBarrido_);
  sgBarrido_ = new QTableWidget;
  sgBarrido_->setObjectName("sgBarrido");
  PrepararTabla(sgBarrido_, kEncabezados);
  capa->addWidget(sgBarrido_, 1);
  auto* aplicar = new QPushButton("Aplicar hora seleccionada al natal");
  aplicar->setObjectName("btnAplicarHora");
  auto* pie = new QHBoxLayout;
  pie->addWidget(aplicar);
  pie->addStretch();
  capa->addLayout(pie);
  // TareaFondo ties the progress bar and the Stop button to the sweep; BarrerDia asks it whether
  // it is busy before starting another run.
  tareaBarrido_ = new TareaFondo(barra, detener, this);
  connect(btnBarrer_, &QPushButton::clicked, this, &TFormRectificacionDP::BarrerDia);
  connect(aplicar, &QPushButton::clicked, this, &TFormRectificacionDP::AplicarHoraSeleccionada);
  // A header click sorts the rows by that column.
  connect(sgBarrido_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormRectificacionDP::OrdenarBarrido);
  return pagina;
}

void TFormRectificacionDP::BarrerDia() {
  // A click while a sweep is running does nothing.
  if (tareaBarrido_->Ocupada()) return;
  if (sesion_.Eventos.empty()) {
    Aviso("Cargue eventos en la pestania Eventos primero.");
    return;
  }
  const std::vector<int> aspectos = AspectosMarcados();
  if (aspectos.empty()) {
    Aviso("Marque al menos un aspecto (pestania Eventos).");
    return;
  }
  bool entero = false;
  // A non-integer field falls back to 15, and any value is raised to at least 1: "abc" gives 15,
  // and "0" or "-5" gives 1.
  const int paso = edtPaso_->text().trimmed().toInt(&entero);
  pasoBarrido_ = std::max(1, entero ? paso : 15);
  std::vector<EventoBarridoB> eventos;
  QStringList sinFirma;
  for (const TRectifDPEvento& e : sesion_.Eventos) {
    // An event is kept only if its name maps to a catalogue entry whose masks have both houses and
    // bodies; the rest are named in excluidosBarrido_ for the caption.
    const auto entrada = MapearEventoCatalogo(e.Nombre);
    const MascarasDP m = entrada ? MascarasCatalogo(*entrada, chkInclAVecesB_->isChecked()) : MascarasDP{};
    if (m.casas == 0 || m.cuerpos == 0) {
      sinFirma << Q(e.Nombre);
      continue;
    }
    eventos.push_back({e.Id, e.Fecha, m});
  }
  if (eventos.empty()) {
    Aviso(
        "Ningun evento matcheo el catalogo Tesk (nombres reconocibles, p.ej. \"Nacimiento de hijo.\", \"Fallecimiento "
        "de la madre.\"). El barrido necesita al menos 1 evento con firma para no contar candidatos al azar.");
    return;
  }
  // The counts and exclusions are stored now so the caption drawn at the end can describe this
  // run.
  usadosBarrido_ = static_cast<int>(eventos.size());
  excluidosBarrido_ = S(sinFirma.join(", "));
  ParametrosBarridoB p;
  p.aspectos = aspectos;
  p.paso = pasoBarrido_;
  p.modo = modo_;
  auto resultado = std::make_shared<ResultadoBarridoB>();
  // The worker captures copies of the natal chart, the events and the parameters, so session edits
  // during the sweep do not reach it; it shares grupo_ and the result holder.
  const chart::TCartaData natal = sesion_.Natal;
  btnBarrer_->setEnabled(false);
  lblCaptionBarrido_->setText("Barriendo el dia natal...");
  tareaBarrido_->Iniciar(
      [this, natal, eventos, p, resultado](base::Progreso& progreso, const base::TokenCancelacion& token) {
        *resultado = BarridoMetodoB(natal, eventos, p, grupo_, &progreso, &token);
      },
      [this, resultado] {
        // The finish step enables the button again, moves the result in and resets the sort to
        // Score descending, which the header arrow then shows.
        btnBarrer_->setEnabled(true);
        barrido_ = std::move(*resultado);
        columnaOrden_ = 6;
        ordenAscendente_ = false;
        RefrescarBarrido();
      });
}

void TFormRectificacionDP::RefrescarBarrido() {
  QStringList encabezados = kEncabezados;
  // An arrow is added to the sort column only when rows exist: "^" means ascending and "v" means
  // descending.
  if (!barrido_.filas.empty()) encabezados[columnaOrden_] += ordenAscendente_ ? " ^" : " v";
  sgBarrido_->setHorizontalHeaderLabels(encabezados);
  sgBarrido_->clearContents();
  sgBarrido_->setRowCount(static_cast<int>(barrido_.filas.size()));
  for (int fila = 0; fila < static_cast<int>(barrido_.filas.size()); ++fila) {
    const TResultadoBarridoB& f = barrido_.filas[static_cast<std::size_t>(fila)];
    FijarCelda(sgBarrido_, fila, 0, Q(TextoFechaHoraMinutos(f.Instante)));
    FijarCelda(sgBarrido_, fila, 1, Q(base::FormatoGrados(f.ARMC)));
    FijarCelda(sgBarrido_, fila, 2, QString::number(f.N));
    FijarCelda(sgBarrido_, fila, 3, QString::number(f.N2));
    FijarCelda(sgBarrido_, fila, 4, Numero("%.2f'", f.OrbeMedio));
    FijarCelda(sgBarrido_, fila, 5, Numero("%.2f'", f.Dispersion));
    FijarCelda(sgBarrido_, fila, 6, Numero("%.1f", f.Puntuacion));
  }
  sgBarrido_->resizeColumnsToContents();
  // With no instants swept the caption is cleared; with instants but no rows it says that no
  // instant had a typical candidate in orb.
  if (barrido_.instantes == 0) {
    lblCaptionBarrido_->clear();
  } else if (barrido_.filas.empty()) {
    lblCaptionBarrido_->setText("Ningun instante del dia tuvo un candidato tipico en orbe.");
  } else {
    QString caption = QLineas(TextoCaptionBarrido(usadosBarrido_, static_cast<int>(sesion_.Eventos.size()), barrido_,
                                            pasoBarrido_, excluidosBarrido_));
    // A stopped sweep keeps its partial rows and adds how many instants were done, for example
    // "Detenido: 40 de 96".
    if (barrido_.cancelado) {
      caption += QString("\nDetenido: %1 de %2 instantes barridos.").arg(barrido_.instantesHechos).arg(barrido_.instantes);
    }
    lblCaptionBarrido_->setText(caption);
  }
}

void TFormRectificacionDP::OrdenarBarrido(int columna) {
  // Only columns 0..6 sort, and an empty table is left as it is.
  if (barrido_.filas.empty() || columna < 0 || columna > 6) return;
  // Clicking the current column flips the direction, while a new column starts ascending. After a
  // sweep, the sort is Score descending, so clicking Score switches it to ascending.
  ordenAscendente_ = columna == columnaOrden_ ? !ordenAscendente_ : true;
  columnaOrden_ = columna;
  // The rows of barrido_.filas themselves are reordered, so grid row i always shows filas[i],
  // which AplicarHoraSeleccionada relies on.
  OrdenarBarridoB(barrido_.filas, static_cast<ColumnaBarridoB>(columna), ordenAscendente_);
  RefrescarBarrido();
}

void TFormRectificacionDP::AplicarHoraSeleccionada() {
  const int fila = sgBarrido_->currentRow();
  // A missing selection, or a row beyond the results, only raises the warning.
  if (fila < 0 || fila >= static_cast<int>(barrido_.filas.size())) {
    Aviso("Seleccione una fila de la grilla de barrido primero.");
    return;
  }
  if (!platform::ui::DialogosActuales().Confirmar(
          this, windowTitle(),
          "Aplicar esta hora como natal provisorio?\r\nRecuerde: es una CANDIDATA a revisar (Metodo B no reemplaza el "
          "criterio del astrologo), no una hora confirmada.")) {
    return;
  }
  // After confirmation only a message with the chosen instant is shown; the session's natal chart
  // is not changed here.
  Informacion("Hora candidata (" + Q(TextoFechaHoraMinutos(barrido_.filas[static_cast<std::size_t>(fila)].Instante)) +
              " GMT) lista. La aplicacion a la carta se cablea desde el menu principal.");
}

}  // namespace caelumetra::rectification::ui
