#include "database/ui/dialogo_carta.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "chart/preferencias_hora.h"
#include "database/atlas_mundial.h"
#include "database/lugares.h"
#include "database/lugares_recordados.h"
#include "database/nacimiento_persona.h"
#include "database/offset_de_lugar.h"
#include "database/paises.h"
#include "database/ui/campo_texto.h"
#include "database/ui/comandos_lugares.h"
#include "database/ui/dialogo_lugar.h"
#include "database/ui/dialogo_pais.h"
#include "database/ui/enlace_giro.h"
#include "database/ui/entrada_momento.h"
#include "database/ui/grupo_fecha.h"
#include "database/ui/seccion_desfase.h"
#include "database/ui/seleccion_lugar.h"
#include "database/ui/textos_zona.h"
#include "platform/configuracion.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

const QString kTitulo = "Caelumetra";

QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string S(const QString& t) { return t.trimmed().toStdString(); }

bool ExisteArchivo(const std::filesystem::path& archivo) {
  std::error_code ec;
  return !archivo.empty() && std::filesystem::is_regular_file(archivo, ec);
}

QRadioButton* Radio(QWidget* padre, const QString& texto, const char* nombre) {
  auto* r = new QRadioButton(texto, padre);
  r->setObjectName(nombre);
  return r;
}

QPushButton* Boton(QWidget* padre, const QString& texto, const char* nombre, const QString& pista = {}) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setToolTip(pista);
  return b;
}

}  // namespace

TFormDatosCarta::TFormDatosCarta(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios)
    : QDialog(padre), archivo_(archivo), servicios_(servicios) {
  setObjectName("TFormDatosCarta");
  setWindowTitle("Crear Carta");
  setMinimumWidth(620);
  Construir();
  trabajo_.LocID = -1;
}

TFormDatosCarta::~TFormDatosCarta() = default;

QComboBox* TFormDatosCarta::Pais() const { return lugar_->Pais(); }
QComboBox* TFormDatosCarta::LugarNacimiento() const { return lugar_->Lugar(); }
GrupoFecha& TFormDatosCarta::Fecha() const { return momento_->Fecha(); }
QSpinBox* TFormDatosCarta::Hora() const { return momento_->Hora(); }
QSpinBox* TFormDatosCarta::Minuto() const { return momento_->Minuto(); }
QSpinBox* TFormDatosCarta::Segundo() const { return momento_->Segundo(); }
QSpinBox* TFormDatosCarta::Milisegundo() const { return momento_->Milisegundo(); }
QRadioButton* TFormDatosCarta::AM() const { return momento_->AM(); }
QRadioButton* TFormDatosCarta::PM() const { return momento_->PM(); }
QRadioButton* TFormDatosCarta::Doce() const { return momento_->Doce(); }
QRadioButton* TFormDatosCarta::Veinticuatro() const { return momento_->Veinticuatro(); }
QRadioButton* TFormDatosCarta::AC() const { return momento_->AC(); }
QRadioButton* TFormDatosCarta::DC() const { return momento_->DC(); }

void TFormDatosCarta::Construir() {
  edtNombre_ = new QLineEdit(this);
  edtNombre_->setObjectName("edtNombre");
  edtApellidos_ = new QLineEdit(this);
  edtApellidos_->setObjectName("edtApellidos");
  VigilarCampo(edtNombre_, "El nombre");
  VigilarCampo(edtApellidos_, "Los apellidos");
  rbFemenino_ = Radio(this, "Femenino", "rbFemenino");
  rbMasculino_ = Radio(this, "Masculino", "rbMasculino");
  rbMasculino_->setChecked(true);
  auto* grupoSexo = new QButtonGroup(this);
  grupoSexo->addButton(rbFemenino_);
  grupoSexo->addButton(rbMasculino_);
  lugar_ = new SeleccionLugar(this, archivo_, servicios_);
  momento_ = new EntradaMomento(this, true, "seMs", chart::PreferenciasHora::Leer(platform::AbrirConfiguracion()));
  desfase_ = new SeccionDesfase(this);
  auto* agregarPais = Boton(this, "Agregar Pais", "SELugarAdd", "Agregar pais nuevo");
  auto* agregarLugar = Boton(this, "Agregar Lugar", "SELugarCreate", "Agregar lugar geografico nuevo");
  auto* modificarLugar = Boton(this, "Modificar Lugar", "SELugarEdit", "Modificar lugar geografico");
  lblGeoLat_ = new QLabel("Lat: ", this);
  lblGeoLat_->setObjectName("lblGeoLat");
  lblGeoLon_ = new QLabel("Lon: ", this);
  lblGeoLon_->setObjectName("lblGeoLon");
  lblGeoTZ_ = new QLabel("TZ: ", this);
  lblGeoTZ_->setObjectName("lblGeoTZ");
  auto* rgModoHora = new QGroupBox(this);
  rgModoHora->setObjectName("rgModoHora");
  rbHL_ = Radio(rgModoHora, "HL", "rbHL");
  rbTU_ = Radio(rgModoHora, "TU", "rbTU");
  rbHL_->setChecked(true);
  auto* capasModo = new QHBoxLayout(rgModoHora);
  capasModo->addWidget(rbHL_);
  capasModo->addWidget(rbTU_);
  btnValidarTZ_ = Boton(this, "Validar TZ", "btnValidarTZ",
                        "Desfase del lugar en la fecha y hora de nacimiento según la historia de su zona horaria "
                        "(base tz, sin conexión)");
  btnGeoNames_ = Boton(this, "GeoNames", "btnValidarTZEnLinea",
                       "Segunda opinión en línea (GeoNames) sobre el desfase del lugar en la fecha de nacimiento");
  btnGeoNames_->setVisible(servicios_ != nullptr && static_cast<bool>(servicios_->ValidarZonaEnLinea));
  lblFechaHL_ = new QLabel(this);
  lblFechaHL_->setObjectName("lblFechaHL");
  lblFechaUTC_ = new QLabel(this);
  lblFechaUTC_->setObjectName("lblFechaUTC");
  lblFechaUTC_->setStyleSheet("color: blue;");
  btnDeAcuerdo_ = Boton(this, "Guardar", "btnDeAcuerdo");
  btnDeAcuerdo_->setDefault(true);
  auto* cancelar = Boton(this, "Cancelar", "btnCancelar");

  auto* rejilla = new QGridLayout;
  int fila = 0;
  rejilla->addWidget(new QLabel("Nombre:", this), fila, 0);
  rejilla->addWidget(edtNombre_, fila, 1, 1, 4);
  rejilla->addWidget(rbFemenino_, fila, 5);
  rejilla->addWidget(rbMasculino_, fila++, 6);
  rejilla->addWidget(new QLabel("Apellidos:", this), fila, 0);
  rejilla->addWidget(edtApellidos_, fila++, 1, 1, 4);
  if (servicios_ != nullptr && servicios_->BuscarEnAtlas) {
    rejilla->addWidget(new QLabel("Atlas:", this), fila, 0);
    rejilla->addWidget(lugar_->Busqueda(), fila, 1, 1, 4);
    rejilla->addWidget(lugar_->BotonBuscar(), fila++, 5, 1, 2);
  }
  rejilla->addWidget(new QLabel("País:", this), fila, 0);
  rejilla->addWidget(lugar_->Pais(), fila, 1, 1, 4);
  rejilla->addWidget(agregarPais, fila++, 5, 1, 2);
  rejilla->addWidget(new QLabel("Lugar:", this), fila, 0);
  rejilla->addWidget(lugar_->Lugar(), fila, 1, 1, 4);
  rejilla->addWidget(agregarLugar, fila, 5);
  rejilla->addWidget(modificarLugar, fila++, 6);
  auto* geo = new QHBoxLayout;
  geo->addWidget(lblGeoLat_);
  geo->addSpacing(12);
  geo->addWidget(lblGeoLon_);
  geo->addSpacing(12);
  geo->addWidget(lblGeoTZ_);
  geo->addStretch(1);
  rejilla->addLayout(geo, fila++, 0, 1, 7);
  rejilla->addWidget(new QLabel("Fecha:", this), fila, 0);
  rejilla->addWidget(momento_->Fecha().Dia(), fila, 1);
  rejilla->addWidget(momento_->Fecha().Mes(), fila, 2);
  rejilla->addWidget(momento_->Fecha().Anio(), fila, 3);
  rejilla->addWidget(momento_->DC(), fila, 4);
  rejilla->addWidget(momento_->AC(), fila++, 5);
  rejilla->addWidget(new QLabel("Hora:", this), fila, 0);
  rejilla->addLayout(momento_->FilaHora(), fila, 1, 1, 4);
  rejilla->addWidget(momento_->Doce(), fila, 5);
  rejilla->addWidget(momento_->Veinticuatro(), fila++, 6);
  rejilla->addWidget(rgModoHora, fila, 1, 1, 2);
  rejilla->addWidget(btnValidarTZ_, fila, 5);
  rejilla->addWidget(btnGeoNames_, fila++, 6);
  rejilla->addWidget(desfase_->Grupo(), fila++, 0, 1, 7);
  rejilla->addWidget(lblFechaHL_, fila++, 0, 1, 7);
  rejilla->addWidget(lblFechaUTC_, fila++, 0, 1, 7);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnDeAcuerdo_);
  botones->addWidget(cancelar);
  auto* capas = new QVBoxLayout(this);
  capas->addLayout(rejilla);
  capas->addLayout(botones);

  connect(agregarPais, &QPushButton::clicked, this, &TFormDatosCarta::AgregarPais);
  connect(agregarLugar, &QPushButton::clicked, this, &TFormDatosCarta::AgregarLugar);
  connect(modificarLugar, &QPushButton::clicked, this, &TFormDatosCarta::ModificarLugar);
  connect(btnDeAcuerdo_, &QPushButton::clicked, this, &TFormDatosCarta::Guardar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(lugar_, &SeleccionLugar::CambioDeLugar, this, &TFormDatosCarta::CambioDeUsuario);
  connect(momento_, &EntradaMomento::FechaCambiada, this, [this] { offsetValidado_ = false; });
  connect(momento_, &EntradaMomento::Cambio, this, [this] {
    if (ocupado_ == 0) RefreshChartLabels();
  });
  connect(momento_, &EntradaMomento::PreferenciasCambiadas, this, &TFormDatosCarta::GuardarPreferencias);
  connect(momento_->AC(), &QRadioButton::toggled, this, [this](bool ac) { btnValidarTZ_->setEnabled(!ac); });
  connect(desfase_, &SeccionDesfase::Cambio, this, &TFormDatosCarta::RefreshChartLabels);
  connect(rbTU_, &QRadioButton::toggled, this, [this](bool tu) {
    if (ocupado_ == 0) ConvertTimeMode(tu);
  });
  connect(btnValidarTZ_, &QPushButton::clicked, this, &TFormDatosCarta::ValidarTZ);
  connect(btnGeoNames_, &QPushButton::clicked, this, &TFormDatosCarta::ValidarTZEnLinea);
}

void TFormDatosCarta::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  ResyncWraps(this);
}

std::optional<base::FechaHora> TFormDatosCarta::FechaReferencia() const {
  const auto f = momento_->FechaCompleta();
  if (!f) return std::nullopt;
  return base::FechaHora{f->anio, f->mes, f->dia, 0, 0, 0, 0};
}

void TFormDatosCarta::ShowChart(const TPersona& r) {
  ++ocupado_;
  trabajo_ = r;
  edtNombre_->setText(Q(r.Nombre));
  edtApellidos_->setText(Q(r.Apellidos));
  (r.Sexo != 0 ? rbMasculino_ : rbFemenino_)->setChecked(true);
  lugar_->Recargar();
  TAgeLocation lugar;
  if (r.LocID >= 0 && lugar_->Lugares().FindPlaceById(r.LocID, lugar)) {
    if (trabajo_.Pais.empty()) trabajo_.Pais = lugar.Pais;
    if (trabajo_.Lugar.empty()) trabajo_.Lugar = lugar.Lugar;
    lugar_->Mostrar(r.LocID, {}, {});
  } else if (r.LocID < 0 && r.Pais.empty() && r.Lugar.empty()) {
    // A new chart starts where the last one was entered.
    const auto ultimo = UltimoLugarEn(platform::AbrirConfiguracion(), lugar_->Lugares());
    lugar_->Mostrar(ultimo ? ultimo->LocID : -1, {}, {});
  } else {
    lugar_->Mostrar(-1, Q(trabajo_.Pais), Q(trabajo_.Lugar));
  }
  momento_->FijarMomento(r.HasBirthData() ? std::optional(NacimientoDePersona(r)) : std::nullopt);
  rbTU_->setChecked(r.ModoHora == kModoHoraUniversal);
  rbHL_->setChecked(r.ModoHora != kModoHoraUniversal);
  modoTU_ = r.ModoHora == kModoHoraUniversal;
  desfase_->FijarManual(r.DesfaseManual);
  offsetValidado_ = false;
  --ocupado_;
  ResyncWraps(this);
  RefreshChartLabels();
}

int TFormDatosCarta::HourIn24() { return momento_->HourIn24(); }

void TFormDatosCarta::CambioDeUsuario() {
  if (ocupado_ > 0) return;
  offsetValidado_ = false;
  if (momento_->Fecha().AnioVacio() || momento_->FechaCompleta()) RefreshChartLabels();
}

void TFormDatosCarta::GuardarPreferencias(bool veinticuatro, bool pm) {
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  chart::PreferenciasHora preferencias = chart::PreferenciasHora::Leer(ini);
  preferencias.HoraFormato24 = veinticuatro;
  preferencias.HoraMeridianoPM = pm;
  preferencias.Escribir(ini);
  ini.Guardar();
}

std::optional<TAgeLocation> TFormDatosCarta::SelectedPlace() const { return lugar_->Elegido(); }

OffsetResuelto TFormDatosCarta::DialogOffset() {
  const auto m = momento_->Momento();
  base::FechaHora local = m.value_or(base::FechaHora{});
  return OffsetDeDialogo(trabajo_, SelectedPlace(), local, desfase_->Manual());
}

void TFormDatosCarta::RefreshChartLabels() {
  const auto lugar = SelectedPlace();
  if (lugar) {
    lblGeoLat_->setText(Q(TextoLatitud(lugar->Lat)));
    lblGeoLon_->setText(Q(TextoLongitud(lugar->Lon)));
  } else {
    lblGeoLat_->setText("Lat: ");
    lblGeoLon_->setText("Lon: ");
    lblGeoTZ_->setText("TZ: ");
  }
  const auto f = momento_->FechaCompleta();
  if (momento_->Fecha().AnioVacio() || !f) {
    lblFechaHL_->clear();
    lblFechaHL_->show();
    lblFechaUTC_->clear();
    desfase_->MostrarSinDesfase("Indique la fecha y la hora para ver el desfase del lugar.");
    return;
  }
  const auto m = momento_->Momento();
  const QString entrado = Q(TextoMomentoDialogo(*f, m->hora, m->minuto, m->segundo));
  if (modoTU_) {
    lblGeoTZ_->setText("TZ: 0:00");
    lblFechaHL_->hide();
    lblFechaUTC_->setText("TU: " + entrado);
    desfase_->MostrarSinDesfase("Hora universal (TU): la hora no lleva desfase.");
    return;
  }
  lblFechaHL_->show();
  const std::optional<double> manual = desfase_->Manual();
  desfase_->Mostrar(OffsetDeDialogo(trabajo_, lugar, *m, std::nullopt));
  OffsetResuelto offset;
  if (lugar || manual) {
    offset = OffsetDeDialogo(trabajo_, lugar, *m, manual);
    lblGeoTZ_->setText(QString(offset.tiempoMedioLocal ? "TZ: LMT " : "TZ: ") + Q(FormatOffset(offset.horas)));
  } else {
    lblGeoTZ_->setText("TZ: ---");
  }
  lblFechaHL_->setText((offset.tiempoMedioLocal ? "LMT: " : "HL: ") + entrado);
  const MomentoDialogo u = DesplazarMomento({*f, m->hora, m->minuto, m->segundo}, offset.horas, -1);
  lblFechaUTC_->setText("TU: " + Q(TextoMomentoDialogo(u.fecha, u.hora, u.minuto, u.segundo)));
}

void TFormDatosCarta::ConvertTimeMode(bool universal) {
  if (universal == modoTU_) return;
  const auto m = momento_->Momento();
  if (m) {
    const double offset = DialogOffset().horas;
    const MomentoDialogo r =
        DesplazarMomento({{m->anio, m->mes, m->dia}, m->hora, m->minuto, m->segundo}, offset, universal ? -1 : 1);
    ++ocupado_;
    momento_->FijarMomento(base::FechaHora{r.fecha.anio, r.fecha.mes, r.fecha.dia, r.hora, r.minuto, r.segundo, 0});
    --ocupado_;
  }
  modoTU_ = universal;
  RefreshChartLabels();
}

ResultadoEntradaCarta TFormDatosCarta::ChartFromControls() {
  const auto elegido = SelectedPlace();
  EntradaCarta e;
  e.nombre = S(edtNombre_->text());
  e.apellidos = S(edtApellidos_->text());
  e.sexo = rbFemenino_->isChecked() ? 0 : 1;
  e.pais = Pais()->currentIndex() >= 0 ? S(Pais()->currentText()) : std::string();
  if (elegido) {
    e.lugar = elegido->Lugar;
  } else if (LugarNacimiento()->currentIndex() >= 0) {
    e.lugar = S(LugarNacimiento()->currentText());
  }
  if (!momento_->Fecha().AnioVacio()) e.fecha = momento_->FechaCompleta();
  e.hora = HourIn24();
  e.minuto = std::clamp(Minuto()->value(), 0, 59);
  e.segundo = std::clamp(Segundo()->value(), 0, 59);
  e.milisegundo = std::clamp(Milisegundo()->value(), 0, 999);
  e.universal = modoTU_;
  e.offsetValidado = offsetValidado_;
  e.desfaseManual = desfase_->Manual();
  return PersonaDeEntrada(e, trabajo_, elegido, lugar_->Lugares());
}

void TFormDatosCarta::Guardar() {
  auto& d = platform::ui::DialogosActuales();
  if (!momento_->Fecha().AnioVacio()) {
    const auto f = momento_->FechaCompleta();
    if (!f) {
      d.Aviso(this, kTitulo, "Fecha no válida. Revise día, mes y año.");
      momento_->Fecha().Anio()->setFocus();
      return;
    }
    const std::string rechazo = RechazoDeFecha(*f);
    if (!rechazo.empty()) {
      d.Aviso(this, kTitulo, Q(rechazo));
      momento_->Fecha().Anio()->setFocus();
      return;
    }
  }
  if (!CampoValido(this, edtNombre_, "El nombre") || !CampoValido(this, edtApellidos_, "Los apellidos")) return;
  const ResultadoEntradaCarta r = ChartFromControls();
  if (!r.ok) {
    d.Aviso(this, kTitulo, Q(r.mensaje));
    if (desfase_->Lectura(0)->isVisible()) {
      desfase_->Lectura(0)->setFocus();
    } else {
      momento_->Fecha().Anio()->setFocus();
    }
    return;
  }
  resultado_ = r.persona;
  if (const auto lugar = SelectedPlace()) {
    platform::ArchivoIni ini = platform::AbrirConfiguracion();
    GuardarUltimoLugar(ini, *lugar);
    ini.Guardar();
  }
  accept();
}

void TFormDatosCarta::LugarCambiado(std::int32_t id, const TAgeLocation& lugar) {
  trabajo_.LocID = id;
  trabajo_.Pais = lugar.Pais;
  trabajo_.Lugar = lugar.Lugar;
  lugar_->Recargar();
  ++ocupado_;
  lugar_->Mostrar(id, {}, {});
  --ocupado_;
  offsetValidado_ = false;
  RefreshChartLabels();
}

void TFormDatosCarta::AgregarPais() {
  auto& d = platform::ui::DialogosActuales();
  if (!ExisteArchivo(archivo_)) {
    d.Aviso(this, kTitulo, "No hay archivo de datos cargado. Abra un .clm o .age desde el programa principal.");
    return;
  }
  const std::optional<QString> nombre = PedirNombrePais(this, "Crear País");
  if (!nombre) return;
  if (nombre->isEmpty()) {
    d.Aviso(this, kTitulo, "Indique el nombre del país.");
    return;
  }
  if (Pais()->findText(*nombre, Qt::MatchFixedString) < 0 && !AddCountry(archivo_, S(*nombre))) {
    d.Aviso(this, kTitulo, "No se pudo guardar el país en el archivo.");
    return;
  }
  ++ocupado_;
  lugar_->MostrarPais(*nombre);
  --ocupado_;
  RefreshChartLabels();
}

void TFormDatosCarta::AgregarLugar() {
  auto& d = platform::ui::DialogosActuales();
  if (!ExisteArchivo(archivo_)) {
    d.Aviso(this, kTitulo, "No hay archivo de datos cargado. Abra un .clm o .age desde el programa principal.");
    return;
  }
  TAgeLocation lugar;
  const QString pais = Pais()->currentText().trimmed();
  if (!pais.isEmpty() && pais != "*") lugar.Pais = S(pais);
  if (!EditarLugar(this, "Crear Lugar Geográfico", archivo_, servicios_, lugar, FechaReferencia())) return;
  if (lugar.Pais.empty() || lugar.Pais == "*") {
    d.Aviso(this, kTitulo, "Indique un país válido en el diálogo de lugar.");
    return;
  }
  if (FindCountryId(archivo_, lugar.Pais) < 0 && !AddCountry(archivo_, lugar.Pais)) {
    d.Aviso(this, kTitulo, "No se pudo anadir el pais al archivo de datos.");
    return;
  }
  const ResultadoDatos r = AddPlace(archivo_, lugar);
  if (!r.ok) {
    d.Aviso(this, kTitulo,
            "No se pudo guardar la línea L en el archivo de datos.\rCompruebe: nombre del lugar, que el país exista "
            "como línea P en el archivo (botón \"Agregar Pais\"), y que el nombre no contenga el separador especial.\n" +
                Q(r.mensaje));
    return;
  }
  LugarCambiado(lugar.LocID, lugar);
}

void TFormDatosCarta::ModificarLugar() {
  auto& d = platform::ui::DialogosActuales();
  if (!ExisteArchivo(archivo_)) {
    d.Aviso(this, kTitulo, "No hay archivo de datos cargado (.age / .clm).");
    return;
  }
  std::optional<TAgeLocation> lugar = SelectedPlace();
  TAgeLocation delTrabajo;
  if (!lugar && trabajo_.LocID >= 0 && lugar_->Lugares().FindPlaceById(trabajo_.LocID, delTrabajo)) {
    lugar = delTrabajo;
  }
  if (!lugar || lugar->LocID < 0) {
    d.Informacion(this, kTitulo,
                  "No hay un lugar geográfico seleccionado para editar (LocID válido en el archivo de datos).");
    return;
  }
  const TAgeLocation leido = *lugar;
  if (!EditarLugar(this, "Editar Lugar Geográfico", archivo_, servicios_, *lugar, FechaReferencia())) return;
  if (!LugarSinCambios(archivo_, leido)) {
    d.Aviso(this, kTitulo, kLugarCambiado);
    return;
  }
  if (FindCountryId(archivo_, lugar->Pais) < 0 && !AddCountry(archivo_, lugar->Pais)) {
    d.Aviso(this, kTitulo, "No se pudo anadir el pais al archivo de datos.");
    return;
  }
  const ResultadoDatos r = UpdatePlace(archivo_, *lugar);
  if (!r.ok) {
    d.Aviso(this, kTitulo,
            "No se pudo actualizar la línea L en el archivo de datos (id no encontrado o país inexistente en "
            "líneas P).\n" +
                Q(r.mensaje));
    return;
  }
  LugarCambiado(lugar->LocID, *lugar);
}

std::optional<TAgeLocation> TFormDatosCarta::LugarParaValidar() {
  auto& d = platform::ui::DialogosActuales();
  const auto lugar = SelectedPlace();
  if (!lugar) {
    d.Aviso(this, kTitulo, "Seleccione país y lugar antes de validar la zona horaria.");
    return std::nullopt;
  }
  if (std::fabs(lugar->Lat) <= 1e-6 && std::fabs(lugar->Lon) <= 1e-6) {
    d.Aviso(this, kTitulo, "El lugar seleccionado no tiene coordenadas válidas.");
    return std::nullopt;
  }
  return lugar;
}

void TFormDatosCarta::ValidarTZ() {
  auto& d = platform::ui::DialogosActuales();
  const auto lugar = LugarParaValidar();
  if (!lugar) return;
  const auto local = momento_->Momento();
  if (!local) {
    d.Aviso(this, kTitulo, "Indique una fecha de nacimiento válida antes de validar la zona horaria.");
    return;
  }
  // The place's own zone; for a place without one, the zone of the nearest
  // city of the atlas.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CargaAtlas atlas;
  if (lugar->ZonaIana.empty()) atlas = AtlasDelPrograma();
  const OffsetDeLugar r = OffsetEnLugar(lugar->ZonaIana, lugar->Lat, lugar->Lon, *local, atlas.atlas.get());
  QApplication::restoreOverrideCursor();
  if (!r.ok) {
    d.Aviso(this, kTitulo, "No se pudo validar la TZ con la base de zonas horarias.\r\n" + Q(r.mensaje));
    return;
  }
  QString texto = TextoZonaDeLaBase(r, *local);
  if (r.desfasesPosibles.size() == 2) texto += "\r\nElija la suya en \"Desfase horario\".";
  if (!lugar->ZonaIana.empty()) {
    texto += "\r\n\r\nLa carta usa la historia de la zona horaria del lugar: no hace falta cambiar nada.";
  } else {
    // As before the zone history was known: the value serves the chart's
    // own offset while its place stores none.
    const auto partes = SplitOffset(r.desfase);
    if (partes) {
      trabajo_.TZGra = partes->horas;
      trabajo_.TZMin = partes->minutos;
      offsetValidado_ = true;
    }
    texto += "\r\n\r\nEl lugar no tiene zona horaria: la carta usa " + Q(TextoDesfaseConFuente(DialogOffset())) +
             ".\r\nSi no coincide, busque el lugar en el atlas (queda con su zona) o escriba el desfase a mano.";
  }
  if (btnGeoNames_->isVisible()) texto += "\r\nSegunda opinión en línea: botón \"GeoNames\".";
  RefreshChartLabels();
  d.Informacion(this, kTitulo, texto);
}

void TFormDatosCarta::ValidarTZEnLinea() {
  auto& d = platform::ui::DialogosActuales();
  const auto lugar = LugarParaValidar();
  if (!lugar) return;
  const auto fecha = FechaReferencia();
  if (!fecha) {
    d.Aviso(this, kTitulo, "Indique una fecha de nacimiento válida antes de validar la zona horaria.");
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ZonaEnLinea r = servicios_->ValidarZonaEnLinea(lugar->Lat, lugar->Lon, *fecha);
  QApplication::restoreOverrideCursor();
  if (r.cancelado) return;
  if (!r.ok) {
    d.Aviso(this, kTitulo, TextoZonaNoValidada(r));
    return;
  }
  if (const auto p = SplitOffset(r.horas)) {
    trabajo_.TZGra = p->horas;
    trabajo_.TZMin = p->minutos;
    offsetValidado_ = true;
  }
  RefreshChartLabels();
  d.Informacion(this, kTitulo,
                "TZ para esta fecha: " + TextoUtc(r.horas) + "  (" + Q(r.fuente) + ")\r\n" +
                    QString::asprintf("Fecha consultada: %.2d/%.2d/%.4d)", fecha->dia, fecha->mes,
                                      static_cast<int>(fecha->anio)) +
                    "\r\n\r\nEste valor es solo informativo: el TZ real de la carta es el del Lugar de Nacimiento. "
                    "Si no coincide, actualicelo desde \"Modificar Lugar\"." +
                    (r.mensaje.empty() ? QString() : "\r\n\r\n" + Q(r.mensaje)));
}

}  // namespace caelumetra::database::ui
