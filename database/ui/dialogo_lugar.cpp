#include "database/ui/dialogo_lugar.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "chart/validar_lugar.h"
#include "database/offset_de_lugar.h"
#include "database/paises.h"
#include "database/zona_historica.h"
#include "database/ui/cajas_angulo.h"
#include "database/ui/campo_texto.h"
#include "database/ui/dialogo_pais.h"
#include "database/ui/seleccion_lista.h"
#include "database/ui/texto_lugar_atlas.h"
#include "database/ui/textos_zona.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

const QString kTitulo = "Caelumetra";

QString Q(const std::string& t) { return QString::fromStdString(t); }

bool ExisteArchivo(const std::filesystem::path& archivo) {
  std::error_code ec;
  return !archivo.empty() && std::filesystem::is_regular_file(archivo, ec);
}

base::FechaHora Ahora() {
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), 0, 0};
}

QGroupBox* GrupoAngulo(QWidget* padre, const QString& titulo, CajasAngulo& cajas) {
  auto* grupo = new QGroupBox(titulo, padre);
  auto* rejilla = new QGridLayout(grupo);
  int col = 0;
  for (const char* etiqueta : {"Grado:", "Min:", "Seg:", "MSeg:"}) rejilla->addWidget(new QLabel(etiqueta, grupo), 0, col++);
  cajas.Colocar(rejilla, 1);
  return grupo;
}

}  // namespace

TFormLugarGeo::TFormLugarGeo(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios)
    : QDialog(padre), archivo_(archivo), servicios_(servicios), edtNombre_(new QLineEdit(this)),
      edtZona_(new QLineEdit(this)), cboPais_(new QComboBox(this)) {
  setObjectName("TFormLugarGeo");
  resize(560, 278);
  edtNombre_->setObjectName("edtNombre");
  VigilarCampo(edtNombre_, "El nombre del lugar");
  cboPais_->setObjectName("cboPais");
  cboPais_->setEditable(true);
  cboPais_->setInsertPolicy(QComboBox::NoInsert);
  if (ExisteArchivo(archivo_)) {
    std::vector<std::string> paises;
    ListCountryNames(archivo_, paises);
    for (const auto& p : paises) cboPais_->addItem(Q(p));
  }
  cboPais_->setCurrentIndex(-1);
  VigilarCampo(cboPais_->lineEdit(), "El nombre del país");

  edtZona_->setObjectName("edtZonaIana");
  edtZona_->setPlaceholderText("sin zona: las cartas usan el huso de arriba");
  edtZona_->setToolTip("Zona horaria IANA (p. ej. Europe/Madrid): cada carta toma su desfase de la historia de la "
                       "zona en su fecha y hora");
  latitud_ = std::make_unique<CajasAngulo>(this, 90, "seLat", "N", "S");
  longitud_ = std::make_unique<CajasAngulo>(this, 180, "seLon", "W", "E");
  offset_ = std::make_unique<CajasOffset>(this, "seTZHora", "seTZMin");

  auto* sbPaisAdd = new QPushButton("Agregar", this);
  sbPaisAdd->setObjectName("sbPaisAdd");
  sbPaisAdd->setToolTip("Agregar país nuevo al archivo de datos");
  auto* btnAtlas = new QPushButton("Buscar en atlas", this);
  btnAtlas->setObjectName("btnAtlas");
  btnAtlas->setToolTip("Buscar el lugar en el atlas sin conexión");
  btnAtlas->setVisible(servicios_ != nullptr && static_cast<bool>(servicios_->BuscarEnAtlas));
  auto* btnMapa = new QPushButton("Ir a Mapa", this);
  btnMapa->setObjectName("btnMapa");
  btnMapa->setVisible(servicios_ != nullptr && static_cast<bool>(servicios_->ElegirEnMapa));
  btnValidarTZ_ = new QPushButton("Validar TZ", this);
  btnValidarTZ_->setObjectName("btnValidarTZ");
  btnValidarTZ_->setToolTip("El desfase del lugar en la fecha de referencia según la base de zonas horarias "
                             "(sin Internet): su zona IANA o la de la ciudad más cercana del atlas.");
  btnGeoNames_ = new QPushButton("GeoNames", this);
  btnGeoNames_->setObjectName("btnValidarTZEnLinea");
  btnGeoNames_->setToolTip("Segunda opinión en línea (lat/lon + fecha/hora). Requiere Internet.");
  btnGeoNames_->setVisible(servicios_ != nullptr && static_cast<bool>(servicios_->ValidarZonaEnLinea));
  auto* guardar = new QPushButton("Guardar", this);
  guardar->setObjectName("btnDeAcuerdo");
  guardar->setDefault(true);
  auto* cancelar = new QPushButton("Cancelar", this);
  cancelar->setObjectName("btnCancelar");

  auto* capas = new QVBoxLayout(this);
  auto* fila1 = new QHBoxLayout;
  fila1->addWidget(new QLabel("Nombre:", this));
  fila1->addWidget(edtNombre_, 1);
  fila1->addWidget(btnAtlas);
  capas->addLayout(fila1);
  auto* fila2 = new QHBoxLayout;
  fila2->addWidget(new QLabel("País:", this));
  fila2->addWidget(cboPais_, 1);
  fila2->addWidget(sbPaisAdd);
  fila2->addWidget(btnMapa);
  capas->addLayout(fila2);
  auto* coordenadas = new QHBoxLayout;
  coordenadas->addWidget(GrupoAngulo(this, " Latitud ", *latitud_));
  coordenadas->addWidget(GrupoAngulo(this, " Longitud ", *longitud_));
  capas->addLayout(coordenadas);
  auto* fila3 = new QHBoxLayout;
  auto* zona = new QGroupBox(" Time Zone: ", this);
  auto* zonaCapas = new QHBoxLayout(zona);
  zonaCapas->addWidget(new QLabel("Hora:", zona));
  zonaCapas->addWidget(offset_->Horas());
  zonaCapas->addWidget(new QLabel("Min:", zona));
  zonaCapas->addWidget(offset_->Minutos());
  fila3->addWidget(zona);
  fila3->addWidget(btnValidarTZ_);
  fila3->addWidget(btnGeoNames_);
  fila3->addStretch(1);
  capas->addLayout(fila3);
  auto* fila4 = new QHBoxLayout;
  fila4->addWidget(new QLabel("Zona IANA:", this));
  fila4->addWidget(edtZona_, 1);
  fila4->addWidget(guardar);
  fila4->addWidget(cancelar);
  capas->addLayout(fila4);

  connect(guardar, &QPushButton::clicked, this, &TFormLugarGeo::Guardar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnValidarTZ_, &QPushButton::clicked, this, &TFormLugarGeo::ValidarTZ);
  connect(btnGeoNames_, &QPushButton::clicked, this, &TFormLugarGeo::ValidarTZEnLinea);
  connect(btnMapa, &QPushButton::clicked, this, &TFormLugarGeo::IrAMapa);
  connect(btnAtlas, &QPushButton::clicked, this, &TFormLugarGeo::BuscarAtlas);
  connect(sbPaisAdd, &QPushButton::clicked, this, &TFormLugarGeo::AgregarPais);
}

TFormLugarGeo::~TFormLugarGeo() = default;

void TFormLugarGeo::SeleccionarPais(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) {
    cboPais_->setCurrentIndex(-1);
    cboPais_->setEditText({});
    return;
  }
  int i = cboPais_->findText(nombre.trimmed(), Qt::MatchFixedString);
  if (i < 0) {
    QStringList nombres;
    for (int k = 0; k < cboPais_->count(); ++k) nombres << cboPais_->itemText(k);
    nombres << nombre.trimmed();
    nombres.sort(Qt::CaseInsensitive);
    cboPais_->clear();
    cboPais_->addItems(nombres);
    i = cboPais_->findText(nombre.trimmed(), Qt::MatchFixedString);
  }
  cboPais_->setCurrentIndex(i);
}

void TFormLugarGeo::SetLugar(const TAgeLocation& l) {
  id_ = l.LocID;
  edtNombre_->setText(Q(l.Lugar));
  SeleccionarPais(Q(l.Pais));
  latitud_->Fijar(l.Lat);
  longitud_->Fijar(l.Lon);
  offset_->Fijar(l.TZ);
  edtZona_->setText(Q(l.ZonaIana));
}

TAgeLocation TFormLugarGeo::Lugar() const {
  TAgeLocation l;
  l.LocID = id_;
  l.Lugar = edtNombre_->text().trimmed().toStdString();
  l.Pais = cboPais_->currentText().trimmed().toStdString();
  l.Lat = latitud_->Leer();
  l.Lon = longitud_->Leer();
  l.TZ = offset_->Leer();
  l.ZonaIana = edtZona_->text().trimmed().toStdString();
  return l;
}

void TFormLugarGeo::Guardar() {
  auto& d = platform::ui::DialogosActuales();
  if (cboPais_->currentText().trimmed().isEmpty()) {
    d.Aviso(this, kTitulo, "Seleccione el país.");
    cboPais_->setFocus();
    return;
  }
  if (edtNombre_->text().trimmed().isEmpty()) {
    d.Aviso(this, kTitulo, "Indique el nombre del lugar.");
    edtNombre_->setFocus();
    return;
  }
  if (!CampoValido(this, cboPais_, "El nombre del país") || !CampoValido(this, edtNombre_, "El nombre del lugar")) {
    return;
  }
  const TAgeLocation l = Lugar();
  if (const auto polo = chart::ErrorDeLatitud(l.Lat)) {
    d.Aviso(this, kTitulo, Q(*polo));
    latitud_->Grados()->setFocus();
    return;
  }
  if (!l.ZonaIana.empty() && !ZonaExiste(l.ZonaIana)) {
    d.Aviso(this, kTitulo, "Zona horaria IANA desconocida: \"" + Q(l.ZonaIana) +
                               "\". Escríbala como Continente/Ciudad (p. ej. Europe/Madrid) o déjela vacía.");
    edtZona_->setFocus();
    return;
  }
  const bool conCoordenadas = std::fabs(l.Lat) > 1e-6 || std::fabs(l.Lon) > 1e-6;
  if (conCoordenadas && std::fabs(l.TZ) < 0.001 &&
      !d.Confirmar(this, kTitulo,
                   "La zona horaria quedara en 0:00. Se puede completar despues, al usar \r\n"
                   "este lugar en una carta o suceso.\r\n\r\nGuardar asi?")) {
    btnValidarTZ_->setFocus();
    return;
  }
  accept();
}

bool TFormLugarGeo::CoordenadasParaValidar() {
  if (std::fabs(latitud_->Leer()) > 1e-6 || std::fabs(longitud_->Leer()) > 1e-6) return true;
  platform::ui::DialogosActuales().Aviso(this, kTitulo, "Indique latitud y longitud antes de validar la zona horaria.");
  latitud_->Grados()->setFocus();
  return false;
}

void TFormLugarGeo::ValidarTZ() {
  if (!CoordenadasParaValidar()) return;
  const std::string zona = edtZona_->text().trimmed().toStdString();
  const base::FechaHora fecha = referencia_.value_or(Ahora());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CargaAtlas atlas;
  if (zona.empty()) atlas = AtlasDelPrograma();
  const OffsetDeLugar r = OffsetEnLugar(zona, latitud_->Leer(), longitud_->Leer(), fecha, atlas.atlas.get());
  QApplication::restoreOverrideCursor();
  if (!r.ok) {
    platform::ui::DialogosActuales().Aviso(
        this, kTitulo, "No se pudo validar la TZ con la base de zonas horarias.\r\n" + Q(r.mensaje));
    return;
  }
  // The stored offset is what readers without zones see: that of the
  // reference date.
  offset_->Fijar(r.desfase);
  QString texto = TextoZonaDeLaBase(r, fecha);
  if (zona.empty()) {
    texto += "\r\n\r\nEl lugar no tiene zona horaria: escriba la sugerida en \"Zona IANA\" para que cada carta "
             "use su historia (horario de verano, cambios de huso).";
  }
  if (btnGeoNames_->isVisible()) texto += "\r\nSegunda opinión en línea: botón \"GeoNames\".";
  platform::ui::DialogosActuales().Informacion(this, kTitulo, texto);
}

void TFormLugarGeo::ValidarTZEnLinea() {
  if (!CoordenadasParaValidar()) return;
  const double lat = latitud_->Leer();
  const double lon = longitud_->Leer();
  const base::FechaHora fecha = referencia_.value_or(Ahora());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ZonaEnLinea r = servicios_->ValidarZonaEnLinea(lat, lon, fecha);
  QApplication::restoreOverrideCursor();
  if (r.cancelado) return;
  if (!r.ok) {
    platform::ui::DialogosActuales().Aviso(this, kTitulo, TextoZonaNoValidada(r));
    return;
  }
  offset_->Fijar(r.horas);
  platform::ui::DialogosActuales().Informacion(this, kTitulo, TextoZonaValidada(r, fecha, true));
}

void TFormLugarGeo::IrAMapa() {
  const std::optional<PuntoMapa> punto = servicios_->ElegirEnMapa(this, latitud_->Leer(), longitud_->Leer());
  if (!punto) return;
  latitud_->Fijar(punto->lat);
  // A point on the meridian itself counts as east.
  longitud_->FijarPartes(DegreesToDms(std::fabs(punto->lon)), punto->lon <= 0);
}

void TFormLugarGeo::BuscarAtlas() {
  const std::vector<LugarAtlas> hallados = servicios_->BuscarEnAtlas(edtNombre_->text().trimmed().toStdString());
  if (hallados.empty()) {
    platform::ui::DialogosActuales().Informacion(this, kTitulo, "El atlas no tiene lugares con ese nombre.");
    return;
  }
  QStringList textos;
  for (const LugarAtlas& l : hallados) textos << TextoLugarAtlas(l);
  const int i = SelectFromList(this, "Atlas", "Seleccione el lugar:", textos);
  if (i < 0) return;
  const LugarAtlas& l = hallados[static_cast<std::size_t>(i)];
  edtNombre_->setText(Q(l.nombre));
  SeleccionarPais(Q(l.pais));
  latitud_->Fijar(l.lat);
  longitud_->Fijar(l.lon);
  edtZona_->setText(Q(l.zona));
  if (l.zona.empty()) return;
  // The place keeps its zone's standard time as its one offset (for the
  // readers that know no zone); each chart takes the zone's own offset.
  const base::FechaHora fecha = referencia_.value_or(Ahora());
  if (const auto huso = HusoEstandar(l.zona, Ahora().anio)) offset_->Fijar(*huso);
  if (servicios_->OffsetEnFecha) {
    const OffsetHistorico o = servicios_->OffsetEnFecha(l.zona, fecha);
    if (!o.mensaje.empty()) {
      platform::ui::DialogosActuales().Informacion(
          this, kTitulo,
          Q(o.mensaje) + "\r\nEl lugar guarda la hora estándar de " + Q(l.zona) +
              "; cada carta toma el desfase de la zona en su propia fecha y hora.");
    }
  }
}

void TFormLugarGeo::AgregarPais() {
  auto& d = platform::ui::DialogosActuales();
  if (!ExisteArchivo(archivo_)) {
    d.Aviso(this, kTitulo, "No hay archivo de datos cargado (.age / .clm).");
    return;
  }
  const std::optional<QString> nombre = PedirNombrePais(this, "Crear País");
  if (!nombre) return;
  if (nombre->isEmpty()) {
    d.Aviso(this, kTitulo, "Indique el nombre del país.");
    return;
  }
  if (cboPais_->findText(*nombre, Qt::MatchFixedString) < 0 && FindCountryId(archivo_, nombre->toStdString()) < 0) {
    if (!AddCountry(archivo_, nombre->toStdString())) {
      d.Aviso(this, kTitulo, "No se pudo guardar el país en el archivo.");
      return;
    }
  }
  SeleccionarPais(*nombre);
}

bool EditarLugar(QWidget* padre, const QString& titulo, const std::filesystem::path& archivo,
                 const ServiciosLugar* servicios, TAgeLocation& lugar, const std::optional<base::FechaHora>& referencia) {
  TFormLugarGeo d(padre, archivo, servicios);
  d.setWindowTitle(titulo);
  d.SetLugar(lugar);
  d.FijarFechaReferencia(referencia);
  if (d.exec() != QDialog::Accepted) return false;
  lugar = d.Lugar();
  return true;
}

}  // namespace caelumetra::database::ui
