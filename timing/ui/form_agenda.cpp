/*
 * Runs the astrological agenda window. Its controls gather a mode, a kind of pair, a focus point,
 * a date range and an orb. Calcular combines these with the host's switches, place and tolerances
 * into a sweep run under a progress window, and the result fills the events grid and the timeline.
 * Everything about the active chart comes through the AnfitrionAgenda given to FijarAnfitrion. The
 * last result, its duration and hayResultado_ are shared by the display and both exports. Changes
 * of mode, pair or focus relabel the pair radios and re-suggest the orb radios and the host's
 * switches.
 */
#include "timing/ui/form_agenda.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <exception>

#include "base/fecha_hora.h"
#include "base/formato_angulos.h"
#include "database/ui/grupo_fecha.h"
#include "engine/efemerides_instaladas.h"
#include "platform/escritura_atomica.h"
#include "platform/ui/dialogos.h"
#include "timing/agenda_icalendar.h"
#include "timing/agenda_linea_tiempo.h"
#include "timing/agenda_rtf.h"
#include "timing/agenda_textos.h"
#include "timing/ui/anfitrion_agenda.h"
#include "timing/ui/linea_tiempo_agenda.h"
#include "timing/ui/progreso_agenda.h"
#include "timing/ui/rejilla_agenda.h"

namespace caelumetra::timing::ui {
namespace {

using platform::ui::DialogosActuales;

const QString kTitulo = "Agenda Astrologica";
const QString kAgenda = "Agenda";

QString Q(const std::string& t) { return QString::fromStdString(t); }

// "dd° mm' ss.sss\" N" of a latitude or a west-positive longitude.
QString Coordenada(double valor, const char* positivo, const char* negativo) {
  // With 1000 as the second argument the seconds carry three fractional digits. The direction
  // letter depends only on the sign of valor, and 0 counts as positive, so a longitude of 0 reads
  // W.
  const base::GradosMinutosSegundos g = base::DescomponerGrados(valor, 1000);
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2d\u00b0 %.2d' %.2d.%.3d\" %s", g.grados, g.minutos, g.segundos, g.fraccion,
                valor >= 0 ? positivo : negativo);
  return QString::fromUtf8(texto);
}

// The timeline's picture for the report: 1600 pixels over 6.5 inches.
std::optional<ImagenInforme> ImagenParaInforme(const LineaTiempoAgenda& linea, double desfase) {
  // No rows, or a failed PNG encoding, gives no picture, and the report is then written without a
  // timeline.
  if (linea.filas.empty()) return std::nullopt;
  EstiloLineaTiempo estilo;
  estilo.desfaseHoras = desfase;
  const QImage imagen = ImagenLineaTiempo(linea, 1600, estilo);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!imagen.save(&buffer, "PNG")) return std::nullopt;
  ImagenInforme i;
  i.png.assign(png.constData(), static_cast<std::size_t>(png.size()));
  i.anchoPixeles = imagen.width();
  i.altoPixeles = imagen.height();
  // 9360 twips is 6.5 inches at 1440 twips per inch, the printed width the 1600-pixel image is
  // given.
  i.anchoTwips = 9360;
  return i;
}

}  // namespace

// Construir must run first, because FijarDesde and FijarHasta write into the spin boxes it
// creates. The final CambioDeEleccion labels the pair radios and sets the orb radios for the
// initial mode.
TFormAgendaAstrologica::TFormAgendaAstrologica(QWidget* padre) : QWidget(padre) {
  setObjectName("TFormAgendaAstrologica");
  setWindowTitle(kTitulo);
  Construir();
  // Desde today, Hasta three months on.
  const double hoy = std::trunc(base::FechaHoraUniversalActual());
  FijarDesde(hoy);
  FijarHasta(MesesDespues(hoy, 3));
  CambioDeEleccion();
}

TFormAgendaAstrologica::~TFormAgendaAstrologica() = default;

// Builds one day/month/year group and hands its three widgets back through the reference
// parameters, so the caller's member pointers are set before any signal is connected. Month index
// 0 is the first month, which FechaDe and FijarDesde rely on when they add or subtract 1. Each
// widget's tooltip is the hint followed by the installed ephemeris range.
QGroupBox* TFormAgendaAstrologica::GrupoFecha(const QString& titulo, const QString& prefijo, QSpinBox*& dia,
                                              QComboBox*& mes, QSpinBox*& anio, const QString& pista) {
  auto* grupo = new QGroupBox(titulo, this);
  grupo->setObjectName("gb" + prefijo);
  dia = new QSpinBox(grupo);
  dia->setObjectName("se" + prefijo + "Day");
  dia->setRange(1, 31);
  mes = new QComboBox(grupo);
  mes->setObjectName("cbo" + prefijo + "Month");
  mes->addItems(database::ui::Meses());
  anio = new QSpinBox(grupo);
  anio->setObjectName("se" + prefijo + "Year");
  anio->setRange(1, 9999);
  const QString rango = Q(engine::EfemeridesInstaladas()->TextoRango());
  for (QWidget* w : std::initializer_list<QWidget*>{dia, mes, anio}) w->setToolTip(pista + rango);
  auto* capas = new QHBoxLayout(grupo);
  capas->addWidget(dia);
  capas->addWidget(mes);
  capas->addWidget(anio);
  return grupo;
}

// Creates all widgets, then lays them out, then connects the form's own handlers at the end. The
// span radios are connected inside their loop, so checking the year span does call CambioDeRango,
// which returns at once because the span box starts unticked. rbTePlaPla_ is checked before its
// connection, so that fires nothing.
void TFormAgendaAstrologica::Construir() {
  // Focus and mode.
  auto* gbFoco = new QGroupBox(this);
  lblFoco_ = new QLabel("Planeta Natal - Factor Fijo", gbFoco);
  lblFoco_->setObjectName("lblFoco");
  cbFocoPlaneta_ = new QComboBox(gbFoco);
  cbFocoPlaneta_->setObjectName("cbFocoPlaneta");
  // Twelve entries; Foco adds 1 to the index, so the focus is numbered 1..12 in this order.
  cbFocoPlaneta_->addItems({"Sol", "Luna", "Mercurio", "Venus", "Marte", "Jupiter", "Saturno", "Urano", "Neptuno",
                            "Pluto", "Nodo", "RF"});
  cmbProgresion_ = new QComboBox(gbFoco);
  cmbProgresion_->setObjectName("cmbProgresion");
  // Entries follow ModoAgenda values 0..kNumModosAgenda - 1, so Modo casts the current index
  // straight back.
  for (int m = 0; m < kNumModosAgenda; ++m) cmbProgresion_->addItem(Q(NombreModo(static_cast<ModoAgenda>(m))));
  auto* capasFoco = new QVBoxLayout(gbFoco);
  capasFoco->addWidget(lblFoco_);
  capasFoco->addWidget(cbFocoPlaneta_);
  capasFoco->addWidget(new QLabel("Modo", gbFoco));
  capasFoco->addWidget(cmbProgresion_);

  auto* gbProgresion = new QGroupBox(" Progresion", this);
  gbProgresion->setObjectName("gbProgresion");
  rbTePlaPla_ = new QRadioButton(gbProgresion);
  rbTePlaPla_->setObjectName("rbTePlaPla");
  rbTePlaCasa_ = new QRadioButton(gbProgresion);
  rbTePlaCasa_->setObjectName("rbTePlaCasa");
  rbTeCasaPlaneta_ = new QRadioButton(gbProgresion);
  rbTeCasaPlaneta_->setObjectName("rbTeCasaPlaneta");
  rbTePlaPla_->setChecked(true);
  auto* capasPares = new QVBoxLayout(gbProgresion);
  for (QRadioButton* r : {rbTePlaPla_, rbTePlaCasa_, rbTeCasaPlaneta_}) capasPares->addWidget(r);

  // Range.
  auto* gbDesde = GrupoFecha("Desde", "Desde", seDesdeDay_, cboDesdeMonth_, seDesdeYear_, "Fecha inicial del barrido\r\n");
  gbHasta_ = GrupoFecha("Hasta", "Hasta", seHastaDay_, cboHastaMonth_, seHastaYear_, "Fecha final del barrido\r\n");
  auto* gbRango = new QGroupBox(this);
  chkUsarRangoFinal_ = new QCheckBox("Usar Rango Final", gbRango);
  chkUsarRangoFinal_->setObjectName("chkUsarRangoFinal");
  static const char* const kNombresRango[kNumRangosFinales] = {"rbRango1Dia",   "rbRanfo1Semana", "rbRango1Mes",
                                                               "rbRango6Mes",   "rbRango1Anio",   "rbRango2Anios",
                                                               "rbRango5Anios", "rbRango10Anios"};
  auto* capasRango = new QGridLayout(gbRango);
  capasRango->addWidget(chkUsarRangoFinal_, 0, 0, 1, 2);
  auto* grupoRangos = new QButtonGroup(this);
  for (int i = 0; i < kNumRangosFinales; ++i) {
    auto* r = new QRadioButton(Q(LeyendaRango(static_cast<RangoFinal>(i))), gbRango);
    r->setObjectName(kNombresRango[i]);
    // Disabled until chkUsarRangoFinal_ is ticked. The grid puts four per column below the box, so
    // index 5 goes to row 2, column 1.
    r->setEnabled(false);
    grupoRangos->addButton(r);
    capasRango->addWidget(r, 1 + i % 4, i / 4);
    rangos_[static_cast<std::size_t>(i)] = r;
    // Only the radio being switched on reacts; the one switched off also emits toggled(false),
    // which would otherwise recompute the end twice.
    connect(r, &QRadioButton::toggled, this, [this](bool activo) {
      if (activo) CambioDeRango();
    });
  }
  rangos_[static_cast<std::size_t>(RangoFinal::Anio)]->setChecked(true);
  auto* fechas = new QVBoxLayout;
  fechas->addWidget(gbDesde);
  fechas->addWidget(gbHasta_);

  // Orbs.
  auto* gbOrbes = new QGroupBox(" Tolerancias ", this);
  gbOrbes->setObjectName("gbOrbes");
  auto* capasOrbes = new QGridLayout(gbOrbes);
  for (int i = 0; i < kNumRadiosOrbe; ++i) {
    const auto radio = static_cast<RadioOrbe>(i);
    auto* r = new QRadioButton(Q(LeyendaRadio(radio)), gbOrbes);
    r->setObjectName(Q(NombreRadio(radio)));
    capasOrbes->addWidget(r, i % 4, i / 4);
    orbes_[static_cast<std::size_t>(i)] = r;
  }
  // No handler is connected to the orb radios. Orbe reads their state only when it is needed.
  orbes_[static_cast<std::size_t>(RadioOrbe::R30)]->setChecked(true);
  chkElegirOrbe_ = new QCheckBox("Usar otras tolerancias", gbOrbes);
  chkElegirOrbe_->setObjectName("chkElegirOrbe");
  capasOrbes->addWidget(chkElegirOrbe_, 4, 0, 1, 2);

  // Commands and the count.
  btnCalcular_ = new QPushButton("Calcular", this);
  btnCalcular_->setObjectName("btnCalcular");
  btnExportarRTF_ = new QPushButton("Exportar Word", this);
  btnExportarRTF_->setObjectName("btnExportarRTF");
  btnExportarICS_ = new QPushButton("Exportar iCalendar\u2026", this);
  btnExportarICS_->setObjectName("btnExportarICS");
  lblResultado_ = new QLabel(this);
  lblResultado_->setObjectName("lblResultado");
  auto* comandos = new QVBoxLayout;
  comandos->addWidget(btnCalcular_);
  comandos->addWidget(btnExportarRTF_);
  comandos->addWidget(btnExportarICS_);
  comandos->addStretch();

  // The controls scroll sideways when the page is narrower than they are.
  auto* controles = new QWidget;
  auto* arriba = new QHBoxLayout(controles);
  arriba->setContentsMargins(0, 0, 0, 0);
  arriba->addWidget(gbFoco);
  arriba->addWidget(gbProgresion);
  arriba->addLayout(fechas);
  arriba->addWidget(gbRango);
  arriba->addWidget(gbOrbes);
  arriba->addLayout(comandos);
  arriba->addStretch();
  auto* desplazable = new QScrollArea(this);
  desplazable->setObjectName("sbControles");
  desplazable->setWidget(controles);
  desplazable->setWidgetResizable(true);
  desplazable->setFrameShape(QFrame::NoFrame);
  desplazable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  desplazable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The height is the controls' preferred height plus one horizontal scroll bar, so the bar never
  // covers the controls and no vertical bar is needed.
  desplazable->setFixedHeight(controles->sizeHint().height() + desplazable->horizontalScrollBar()->sizeHint().height());

  // Results: the grid and the timeline.
  paginas_ = new QTabWidget(this);
  paginas_->setObjectName("pcResultados");
  sgTe_ = new RejillaAgenda(paginas_);
  paginas_->addTab(sgTe_, "Eventos");
  auto* paginaLinea = new QWidget(paginas_);
  lineaTiempo_ = new VistaLineaTiempo(paginaLinea);
  auto* zoom = new QHBoxLayout;
  // Each tool button calls the given VistaLineaTiempo member directly on lineaTiempo_.
  auto boton = [&](const QString& texto, const QString& pista, void (VistaLineaTiempo::*accion)()) {
    auto* b = new QToolButton(paginaLinea);
    b->setText(texto);
    b->setToolTip(pista);
    connect(b, &QToolButton::clicked, lineaTiempo_, accion);
    zoom->addWidget(b);
  };
  boton("+", "Acercar (Ctrl + rueda)", &VistaLineaTiempo::Acercar);
  boton("\u2212", "Alejar (Ctrl + rueda)", &VistaLineaTiempo::Alejar);
  boton("Todo", "Ver todo el rango", &VistaLineaTiempo::VerTodo);
  zoom->addStretch();
  auto* capasLinea = new QVBoxLayout(paginaLinea);
  capasLinea->setContentsMargins(0, 0, 0, 0);
  capasLinea->addLayout(zoom);
  capasLinea->addWidget(lineaTiempo_, 1);
  paginas_->addTab(paginaLinea, "Linea de tiempo");

  auto* capas = new QVBoxLayout(this);
  capas->addWidget(desplazable);
  capas->addWidget(lblResultado_);
  // Only the results tabs get stretch 1, so any extra height goes to the grid and the timeline.
  capas->addWidget(paginas_, 1);

  connect(cmbProgresion_, &QComboBox::currentIndexChanged, this, &TFormAgendaAstrologica::CambioDeEleccion);
  connect(cbFocoPlaneta_, &QComboBox::currentIndexChanged, this, &TFormAgendaAstrologica::CambioDeEleccion);
  for (QRadioButton* r : {rbTePlaPla_, rbTePlaCasa_, rbTeCasaPlaneta_}) {
    connect(r, &QRadioButton::toggled, this, [this](bool activo) {
      if (activo) CambioDeEleccion();
    });
  }
  connect(chkElegirOrbe_, &QCheckBox::toggled, this, &TFormAgendaAstrologica::AplicarRadiosOrbe);
  // Ticking the span enables its radios and disables the Hasta group, whose date is then written
  // only by CambioDeRango. Unticking leaves Hasta at whatever it last showed.
  connect(chkUsarRangoFinal_, &QCheckBox::toggled, this, [this](bool activo) {
    for (QRadioButton* r : rangos_) r->setEnabled(activo);
    gbHasta_->setEnabled(!activo);
    CambioDeRango();
  });
  // Only the Desde controls are connected; the Hasta widgets have no handlers, which is why
  // FijarHasta needs no guard.
  for (QSpinBox* s : {seDesdeDay_, seDesdeYear_}) {
    connect(s, &QSpinBox::valueChanged, this, &TFormAgendaAstrologica::CambioDeDesde);
  }
  connect(cboDesdeMonth_, &QComboBox::currentIndexChanged, this, &TFormAgendaAstrologica::CambioDeDesde);
  connect(btnCalcular_, &QPushButton::clicked, this, &TFormAgendaAstrologica::Calcular);
  connect(btnExportarRTF_, &QPushButton::clicked, this, &TFormAgendaAstrologica::ExportarRtf);
  connect(btnExportarICS_, &QPushButton::clicked, this, &TFormAgendaAstrologica::ExportarICalendar);
}

ModoAgenda TFormAgendaAstrologica::Modo() const { return static_cast<ModoAgenda>(cmbProgresion_->currentIndex()); }

ParesAgenda TFormAgendaAstrologica::Pares() const {
  if (rbTePlaCasa_->isChecked()) return ParesAgenda::PlanetaCasa;
  if (rbTeCasaPlaneta_->isChecked()) return ParesAgenda::CasaPlaneta;
  return ParesAgenda::PlanetaPlaneta;
}

int TFormAgendaAstrologica::Foco() const { return cbFocoPlaneta_->currentIndex() + 1; }

RadioOrbe TFormAgendaAstrologica::Orbe() const {
  for (int i = 0; i < kNumRadiosOrbe; ++i) {
    if (orbes_[static_cast<std::size_t>(i)]->isChecked()) return static_cast<RadioOrbe>(i);
  }
  return RadioOrbe::R30;  // none chosen counts as 30'
}

QRadioButton* TFormAgendaAstrologica::RadioPares(ParesAgenda p) const {
  switch (p) {
    case ParesAgenda::PlanetaPlaneta: return rbTePlaPla_;
    case ParesAgenda::PlanetaCasa: return rbTePlaCasa_;
    case ParesAgenda::CasaPlaneta: return rbTeCasaPlaneta_;
  }
  return rbTePlaPla_;
}

// An empty result from CodificarFecha passes through Desde and FinDelRango, and Calcular and
// ExportarRtf then ask for valid dates.
std::optional<double> TFormAgendaAstrologica::FechaDe(const QSpinBox* dia, const QComboBox* mes,
                                                      const QSpinBox* anio) const {
  return base::CodificarFecha(anio->value(), mes->currentIndex() + 1, dia->value());
}

std::optional<double> TFormAgendaAstrologica::Desde() const {
  return FechaDe(seDesdeDay_, cboDesdeMonth_, seDesdeYear_);
}

// With the span ticked, the end comes from Desde and the last checked span radio; if none is
// checked, FinDeRango receives an empty span. Otherwise Hasta's date goes through FinDeHasta. In
// both cases an invalid Desde yields no end.
std::optional<double> TFormAgendaAstrologica::FinDelRango() const {
  const auto desde = Desde();
  if (!desde) return std::nullopt;
  if (chkUsarRangoFinal_->isChecked()) {
    std::optional<RangoFinal> rango;
    for (int i = 0; i < kNumRangosFinales; ++i) {
      if (rangos_[static_cast<std::size_t>(i)]->isChecked()) rango = static_cast<RangoFinal>(i);
    }
    return FinDeRango(*desde, rango);
  }
  const auto hasta = FechaDe(seHastaDay_, cboHastaMonth_, seHastaYear_);
  if (!hasta) return std::nullopt;
  return FinDeHasta(*hasta);
}

// ajustando_ mutes CambioDeDesde while the three widgets change one by one, so mixed intermediate
// dates (the new year with the old month) never recompute Hasta. The single call at the end does
// it for the final date.
void TFormAgendaAstrologica::FijarDesde(double fecha) {
  const base::FechaHora f = base::DecodificarFecha(fecha);
  ajustando_ = true;
  seDesdeYear_->setValue(f.anio);
  cboDesdeMonth_->setCurrentIndex(f.mes - 1);
  seDesdeDay_->setValue(f.dia);
  ajustando_ = false;
  CambioDeDesde();
}

void TFormAgendaAstrologica::FijarHasta(double fecha) {
  const base::FechaHora f = base::DecodificarFecha(fecha);
  seHastaYear_->setValue(f.anio);
  cboHastaMonth_->setCurrentIndex(f.mes - 1);
  seHastaDay_->setValue(f.dia);
}

void TFormAgendaAstrologica::CambioDeDesde() {
  if (ajustando_) return;
  CambioDeRango();
}

void TFormAgendaAstrologica::CambioDeRango() {
  // With a span, Hasta shows where the range ends.
  if (!chkUsarRangoFinal_->isChecked()) return;
  if (const auto fin = FinDelRango()) FijarHasta(*fin);
}

// The host is stored and the title, glyphs and switches are refreshed from it at once; every later
// use of the chart goes through this pointer.
void TFormAgendaAstrologica::FijarAnfitrion(AnfitrionAgenda* anfitrion) {
  anfitrion_ = anfitrion;
  Refrescar();
}

std::string TFormAgendaAstrologica::NombreCarta() const {
  return anfitrion_ != nullptr ? anfitrion_->NombreCarta() : std::string();
}

bool TFormAgendaAstrologica::Espanol() const { return QLocale::system().language() == QLocale::Spanish; }

// The title also goes out through TituloCambiado, for whatever container shows it. Glyphs and
// colours are only set when there is a host.
void TFormAgendaAstrologica::Refrescar() {
  const std::string nombre = NombreCarta();
  const QString titulo = nombre.empty() ? kTitulo : kTitulo + " - " + Q(nombre);
  setWindowTitle(titulo);
  emit TituloCambiado(titulo);
  if (anfitrion_ != nullptr) sgTe_->FijarGlifos(anfitrion_->Glifos(), anfitrion_->Colores());
  AplicarInterruptores();
}

// The pair labels depend on the mode, so all three are relabelled. The focus label names the
// moving planet only for planet-to-house pairs.
void TFormAgendaAstrologica::CambioDeEleccion() {
  const ModoAgenda modo = Modo();
  for (const ParesAgenda p : {ParesAgenda::PlanetaPlaneta, ParesAgenda::PlanetaCasa, ParesAgenda::CasaPlaneta}) {
    RadioPares(p)->setText(Q(LeyendaPares(modo, p)));
  }
  lblFoco_->setText(Pares() == ParesAgenda::PlanetaCasa ? "Planeta en Movimiento" : "Planeta Natal - Factor Fijo");
  AplicarRadiosOrbe();
  AplicarInterruptores();
}

// RadiosOrbeDeModo decides, from the mode, the current choice, the override box and the focus,
// which orb radios stay enabled and which one becomes checked.
void TFormAgendaAstrologica::AplicarRadiosOrbe() {
  const EstadoRadiosOrbe e = RadiosOrbeDeModo(Modo(), Orbe(), chkElegirOrbe_->isChecked(), Foco());
  for (int i = 0; i < kNumRadiosOrbe; ++i) orbes_[static_cast<std::size_t>(i)]->setEnabled(e.habilitado[static_cast<std::size_t>(i)]);
  orbes_[static_cast<std::size_t>(e.elegido)]->setChecked(true);
}

// Without a host or an active chart this does nothing. Otherwise it replaces the host's planet,
// cusp and aspect switches with the suggestion for the current mode, pairs, focus and tolerances,
// so hand-set switches are overwritten on each change of choice.
void TFormAgendaAstrologica::AplicarInterruptores() {
  if (anfitrion_ == nullptr) return;
  const chart::TCartaData* natal = anfitrion_->CartaActiva();
  if (natal == nullptr) return;
  anfitrion_->FijarInterruptores(InterruptoresSugeridos(*natal, Modo(), Pares(), Foco(), anfitrion_->Tolerancias()));
}

// Non-transit modes never ask, even when the place would be used. Answering No returns false, and
// Calcular stops before sweeping. The host must be set, which Calcular has checked before the
// call.
bool TFormAgendaAstrologica::ConfirmarLugar(const SolicitudAgenda& s) {
  // Only a sweep whose positions depend on the event place asks: the
  // ascensional frame, transit cusps and Fortuna.
  bool usaLugar = s.contexto.modo == ModoAgenda::TA;
  for (const MovilAgenda& m : s.moviles) usaLugar = usaLugar || m.punto.EsCuspide() || m.punto.indice == 12;
  if (!usaLugar || !EsTransito(s.contexto.modo)) return true;
  const LugarSucesoAgenda lugar = anfitrion_->LugarSuceso();
  const QString texto = "El calculo usa el LUGAR del suceso:\r\n\r\n  " +
                        (lugar.nombre.empty() ? QString("(sin lugar)") : Q(lugar.nombre)) + "\r\n" +
                        "  Lat: " + Coordenada(lugar.latitud, "N", "S") + "   Lon: " +
                        Coordenada(lugar.longitud, "W", "E") + "\r\n\r\n" +
                        "Es el lugar correcto?  (No = ir a ajustarlo en Control de Sucesos)";
  return DialogosActuales().Confirmar(this, kAgenda, texto);
}

// ocupado_ makes a second call return at once while a sweep is under way.
void TFormAgendaAstrologica::Calcular() {
  if (ocupado_) return;
  const chart::TCartaData* natal = anfitrion_ != nullptr ? anfitrion_->CartaActiva() : nullptr;
  if (natal == nullptr) {
    DialogosActuales().Aviso(this, kAgenda, "No hay carta activa.");
    return;
  }
  EntradaAgenda e;
  e.modo = Modo();
  e.pares = Pares();
  e.foco = Foco();
  const auto desde = Desde();
  const auto fin = FinDelRango();
  if (!desde || !fin) {
    DialogosActuales().Aviso(this, kAgenda, "Indique fechas validas en Desde/Hasta.");
    return;
  }
  e.desde = *desde;
  e.hasta = *fin;
  const InterruptoresAgenda interruptores = anfitrion_->Interruptores();
  e.planetas = interruptores.planetas;
  e.cuspides = interruptores.cuspides;
  e.aspectos = interruptores.aspectos;
  // The orb is passed in degrees from the chosen radio, and the R0300 radio also sets
  // orbeAjustado.
  e.orbe = GradosDeRadio(Orbe());
  e.orbeAjustado = Orbe() == RadioOrbe::R0300;
  const LugarSucesoAgenda lugar = anfitrion_->LugarSuceso();
  e.latitudSuceso = lugar.latitud;
  e.longitudSuceso = lugar.longitud;
  e.latitudDirecciones = anfitrion_->Direcciones();
  e.tolerancias = anfitrion_->Tolerancias();
  // PrepararAgenda may reject the input with a message, or accept it with a warning the user must
  // confirm. The place question is asked before that warning.
  const PreparacionAgenda p = PrepararAgenda(*natal, e);
  if (!p.ok) {
    DialogosActuales().Aviso(this, kAgenda, Q(p.mensaje));
    return;
  }
  if (!ConfirmarLugar(p.solicitud)) return;
  if (!p.advertencia.empty() && !DialogosActuales().Confirmar(this, kAgenda, Q(p.advertencia))) return;

  ocupado_ = true;
  // The thread group is created on the first sweep and reused by later ones.
  if (!grupo_) grupo_ = std::make_unique<base::GrupoHilos>();
  base::Progreso progreso;
  base::TokenCancelacion token;
  ResultadoAgenda resultado;
  QElapsedTimer reloj;
  reloj.start();
  std::string error;
  {
    TFormAgendaCalcProgress ventana(Q(TituloModo(e.modo, e.pares)), EsDireccion(e.modo), this);
    emit ProgresoAbierto(&ventana);
    try {
      ventana.Ejecutar([&] { resultado = BarrerAgenda(p.solicitud, *grupo_, &progreso, &token); }, progreso, token);
    } catch (const std::exception& x) {
      error = x.what();
    }
  }
  // The duration covers the whole time the progress window was open.
  segundos_ = static_cast<double>(reloj.elapsed()) / 1000.0;
  // A failed sweep discards any earlier result, so both exports refuse until the next successful
  // Calcular.
  if (!error.empty()) {
    resultado_ = {};
    hayResultado_ = false;
    ocupado_ = false;
    DialogosActuales().Aviso(this, kAgenda, "Error en el barrido:\r\n" + Q(error));
    return;
  }
  // MostrarResultado runs while ocupado_ is still set; the flag is cleared before the summary
  // dialog opens.
  resultado_ = std::move(resultado);
  hayResultado_ = true;
  MostrarResultado(e.desde, e.hasta);
  ocupado_ = false;

  const double desfase = anfitrion_->DesfaseHoras();
  QString resumen = QString::asprintf("%s: %d\r\nDuraci\u00f3n de b\u00fasqueda: %.2f s",
                                      TextoEncontrados(e.modo).c_str(), static_cast<int>(resultado_.eventos.size()),
                                      segundos_);
  // A truncated sweep gives the moment up to which its results are complete, shown in local time
  // with the host's offset; detenido tells a stop from an incomplete sweep.
  if (resultado_.truncado) {
    resumen += "\r\n" + QString(resultado_.detenido ? "Barrido detenido" : "Barrido incompleto") +
               ": los resultados est\u00e1n completos hasta " +
               Q(FechaHoraAgendaTexto(*resultado_.truncado, desfase, Espanol())) + " HL";
  }
  const QString leyenda = Q(LeyendaResumen(e.modo, e.pares));
  DialogosActuales().Informacion(this, leyenda, leyenda + "\r\n" + resumen);
  sgTe_->setFocus();
  sgTe_->selectRow(0);
}

// The grid receives the address of resultado_.eventos. The column header follows the mode and
// pairs selected now, and without a host times are shown with a zero offset.
void TFormAgendaAstrologica::MostrarResultado(double desde, double hasta) {
  const double desfase = anfitrion_ != nullptr ? anfitrion_->DesfaseHoras() : 0;
  sgTe_->Mostrar(&resultado_.eventos, Q(CabeceraMovil(Modo(), Pares())), desfase, Espanol());
  lineaTiempo_->Mostrar(timing::LineaTiempo(resultado_.eventos, desde, hasta), desfase);
  QString texto = QString::asprintf("Eventos: %d   Busqueda: %.2f s", static_cast<int>(resultado_.eventos.size()), segundos_);
  if (resultado_.truncado) {
    texto += "   (" + QString(resultado_.detenido ? "detenido" : "incompleto") + ": completo hasta " +
             Q(FechaHoraAgendaTexto(*resultado_.truncado, desfase, Espanol())) + " HL)";
  }
  lblResultado_->setText(texto);
}

// Needs a result with at least one event and a range whose end is strictly after Desde. The range
// is read again from the controls, not taken from the sweep.
void TFormAgendaAstrologica::ExportarRtf() {
  if (!hayResultado_ || resultado_.eventos.empty()) {
    DialogosActuales().Aviso(this, kAgenda, "No hay eventos. Pulse Calcular primero.");
    return;
  }
  const auto desde = Desde();
  const auto fin = FinDelRango();
  if (!desde || !fin || !(*fin > *desde)) {
    DialogosActuales().Aviso(this, kAgenda, "Indique fechas validas en Desde/Hasta.");
    return;
  }
  platform::ui::PeticionArchivo peticion{"Exportar agenda a RTF (Word)",
                                         "Documento RTF (*.rtf);;Todos los archivos (*.*)", {},
                                         Q(NombreArchivoInforme(NombreCarta(), Modo())), "rtf"};
  const QString ruta = DialogosActuales().GuardarArchivo(this, peticion);
  if (ruta.isEmpty()) return;

  DatosInformeAgenda d;
  d.modo = Modo();
  d.pares = Pares();
  d.nombre = NombreCarta();
  if (anfitrion_ != nullptr) {
    // The civil birth moment is the civil date plus the time of day as a fraction.
    if (const chart::TCartaData* natal = anfitrion_->CartaActiva()) d.nacimientoCivil = natal->FechaCivil + natal->HoraCivil;
    d.lugarNacimiento = anfitrion_->LugarNacimiento();
    d.suceso = anfitrion_->Suceso();
    d.desfaseHoras = anfitrion_->DesfaseHoras();
  }
  d.desde = *desde;
  d.hasta = *fin;
  d.orbe = GradosDeRadio(Orbe());
  d.eventos = &resultado_.eventos;
  d.segundosBusqueda = segundos_;
  d.truncado = resultado_.truncado;
  d.espanol = Espanol();
  // The timeline picture is drawn over the range read above, with the same offset as the report's
  // times.
  d.lineaTiempo = ImagenParaInforme(timing::LineaTiempo(resultado_.eventos, *desde, *fin), d.desfaseHoras);
  // One line of text: the file ends with its line end.
  const platform::ResultadoEscritura r =
      platform::EscribirArchivoAtomico(std::filesystem::path(ruta.toStdU16String()), InformeRtf(d) + "\r\n");
  if (!r.ok) {
    DialogosActuales().Aviso(this, kAgenda, Q(r.mensaje));
    return;
  }
  DialogosActuales().Informacion(this, kAgenda, "Agenda exportada:\r\n" + ruta);
}

// Needs at least one event but, unlike the RTF export, does not check the dates.
void TFormAgendaAstrologica::ExportarICalendar() {
  if (!hayResultado_ || resultado_.eventos.empty()) {
    DialogosActuales().Aviso(this, kAgenda, "No hay eventos. Pulse Calcular primero.");
    return;
  }
  QString nombre = Q(NombreArchivoInforme(NombreCarta(), Modo()));
  // The report's suggested name is reused with its extension swapped, so a name ending "X.rtf" is
  // offered as "X.ics".
  if (nombre.endsWith(".rtf")) nombre = nombre.left(nombre.size() - 4) + ".ics";
  platform::ui::PeticionArchivo peticion{"Exportar agenda a iCalendar",
                                         "Calendario iCalendar (*.ics);;Todos los archivos (*.*)", {}, nombre, "ics"};
  const QString ruta = DialogosActuales().GuardarArchivo(this, peticion);
  if (ruta.isEmpty()) return;
  DatosCalendarioAgenda d;
  d.modo = Modo();
  d.nombre = NombreCarta();
  d.eventos = &resultado_.eventos;
  // The creation stamp is the current universal time, not the sweep's time.
  d.creado = base::FechaHoraUniversalActual();
  const platform::ResultadoEscritura r =
      platform::EscribirArchivoAtomico(std::filesystem::path(ruta.toStdU16String()), CalendarioAgenda(d));
  if (!r.ok) {
    DialogosActuales().Aviso(this, kAgenda, Q(r.mensaje));
    return;
  }
  DialogosActuales().Informacion(this, kAgenda, "Calendario exportado:\r\n" + ruta);
}

}  // namespace caelumetra::timing::ui
