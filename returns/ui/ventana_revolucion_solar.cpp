#include "returns/ui/ventana_revolucion_solar.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "chart/nombres.h"
#include "chart/validar_lugar.h"
#include "platform/ui/dialogos.h"
#include "returns/textos_retorno.h"
#include "returns/ui/barra_busqueda.h"
#include "returns/ui/tarea_segundo_plano.h"

namespace caelumetra::returns::ui {
namespace {

const QString kTitulo = "Rev. Solar Geométrica";
// The reference latitude stays where a chart can be cast.
constexpr double kLatitudMaxima = 89.9;

QString Q(const std::string& texto) { return QString::fromStdString(texto); }

// Degrees as typed back into an edit: up to ten significant digits.
QString Numero(double valor) { return QLocale::c().toString(valor, 'g', 10); }

std::optional<double> LeerNumero(const QLineEdit* campo) {
  bool ok = false;
  const double valor = QLocale::c().toDouble(campo->text().trimmed().replace(',', '.'), &ok);
  if (!ok || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

}  // namespace

QString NombreObjetivo(int objetivo) {
  if (objetivo >= 1 && objetivo <= chart::kNumPuntos) return Q(chart::NombreCuerpo(objetivo));
  return QString("Casa %1").arg(objetivo - chart::kNumPuntos);
}

TRevSolarGeoForm::TRevSolarGeoForm(QWidget* padre) : QWidget(padre, Qt::Tool), tarea_(new TareaSegundoPlano(this)) {
  setObjectName("TRevSolarGeoForm");
  Construir();
  FijarContexto({});
}

TRevSolarGeoForm::~TRevSolarGeoForm() { tarea_->Abandonar(); }

void TRevSolarGeoForm::Construir() {
  seAnio_ = new QSpinBox(this);
  seAnio_->setObjectName("seAnio");
  seAnio_->setRange(1900, 2100);
  seAnio_->setValue(std::clamp(QDate::currentDate().year(), 1900, 2100));
  btnIterar_ = new QPushButton("Calcular", this);
  btnIterar_->setObjectName("btnIterar");
  auto* cerrar = new QPushButton("Cerrar", this);
  cerrar->setObjectName("btnCerrar");
  barra_ = new BarraBusqueda(*tarea_, this);
  lblInstante_ = new QLabel(Q(TextoSinRetorno()), this);
  lblInstante_->setObjectName("lblInstante");
  lblInstante_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblArmcRsDmsValor_ = new QLabel("---", this);
  lblArmcRsDmsValor_->setObjectName("lblArmcRsDmsValor");
  lblDiferencia_ = new QLabel(this);
  lblDiferencia_->setObjectName("lblDiferencia");
  lblDiferencia_->setVisible(false);

  clbObjetivos_ = new QListWidget(this);
  clbObjetivos_->setObjectName("clbObjetivos");
  for (int o = kPrimerObjetivo; o <= kUltimoObjetivo; ++o) {
    auto* item = new QListWidgetItem(NombreObjetivo(o), clbObjetivos_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, o);
  }
  auto* grupo = new QGroupBox(" Posición Ascensional Natal: ", this);
  auto* rejilla = new QGridLayout(grupo);
  for (int i = 0; i < 5; ++i) {
    lblObjMarcNombre_[i] = new QLabel(grupo);
    lblObjMarcNombre_[i]->setObjectName(QString("lblObjMarcNombre%1").arg(i + 1));
    lblObjMarcPos_[i] = new QLabel(grupo);
    lblObjMarcPos_[i]->setObjectName(QString("lblObjMarcPos%1").arg(i + 1));
    rejilla->addWidget(lblObjMarcNombre_[i], i, 0);
    rejilla->addWidget(lblObjMarcPos_[i], i, 1);
  }
  rejilla->setColumnStretch(1, 1);

  edtLatRef_ = new QLineEdit(this);
  edtLatRef_->setObjectName("edtLatRef");
  btnNorte_ = new QPushButton("N", this);
  btnNorte_->setObjectName("BtnNorte");
  btnSur_ = new QPushButton("S", this);
  btnSur_->setObjectName("btnSur");
  for (QPushButton* b : {btnNorte_, btnSur_}) b->setFixedWidth(32);
  edtPasoLatGrados_ = new QLineEdit("1.0", this);
  edtPasoLatGrados_->setObjectName("edtPasoLatGrados");
  edtPasoLatGrados_->setFixedWidth(60);
  btnLugarFavorable_ = new QPushButton("Buscar lugar favorable", this);
  btnLugarFavorable_->setObjectName("btnLugarFavorable");
  sgResultados_ = new QTableWidget(0, 3, this);
  sgResultados_->setObjectName("sgResultados");
  sgResultados_->setHorizontalHeaderLabels({"Signo", "Longitud", "Ascendente"});
  sgResultados_->verticalHeader()->setVisible(false);
  sgResultados_->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgResultados_->setSelectionMode(QAbstractItemView::SingleSelection);
  sgResultados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgResultados_->setColumnWidth(0, 90);
  sgResultados_->setColumnWidth(1, 110);
  sgResultados_->horizontalHeader()->setStretchLastSection(true);
  sgResultados_->setMinimumHeight(12 * sgResultados_->verticalHeader()->defaultSectionSize() +
                                  sgResultados_->horizontalHeader()->sizeHint().height() + 4);
  sgResultados_->setToolTip("Doble clic: relocalizar la Revolución Solar a ese lugar");

  // Left: the return; right: the objectives and their places.
  auto* izquierda = new QVBoxLayout;
  auto* anio = new QFormLayout;
  anio->addRow("Calcular para:", seAnio_);
  izquierda->addLayout(anio);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnIterar_);
  botones->addWidget(cerrar);
  izquierda->addLayout(botones);
  izquierda->addWidget(barra_);
  izquierda->addWidget(lblInstante_);
  auto* armc = new QHBoxLayout;
  auto* lblArmc = new QLabel("ARMC de R. S.:", this);
  lblArmc->setObjectName("lblArmcRsDms");
  armc->addWidget(lblArmc);
  armc->addWidget(lblArmcRsDmsValor_, 1);
  izquierda->addLayout(armc);
  izquierda->addWidget(lblDiferencia_);
  izquierda->addWidget(new QLabel("Objetivos a activar:", this));
  izquierda->addWidget(clbObjetivos_, 1);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(grupo);
  auto* latitud = new QHBoxLayout;
  latitud->addWidget(new QLabel("Latitud de Referencia (N+):", this));
  latitud->addWidget(edtLatRef_, 1);
  latitud->addWidget(btnNorte_);
  latitud->addWidget(btnSur_);
  derecha->addLayout(latitud);
  auto* paso = new QHBoxLayout;
  paso->addWidget(new QLabel("Paso (grados):", this));
  paso->addWidget(edtPasoLatGrados_);
  paso->addStretch(1);
  derecha->addLayout(paso);
  derecha->addWidget(btnLugarFavorable_);
  derecha->addWidget(sgResultados_, 1);

  auto* capa = new QHBoxLayout(this);
  capa->addLayout(izquierda, 1);
  capa->addLayout(derecha, 1);

  connect(btnIterar_, &QPushButton::clicked, this, &TRevSolarGeoForm::Calcular);
  connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
  connect(btnLugarFavorable_, &QPushButton::clicked, this, &TRevSolarGeoForm::BuscarLugaresFavorables);
  connect(clbObjetivos_, &QListWidget::itemChanged, this, &TRevSolarGeoForm::ActualizarMarcados);
  connect(edtLatRef_, &QLineEdit::editingFinished, this, &TRevSolarGeoForm::LeerLatitud);
  connect(edtPasoLatGrados_, &QLineEdit::editingFinished, this, &TRevSolarGeoForm::LeerPaso);
  connect(btnNorte_, &QPushButton::clicked, this, [this] { MoverLatitud(1); });
  connect(btnSur_, &QPushButton::clicked, this, [this] { MoverLatitud(-1); });
  connect(sgResultados_, &QTableWidget::itemSelectionChanged, this, &TRevSolarGeoForm::MostrarEnMapa);
  connect(sgResultados_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) {
    if (fila < 0 || fila >= static_cast<int>(lugares_.lugares.size())) return;
    Relocalizar(LugarRetorno{latitudReferencia_, -static_cast<double>(lugares_.lugares[fila].lugar.longitudEste)});
  });
  resize(820, 560);
}

void TRevSolarGeoForm::FijarContexto(const ContextoRetorno& contexto) {
  contexto_ = contexto;
  setWindowTitle(kTitulo + " - " + (contexto_.nombre.empty() ? QString("(sin persona)") : Q(contexto_.nombre)));
  latitudReferencia_ = std::clamp(contexto_.lugar.latitud, -kLatitudMaxima, kLatitudMaxima);
  edtLatRef_->setText(Numero(latitudReferencia_));
  ActualizarMarcados();
}

bool TRevSolarGeoForm::Ocupada() const { return tarea_->Ocupada(); }

std::vector<int> TRevSolarGeoForm::ObjetivosMarcados() const {
  std::vector<int> marcados;
  for (int i = 0; i < clbObjetivos_->count(); ++i) {
    const QListWidgetItem* item = clbObjetivos_->item(i);
    if (item->checkState() == Qt::Checked) marcados.push_back(item->data(Qt::UserRole).toInt());
  }
  return marcados;
}

void TRevSolarGeoForm::ActualizarMarcados() {
  const std::vector<int> marcados = ObjetivosMarcados();
  for (std::size_t i = 0; i < lblObjMarcNombre_.size(); ++i) {
    if (i >= marcados.size()) {
      lblObjMarcNombre_[i]->clear();
      lblObjMarcPos_[i]->clear();
      continue;
    }
    lblObjMarcNombre_[i]->setText(NombreObjetivo(marcados[i]) + ":");
    const auto valor = ValorAscensionalNatal(contexto_.natal, marcados[i]);
    lblObjMarcPos_[i]->setText(valor ? Q(TextoValorEnSigno(*valor)) : QString("no disponible"));
  }
}

void TRevSolarGeoForm::Calcular() {
  if (tarea_->Ocupada()) return;
  const int anio = seAnio_->value();
  revolucionEnCurso_ = {};
  btnIterar_->setEnabled(false);
  btnLugarFavorable_->setEnabled(false);
  barra_->Empezar();
  lblInstante_->setText("Calculando...");
  tarea_->Iniciar(
      [this, contexto = contexto_, anio] {
        const PersonaRetorno* persona = contexto.persona ? &*contexto.persona : nullptr;
        revolucionEnCurso_ = CalcularRevolucionSolar(contexto.datos, persona, anio, contexto.natal, contexto.lugar,
                                                     {&tarea_->Grupo(), &tarea_->Progreso(), &tarea_->Token()});
      },
      [this] { Terminado(std::move(revolucionEnCurso_)); });
}

void TRevSolarGeoForm::Terminado(ResultadoRevolucionSolar resultado) {
  barra_->Terminar();
  btnIterar_->setEnabled(true);
  btnLugarFavorable_->setEnabled(true);
  tarea_->TomarError(resultado);
  if (!resultado.ok) {
    MostrarRevolucion();
    if (!resultado.cancelado) platform::ui::DialogosActuales().Aviso(this, windowTitle(), Q(resultado.mensaje));
    return;
  }
  revolucion_ = std::move(resultado);
  // The places of the previous return do not belong to this one.
  lugares_ = {};
  sgResultados_->setRowCount(0);
  MostrarRevolucion();
  emit Calculado();
}

void TRevSolarGeoForm::MostrarRevolucion() {
  if (!revolucion_.ok) {
    lblInstante_->setText(Q(TextoSinRetorno()));
    lblArmcRsDmsValor_->setText("---");
    lblDiferencia_->setVisible(false);
    return;
  }
  lblInstante_->setText("Revolución Solar: " + Q(TextoFechaHora(revolucion_.tiempoUniversal)) + " TU (" +
                        Q(revolucion_.motor) + ")");
  lblArmcRsDmsValor_->setText(Q(TextoARMC(revolucion_.carta.ARMC)));
  lblDiferencia_->setText(Q(TextoDiferencia(revolucion_.diferencia)));
  const bool exacta = std::fabs(revolucion_.diferencia) < 1.0L / 3600.0L;
  lblDiferencia_->setStyleSheet(exacta ? "color: blue;" : "color: red;");
  lblDiferencia_->setVisible(true);
}

void TRevSolarGeoForm::BuscarLugaresFavorables() {
  if (tarea_->Ocupada()) return;
  auto& dialogos = platform::ui::DialogosActuales();
  if (!revolucion_.ok) {
    dialogos.Aviso(this, windowTitle(), "Calcule la Revolución Solar primero.");
    return;
  }
  const std::vector<int> objetivos = ObjetivosMarcados();
  if (objetivos.empty()) {
    dialogos.Aviso(this, windowTitle(), Q(MensajeSinObjetivos()));
    return;
  }
  LeerLatitud();
  lugaresEnCurso_ = {};
  btnIterar_->setEnabled(false);
  btnLugarFavorable_->setEnabled(false);
  barra_->Empezar();
  tarea_->Iniciar(
      [this, objetivos, natal = contexto_.natal, revolucion = revolucion_, latitud = latitudReferencia_] {
        lugaresEnCurso_ = LugaresFavorables(objetivos, natal, revolucion, latitud,
                                            {&tarea_->Grupo(), &tarea_->Progreso(), &tarea_->Token()});
      },
      [this] { LugaresTerminados(std::move(lugaresEnCurso_)); });
}

void TRevSolarGeoForm::LugaresTerminados(ResultadoLugaresFavorables resultado) {
  barra_->Terminar();
  btnIterar_->setEnabled(true);
  btnLugarFavorable_->setEnabled(true);
  tarea_->TomarError(resultado);
  if (!resultado.ok) {
    platform::ui::DialogosActuales().Aviso(this, windowTitle(), Q(resultado.mensaje));
    return;
  }
  // Stopped: the places found so far stay.
  lugares_ = std::move(resultado);
  const QSignalBlocker bloqueo(sgResultados_);
  sgResultados_->setRowCount(static_cast<int>(lugares_.lugares.size()));
  for (int fila = 0; fila < sgResultados_->rowCount(); ++fila) {
    const LugarRelocalizado& l = lugares_.lugares[static_cast<std::size_t>(fila)];
    sgResultados_->setItem(fila, 0, new QTableWidgetItem(Q(chart::NombreSigno(l.lugar.signo))));
    sgResultados_->setItem(fila, 1, new QTableWidgetItem(Q(l.lugar.texto)));
    sgResultados_->setItem(fila, 2, new QTableWidgetItem(Q(TextoValorEnSigno(l.revolucion.carta.Ascendente))));
  }
  if (sgResultados_->rowCount() > 0) sgResultados_->selectRow(0);
  MostrarEnMapa();
}

bool TRevSolarGeoForm::Relocalizar(const LugarRetorno& lugar) {
  ResultadoRevolucionSolar relocalizada = RelocalizarRevolucionSolar(revolucion_, lugar);
  if (!relocalizada.ok) {
    platform::ui::DialogosActuales().Aviso(this, windowTitle(), Q(relocalizada.mensaje));
    return false;
  }
  revolucion_ = std::move(relocalizada);
  MostrarRevolucion();
  emit Calculado();
  return true;
}

void TRevSolarGeoForm::MostrarEnMapa() {
  if (!mapa_.Mostrar) return;
  const int fila = sgResultados_->currentRow();
  if (fila < 0 || fila >= static_cast<int>(lugares_.lugares.size())) return;
  const double lonOeste = -static_cast<double>(lugares_.lugares[static_cast<std::size_t>(fila)].lugar.longitudEste);
  mapa_.Mostrar(this, latitudReferencia_, lonOeste, [this](double lat, double lon) {
    Relocalizar(LugarRetorno{lat, lon});
  });
}

void TRevSolarGeoForm::LeerLatitud() {
  const std::optional<double> valor = LeerNumero(edtLatRef_);
  if (valor && !chart::ErrorDeLatitud(*valor)) latitudReferencia_ = std::clamp(*valor, -kLatitudMaxima, kLatitudMaxima);
  edtLatRef_->setText(Numero(latitudReferencia_));
}

void TRevSolarGeoForm::LeerPaso() {
  const std::optional<double> valor = LeerNumero(edtPasoLatGrados_);
  if (valor && *valor > 0 && *valor <= 90) pasoLatitud_ = *valor;
  edtPasoLatGrados_->setText(pasoLatitud_ == 1.0 ? QString("1.0") : Numero(pasoLatitud_));
}

void TRevSolarGeoForm::MoverLatitud(int sentido) {
  LeerLatitud();
  LeerPaso();
  latitudReferencia_ = std::clamp(latitudReferencia_ + sentido * pasoLatitud_, -kLatitudMaxima, kLatitudMaxima);
  edtLatRef_->setText(Numero(latitudReferencia_));
  MostrarEnMapa();
}

}  // namespace caelumetra::returns::ui
