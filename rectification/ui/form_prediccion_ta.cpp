/*
 * Builds and runs the ascensional transit prediction dialog. The constructor lays out the place,
 * the comparison choice (natal chart, or solar return with a year and two body filters), the date
 * window, the search bar and the result grid. It then fills objetivos_ with the natal chart's
 * meridian proportions. Choosing solar return recomputes the targets and the date window through
 * ObjetivosRevolucionSolar. Buscar checks the window and the place, copies the targets and filters
 * into the search parameters, and runs BuscarCrucesTA through TareaFondo. When it finishes, the
 * crossings go into cruces_, sorted by instant. A heading click re-sorts cruces_ and redraws the
 * grid.
 */
#include "rectification/ui/form_prediccion_ta.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "chart/nombres.h"
#include "platform/ui/dialogos.h"
#include "rectification/objetivos_prediccion.h"
#include "rectification/sucesos_topo.h"
#include "rectification/ui/comun_dp.h"
#include "rectification/ui/tarea_fondo.h"

namespace caelumetra::rectification::ui {
namespace {

const QString kTitulo = "Prediccion - Transitos Ascensionales";
// Month n is at index n - 1. The date combos and TextoInstante both rely on this order.
const QStringList kMeses = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

QString TextoInstante(double valor) {
  const base::FechaHora f = base::DecodificarFechaHora(valor);
  // The clamp keeps a month outside 1..12 from indexing past the list. A typical result is
  // "07-Mar-2024 05:09:00".
  return QString("%1-%2-%3 %4:%5:%6")
      .arg(f.dia, 2, 10, QChar('0'))
      .arg(kMeses[std::clamp(f.mes, 1, 12) - 1])
      .arg(f.anio, 4, 10, QChar('0'))
      .arg(f.hora, 2, 10, QChar('0'))
      .arg(f.minuto, 2, 10, QChar('0'))
      .arg(f.segundo, 2, 10, QChar('0'));
}

QComboBox* ListaDeCuerpos() {
  auto* c = new QComboBox;
  // Bodies 1..12 sit at combo indices 0..11, so a body number is currentIndex() + 1.
  for (int i = 1; i <= 12; ++i) c->addItem(Q(chart::NombreCuerpo(i)));
  c->setCurrentIndex(0);
  return c;
}

}  // namespace

TFormPrediccionTA::TFormPrediccionTA(const chart::TCartaData& natal, database::TPersona persona,
                                     database::TAgeLocationList lugares, const base::FechaHora& hoy, QWidget* padre)
    : QDialog(padre), natal_(natal), persona_(std::move(persona)), lugares_(std::move(lugares)) {
  setObjectName("TFormPrediccionTA");
  setWindowTitle(kTitulo);
  setModal(true);
  auto* capa = new QVBoxLayout(this);
  auto* cargada = new QLabel("Carta activa cargada: " + Q(persona_.Nombre + " " + persona_.Apellidos).trimmed());
  capa->addWidget(cargada);

  auto* opciones = new QGridLayout;
  opciones->addWidget(new QLabel("Ubicacion:"), 0, 0);
  ubicacion_ = new QComboBox;
  ubicacion_->setObjectName("cbUbicacion");
  int elegido = -1;
  for (const database::TAgeLocation& l : lugares_.Lugares()) {
    ubicacion_->addItem(Q(l.Lugar + (l.Pais.empty() ? "" : ", " + l.Pais)), l.LocID);
    // The first place whose latitude and longitude both lie within 0.0001 of the natal chart's is
    // preselected. Each item carries its LocID as data, which LugarElegido reads back.
    if (elegido < 0 && std::fabs(l.Lat - natal_.Latitud) < 0.0001 && std::fabs(l.Lon - natal_.Longitud) < 0.0001) {
      elegido = ubicacion_->count() - 1;
    }
  }
  // If no place matches, the first one is chosen. With an empty list nothing is selected, and
  // LugarElegido then fails.
  if (ubicacion_->count() > 0) ubicacion_->setCurrentIndex(std::max(elegido, 0));
  opciones->addWidget(ubicacion_, 0, 1, 1, 3);

  auto* comparar = new QGroupBox("Comparar contra");
  auto* capaComparar = new QHBoxLayout(comparar);
  natalRadio_ = new QRadioButton("Carta Natal");
  rs_ = new QRadioButton("Revolucion Solar");
  natalRadio_->setChecked(true);
  capaComparar->addWidget(natalRadio_);
  capaComparar->addWidget(rs_);
  // The button group keeps exactly one of the two radios checked.
  auto* grupoRadios = new QButtonGroup(this);
  grupoRadios->addButton(natalRadio_);
  grupoRadios->addButton(rs_);
  opciones->addWidget(comparar, 1, 0, 1, 2);
  etiquetaAnio_ = new QLabel("Año RS:");
  anioRS_ = new QSpinBox;
  anioRS_->setObjectName("seAnioRS");
  anioRS_->setRange(1, 9999);
  anioRS_->setValue(hoy.anio);
  opciones->addWidget(etiquetaAnio_, 1, 2);
  opciones->addWidget(anioRS_, 1, 3);
  etiquetaPlaneta_ = new QLabel("Planeta en transito:");
  planeta_ = ListaDeCuerpos();
  planeta_->setObjectName("cbPlaneta");
  etiquetaObjetivo_ = new QLabel("Punto objetivo:");
  objetivo_ = ListaDeCuerpos();
  objetivo_->setObjectName("cbObjetivo");
  opciones->addWidget(etiquetaPlaneta_, 2, 0);
  opciones->addWidget(planeta_, 2, 1);
  opciones->addWidget(etiquetaObjetivo_, 2, 2);
  opciones->addWidget(objetivo_, 2, 3);
  QWidget* grupoDesde = nullptr;
  QWidget* grupoHasta = nullptr;
  desde_ = CrearFecha("Desde", grupoDesde);
  hasta_ = CrearFecha("Hasta", grupoHasta);
  opciones->addWidget(grupoDesde, 3, 0, 1, 2);
  opciones->addWidget(grupoHasta, 3, 2, 1, 2);
  capa->addLayout(opciones);

  auto* fila = new QHBoxLayout;
  buscar_ = new QPushButton("Buscar");
  buscar_->setObjectName("btnBuscar");
  barra_ = new QProgressBar;
  detener_ = new QPushButton("Detener");
  fila->addWidget(buscar_);
  fila->addWidget(barra_, 1);
  fila->addWidget(detener_);
  fila->addStretch();
  capa->addLayout(fila);
  // TareaFondo drives the progress bar and the Stop button during Buscar's background run.
  tarea_ = new TareaFondo(barra_, detener_, this);

  grilla_ = new QTableWidget;
  grilla_->setObjectName("sgResultados");
  PrepararTabla(grilla_, {"Planeta transito", "Punto objetivo", "Fecha y hora exacta (UTC)"});
  grilla_->horizontalHeader()->setStretchLastSection(true);
  capa->addWidget(grilla_, 1);
  resultado_ = new QLabel;
  resultado_->setObjectName("lblResultado");
  capa->addWidget(resultado_);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch();
  auto* cerrar = new QPushButton("Cerrar");
  abajo->addWidget(cerrar);
  capa->addLayout(abajo);

  objetivos_ = ProporcionesDeCarta(natal_);
  EscribirFecha(desde_, hoy);
  const std::optional<double> hoyValor = base::CodificarFecha(hoy.anio, hoy.mes, hoy.dia);
  // "Hasta" defaults to a week later, computed through the day count. If today's date cannot be
  // encoded, both ends show today.
  EscribirFecha(hasta_, hoyValor ? base::DecodificarFecha(*hoyValor + 7) : hoy);
  // The natal radio is checked at this point, so this call disables the solar return controls.
  CambioComparacion();

  // Only rs_ is connected. Because the radios are exclusive, every switch toggles rs_.
  connect(rs_, &QRadioButton::toggled, this, &TFormPrediccionTA::CambioComparacion);
  connect(anioRS_, &QSpinBox::valueChanged, this, [this] {
    // A year change recomputes the targets only in solar return mode. In natal mode the year is
    // ignored.
    if (rs_->isChecked()) CalcularObjetivosRS();
  });
  connect(buscar_, &QPushButton::clicked, this, &TFormPrediccionTA::Buscar);
  connect(grilla_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormPrediccionTA::OrdenarPorColumna);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 560);
}

TFormPrediccionTA::~TFormPrediccionTA() = default;

TFormPrediccionTA::Fecha TFormPrediccionTA::CrearFecha(const QString& titulo, QWidget*& grupo) {
  auto* caja = new QGroupBox(titulo);
  auto* capa = new QHBoxLayout(caja);
  Fecha f{new QSpinBox, new QComboBox, new QSpinBox};
  // The day allows 1..31 for every month. The date as a whole is checked only when Buscar passes
  // it to VentanaDeFechas.
  f.dia->setRange(1, 31);
  f.mes->addItems(kMeses);
  f.anio->setRange(1, 9999);
  capa->addWidget(f.dia);
  capa->addWidget(f.mes);
  capa->addWidget(f.anio);
  grupo = caja;
  return f;
}

base::FechaHora TFormPrediccionTA::LeerFecha(const Fecha& f) const {
  return {f.anio->value(), f.mes->currentIndex() + 1, f.dia->value()};
}

void TFormPrediccionTA::EscribirFecha(const Fecha& f, const base::FechaHora& valor) {
  f.dia->setValue(valor.dia);
  f.mes->setCurrentIndex(std::clamp(valor.mes, 1, 12) - 1);
  f.anio->setValue(valor.anio);
}

void TFormPrediccionTA::FijarDesde(const base::FechaHora& f) { EscribirFecha(desde_, f); }
void TFormPrediccionTA::FijarHasta(const base::FechaHora& f) { EscribirFecha(hasta_, f); }

bool TFormPrediccionTA::LugarElegido(database::TAgeLocation& lugar) const {
  // currentIndex() is -1 when the combo is empty. Otherwise the stored LocID is looked up in
  // lugares_, which fills `lugar`.
  return ubicacion_->currentIndex() >= 0 && lugares_.FindPlaceById(ubicacion_->currentData().toInt(), lugar);
}

void TFormPrediccionTA::CambioComparacion() {
  const bool conRS = rs_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{etiquetaAnio_, anioRS_, etiquetaPlaneta_, planeta_,
                                                    etiquetaObjetivo_, objetivo_}) {
    // The year and the two body filters apply only to the solar return, so they are enabled only
    // in that mode.
    w->setEnabled(conRS);
  }
  if (conRS) {
    CalcularObjetivosRS();
  } else {
    // Returning to natal rebuilds the targets from natal_, which drops those of any earlier solar
    // return.
    objetivos_ = ProporcionesDeCarta(natal_);
  }
}

void TFormPrediccionTA::CalcularObjetivosRS() {
  platform::ui::Dialogos& d = platform::ui::DialogosActuales();
  database::TAgeLocation lugar;
  if (!LugarElegido(lugar)) {
    // On this failure, and on the one below, objetivos_ and the dates keep their previous values
    // even though the solar return radio is checked.
    d.Aviso(this, kTitulo, "Elija una ubicacion antes de elegir Revolucion Solar.");
    return;
  }
  const ObjetivosRS o = ObjetivosRevolucionSolar(natal_, &persona_, anioRS_->value(), lugar.Lat, lugar.Lon);
  if (!o.ok) {
    d.Aviso(this, kTitulo, Q(o.mensaje));
    return;
  }
  objetivos_ = o.objetivos;
  // A successful solar return replaces the date window with the one it returns.
  EscribirFecha(desde_, o.desde);
  EscribirFecha(hasta_, o.hasta);
}

void TFormPrediccionTA::Buscar() {
  // A click while a search is still running is ignored.
  if (tarea_->Ocupada()) return;
  platform::ui::Dialogos& d = platform::ui::DialogosActuales();
  const bool natal = natalRadio_->isChecked();
  const VentanaPrediccion v = VentanaDeFechas(LeerFecha(desde_), LeerFecha(hasta_), natal);
  if (!v.ok) {
    d.Aviso(this, kTitulo, Q(v.mensaje));
    return;
  }
  database::TAgeLocation lugar;
  if (!LugarElegido(lugar)) {
    d.Aviso(this, kTitulo, "No se pudo resolver la ubicacion elegida.");
    return;
  }
  ParametrosPrediccionTA p;
  p.objetivos = objetivos_;
  // Natal mode passes 0 for both filters. Solar return mode passes the chosen body numbers 1..12.
  p.filtroPlaneta = natal ? 0 : planeta_->currentIndex() + 1;
  p.filtroObjetivo = natal ? 0 : objetivo_->currentIndex() + 1;
  p.interruptorDeltaT = natal_.InterruptorDeltaT;
  // The sign of the stored longitude is flipped for longitudEste; for example, 58.4 is passed as
  // -58.4.
  p.longitudEste = -lugar.Lon;
  p.latitud = lugar.Lat;
  p.desde = v.desde;
  p.hasta = v.hasta;
  buscar_->setEnabled(false);
  resultado_->setText("Buscando...");
  // The parameters are copied into the worker lambda, so changing the controls does not affect a
  // running search. The result is shared between the worker and the completion lambda through this
  // pointer.
  auto resultado = std::make_shared<ResultadoPrediccionTA>();
  tarea_->Iniciar(
      [this, p, resultado](base::Progreso& progreso, const base::TokenCancelacion& token) {
        *resultado = BuscarCrucesTA(p, grupo_, &progreso, &token);
      },
      [this, resultado] {
        buscar_->setEnabled(true);
        cruces_ = std::move(resultado->cruces);
        // Resetting the column first makes the next call sort ascending by instant instead of
        // reversing an earlier sort.
        columnaOrden_ = -1;
        ascendente_ = true;
        OrdenarPorColumna(2);
        if (resultado->cancelado && !cruces_.empty()) {
          // This appends to the count text MostrarCruces has just set. It happens only when a
          // stopped search still found crossings.
          resultado_->setText(resultado_->text() + " (busqueda detenida)");
        }
      });
}

void TFormPrediccionTA::OrdenarPorColumna(int columna) {
  if (columna < 0 || columna > 2) return;
  // Clicking the same column again reverses the order, and a different column starts ascending.
  // Two clicks on the date column give newest first.
  ascendente_ = columna == columnaOrden_ ? !ascendente_ : true;
  columnaOrden_ = columna;
  auto clave = [columna](const TPrediccionCruce& c) -> QString {
    return Q(chart::NombreCuerpo(columna == 0 ? c.Planeta : c.Objetivo));
  };
  // Equal keys keep their order.
  std::stable_sort(cruces_.begin(), cruces_.end(), [&](const TPrediccionCruce& a, const TPrediccionCruce& b) {
    if (columna == 2) {
      // Instants are compared as linear day numbers; the two name columns compare body names
      // case-sensitively.
      const Extended x = base::DiaLineal(a.Instante), y = base::DiaLineal(b.Instante);
      return ascendente_ ? x < y : y < x;
    }
    const int c = QString::compare(clave(a), clave(b), Qt::CaseSensitive);
    return ascendente_ ? c < 0 : c > 0;
  });
  MostrarCruces();
}

void TFormPrediccionTA::MostrarCruces() {
  // The grid is rebuilt from cruces_ on every call, so it always matches the current order.
  grilla_->setRowCount(static_cast<int>(cruces_.size()));
  for (std::size_t k = 0; k < cruces_.size(); ++k) {
    const int fila = static_cast<int>(k);
    FijarCelda(grilla_, fila, 0, Q(chart::NombreCuerpo(cruces_[k].Planeta)));
    FijarCelda(grilla_, fila, 1, Q(chart::NombreCuerpo(cruces_[k].Objetivo)));
    FijarCelda(grilla_, fila, 2, TextoInstante(cruces_[k].Instante));
  }
  resultado_->setText(cruces_.empty() ? "No se encontraron Transitos Ascensionales en esta ventana."
                                      : QString("%1 Transitos Ascensionales encontrados.").arg(cruces_.size()));
}

}  // namespace caelumetra::rectification::ui
