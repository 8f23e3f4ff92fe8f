#include "reports/ui/cuaderno_informes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/angulos.h"
#include "chart/colores.h"
#include "chart/nombres.h"
#include "platform/texto.h"
#include "platform/ui/dialogos.h"
#include "reports/formato_texto.h"
#include "reports/ui/celda_informe.h"
#include "reports/ui/documentos_informe.h"
#include "reports/ui/glifos_informe.h"
#include "reports/ui/rejilla_detalle_vector.h"
#include "reports/ui/ventana_impresion.h"
#include "chart/ui/color_bgr.h"

namespace caelumetra::reports::ui {
namespace {

const QColor kMarino(0, 0, 128);
const QColor kGranate(128, 0, 0);
const QColor kBoton(0xF0, 0xF0, 0xF0);

QColor ColorSigno(int signo) { return chart::ui::ColorDeBGR(chart::ColorElementoPorDefecto(signo % 4)); }

ContenidoCelda Glifos(std::vector<int> glifos, std::vector<QColor> colores) {
  ContenidoCelda c;
  c.glifos = std::move(glifos);
  c.colores = std::move(colores);
  return c;
}
ContenidoCelda Cuerpo(int n) { return Glifos({GlifoCuerpoIndice(n)}, {kMarino}); }
ContenidoCelda Signo(int s) { return Glifos({GlifoSignoIndice(s)}, {ColorSigno(s)}); }
ContenidoCelda Texto(const std::string& t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  ContenidoCelda c;
  c.texto = Q(t);
  c.alineacion = a;
  return c;
}

QColor ColorVector(int k) {
  if (k == 0) return Qt::black;
  if (k % 3 == 0) return QColor(255, 0, 0);
  if (k % 2 == 0) return QColor(0, 0, 255);
  return QColor(0, 128, 0);
}

// The movement orb filter's radios, as a list: caption and orb (999 none).
struct OrbeFiltro {
  const char* texto;
  float orbe;
};
constexpr OrbeFiltro kOrbes[] = {{"Sin filtro", kSinFiltroOrbe}, {"00° 03' 00\"", 0.05f},
                                 {"00° 08' 00\"", 8 / 60.0f},    {"00° 10' 00\"", 10 / 60.0f},
                                 {"00° 30' 00\"", 0.5f},          {"00° 59' 08\"", 59 / 60.0f + 8 / 3600.0f},
                                 {"01° 00' 00\"", 1.0f},          {"01° 30' 00\"", 1.5f},
                                 {"02° 00' 00\"", 2.0f},          {"03° 00' 00\"", 3.0f}};

QLabel* Titulo(QWidget* padre) {
  auto* l = new QLabel(padre);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  l->setFont(f);
  return l;
}

}  // namespace

CuadernoInformes::CuadernoInformes(QWidget* padre) : QTabWidget(padre) {
  setObjectName("pcInformes");
  for (auto& t : tablas_) t = new QTableWidget(this);
  tablas_[kSpeculum]->setObjectName("sgSpeculum");
  tablas_[kDispositores]->setObjectName("sgDispositores");
  tablas_[kControl]->setObjectName("sgDispComp");
  tablas_[kRegencias]->setObjectName("sgRegencias");
  tablas_[kVectores]->setObjectName("sgTablaVectores");
  tablas_[kEfemerides]->setObjectName("sgEfemerides");
  addTab(CrearPaginaSpeculum(), "Speculum");
  tituloDispositores_ = Titulo(this);
  addTab(ConTitulo(tablas_[kDispositores], tituloDispositores_), "Dispositores");
  tituloControl_ = Titulo(this);
  addTab(ConTitulo(tablas_[kControl], tituloControl_), "Control por Dispositores");
  tituloRegencias_ = Titulo(this);
  ascensional_ = new QCheckBox("Natal Ascensional", this);
  ascensional_->setObjectName("rbResumenNatalAsc");
  connect(ascensional_, &QCheckBox::toggled, this, [this] { LlenarRegencias(); });
  addTab(ConTitulo(tablas_[kRegencias], tituloRegencias_, ascensional_), "Regencias y Ocupancias");
  addTab(CrearPaginaVectores(), "Tabla de Vectores");
  addTab(CrearPaginaEfemerides(), "Efemerides");
  setCornerWidget(CrearFecha(), Qt::TopRightCorner);
  const QDate hoy = QDate::currentDate();
  FijarMes(hoy.month(), QString::number(hoy.year()));
}

QWidget* CuadernoInformes::ConTitulo(QWidget* contenido, QLabel* titulo, QWidget* barra) {
  auto* pagina = new QWidget(this);
  auto* capas = new QVBoxLayout(pagina);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(titulo);
  arriba->addStretch(1);
  auto* imprimir = new QPushButton("Imprimir", pagina);
  connect(imprimir, &QPushButton::clicked, this, &CuadernoInformes::Imprimir);
  arriba->addWidget(imprimir);
  capas->addLayout(arriba);
  // The page's own controls on a row of their own, so that the notebook
  // stays narrow enough for a small screen.
  if (barra != nullptr) {
    auto* controles = new QHBoxLayout;
    controles->addWidget(barra);
    controles->addStretch(1);
    capas->addLayout(controles);
  }
  capas->addWidget(contenido, 1);
  return pagina;
}

QWidget* CuadernoInformes::CrearPaginaSpeculum() {
  tituloSpeculum_ = Titulo(this);
  tituloSpeculum_->setObjectName("lblSpeculumTitulo");
  auto* panel = new QWidget(this);
  panel->setObjectName("pnlSpeculumMeta");
  auto* filas = new QHBoxLayout(panel);
  filas->setContentsMargins(8, 0, 0, 0);
  filas->setSpacing(24);
  for (int k = 0; k < 4; ++k) {
    bloques_[k] = new QLabel(panel);
    bloques_[k]->setObjectName(QString("lblSpecMetaCol%1").arg(k));
    bloques_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bloques_[k]->setMinimumHeight(bloques_[k]->fontMetrics().lineSpacing() * 4 + 4);
    filas->addWidget(bloques_[k]);
  }
  filas->addStretch(1);
  auto* contenido = new QWidget(this);
  auto* capas = new QVBoxLayout(contenido);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->addWidget(panel);
  capas->addWidget(tablas_[kSpeculum], 1);
  return ConTitulo(contenido, tituloSpeculum_);
}

QWidget* CuadernoInformes::CrearPaginaVectores() {
  tituloVectores_ = Titulo(this);
  tituloVectores_->setObjectName("lblTablaAsp");
  auto* barra = new QWidget(this);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  simple_ = new QRadioButton("Simple", barra);
  doble_ = new QRadioButton("Doble", barra);
  simple_->setChecked(true);
  filtroOrbe_ = new QComboBox(barra);
  filtroOrbe_->setObjectName("pnlTablaOrbeMov");
  for (const OrbeFiltro& o : kOrbes) filtroOrbe_->addItem(o.texto);
  cuentaVectores_ = new QLabel(barra);
  cuentaVectores_->setObjectName("lblVectoresCount");
  cuentaCruzados_ = new QLabel(barra);
  cuentaCruzados_->setObjectName("lblVectoresCruzados");
  for (QWidget* w : std::initializer_list<QWidget*>{simple_, doble_, filtroOrbe_, CrearPanelSinergia(barra),
                                                    cuentaCruzados_, cuentaVectores_}) {
    fila->addWidget(w);
  }
  connect(doble_, &QRadioButton::toggled, this, [this] { LlenarVectores(); });
  connect(simple_, &QRadioButton::clicked, this, [this] { emit DobleElegido(false); });
  connect(doble_, &QRadioButton::clicked, this, [this] { emit DobleElegido(true); });
  connect(filtroOrbe_, &QComboBox::currentIndexChanged, this, [this] { LlenarVectores(); });
  detalle_ = new RejillaDetalleVector(this);
  auto* cuerpo = new QWidget(this);
  auto* lado = new QHBoxLayout(cuerpo);
  lado->setContentsMargins(0, 0, 0, 0);
  lado->addWidget(tablas_[kVectores], 1);
  lado->addWidget(detalle_);
  connect(tablas_[kVectores], &QTableWidget::cellClicked, this,
          [this](int fila, int columna) { SeleccionarVector(fila, columna); });
  return ConTitulo(cuerpo, tituloVectores_, barra);
}

QWidget* CuadernoInformes::CrearPanelSinergia(QWidget* padre) {
  panelSinergia_ = new QWidget(padre);
  panelSinergia_->setObjectName("pnlSinergiaOrbe");
  auto* fila = new QHBoxLayout(panelSinergia_);
  fila->setContentsMargins(0, 0, 0, 0);
  const char* nombres[3] = {"rbSinergiaVectEcl", "rbSinergiaVectAsc", "rbSinergiaOrbe2"};
  const char* textos[3] = {"Vectores eclipticos", "Vectores ascensionales", "Orbe 02° 00' 00\""};
  for (int k = 0; k < 3; ++k) {
    sinergiaModo_[k] = new QRadioButton(textos[k], panelSinergia_);
    sinergiaModo_[k]->setObjectName(nombres[k]);
    fila->addWidget(sinergiaModo_[k]);
    connect(sinergiaModo_[k], &QRadioButton::clicked, this, [this] {
      LlenarVectores();
      emit ModoSinergiaElegido();
    });
  }
  sinergiaModo_[0]->setChecked(true);
  panelSinergia_->setVisible(false);
  return panelSinergia_;
}

QWidget* CuadernoInformes::CrearFecha() {
  auto* panel = new QWidget(this);
  auto* fila = new QHBoxLayout(panel);
  fila->setContentsMargins(0, 0, 4, 0);
  auto* natal = new QRadioButton("Fecha Natal", panel);
  natal->setObjectName("rbFechaNat");
  natal->setChecked(true);
  fechaSuceso_ = new QRadioButton("Fecha Suceso", panel);
  fechaSuceso_->setObjectName("rbFechaEve");
  fechaSuceso_->setToolTip("Speculum, dispositores y regencias de la carta de transito del suceso");
  fila->addWidget(natal);
  fila->addWidget(fechaSuceso_);
  connect(fechaSuceso_, &QRadioButton::toggled, this, [this] {
    LlenarSpeculum();
    LlenarDispositores();
    LlenarRegencias();
  });
  return panel;
}

const std::optional<chart::TCartaData>& CuadernoInformes::CartaMostrada() const {
  return fechaSuceso_->isChecked() ? estado_.transito : estado_.carta;
}

const DatosPersonaInforme& CuadernoInformes::PersonaMostrada() const {
  return fechaSuceso_->isChecked() ? estado_.personaTransito : estado_.persona;
}

float CuadernoInformes::FiltroOrbe() const {
  return entradaVectores_.doble ? kOrbes[std::max(0, filtroOrbe_->currentIndex())].orbe : kSinFiltroOrbe;
}

QWidget* CuadernoInformes::CrearPaginaEfemerides() {
  tituloEfemerides_ = Titulo(this);
  tituloEfemerides_->setObjectName("lblEfemTitulo");
  auto* barra = new QWidget(this);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  mes_ = new QComboBox(barra);
  mes_->setObjectName("cmbEfemMes");
  for (int m = 1; m <= 12; ++m) mes_->addItem(Q(NombreMes(m)));
  anio_ = new QLineEdit(barra);
  anio_->setObjectName("edtEfemAnio");
  anio_->setMaximumWidth(70);
  magnitud_ = new QComboBox(barra);
  magnitud_->setObjectName("cmbEfemMagnitud");
  magnitud_->addItems({"Longitud", "Latitud", "Declinacion"});
  auto* anterior = new QPushButton("<", barra);
  auto* siguiente = new QPushButton(">", barra);
  auto* actualizar = new QPushButton("Actualizar", barra);
  for (QWidget* w : std::initializer_list<QWidget*>{anterior, mes_, anio_, siguiente, magnitud_, actualizar}) {
    fila->addWidget(w);
  }
  connect(anterior, &QPushButton::clicked, this, [this] { NavegarEfemerides(-1); });
  connect(siguiente, &QPushButton::clicked, this, [this] { NavegarEfemerides(1); });
  connect(actualizar, &QPushButton::clicked, this, [this] { NavegarEfemerides(0); });
  connect(magnitud_, &QComboBox::currentIndexChanged, this, [this] { LlenarEfemerides(); });
  return ConTitulo(tablas_[kEfemerides], tituloEfemerides_, barra);
}

QTableWidget* CuadernoInformes::Tabla(Pagina p) const { return tablas_[p]; }

void CuadernoInformes::MostrarPagina(Pagina p) { setCurrentIndex(p); }

void CuadernoInformes::Refrescar(const EstadoInformes& estado) {
  estado_ = estado;
  estado_.persona.carta = estado_.carta ? &*estado_.carta : nullptr;
  estado_.personaTransito.carta = estado_.transito ? &*estado_.transito : nullptr;
  estado_.personaTransito.transito = true;
  if (estado_.doble && *estado_.doble != doble_->isChecked()) {
    const QSignalBlocker bloqueo(doble_);
    (*estado_.doble ? doble_ : simple_)->setChecked(true);
  }
  LlenarSpeculum();
  LlenarDispositores();
  LlenarRegencias();
  LlenarVectores();
  LlenarEfemerides();
}

std::optional<TReportPersonHeader> CuadernoInformes::Encabezado() const { return ConstruirEncabezado(PersonaMostrada()); }

void CuadernoInformes::LlenarSpeculum() {
  QTableWidget& t = *tablas_[kSpeculum];
  tituloSpeculum_->setText(Q(TituloSpeculum(PersonaMostrada().nombreVisible)));
  const auto& carta = CartaMostrada();
  const TablaSpeculum s = carta ? ContenidoSpeculum(*carta) : TablaSpeculum{};
  for (int k = 0; k < 4; ++k) bloques_[k]->setText(s.bloques[0].empty() ? QString() : Q(s.bloques[k]).replace("\r\n", "\n"));
  if (!s.completa) return;  // an incomplete chart leaves the grid as it was
  QStringList titulos;
  std::vector<int> anchos;
  for (int c = 0; c < kColumnasSpeculum; ++c) {
    titulos << Q(TituloColumnaSpeculum(c));
    anchos.push_back(AnchoColumnaSpeculum(c) + 14);
  }
  t.setUpdatesEnabled(false);
  PrepararRejilla(t, 12, titulos, anchos);
  for (int n = 1; n <= 12; ++n) {
    FijarCelda(t, n - 1, 0, Cuerpo(n));
    for (int c = 1; c < kColumnasSpeculum; ++c) {
      FijarCelda(t, n - 1, c, Texto(s.filas[n - 1][c - 1], Qt::AlignRight | Qt::AlignVCenter));
    }
  }
  t.setUpdatesEnabled(true);
}

void CuadernoInformes::LlenarDispositores() {
  const std::string nombre(platform::Recortar(PersonaMostrada().nombreVisible));
  tituloDispositores_->setText(nombre.empty() ? "Dispositores" : Q("Dispositores | " + nombre));
  tituloControl_->setText(nombre.empty() ? "Control por Dispositores" : Q("Control por Dispositores | " + nombre));
  const auto& carta = CartaMostrada();
  if (!carta || !chart::CartaCalculada(*carta)) return;
  QTableWidget& t = *tablas_[kDispositores];
  PrepararRejilla(t, 12, {"Planeta", "Signo", "Grado en signo", "Dispositor"}, {60, 56, 120, 80});
  for (const TFilaDisp& f : FilasDispositores(*carta)) {
    if (!f.Lleno) continue;
    const int r = f.Cuerpo - 1;
    FijarCelda(t, r, 0, Cuerpo(f.Cuerpo));
    FijarCelda(t, r, 1, Signo(f.Signo));
    ContenidoCelda grado = Texto(GradoSinRetrogrado(f));
    grado.retrogrado = f.Retrogrado;
    FijarCelda(t, r, 2, grado);
    std::vector<int> g{GlifoCuerpoIndice(f.Dispositor1)};
    if (f.NumDispositores > 1) g.push_back(GlifoCuerpoIndice(f.Dispositor2));
    FijarCelda(t, r, 3, Glifos(g, {kMarino, kMarino}));
  }

  QTableWidget& c = *tablas_[kControl];
  const std::vector<TFilaComp> filas = FilasControlDispositores(*carta, estado_.orbes);
  PrepararRejilla(c, std::max<int>(1, static_cast<int>(filas.size())),
                  {"Carta Ecliptica", "", "", "", "", "Carta Ascensional", "", "", ""},
                  {150, 40, 150, 60, 30, 150, 40, 150, 60});
  auto extremo = [](int tipo, int numero, int signo, const std::string& grado, bool rx) {
    ContenidoCelda e;
    e.texto = (tipo == 1 ? "C" + QString::number(numero) + "  " : QString()) + Q(grado);
    if (tipo == 0) {
      e.glifoInicial = GlifoCuerpoIndice(numero);
      e.colorGlifoInicial = kMarino;
    }
    e.signo = signo;
    e.colorSigno = ColorSigno(signo);
    e.retrogrado = rx;
    return e;
  };
  for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
    const TFilaComp& f = filas[i];
    for (auto [m, col] : {std::pair{&f.Ecliptica, 0}, std::pair{&f.Ascensional, 5}}) {
      if (!m->Lleno) {
        FijarCelda(c, i, col + 2, Texto("X", Qt::AlignCenter));
        continue;
      }
      FijarCelda(c, i, col, extremo(m->Tipo1, m->Numero1, m->Signo1, m->Grado1, m->Retrogrado1));
      FijarCelda(c, i, col + 1, Texto(std::to_string(m->Angulo) + "°", Qt::AlignCenter));
      FijarCelda(c, i, col + 2, extremo(m->Tipo2, m->Numero2, m->Signo2, m->Grado2, m->Retrogrado2));
      FijarCelda(c, i, col + 3, Texto(Formato("%.2f°", static_cast<double>(m->Desviacion)), Qt::AlignCenter));
    }
    ContenidoCelda marca = Texto(f.PorDispositor ? "D" : (f.Ecliptica.Lleno && f.Ascensional.Lleno ? "=>" : ""),
                                 Qt::AlignCenter);
    if (!f.PorDispositor) marca.colorTexto = kMarino;
    FijarCelda(c, i, 4, marca);
  }
}

void CuadernoInformes::LlenarRegencias() {
  const std::string nombre(platform::Recortar(PersonaMostrada().nombreVisible));
  tituloRegencias_->setText(nombre.empty() ? "Regencias y Ocupancias" : Q("Regencias y Ocupancias | " + nombre));
  const auto& carta = CartaMostrada();
  if (!carta) return;
  const TablaRegencias r = ContenidoRegencias(*carta, estado_.orbes, ascensional_->isChecked());
  if (!r.completa) return;
  QTableWidget& t = *tablas_[kRegencias];
  QStringList titulos;
  std::vector<int> anchos;
  for (int c = 0; c < kColumnasRegencias; ++c) {
    titulos << Q(TituloColumnaRegencias(c));
    anchos.push_back(AnchoColumnaRegencias(c) + 10);
  }
  PrepararRejilla(t, 12, titulos, anchos);
  for (int f = 0; f < 12; ++f) {
    const TRegenciasPrintRow& fila = r.filas[f];
    for (int c = 0; c < kColumnasRegencias; ++c) {
      const int v = fila.Celdas[c];
      switch (ClaseColumnaRegencias(c)) {
        case 1:
          if (v >= 1 && v <= 12) FijarCelda(t, f, c, Cuerpo(v));
          break;
        case 2:
          if (v >= 0 && v <= 11) FijarCelda(t, f, c, Signo(v));
          break;
        case 3:
          if (v >= 38 && v <= 41) {
            FijarCelda(t, f, c, Glifos({v}, {v == 38 || v == 40 ? QColor(0, 128, 0) : QColor(255, 0, 0)}));
          }
          break;
        default:
          break;
      }
    }
    ContenidoCelda regidas = Texto(fila.CasasRegidas);
    regidas.colorTexto = kMarino;
    FijarCelda(t, f, kRegRegencia, regidas);
    FijarCelda(t, f, kRegOcupancia, Texto(fila.CasaOcupada, Qt::AlignCenter));
    FijarCelda(t, f, kRegCasa, Texto(fila.NumeroCasa, Qt::AlignCenter));
    ContenidoCelda espacio;
    espacio.fondo = kBoton;
    FijarCelda(t, f, kRegEspacio, espacio);
  }
}

void CuadernoInformes::LlenarVectores() {
  const std::string nombre(platform::Recortar(estado_.nombreCargado));
  tituloVectores_->setText(nombre.empty() ? "Tabla de vectores" : Q("Tabla de vectores | " + nombre));
  entradaVectores_ = {};
  entradaVectores_.A = estado_.cartaA ? &*estado_.cartaA : nullptr;
  entradaVectores_.B = estado_.cartaB ? &*estado_.cartaB : nullptr;
  entradaVectores_.tipoA = estado_.tipoA;
  entradaVectores_.tipoB = estado_.tipoB;
  entradaVectores_.doble = doble_->isChecked();
  entradaVectores_.orbes = estado_.orbes;
  entradaVectores_.filtro = estado_.filtro;
  const SinergiaInformes& sinergia = estado_.sinergia;
  if (sinergia.conB) {
    int modo = 0;
    while (modo < 2 && !sinergiaModo_[modo]->isChecked()) ++modo;
    entradaVectores_.sinergia = static_cast<reports::ModoSinergia>(modo);
  }
  panelSinergia_->setVisible(sinergia.activa);
  panelSinergia_->setEnabled(sinergia.conB);
  // The synergy radios take the place of the movement orb filter.
  filtroOrbe_->setVisible(entradaVectores_.doble && !sinergia.activa);
  if (sinergia.activa) {
    const QSignalBlocker bloqueo(filtroOrbe_);
    filtroOrbe_->setCurrentIndex(0);
  }
  if (!CartaCompletaTabla(entradaVectores_.A)) return;  // the table stays as it was
  vectores_ = ConstruirTablaVectores(entradaVectores_);
  const float filtro = FiltroOrbe();
  const int cuenta = ContarVectoresTabla(vectores_, filtro);
  cuentaCruzados_->setText(QString("Vectores: %1").arg(cuenta));
  cuentaCruzados_->setVisible(sinergia.conB);
  cuentaVectores_->setText(sinergia.conB ? QString("A: %1  B: %2").arg(sinergia.cuentaA).arg(sinergia.cuentaB)
                                         : QString("Vectores: %1").arg(cuenta));
  QTableWidget& t = *tablas_[kVectores];
  QStringList titulos{""};
  std::vector<int> anchos{30};
  for (int n = 1; n <= kNumPuntosTabla; ++n) {
    titulos << Q(NombreCortoPunto(n));
    anchos.push_back(28);
  }
  titulos << "" << Q(estado_.tituloA);
  anchos.insert(anchos.end(), {30, 130});
  if (entradaVectores_.doble) {
    titulos << Q(estado_.tituloB);
    anchos.push_back(130);
  }
  t.setUpdatesEnabled(false);
  PrepararRejilla(t, kNumPuntosTabla, titulos, anchos);
  auto posicion = [](const PosicionPunto& p) {
    ContenidoCelda c;
    if (!p.valida) return c;
    c.texto = Q(TextoGradoEnSigno(p.posicion));
    c.signo = base::SignoDeLongitud(p.posicion);
    c.colorSigno = ColorSigno(c.signo);
    c.retrogrado = p.retrogrado;
    return c;
  };
  for (int f = 1; f <= kNumPuntosTabla; ++f) {
    const ContenidoCelda punto = EsCuerpo(f) ? Cuerpo(f) : Texto(NombreCortoPunto(f), Qt::AlignCenter);
    ContenidoCelda cabecera = punto;
    cabecera.fondo = kBoton;
    FijarCelda(t, f - 1, 0, cabecera);
    FijarCelda(t, f - 1, 25, punto);
    for (int c = 1; c <= kNumPuntosTabla; ++c) {
      ContenidoCelda celda;
      if (CeldaVisible(vectores_, f, c, filtro)) {
        const int k = vectores_.celdas[f][c].Tipo;
        celda = Glifos({GlifoVectorIndice(k)}, {ColorVector(k)});
      }
      FijarCelda(t, f - 1, c, celda);
    }
    FijarCelda(t, f - 1, 26, posicion(vectores_.puntosA[f]));
    if (entradaVectores_.doble) FijarCelda(t, f - 1, 27, posicion(vectores_.puntosB[f]));
  }
  t.setUpdatesEnabled(true);
  MarcarSeleccion();
  MostrarDetalle();
}

void CuadernoInformes::SeleccionarVector(int fila, int columna) {
  // Rows of the grid are the points 1..24; columns 1..24 the other points.
  const bool dentro = fila >= 0 && fila < kNumPuntosTabla && columna >= 1 && columna <= kNumPuntosTabla;
  filaVector_ = dentro ? fila + 1 : -1;
  columnaVector_ = dentro ? columna : -1;
  MarcarSeleccion();
  MostrarDetalle();
}

void CuadernoInformes::MarcarSeleccion() {
  // The chosen cell and the positions of its two points: in a double table
  // the row point of A and the column point of B, in a simple one both
  // points of A.
  QTableWidget& t = *tablas_[kVectores];
  QItemSelection marcadas;
  auto marcar = [&](int fila, int columna) {
    if (fila < 0 || fila >= t.rowCount() || columna >= t.columnCount()) return;
    const QModelIndex i = t.model()->index(fila, columna);
    marcadas.select(i, i);
  };
  if (filaVector_ > 0) {
    marcar(filaVector_ - 1, columnaVector_);
    marcar(filaVector_ - 1, 26);
    marcar(columnaVector_ - 1, entradaVectores_.doble ? 27 : 26);
  }
  t.selectionModel()->select(marcadas, QItemSelectionModel::ClearAndSelect);
}

void CuadernoInformes::MostrarDetalle() {
  const bool sinergia = estado_.sinergia.conB && entradaVectores_.doble;
  if (filaVector_ < 0 || !vectores_.valida) {
    detalle_->Limpiar(sinergia ? std::array<std::string, 3>{"Sinergia", estado_.sinergia.nombreA, estado_.sinergia.nombreB}
                               : std::array<std::string, 3>{"Natal Ecliptico", "Natal Ascensional",
                                                            "Movimiento Planetario"});
    return;
  }
  EntradaDetalle en{&entradaVectores_, estado_.natal ? &*estado_.natal : entradaVectores_.A,
                    sinergia ? estado_.sinergia.nombreA : std::string(),
                    sinergia ? estado_.sinergia.nombreB : std::string(), FiltroOrbe()};
  detalle_->Mostrar(CalcularDetalle(vectores_, en, filaVector_, columnaVector_));
}

TEfemeridesPrintInfo CuadernoInformes::MesActual() const {
  const int anio = reports::AnioEfemerides(anio_->text().toStdString(), QDate::currentDate().year());
  return CalcularEfemeridesMes(anio, mes_->currentIndex() + 1, MagnitudDeIndice(magnitud_->currentIndex()));
}

void CuadernoInformes::FijarMes(int mes, const QString& anio, int magnitud) {
  const QSignalBlocker a(mes_), b(magnitud_);
  mes_->setCurrentIndex(mes - 1);
  anio_->setText(anio);
  magnitud_->setCurrentIndex(magnitud);
  LlenarEfemerides();
}

void CuadernoInformes::NavegarEfemerides(int paso) {
  const int anio = reports::AnioEfemerides(anio_->text().toStdString(), QDate::currentDate().year());
  int mes = mes_->currentIndex() + 1 + paso;
  int nuevo = anio;
  if (mes < 1) {
    mes = 12;
    --nuevo;
  } else if (mes > 12) {
    mes = 1;
    ++nuevo;
  }
  if (nuevo < 1 || nuevo > 9999) return;
  FijarMes(mes, QString::number(nuevo), magnitud_->currentIndex());
}

void CuadernoInformes::LlenarEfemerides() {
  if (mes_->currentIndex() < 0) return;
  const int anio = reports::AnioEfemerides(anio_->text().toStdString(), QDate::currentDate().year());
  if (platform::Recortar(anio_->text().toStdString()) != std::to_string(anio)) anio_->setText(QString::number(anio));
  const TEfemeridesPrintInfo info = MesActual();
  tituloEfemerides_->setText(Q(info.Dias > 0 ? info.Titulo : info.Mensaje));
  QTableWidget& t = *tablas_[kEfemerides];
  QStringList titulos{"Dia"};
  for (int i = 1; i <= 11; ++i) titulos << Q(chart::AbreviaturaCuerpo(i));
  std::vector<int> anchos{90};
  anchos.insert(anchos.end(), 11, 120);
  t.setUpdatesEnabled(false);
  PrepararRejilla(t, info.Dias, titulos, anchos);
  for (int d = 0; d < info.Dias; ++d) {
    FijarCelda(t, d, 0, Texto(info.Filas[d].Dia));
    for (int i = 1; i <= 11; ++i) {
      const TEfemeridesPrintCell& c = info.Filas[d].Celdas[i - 1];
      if (!c.Valida || c.Texto.empty()) continue;
      ContenidoCelda celda = Texto(c.Texto);
      if (c.ConSigno) {
        celda.signo = c.Signo;
        celda.colorSigno = ColorSigno(c.Signo);
      }
      celda.retrogrado = c.Retrogrado;
      FijarCelda(t, d, i, celda);
    }
  }
  t.setUpdatesEnabled(true);
}

std::optional<DocumentoInforme> CuadernoInformes::DocumentoActual(QString& mensaje) const {
  const auto encabezado = Encabezado();
  switch (currentIndex()) {
    case kSpeculum: {
      const auto& carta = CartaMostrada();
      const TablaSpeculum s = carta ? ContenidoSpeculum(*carta) : TablaSpeculum{};
      if (!encabezado || s.bloques[0].empty()) break;
      return DocumentoSpeculum({*encabezado, s});
    }
    case kDispositores:
    case kControl:
      if (!encabezado) {
        mensaje = "No hay datos de Dispositores para imprimir.";
        return std::nullopt;
      }
      return DocumentoDispositores(
          {*encabezado, FilasDispositores(*CartaMostrada()), FilasControlDispositores(*CartaMostrada(), estado_.orbes)});
    case kRegencias: {
      const auto& carta = CartaMostrada();
      const TablaRegencias r =
          carta ? ContenidoRegencias(*carta, estado_.orbes, ascensional_->isChecked()) : TablaRegencias{};
      if (!encabezado || !r.completa) {
        mensaje = "No hay datos de Regencias para imprimir.";
        return std::nullopt;
      }
      return DocumentoRegencias({*encabezado, r});
    }
    case kVectores: {
      if (!encabezado || !vectores_.valida) {
        mensaje = "No hay datos de la Tabla de Vectores para imprimir.";
        return std::nullopt;
      }
      return DocumentoVectores({*encabezado, tituloVectores_->text().toStdString(), estado_.tituloA, estado_.tituloB,
                                vectores_, FiltroOrbe()});
    }
    case kEfemerides: {
      const TEfemeridesPrintInfo info = MesActual();
      if (info.Dias == 0) {
        mensaje = "No hay datos de efemerides para imprimir.";
        return std::nullopt;
      }
      return DocumentoEfemerides(info);
    }
    default:
      break;
  }
  mensaje = "No hay datos de Speculum para imprimir.";
  return std::nullopt;
}

void CuadernoInformes::Imprimir() {
  QString mensaje;
  const auto documento = DocumentoActual(mensaje);
  if (!documento) {
    platform::ui::DialogosActuales().Informacion(this, "Caelumetra", mensaje);
    return;
  }
  MostrarInforme(*documento, this);
}

}  // namespace caelumetra::reports::ui
