#include "database/ui/panel_sucesos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "base/fecha_hora.h"
#include "chart/validar_lugar.h"
#include "database/busqueda_lugares.h"
#include "database/cartas.h"
#include "database/configuracion_suceso.h"
#include "database/fecha_entrada.h"
#include "database/lugares.h"
#include "database/lugares_distinguidos.h"
#include "database/momento_suceso.h"
#include "database/nombre_lugar.h"
#include "database/paises.h"
#include "database/reglas_hora.h"
#include "database/reglas_offset.h"
#include "database/ui/cajas_angulo.h"
#include "database/ui/dialogo_pais_lugar.h"
#include "database/ui/dialogo_sucesos.h"
#include "database/ui/enlace_giro.h"
#include "database/ui/grupo_fecha.h"
#include "database/ui/textos_zona.h"
#include "platform/configuracion.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

const QString kTitulo = "Caelumetra";
constexpr int kCoalescerMs = 85;
const QString kTodos = "*";

QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string S(const QString& t) { return t.trimmed().toStdString(); }
platform::ui::Dialogos& D() { return platform::ui::DialogosActuales(); }

bool ExisteArchivo(const std::filesystem::path& archivo) {
  std::error_code ec;
  return !archivo.empty() && std::filesystem::is_regular_file(archivo, ec);
}

QSpinBox* Caja(QWidget* padre, const char* nombre, int minimo, int maximo) {
  auto* c = new QSpinBox(padre);
  c->setObjectName(nombre);
  c->setRange(minimo, maximo);
  return c;
}

QPushButton* Boton(QWidget* padre, const QString& texto, const char* nombre, const QString& pista = {}) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setToolTip(pista);
  return b;
}

enum Unidad { kHora, kMinuto, kSegundo };

}  // namespace

TSucesosPanel::TSucesosPanel(ContextoPanel contexto, const ServiciosLugar* servicios, QWidget* padre)
    : QWidget(padre), contexto_(std::move(contexto)), servicios_(servicios), temporizador_(new QTimer(this)) {
  setObjectName("TSucesosPanel");
  temporizador_->setSingleShot(true);
  connect(temporizador_, &QTimer::timeout, this, &TSucesosPanel::Recalcular);
  Construir();
  ultimo_.start();
}

TSucesosPanel::~TSucesosPanel() = default;

void TSucesosPanel::Construir() {
  auto cambio = [this] { Cambio(); };
  fecha_ = std::make_unique<GrupoFecha>(this);
  fecha_->PistaAnio("Fecha del suceso (año)");
  seHora_ = Caja(this, "seHora", -1, 24);
  seMin_ = Caja(this, "seMin", 0, 59);
  seSeg_ = Caja(this, "seSeg", 0, 59);
  seMS_ = Caja(this, "seMS", 0, 999);
  rbAM_ = new QRadioButton("AM", this);
  rbAM_->setObjectName("rbAM");
  rbPM_ = new QRadioButton("PM", this);
  rbPM_->setObjectName("rbPM");
  auto* meridiano = new QButtonGroup(this);
  meridiano->addButton(rbAM_);
  meridiano->addButton(rbPM_);
  rbAM_->setChecked(true);
  rb12h_ = new QRadioButton("12 h", this);
  rb12h_->setObjectName("rb12h");
  rb24h_ = new QRadioButton("24 h", this);
  rb24h_->setObjectName("rb24h");
  auto* modo = new QButtonGroup(this);
  modo->addButton(rb12h_);
  modo->addButton(rb24h_);
  rb24h_->setChecked(true);
  auto* ahora = Boton(this, "Fecha y Hora Actual", "btnAhora");
  cbPais_ = new QComboBox(this);
  cbPais_->setObjectName("cbPais");
  cbLugar_ = new QComboBox(this);
  cbLugar_->setObjectName("cbLugar");
  auto* validar = btnAutoTZ_ = Boton(this, "Validar TZ", "btnAutoTZ",
                                     "El desfase del punto según la base de zonas horarias (sin Internet).");
  auto* enLinea = btnGeoNames_ = Boton(this, "GeoNames", "btnAutoTZEnLinea",
                                       "Segunda opinión en línea del desfase. Requiere Internet.");
  auto* mapa = spBtnOpenMap_ = Boton(this, "Ir a Mapa", "spBtnOpenMap");
  FijarServicios(servicios_);
  auto* guardar = Boton(this, "Guardar...", "sbSucesosGuardarLugarEnAge",
                        "Mapa: punto; Guardar...: país/lugar; Confirmar: escribe .clm/.age y actualiza tránsito.");
  latitud_ = std::make_unique<CajasAngulo>(this, 90, "seLat", "N", "S", cambio);
  longitud_ = std::make_unique<CajasAngulo>(this, 180, "seLon", "W", "E", cambio);
  offset_ = std::make_unique<CajasOffset>(this, "seTZGra", "seTZMin", cambio);
  auto* lista = Boton(this, "Listado de Sucesos", "btnListaSucesos");

  auto* capas = new QVBoxLayout(this);
  auto* momento = new QGroupBox("Fecha y hora", this);
  auto* r1 = new QGridLayout(momento);
  r1->addWidget(fecha_->Dia(), 0, 0);
  r1->addWidget(fecha_->Mes(), 0, 1);
  r1->addWidget(fecha_->Anio(), 0, 2, 1, 2);
  r1->addWidget(seHora_, 1, 0);
  r1->addWidget(seMin_, 1, 1);
  r1->addWidget(seSeg_, 1, 2);
  r1->addWidget(seMS_, 1, 3);
  r1->addWidget(rbAM_, 2, 0);
  r1->addWidget(rbPM_, 2, 1);
  r1->addWidget(rb12h_, 2, 2);
  r1->addWidget(rb24h_, 2, 3);
  r1->addWidget(ahora, 3, 0, 1, 4);
  capas->addWidget(momento);
  auto* lugar = new QGroupBox("Lugar", this);
  auto* r2 = new QGridLayout(lugar);
  r2->addWidget(new QLabel("País:", lugar), 0, 0);
  r2->addWidget(cbPais_, 0, 1, 1, 5);
  r2->addWidget(new QLabel("Lugar:", lugar), 1, 0);
  r2->addWidget(cbLugar_, 1, 1, 1, 5);
  r2->addWidget(validar, 2, 0);
  r2->addWidget(enLinea, 2, 1);
  r2->addWidget(mapa, 2, 2, 1, 2);
  r2->addWidget(guardar, 2, 4, 1, 2);
  r2->addWidget(new QLabel("Latitud:", lugar), 3, 0, 1, 6);
  latitud_->Colocar(r2, 4);
  r2->addWidget(new QLabel("Longitud:", lugar), 5, 0, 1, 6);
  longitud_->Colocar(r2, 6);
  r2->addWidget(new QLabel("Zona (h, min):", lugar), 7, 0, 1, 2);
  r2->addWidget(offset_->Horas(), 7, 2);
  r2->addWidget(offset_->Minutos(), 7, 3);
  lblDesfase_ = new QLabel(lugar);
  lblDesfase_->setObjectName("lblDesfase");
  lblDesfase_->setWordWrap(true);
  r2->addWidget(lblDesfase_, 8, 0, 1, 6);
  capas->addWidget(lugar);
  capas->addWidget(lista);
  capas->addStretch(1);

  EnlaceGiro::Adjuntar(seMin_, 0, 59, false, [this](bool subir, int p) { Mover(kMinuto, subir ? 1 : -1, p); }, cambio);
  EnlaceGiro::Adjuntar(seSeg_, 0, 59, false, [this](bool subir, int p) { Mover(kSegundo, subir ? 1 : -1, p); }, cambio);
  EnlaceGiro::Adjuntar(seMS_, 0, 999, false, {}, cambio);
  connect(seHora_, &QSpinBox::valueChanged, this, &TSucesosPanel::CambioHora);
  connect(fecha_->Dia(), &QSpinBox::valueChanged, this, cambio);
  connect(fecha_->Anio(), &QSpinBox::valueChanged, this, cambio);
  connect(fecha_->Mes(), &QComboBox::currentIndexChanged, this, cambio);
  connect(rbPM_, &QRadioButton::toggled, this, cambio);
  connect(rb24h_, &QRadioButton::toggled, this, [this](bool v) {
    if (ocupado_ == 0) AplicarModo(v);
  });
  connect(cbPais_, &QComboBox::currentIndexChanged, this, [this] {
    if (ocupado_ == 0) ElegirPais();
  });
  connect(cbLugar_, &QComboBox::currentIndexChanged, this, [this] {
    if (ocupado_ == 0) {
      desfaseFijado_.reset();
      ElegirLugar();
    }
  });
  connect(ahora, &QPushButton::clicked, this, &TSucesosPanel::Ahora);
  connect(validar, &QPushButton::clicked, this, &TSucesosPanel::ValidarTZ);
  connect(enLinea, &QPushButton::clicked, this, &TSucesosPanel::ValidarTZEnLinea);
  connect(mapa, &QPushButton::clicked, this, &TSucesosPanel::IrAMapa);
  connect(guardar, &QPushButton::clicked, this, &TSucesosPanel::GuardarLugar);
  connect(lista, &QPushButton::clicked, this, &TSucesosPanel::ShowEventsDialog);
}

void TSucesosPanel::FijarServicios(const ServiciosLugar* servicios) {
  servicios_ = servicios;
  btnGeoNames_->setVisible(servicios_ != nullptr && static_cast<bool>(servicios_->ValidarZonaEnLinea));
  spBtnOpenMap_->setVisible(servicios_ != nullptr && static_cast<bool>(servicios_->ElegirEnMapa));
}

void TSucesosPanel::Iniciar(const chart::PreferenciasHora& preferencias) {
  ++ocupado_;
  veinticuatro_ = preferencias.HoraFormato24;
  rb24h_->setChecked(veinticuatro_);
  rb12h_->setChecked(!veinticuatro_);
  rbPM_->setChecked(preferencias.HoraMeridianoPM);
  rbAM_->setChecked(!preferencias.HoraMeridianoPM);
  --ocupado_;
  AplicarModo(veinticuatro_);
  RellenarPaises();
  const auto estado = LeerEstadoDeConfiguracion(platform::AbrirConfiguracion());
  if (estado) {
    RestaurarEstado(*estado);
  } else {
    fecha_->FijarHoy();
  }
}

void TSucesosPanel::RellenarPaises() {
  const QString elegido = cbPais_->currentText();
  ++ocupado_;
  cbPais_->clear();
  cbPais_->addItem(kTodos);
  for (const std::string& p : ListEventCountries(contexto_.Archivo())) cbPais_->addItem(Q(p));
  const int i = cbPais_->findText(elegido, Qt::MatchFixedString);
  cbPais_->setCurrentIndex(i >= 0 ? i : 0);
  if (cbPais_->currentIndex() == 0) cbLugar_->clear();
  --ocupado_;
}

void TSucesosPanel::AplicarModo(bool veinticuatro) {
  const int h = Hora24();
  veinticuatro_ = veinticuatro;
  ++ocupado_;
  seHora_->setRange(veinticuatro ? -1 : 0, veinticuatro ? 24 : 13);
  rbAM_->setVisible(!veinticuatro);
  rbPM_->setVisible(!veinticuatro);
  --ocupado_;
  ++ocupado_;
  const HoraDoce d = HoraEnDoce(h);
  seHora_->setValue(veinticuatro_ ? h : d.hora);
  (d.pm ? rbPM_ : rbAM_)->setChecked(true);
  horaPrevia_ = seHora_->value();
  --ocupado_;
  Cambio();
}

int TSucesosPanel::Hora24() const {
  const int v = seHora_->value();
  if (veinticuatro_) return std::clamp(v, 0, 23);
  return To24Hour(std::clamp(v, 1, 12), rbPM_->isChecked());
}

std::optional<base::FechaHora> TSucesosPanel::MomentoLocal() const {
  const auto f = fecha_->Leer();
  if (!f) return std::nullopt;
  return base::FechaHora{f->anio, f->mes, f->dia, Hora24(), std::clamp(seMin_->value(), 0, 59),
                         std::clamp(seSeg_->value(), 0, 59), std::clamp(seMS_->value(), 0, 999)};
}

void TSucesosPanel::SetPanelMoment(const base::FechaHora& m) {
  ++ocupado_;
  {
    const SuspensionGiros suspension;
    fecha_->Fijar({m.anio, m.mes, m.dia});
    const HoraDoce d = HoraEnDoce(m.hora);
    seHora_->setValue(veinticuatro_ ? m.hora : d.hora);
    (d.pm ? rbPM_ : rbAM_)->setChecked(true);
    seMin_->setValue(m.minuto);
    seSeg_->setValue(m.segundo);
    seMS_->setValue(m.milisegundo);
  }
  horaPrevia_ = seHora_->value();
  --ocupado_;
  ResyncWraps(this);
}

void TSucesosPanel::Mover(int unidad, int pasos, int previo) {
  auto m = MomentoLocal();
  if (!m || m->anio < 1) return;
  if (unidad == kMinuto) m->minuto = previo;
  if (unidad == kSegundo) m->segundo = previo;
  if (unidad == kHora) m->hora = previo;
  const UnidadTiempo u = unidad == kHora ? UnidadTiempo::Hora : unidad == kMinuto ? UnidadTiempo::Minuto : UnidadTiempo::Segundo;
  SetPanelMoment(MoverFechaHora(*m, u, pasos));
}

void TSucesosPanel::CambioHora(int v) {
  if (ocupado_ > 0) return;
  const int p = horaPrevia_;
  const int previo24 = veinticuatro_ ? std::clamp(p, 0, 23) : To24Hour(std::clamp(p, 1, 12), rbPM_->isChecked());
  bool paso = false;
  int direccion = 0;
  if (veinticuatro_) {
    // Between 23 and 0 the whole moment moves, the date with it.
    if (v >= 24 || (v == 0 && p == 23)) direccion = 1;
    if (v < 0 || (v == 23 && p == 0)) direccion = -1;
    paso = direccion != 0;
  } else {
    // Between 12 and 1 (the box runs 0..13) the meridian turns.
    if (v == p + 1 || (p == 12 && v == 13)) direccion = 1;
    if (v == p - 1 || (p == 1 && v == 0)) direccion = -1;
    paso = direccion != 0;
  }
  if (paso) {
    Mover(kHora, direccion, previo24);
  } else {
    ++ocupado_;
    seHora_->setValue(veinticuatro_ ? std::clamp(v, 0, 23) : std::clamp(v, 1, 12));
    --ocupado_;
  }
  horaPrevia_ = seHora_->value();
  Cambio();
}

void TSucesosPanel::Cambio() {
  if (ocupado_ > 0) return;
  if (ultimo_.elapsed() >= kCoalescerMs) {
    Recalcular();
  } else if (!temporizador_->isActive()) {
    temporizador_->start(kCoalescerMs);
  }
}

double TSucesosPanel::PanelLatitude() const { return latitud_->Leer(); }
double TSucesosPanel::PanelLongitude() const { return longitud_->Leer(); }

std::optional<TAgeLocation> TSucesosPanel::LugarNombrado() const {
  if (cbPais_->currentIndex() <= 0 || cbLugar_->currentIndex() < 0) return std::nullopt;
  TAgeLocationList lugares;
  LoadPlaces(contexto_.Archivo(), lugares);
  TAgeLocation l;
  if (!lugares.FindPlaceById(cbLugar_->currentData().toInt(), l)) return std::nullopt;
  return l;
}

OffsetResuelto TSucesosPanel::ResolvePanelOffset() const {
  DatosDesfase d;
  d.local = MomentoLocal().value_or(base::FechaHora{});
  d.manual = desfaseFijado_;
  d.offsetCarta = offset_->Leer();
  d.latLugar = PanelLatitude();
  d.lonLugar = PanelLongitude();
  if (const auto l = LugarNombrado()) {
    d.tzLugar = l->TZ;
    d.zonaIana = l->ZonaIana;
  }
  return ResolveChartOffset(d);
}

std::optional<double> TSucesosPanel::PanelMoment() {
  const auto m = MomentoLocal();
  if (!m) return std::nullopt;
  const auto civil = base::CodificarFechaHora(*m);
  if (!civil) return std::nullopt;
  const OffsetResuelto o = ResolvePanelOffset();
  // The offset boxes show the offset in use whenever the rule, not the
  // typed value, decides it.
  if (o.origen != OrigenDesfase::Carta && std::fabs(o.horas - offset_->Leer()) > 0.5 / 3600) {
    ++ocupado_;
    offset_->Fijar(o.horas);
    --ocupado_;
  }
  lblDesfase_->setText("Desfase: " + Q(TextoDesfaseConFuente(o)) +
                       (o.ok ? QString() : "\n" + Q(o.mensaje) + " Se usa la primera lectura."));
  const double universal = base::SumarHoras(-static_cast<Extended>(o.horas), *civil);
  const int anio = base::DecodificarFecha(universal).anio;
  if (anio < 100 || anio > 9999) return std::nullopt;
  return universal;
}

void TSucesosPanel::Recalcular() {
  ultimo_.restart();
  temporizador_->stop();
  if (!contexto_.IdActiva || contexto_.IdActiva() < 0) return;
  const auto momento = PanelMoment();
  const double lat = PanelLatitude();
  const double lon = PanelLongitude();
  if (!momento || chart::ErrorDeLugar(lat, lon)) return;
  contexto_.FijarTransito(*momento, lat, lon, NombreDelPunto());
}

bool TSucesosPanel::CalcularDesdePanel() {
  if (!contexto_.IdActiva || contexto_.IdActiva() < 0) {
    D().Aviso(this, kTitulo, "Seleccione una carta (doble clic en la lista) antes de calcular el transito.");
    return false;
  }
  const auto momento = PanelMoment();
  if (!momento) {
    D().Aviso(this, kTitulo, MomentoLocal() ? "Fecha invalida en el panel de Sucesos."
                                            : "Complete la hora del panel de Sucesos (hora, minutos y segundos).");
    return false;
  }
  // A pole has no houses: refused here, not after the chart fails.
  if (const auto error = chart::ErrorDeLugar(PanelLatitude(), PanelLongitude())) {
    D().Aviso(this, kTitulo, Q(*error));
    return false;
  }
  contexto_.FijarTransito(*momento, PanelLatitude(), PanelLongitude(), NombreDelPunto());
  GuardarConfiguracion();
  ultimo_.restart();
  return true;
}

void TSucesosPanel::GuardarConfiguracion() {
  std::int32_t lugar = -1;
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  GuardarEstadoEnConfiguracion(ini, CapturePanelState(lugar));
  ini.Guardar();
}

TSucesoPanelState TSucesosPanel::CapturePanelState(std::int32_t& lugar, bool conPunto) const {
  TSucesoPanelState e;
  const auto f = fecha_->Leer();
  e.Fecha = f ? TextoFecha(*f) : std::string();
  e.Hora = seHora_->value();
  e.Min = seMin_->value();
  e.Seg = seSeg_->value();
  e.MSeg = seMS_->value();
  e.PM = rbPM_->isChecked();
  e.Modo24 = veinticuatro_;
  e.Pais = S(cbPais_->currentText());
  e.Lugar = S(cbLugar_->currentText());
  lugar = -1;
  if (const auto l = LugarNombrado()) {
    lugar = l->LocID;
    e.Lugar = l->Lugar;
  }
  if (lugar < 0 && !conPunto) return e;
  const GradosDms lat = latitud_->Partes();
  const GradosDms lon = longitud_->Partes();
  e.LatDeg = lat.grados;
  e.LatMin = lat.minutos;
  e.LatSeg = lat.segundos;
  e.LatS = latitud_->Negativo();
  e.LonDeg = lon.grados;
  e.LonMin = lon.minutos;
  e.LonSeg = lon.segundos;
  e.LonE = longitud_->Negativo();
  const PartesOffset tz = ClampOffsetParts({offset_->Horas()->value(), offset_->Minutos()->value()});
  e.TZGra = tz.horas;
  e.TZMin = tz.minutos;
  return e;
}

void TSucesosPanel::RestaurarEstado(const TSucesoPanelState& e) {
  ++ocupado_;
  if (!fecha_->FijarTexto(Q(e.Fecha))) fecha_->FijarHoy();
  const int hora = HoraDelDia(e);
  const HoraDoce d = HoraEnDoce(hora);
  seHora_->setValue(veinticuatro_ ? hora : d.hora);
  (d.pm ? rbPM_ : rbAM_)->setChecked(true);
  horaPrevia_ = seHora_->value();
  {
    const SuspensionGiros suspension;
    seMin_->setValue(e.Min);
    seSeg_->setValue(e.Seg);
    seMS_->setValue(e.MSeg);
  }
  latitud_->FijarPartes({e.LatDeg, e.LatMin, e.LatSeg, 0}, e.LatS);
  longitud_->FijarPartes({e.LonDeg, e.LonMin, e.LonSeg, 0}, e.LonE);
  offset_->Fijar(OffsetDeCarta(e.TZGra, e.TZMin));
  const int pais = cbPais_->findText(Q(e.Pais), Qt::MatchFixedString);
  cbPais_->setCurrentIndex(pais >= 0 ? pais : 0);
  cbLugar_->clear();
  if (pais > 0) RellenarLugares(-1, Q(e.Lugar));
  --ocupado_;
  ResyncWraps(this);
}

void TSucesosPanel::RellenarLugares(std::int32_t id, const QString& nombre) {
  TAgeLocationList lugares;
  LoadPlaces(contexto_.Archivo(), lugares);
  ++ocupado_;
  cbLugar_->clear();
  for (const FilaLugar& f : LugaresDelPais(lugares, S(cbPais_->currentText()))) cbLugar_->addItem(Q(f.texto), f.id);
  int i = id >= 0 ? cbLugar_->findData(id) : -1;
  for (const TAgeLocation& l : lugares.Lugares()) {
    if (i >= 0 || nombre.isEmpty()) break;
    if (QString::compare(Q(l.Lugar), nombre.trimmed(), Qt::CaseInsensitive) == 0) i = cbLugar_->findData(l.LocID);
  }
  cbLugar_->setCurrentIndex(i);
  --ocupado_;
}

void TSucesosPanel::MostrarLugar(const TAgeLocation& lugar) {
  const int pais = cbPais_->findText(Q(lugar.Pais), Qt::MatchFixedString);
  if (pais <= 0) return;
  ++ocupado_;
  cbPais_->setCurrentIndex(pais);
  RellenarLugares(lugar.LocID, {});
  --ocupado_;
}

std::string TSucesosPanel::NombreDelPunto() const {
  const auto l = LugarNombrado();
  if (!l) return {};
  return l->Pais.empty() ? l->Lugar : l->Lugar + ", " + l->Pais;
}

void TSucesosPanel::FijarCoordenadas(double lat, double lon, double offset) {
  ++ocupado_;
  latitud_->Fijar(lat);
  longitud_->Fijar(lon);
  offset_->Fijar(offset);
  --ocupado_;
}

void TSucesosPanel::ElegirPais() {
  ++ocupado_;
  cbLugar_->clear();
  --ocupado_;
  if (cbPais_->currentIndex() <= 0) {
    FijarCoordenadas(0, 0, 0);
    Cambio();
    return;
  }
  desfaseFijado_.reset();
  RellenarLugares(-1, {});
  ++ocupado_;
  cbLugar_->setCurrentIndex(cbLugar_->count() > 0 ? 0 : -1);
  --ocupado_;
  ElegirLugar();
}

void TSucesosPanel::ElegirLugar() {
  if (const auto l = LugarNombrado()) FijarCoordenadas(l->Lat, l->Lon, l->TZ);
  Cambio();
}

void TSucesosPanel::ApplyEventToPanel(const TPersonaEvent& s) {
  temporizador_->stop();
  TSucesoPanelState e;
  TAgeLocationList lugares;
  LoadPlaces(contexto_.Archivo(), lugares);
  if (s.Tipo == 2 && LeerEstado(s.Estado, e)) {
    e.Modo24 = true;
    e.Hora = HoraDelDia(e);
    desfaseFijado_.reset();
    RestaurarEstado(e);
    PanelMoment();
  } else if (const MomentoSuceso m = MomentoDeSuceso(s, lugares); m.lugar > 0) {
    // The event's own place and local time; its typed offset (or the
    // reading chosen) stays with the panel until another place is chosen.
    SetPanelMoment(m.local);
    TAgeLocation lugar;
    lugares.FindPlaceById(m.lugar, lugar);
    MostrarLugar(lugar);
    FijarCoordenadas(lugar.Lat, lugar.Lon, m.desfase.horas);
    desfaseFijado_ = s.DesfaseManual;
  } else {
    if (!m.mensaje.empty()) D().Aviso(this, kTitulo, Q(m.mensaje));
    return;
  }
  if (!CalcularDesdePanel()) return;
  if (contexto_.MostrarTransito) contexto_.MostrarTransito();
}

void TSucesosPanel::Ahora() {
  const std::filesystem::path archivo = contexto_.Archivo();
  if (cbPais_->currentIndex() > 0 && std::fabs(offset_->Leer()) < 1e-9) {
    if (const auto l = LugarNombrado()) {
      FijarCoordenadas(l->Lat, l->Lon, l->TZ);
    } else if (contexto_.IdActiva && contexto_.IdActiva() >= 0) {
      TAgeLocationList lugares;
      TPersona p;
      TAgeLocation nacimiento;
      LoadPlaces(archivo, lugares);
      if (ReadChart(archivo, contexto_.IdActiva(), lugares, p) && lugares.FindPlaceById(p.LocID, nacimiento)) {
        MostrarLugar(nacimiento);
        FijarCoordenadas(nacimiento.Lat, nacimiento.Lon, nacimiento.TZ);
      }
    }
  }
  // Now in the place's zone: its offset at this moment, not its standard.
  double offset = offset_->Leer();
  if (const auto l = LugarNombrado(); l && !l->ZonaIana.empty()) {
    const database::OffsetHistorico ahora = OffsetEnZona(
        l->ZonaIana, base::DecodificarFechaHora(base::SumarHoras(static_cast<Extended>(l->TZ),
                                                                 base::FechaHoraUniversalActual())));
    if (ahora.ok) offset = ahora.tramos.front().offsetHoras;
  }
  const double local = base::SumarHoras(static_cast<Extended>(offset), base::FechaHoraUniversalActual());
  SetPanelMoment(base::DecodificarFechaHora(local));
  CalcularDesdePanel();
}

OffsetDeLugar TSucesosPanel::OffsetDeLaBase(const base::FechaHora& local) const {
  const auto l = LugarNombrado();
  const std::string zona = l ? l->ZonaIana : std::string();
  CargaAtlas atlas;
  if (zona.empty()) atlas = AtlasDelPrograma();
  return OffsetEnLugar(zona, PanelLatitude(), PanelLongitude(), local, atlas.atlas.get());
}

base::FechaHora TSucesosPanel::MomentoParaValidar() const {
  return MomentoLocal().value_or(base::DecodificarFechaHora(base::FechaHoraUniversalActual()));
}

void TSucesosPanel::ValidarTZ() {
  if (chart::ErrorDeLugar(PanelLatitude(), PanelLongitude()) ||
      (std::fabs(PanelLatitude()) <= 1e-6 && std::fabs(PanelLongitude()) <= 1e-6)) {
    D().Aviso(this, kTitulo, "Indique un lugar o un punto antes de validar la zona horaria.");
    return;
  }
  const base::FechaHora fecha = MomentoParaValidar();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const OffsetDeLugar r = OffsetDeLaBase(fecha);
  QApplication::restoreOverrideCursor();
  if (!r.ok) {
    D().Aviso(this, kTitulo, "No se pudo validar la TZ con la base de zonas horarias.\r\n" + Q(r.mensaje));
    return;
  }
  if (r.referencia) {
    // A point or a place without zone: the offset boxes take the database's
    // answer, which the transit uses unless the place stores its own.
    ++ocupado_;
    offset_->Fijar(r.desfase);
    --ocupado_;
    Recalcular();
  }
  QString texto = TextoZonaDeLaBase(r, fecha) + "\r\n\r\nEl tránsito usa " +
                  Q(TextoDesfaseConFuente(ResolvePanelOffset())) + ".";
  if (btnGeoNames_->isVisible()) texto += "\r\nSegunda opinión en línea: botón \"GeoNames\".";
  D().Informacion(this, kTitulo, texto);
}

void TSucesosPanel::ValidarTZEnLinea() {
  base::FechaHora fecha = MomentoParaValidar();
  fecha.minuto = fecha.segundo = fecha.milisegundo = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ZonaEnLinea r = servicios_->ValidarZonaEnLinea(PanelLatitude(), PanelLongitude(), fecha);
  QApplication::restoreOverrideCursor();
  if (r.cancelado) return;
  if (!r.ok) {
    D().Aviso(this, kTitulo, TextoZonaNoValidada(r));
    return;
  }
  ++ocupado_;
  offset_->Fijar(r.horas);
  --ocupado_;
  Recalcular();
  D().Informacion(this, kTitulo, TextoZonaValidada(r, fecha, true));
}

void TSucesosPanel::IrAMapa() {
  const auto punto = servicios_->ElegirEnMapa(this, PanelLatitude(), PanelLongitude());
  if (!punto) return;
  ++ocupado_;
  latitud_->Fijar(punto->lat);
  longitud_->FijarPartes(DegreesToDms(std::fabs(punto->lon)), punto->lon <= 0);
  cbPais_->setCurrentIndex(0);
  cbLugar_->clear();
  --ocupado_;
  puntoMapa_ = punto;
  // The point's offset from the tz database: that of the nearest atlas city.
  if (const OffsetDeLugar r = OffsetDeLaBase(MomentoParaValidar()); r.ok) {
    ++ocupado_;
    offset_->Fijar(r.desfase);
    --ocupado_;
  }
  Recalcular();
}

void TSucesosPanel::GuardarLugar() {
  const std::filesystem::path archivo = contexto_.Archivo();
  if (!ExisteArchivo(archivo)) {
    D().Aviso(this, kTitulo, "No hay archivo de datos cargado.");
    return;
  }
  QString pais = cbPais_->currentText();
  QString lugar = cbLugar_->currentText();
  if (puntoMapa_ && (!puntoMapa_->pais.empty() || !puntoMapa_->lugar.empty())) {
    pais = Q(puntoMapa_->pais);
    lugar = Q(puntoMapa_->lugar);
  } else if (puntoMapa_ && !puntoMapa_->nombreVisible.empty()) {
    const LugarYPais partes = SplitPlaceDisplayName(puntoMapa_->nombreVisible);
    pais = Q(partes.pais);
    lugar = Q(partes.lugar);
  }
  TFormSucesosNuevoLugar dialogo(this);
  dialogo.Preparar(pais, lugar, offset_->Leer());
  if (dialogo.exec() != QDialog::Accepted) return;
  const PaisYLugar r = dialogo.Resultado();
  if (FindCountryId(archivo, S(r.pais)) < 0 && !AddCountry(archivo, S(r.pais)).ok) {
    D().Aviso(this, kTitulo, "No se pudo añadir el país al archivo de datos.");
    return;
  }
  TAgeLocation nuevo;
  nuevo.Pais = S(r.pais);
  nuevo.Lugar = S(r.lugar);
  nuevo.Lat = PanelLatitude();
  nuevo.Lon = PanelLongitude();
  nuevo.TZ = r.offset;
  const ResultadoDatos escrito = AddPlace(archivo, nuevo);
  if (!escrito.ok) {
    D().Aviso(this, kTitulo, "No se pudo guardar el lugar en el archivo de datos.\n" + Q(escrito.mensaje));
    return;
  }
  D().Informacion(this, kTitulo, "Lugar guardado: " + r.lugar + " (" + r.pais + ").");
  puntoMapa_.reset();
  RellenarPaises();
  ++ocupado_;
  cbPais_->setCurrentIndex(cbPais_->findText(r.pais, Qt::MatchFixedString));
  RellenarLugares(nuevo.LocID, {});
  offset_->Fijar(r.offset);
  --ocupado_;
  Recalcular();
}

void TSucesosPanel::ShowEventsDialog() {
  if (!contexto_.IdActiva || contexto_.IdActiva() < 0) {
    D().Aviso(this, kTitulo, "Seleccione una carta (doble clic en la lista) antes de ver sus sucesos.");
    return;
  }
  if (!ExisteArchivo(contexto_.Archivo())) {
    D().Aviso(this, kTitulo, "No hay archivo de datos cargado.");
    return;
  }
  PanelParaSucesos panel{[this](std::int32_t& lugar) { return CapturePanelState(lugar, true); },
                         [this](const TPersonaEvent& s) { ApplyEventToPanel(s); }};
  TFormEventos dialogo(window(), contexto_.Archivo(), contexto_.IdActiva(), panel, servicios_);
  dialogo.exec();
}

}  // namespace caelumetra::database::ui
