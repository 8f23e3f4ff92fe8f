#include "app/ui/form_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/archivo_inicial.h"
#include "app/ui/iconos_barra.h"
#include "app/ui/pagina_cartas.h"
#include "app/ui/presentacion.h"
#include "app/ui/tabla_carta.h"
#include "app/ui/ventana_filtro.h"
#include "chart/tipos_vector.h"
#include "base/fecha_hora.h"
#include "chart/tolerancias.h"
#include "chart/ui/dialogo_tolerancias.h"
#include "chart/vectores.h"
#include "database/archivo_actual.h"
#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/respaldo.h"
#include "engine/efemerides_instaladas.h"
#include "platform/carpeta_programa.h"
#include "platform/configuracion.h"
#include "platform/rutas.h"
#include "platform/ui/dialogos.h"
#include "timing/ui/listado_progresiones.h"

#ifndef CAELUMETRA_BUILD
#define CAELUMETRA_BUILD "local"
#endif

namespace caelumetra::app::ui {
namespace {

using platform::ui::DialogosActuales;
using platform::ui::PeticionArchivo;

const QString kTitulo = "Caelumetra";

QString QTexto(const std::string& utf8) { return QString::fromStdString(utf8); }
QString QRuta(const std::filesystem::path& ruta) { return QString::fromStdU16String(ruta.u16string()); }
std::filesystem::path RutaQ(const QString& texto) { return std::filesystem::path(texto.toStdU16String()); }

QString CarpetaProgramaQ() { return QRuta(platform::CarpetaPrograma()); }

// Runs a command that takes no argument when the action fires.
template <typename Receptor, typename Metodo>
QAction* Entrada(QMenu* menu, const QString& caption, Receptor* receptor, Metodo metodo) {
  QAction* a = menu->addAction(caption);
  QObject::connect(a, &QAction::triggered, receptor, metodo);
  return a;
}

// An entry whose window belongs to a part of the program not built yet:
// present with its caption, not available.
QAction* EntradaPendiente(QMenu* menu, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setEnabled(false);
  return a;
}

}  // namespace

// "Natal Ascensional", "Transito Ascensional" and "Radix Transcurrido" are
// shown in the ascensional frame, every other entry in the ecliptic one.
bool MarcoAscensional(int entrada) { return entrada == 1 || entrada == 3 || entrada == 8; }

QStringList EntradasRueda() {
  return {"Natal Ecliptica",          "Natal Ascensional",           "Transito Ecliptico",
          "Transito Ascensional",     "Direccion Primaria Directa",  "Direccion Primaria Conversa",
          "Direccion Secundaria",     "Arco Solar",                  "Radix Transcurrido"};
}

TFormMain::TFormMain(const std::filesystem::path& archivoDatos, QWidget* padre)
    : QMainWindow(padre), carta_(base::FechaHoraUniversalActual()), tolerancias_(chart::ToleranciasPorDefecto()) {
  setObjectName("TFormMain");
  setWindowIcon(IconoDibujado(DibujoIcono::Horoscopo));
  QApplication::setWindowIcon(windowIcon());
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  archivoDatos_ = ElegirArchivoDatosInicial(ini, platform::CarpetaPrograma(), archivoDatos);
  ini.Guardar();  // a settings file that cannot be written is ignored
  database::FijarArchivoDatosActual(archivoDatos_);

  CrearMenus();
  addToolBar(Qt::TopToolBarArea, static_cast<QToolBar*>(CrearBarraBotones()));
  CrearDocks();
  CrearVistas();
  RellenarCartas(-1);
  ruedaInterna_->setCurrentIndex(0);
  LeerConfiguracion();
  // The chart of the start moment is the transit chart until another moment
  // comes; should it fail (a damaged JPL file) the window opens without it.
  carta_.FijarMomentoTransito(carta_.Momento());
  RefreshViews();
  ActualizarLeyenda();
  setWindowState(windowState() | Qt::WindowMaximized);
}

TFormMain::~TFormMain() { engine::VaciarEfemerides(); }

void TFormMain::LeerConfiguracion() {
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  preferenciasHora_ = chart::PreferenciasHora::Leer(ini);
  engine::CargarEfemerides();
  chart::CargarTolerancias(ini, tolerancias_);
  chart::GuardarTolerancias(ini, tolerancias_);
  ini.Guardar();
}

void TFormMain::CrearMenus() {
  QMenu* archivos = menuBar()->addMenu("&Archivos");
  Entrada(archivos, "Crear Archivo de Datos", this, &TFormMain::CrearArchivo);
  Entrada(archivos, "Abrir Archivo de Datos", this, &TFormMain::AbrirArchivo);
  Entrada(archivos, "Realizar respaldo Archivo de Datos", this, &TFormMain::RespaldarArchivo);
  Entrada(archivos, "Migrar archivos de datos de otros", this, &TFormMain::MigrarArchivo);

  QMenu* lugares = menuBar()->addMenu("&Lugares Geograficos");
  for (const char* c : {"Crear Pais", "Modificar Pais", "Borrar Pais"}) EntradaPendiente(lugares, c);
  lugares->addSeparator();
  for (const char* c : {"Crear Lugar Geografico", "Modificar Lugar Geografico", "Borrar Lugar Geografico"}) {
    EntradaPendiente(lugares, c);
  }

  QMenu* cartas = menuBar()->addMenu("&Cartas");
  EntradaPendiente(cartas, "Crear Carta");
  EntradaPendiente(cartas, "Modificar Carta");
  Entrada(cartas, "Eliminar Carta", this, &TFormMain::EliminarCarta);
  Entrada(cartas, "Buscar Carta", this, &TFormMain::BuscarCarta);
  cartas->addSeparator();
  Entrada(cartas, "Imprimir Carta", this,
          [this] { DialogosActuales().Informacion(this, kTitulo, "En Desarrollo: Imprimir Carta"); });
  Entrada(cartas, "Carta Simple", this, &TFormMain::RuedaSimple);
  Entrada(cartas, "Carta Doble", this, &TFormMain::RuedaDoble);

  QMenu* herramientas = menuBar()->addMenu("&Herramientas");
  EntradaPendiente(herramientas, "Ir a Mapa");
  EntradaPendiente(herramientas, "Agenda Astrologica");
  herramientas->addSeparator();
  EntradaPendiente(herramientas, "Revolucion Solar Geometrica");
  for (const char* c : {"Retorno de Mercurio Geometrico", "Retorno de Venus Geometrico", "Retorno de Marte Geometrico",
                        "Retorno de Jupiter Geometrico", "Retorno de Saturno Geometrico", "Retorno Lunar Geometrico",
                        "Retorno del Nodo Geometrico"}) {
    EntradaPendiente(herramientas, c);
  }
  EntradaPendiente(herramientas, "Lunaciones (Luna Nueva/Llena)");
  // The method's tools stay hidden: nothing shows them again.
  QAction* separador = herramientas->addSeparator();
  QAction* asistente = herramientas->addAction("Asistente Astrológico (Sistema ZK)");
  QMenu* polich = herramientas->addMenu("Calculos Polich/Page");
  for (const char* c : {"Rectificacion Topocentrica", "Prediccion - Transitos Ascensionales",
                        "Radix Transcurrido - Revolucion Solar"}) {
    polich->addAction(c)->setVisible(false);
  }
  QAction* rectificacion = herramientas->addAction("Rectificacion asistida (DP)...");
  QAction* prompt = herramientas->addAction("Generar prompt de interpretacion (IA)...");
  for (QAction* oculta : {separador, asistente, polich->menuAction(), rectificacion, prompt}) oculta->setVisible(false);

  QMenu* reportes = menuBar()->addMenu("&Reportes");
  for (const char* c : {"Speculum", "Regencias / Ocupancias", "Control por Dispositores"}) EntradaPendiente(reportes, c);
  Entrada(reportes, "Listado de Progresiones", this, &TFormMain::MostrarProgresiones);
  for (const char* c : {"Tabla de Vectores", "Efemerides por Mes / Año"}) EntradaPendiente(reportes, c);
  reportes->addAction("Panel de listados")->setVisible(false);

  QMenu* configuracion = menuBar()->addMenu("&Configuracion");
  EntradaPendiente(configuracion, "Ajustes Generales");
  Entrada(configuracion, "Tolerancias de Vectores", this, &TFormMain::EditarTolerancias);
  EntradaPendiente(configuracion, "Descargar efemerides JPL/NASA");
  EntradaPendiente(configuracion, "Buscar actualizaciones");

  QMenu* otros = menuBar()->addMenu("&Otros");
  Entrada(otros, "Acerca de Caelumetra", this, &TFormMain::AcercaDe);
  Entrada(otros, "Restaurar paneles (Filtro/Datos)", this, &TFormMain::RestaurarPaneles);
  Entrada(otros, "Salir de Caelumetra", this, &QWidget::close);
}

QWidget* TFormMain::CrearBarraBotones() {
  auto* barra = new QToolBar(this);
  barra->setObjectName("pnlBarraBotones");
  barra->setMovable(false);
  barra->setIconSize(QSize(38, 38));
  struct Boton {
    const char* nombre;
    const char* pista;
    const char* icono;
    DibujoIcono dibujo;
  };
  const Boton kBotones[] = {
      {"sbsAbrirArch", "Abrir archivo de datos", "open-folder.ico", DibujoIcono::Carpeta},
      {"sbsAgenda", "Agenda astrologica", "AgendaAstrol.ico", DibujoIcono::Agenda},
      {"sbsRuedaInt", "Rueda simple", "horoscope.ico", DibujoIcono::Horoscopo},
      {"sbsRuedaDoble", "Rueda Externa", "Biwheel.ico", DibujoIcono::RuedaDoble},
      {"sbsSpeculum", "Speculum", "Speculum.ico", DibujoIcono::Speculum},
      {"sbsProgresiones", "Listado de progresiones", "Regencias.ico", DibujoIcono::Regencias},
      {"sbsMatriz", "Tabla de Vectores", "Report.ico", DibujoIcono::Reporte},
      {"sbsRegencias", "Regencias y Ocupancias", "grid.ico", DibujoIcono::Rejilla},
      {"sbsDispositores", "Control por Dispositores", "Dispositores.ico", DibujoIcono::Dispositores},
      {"sbsEfemerides", "Efemerides del mes", "Efemerides.ico", DibujoIcono::Efemerides},
      {"sbsRevSolar", "Revolucion Solar Geometrica", "sun.ico", DibujoIcono::Sol},
      {"sbsSetup", "Ajustes Generales", "settings.ico", DibujoIcono::Ajustes},
      {"sbsPrinter", "Imprimir", "printer.ico", DibujoIcono::Impresora},
  };
  for (const Boton& b : kBotones) {
    auto* boton = new QToolButton(barra);
    boton->setObjectName(b.nombre);
    boton->setToolTip(b.pista);
    boton->setIcon(IconoBarra(b.icono, b.dibujo));
    boton->setAutoRaise(true);
    boton->setFixedSize(46, 46);
    barra->addWidget(boton);
    botones_[b.nombre] = boton;
  }
  connect(botones_["sbsAbrirArch"], &QToolButton::clicked, this, &TFormMain::AbrirArchivo);
  connect(botones_["sbsRuedaInt"], &QToolButton::clicked, this, &TFormMain::RuedaSimple);
  connect(botones_["sbsRuedaDoble"], &QToolButton::clicked, this, &TFormMain::RuedaDoble);
  connect(botones_["sbsPrinter"], &QToolButton::clicked, this, &TFormMain::Imprimir);
  connect(botones_["sbsProgresiones"], &QToolButton::clicked, this, &TFormMain::MostrarProgresiones);
  for (const char* pendiente : {"sbsAgenda", "sbsSpeculum", "sbsMatriz", "sbsRegencias",
                                "sbsDispositores", "sbsEfemerides", "sbsRevSolar", "sbsSetup"}) {
    botones_[pendiente]->setEnabled(false);
  }

  barra->addSeparator();
  ruedaInterna_ = new QComboBox(barra);
  ruedaInterna_->setObjectName("cmbRuedaInterna");
  ruedaExterna_ = new QComboBox(barra);
  ruedaExterna_->setObjectName("cmbRuedaExterna");
  for (QComboBox* c : {ruedaInterna_, ruedaExterna_}) c->addItems(EntradasRueda());
  ruedaExterna_->setCurrentIndex(2);
  auto* intercambiar = new QToolButton(barra);
  intercambiar->setObjectName("sbsIntercambiar");
  intercambiar->setText("< >");
  intercambiar->setToolTip("Intercambiar ruedas");
  botones_["sbsIntercambiar"] = intercambiar;
  barra->addWidget(new QLabel(" Rueda interna ", barra));
  barra->addWidget(ruedaInterna_);
  barra->addWidget(intercambiar);
  barra->addWidget(new QLabel(" Rueda externa ", barra));
  barra->addWidget(ruedaExterna_);
  connect(ruedaInterna_, &QComboBox::currentIndexChanged, this, &TFormMain::RefreshViews);
  connect(ruedaExterna_, &QComboBox::currentIndexChanged, this, &TFormMain::RefreshViews);
  connect(intercambiar, &QToolButton::clicked, this, &TFormMain::IntercambiarRuedas);
  return barra;
}

void TFormMain::CrearDocks() {
  filtro_ = new TWFiltro(this);
  dockFiltro_ = new QDockWidget("Filtro", this);
  dockFiltro_->setObjectName("TWFiltro");
  dockFiltro_->setWidget(filtro_);
  connect(filtro_, &TWFiltro::FiltroCambiado, this, &TFormMain::RefreshViews);

  auto* paginas = new QTabWidget(this);
  cartas_ = new TCartasCrud(paginas);
  paginas->addTab(cartas_, "Listado de Cartas");
  dockDatos_ = new QDockWidget("Datos", this);
  dockDatos_->setObjectName("TWDatos");
  dockDatos_->setWidget(paginas);
  for (QDockWidget* d : {dockFiltro_, dockDatos_}) {
    d->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, d);
    // Double-clicking the title of a floating window docks it back.
    connect(d, &QDockWidget::topLevelChanged, this, [this](bool) { AjustarDatos(); });
  }
  splitDockWidget(dockFiltro_, dockDatos_, Qt::Vertical);

  connect(cartas_, &TCartasCrud::CartaActivada, this, [this](int id) { LoadActiveChart(id); });
  connect(cartas_->BotonBorrar(), &QPushButton::clicked, this, &TFormMain::EliminarCarta);
  cartas_->BotonCrear()->setEnabled(false);
  cartas_->BotonModificar()->setEnabled(false);
}

void TFormMain::CrearVistas() {
  vistas_ = new QTabWidget(this);
  vistas_->setObjectName("pcVistas");
  paginaRueda_ = new QWidget(vistas_);
  paginaRueda_->setObjectName("tsRueda");
  tablaInterna_ = new TTablaCarta(paginaRueda_);
  tablaExterna_ = new TTablaCarta(paginaRueda_);
  auto* capas = new QHBoxLayout(paginaRueda_);
  capas->addWidget(tablaInterna_);
  capas->addWidget(tablaExterna_);
  tablaExterna_->setVisible(false);
  vistas_->addTab(paginaRueda_, "Rueda");
  listados_ = new QTabWidget(vistas_);
  listados_->setObjectName("pcListados");
  progresiones_ = new timing::ui::ListadoProgresiones(listados_);
  listados_->addTab(progresiones_, "Listado de Progresiones");
  vistas_->addTab(listados_, "Listados");
  setCentralWidget(vistas_);
  connect(vistas_, &QTabWidget::currentChanged, this, &TFormMain::RefrescarListados);
}

QToolButton* TFormMain::Boton(const QString& nombre) const {
  const auto it = botones_.find(nombre);
  return it == botones_.end() ? nullptr : it->second;
}

QAction* TFormMain::Accion(const QString& caption) const {
  for (QAction* menu : menuBar()->actions()) {
    if (menu->menu() == nullptr) continue;
    const QList<QAction*> acciones = menu->menu()->actions();
    for (QAction* a : acciones) {
      if (a->text() == caption) return a;
      if (a->menu() != nullptr) {
        for (QAction* b : a->menu()->actions()) {
          if (b->text() == caption) return b;
        }
      }
    }
  }
  return nullptr;
}

QString TFormMain::Leyenda() const {
  QString texto = QString("Caelumetra 2.0 [Build %1]").arg(CAELUMETRA_BUILD);
  if (!archivoDatos_.empty()) texto += " [" + QRuta(archivoDatos_.stem()) + "]";
  return texto + QTexto(engine::EfemeridesInstaladas()->TextoRangoCorto());
}

void TFormMain::ActualizarLeyenda() { setWindowTitle(Leyenda()); }

void TFormMain::UsarArchivoDatos(const std::filesystem::path& archivo) {
  archivoDatos_ = archivo;
  database::FijarArchivoDatosActual(archivo);
  RellenarCartas(-1);
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  platform::ConfiguracionArchivos::Escribir(ini, platform::TextoRuta(archivo));
  ini.Guardar();
  ActualizarLeyenda();
}

void TFormMain::RellenarCartas(int seleccion) {
  cartas_->Rellenar(archivoDatos_);
  if (seleccion >= 0) cartas_->Seleccionar(seleccion);
}

void TFormMain::AbrirArchivo() {
  PeticionArchivo p{"Abrir archivo de cartas", "Archivos CLM (*.clm);;Todos (*.*)", CarpetaProgramaQ(),
                    "BaseDatosCaelumetra.clm", "clm"};
  const QString ruta = DialogosActuales().AbrirArchivo(this, p);
  if (!ruta.isEmpty()) UsarArchivoDatos(RutaQ(ruta));
}

void TFormMain::CrearArchivo() {
  PeticionArchivo p{"Crear nuevo archivo de cartas", "Archivos CLM (*.clm)", CarpetaProgramaQ(), "Nuevo.clm", "clm"};
  const QString ruta = DialogosActuales().GuardarArchivo(this, p);
  if (ruta.isEmpty()) return;
  // The user confirmed the name in the save dialog, replacement included.
  const std::filesystem::path archivo = RutaQ(ruta);
  std::error_code ec;
  if (std::filesystem::exists(archivo, ec)) {
    const database::ResultadoDatos vaciado = database::SaveDataFile(archivo, {});
    if (!vaciado.ok) {
      DialogosActuales().Aviso(this, kTitulo, QTexto(vaciado.mensaje));
      return;
    }
  } else if (const database::ResultadoDatos r = database::CrearArchivoDatos(archivo); !r.ok) {
    DialogosActuales().Aviso(this, kTitulo, QTexto(r.mensaje));
    return;
  }
  UsarArchivoDatos(archivo);
}

void TFormMain::RespaldarArchivo() {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archivoDatos_, ec)) {
    DialogosActuales().Aviso(this, kTitulo, "El archivo de datos no existe aun (sin datos guardados)");
    return;
  }
  PeticionArchivo p{"Guardar respaldo como", "Archivos CLM (*.clm)", QRuta(archivoDatos_.parent_path()),
                    QTexto(database::BackupFileName(archivoDatos_)), "clm"};
  const QString ruta = DialogosActuales().GuardarArchivo(this, p);
  if (ruta.isEmpty()) return;
  const database::ResultadoCopia r = database::HacerRespaldo(archivoDatos_, RutaQ(ruta));
  if (r.ok) {
    DialogosActuales().Informacion(this, kTitulo, "Respaldo guardado: " + QRuta(r.archivo.filename()));
  } else {
    DialogosActuales().Aviso(this, kTitulo, "Error al crear respaldo");
  }
}

void TFormMain::MigrarArchivo() {
  PeticionArchivo p{"Migrar archivo .clm antiguo a binario", "Archivos CLM antiguos (*.clm);;Todos (*.*)",
                    CarpetaProgramaQ(), "BaseDatosCaelumetra.clm", {}};
  const QString ruta = DialogosActuales().AbrirArchivo(this, p);
  if (ruta.isEmpty()) return;
  const database::ResultadoCopia r = database::TConversorCLM::ConvertToClm(RutaQ(ruta));
  if (r.ok) {
    DialogosActuales().Informacion(this, kTitulo,
                                   "Conversion exitosa!\nNuevo archivo: " + QRuta(r.archivo.filename()) +
                                       "\n\nAbrelo desde Menu Archivo > Abrir");
  } else {
    DialogosActuales().Aviso(this, kTitulo, "Error en la conversion del archivo");
  }
}

void TFormMain::EliminarCarta() {
  const int id = cartas_->IdSeleccionada();
  if (id < 0) return;
  QString nombre;
  database::TAgeLocationList lugares;
  database::TPersona persona;
  if (database::LoadPlaces(archivoDatos_, lugares) && database::ReadChart(archivoDatos_, id, lugares, persona)) {
    nombre = QTexto(persona.Nombre + " " + persona.Apellidos).trimmed();
  }
  if (nombre.isEmpty()) nombre = QString("Carta #%1").arg(id);
  if (!DialogosActuales().Confirmar(this, kTitulo, "¿Eliminar " + nombre + "?")) return;
  if (database::DeleteChart(archivoDatos_, id)) {
    RellenarCartas(-1);
  } else {
    DialogosActuales().Aviso(this, kTitulo, "No se pudo eliminar la carta del archivo.");
  }
}

void TFormMain::BuscarCarta() {
  dockDatos_->show();
  if (auto* paginas = qobject_cast<QTabWidget*>(dockDatos_->widget())) paginas->setCurrentWidget(cartas_);
  cartas_->EnfocarBusqueda();
}

bool TFormMain::LoadActiveChart(int id) {
  const ResultadoCartaActiva r = carta_.Cargar(archivoDatos_, id);
  if (!r.ok && !r.mensaje.empty()) DialogosActuales().Aviso(this, kTitulo, QTexto(r.mensaje));
  RefreshViews();
  ActualizarLeyenda();
  return r.ok;
}

bool TFormMain::ComputeActiveChart() {
  const ResultadoCartaActiva r = carta_.Calcular(archivoDatos_);
  if (!r.ok) DialogosActuales().Aviso(this, kTitulo, QTexto(r.mensaje));
  return r.ok;
}

void TFormMain::SetTransitMoment(double tiempoUniversal, double latitud, double longitud) {
  const ResultadoCartaActiva r = carta_.FijarMomentoTransito({tiempoUniversal, latitud, longitud});
  if (!r.ok) DialogosActuales().Aviso(this, kTitulo, QTexto(r.mensaje));
  RefreshViews();
}

const chart::TCartaData* TFormMain::CartaDeRueda(int indice) const {
  const timing::TCalculoCarta& c = carta_.Calculo();
  if (indice == 2 || indice == 3) return &c.Transito;
  if (!carta_.Calculada()) return nullptr;
  switch (indice) {
    case 0:
    case 1: return &c.Natal;
    case 4: return &c.DirPrimariaDirecta;
    case 5: return &c.DirPrimariaConversa;
    case 6: return &c.DirSecundaria;
    case 7: return &c.ArcoSolar;
    case 8: return &c.RadixTranscurrido;
    default: return nullptr;
  }
}

void TFormMain::RefrescarListados() {
  if (vistas_->currentWidget() != listados_) return;
  if (!carta_.Calculada()) {
    progresiones_->Limpiar();
    return;
  }
  try {
    progresiones_->Mostrar(carta_.Calculo(), carta_.Carta().Nombre + " " + carta_.Carta().Apellidos);
  } catch (const std::exception& e) {
    DialogosActuales().Aviso(this, kTitulo, QTexto(std::string("Error en el calculo: ") + e.what()));
  }
}

void TFormMain::MostrarProgresiones() {
  vistas_->setCurrentWidget(listados_);
  listados_->setCurrentWidget(progresiones_);
  RefrescarListados();
}

void TFormMain::RefreshViews() {
  const QStringList entradas = EntradasRueda();
  const int interna = std::max(0, ruedaInterna_->currentIndex());
  const int externa = std::max(0, ruedaExterna_->currentIndex());
  const chart::TCartaData vacia;
  const chart::TCartaData* cartaInterna = CartaDeRueda(interna);
  const chart::TCartaData* cartaExterna = CartaDeRueda(externa);
  QString tituloInterno = entradas[interna];
  if (carta_.Cargada() && interna < 2) tituloInterno += " | " + QTexto(carta_.Carta().Nombre + " " + carta_.Carta().Apellidos).trimmed();
  tablaInterna_->Mostrar(tituloInterno, cartaInterna != nullptr ? *cartaInterna : vacia, MarcoAscensional(interna));
  tablaExterna_->Mostrar(entradas[externa], cartaExterna != nullptr ? *cartaExterna : vacia, MarcoAscensional(externa));
  tablaExterna_->setVisible(rueda_doble_);
  ActualizarCuentaVectores();
  RefrescarListados();
}

void TFormMain::ActualizarCuentaVectores() {
  const int interna = std::max(0, ruedaInterna_->currentIndex());
  const chart::TCartaData* carta = CartaDeRueda(interna);
  if (carta == nullptr || !chart::CartaCalculada(*carta)) {
    filtro_->MostrarCuenta(0);
    return;
  }
  const std::uint8_t marco = MarcoAscensional(interna) ? 1 : 0;
  const chart::FiltroVector filtro = filtro_->Filtro();
  int cuenta = 0;
  for (const chart::RecVector& v : chart::CalcularVectores(carta->Planetas, carta->CasasEclipticas,
                                                          carta->CasasAscensionales, filtro_->Mascara(), tolerancias_)) {
    if (v.Marco == marco && chart::VectorVisible(v, filtro)) ++cuenta;
  }
  filtro_->MostrarCuenta(cuenta);
}

void TFormMain::RuedaSimple() {
  rueda_doble_ = false;
  vistas_->setCurrentWidget(paginaRueda_);
  RefreshViews();
}

void TFormMain::RuedaDoble() {
  rueda_doble_ = true;
  vistas_->setCurrentWidget(paginaRueda_);
  RefreshViews();
}

void TFormMain::IntercambiarRuedas() {
  const int interna = ruedaInterna_->currentIndex();
  const int externa = ruedaExterna_->currentIndex();
  {
    const QSignalBlocker a(ruedaInterna_), b(ruedaExterna_);
    ruedaInterna_->setCurrentIndex(externa);
    ruedaExterna_->setCurrentIndex(interna);
  }
  RefreshViews();
}

void TFormMain::RestaurarPaneles() {
  for (QDockWidget* d : {dockFiltro_, dockDatos_}) {
    d->setFloating(false);
    d->show();
    addDockWidget(Qt::LeftDockWidgetArea, d);
  }
  splitDockWidget(dockFiltro_, dockDatos_, Qt::Vertical);
  AjustarDatos();
}

void TFormMain::AjustarDatos() {
  if (dockDatos_->isFloating() || dockFiltro_->isFloating()) return;
  // "Datos" takes what the left side leaves below "Filtro", at least 100 px.
  const int alto = std::max(100, height() - menuBar()->height() - dockFiltro_->sizeHint().height() - 80);
  resizeDocks({dockDatos_}, {alto}, Qt::Vertical);
}

void TFormMain::AcercaDe() {
  DialogosActuales().Informacion(this, "Acerca de Caelumetra",
                                 "Caelumetra version 2.0\nSistema ZK | Astrología Profesional");
}

void TFormMain::Imprimir() {
  // Printing (the report preview) is not part of the program yet, for no view.
  DialogosActuales().Aviso(this, kTitulo, "Impresion no disponible para esta vista.");
}

void TFormMain::EditarTolerancias() {
  if (chart::ui::EditarTolerancias(this, tolerancias_)) RefreshViews();
}

void TFormMain::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (!primeraVez_) return;
  primeraVez_ = false;
  if (platform::ConfiguracionInicio::MostrarPresentacion(platform::AbrirConfiguracion())) {
    QTimer::singleShot(0, this, [this] {
      TPresentacion presentacion(this);
      presentacion.exec();
    });
  }
  AjustarDatos();
  QTimer::singleShot(400, this, &TFormMain::AjustarDatos);
}

void TFormMain::closeEvent(QCloseEvent* evento) {
  if (DialogosActuales().Confirmar(this, kTitulo, "¿Desea salir de Caelumetra?")) {
    evento->accept();
  } else {
    evento->ignore();
  }
}

}  // namespace caelumetra::app::ui
