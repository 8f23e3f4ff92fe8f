#include "database/ui/selector_mapa.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cmath>

#include "database/ui/seleccion_lista.h"
#include "platform/http/cliente_http_qt.h"
#include "platform/navegador_integrado.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {

namespace {

constexpr const char* kTitulo = "Relocalizacion de Precision - Mapa Interactivo";

QString Angulo(double valor, char positivo, char negativo) {
  const double a = std::fabs(valor);
  long long milesimas = std::llround(a * 3600.0 * 1000.0);
  const int mil = static_cast<int>(milesimas % 1000);
  milesimas /= 1000;
  const int s = static_cast<int>(milesimas % 60);
  milesimas /= 60;
  const int m = static_cast<int>(milesimas % 60);
  const int g = static_cast<int>(milesimas / 60);
  return QString::asprintf("%.2d° %.2d' %.2d.%.3d\" %c", g, m, s, mil, valor < 0 ? negativo : positivo);
}

// A key no other page can know: the page gets it inside its own HTML,
// which only the program's scheme serves.
QString ClaveNueva() {
  return QString::number(QRandomGenerator::system()->generate64(), 16) +
         QString::number(QRandomGenerator::system()->generate64(), 16);
}

std::optional<double> Coordenada(const QJsonValue& v, double limite) {
  if (!v.isDouble()) return std::nullopt;
  const double x = v.toDouble();
  return std::isfinite(x) && std::fabs(x) <= limite ? std::optional<double>(x) : std::nullopt;
}

QString TextoCentro(double lat, double lonEste) {
  return "Centro: " + TextoCoordenadasMapa(lat, lonEste) + ". Clic en el mapa o busque un lugar; Cerrar al terminar.";
}

}  // namespace

QString TextoCoordenadasMapa(double lat, double lonEste) {
  return "Lat: " + Angulo(lat, 'N', 'S') + ", Lon: " + Angulo(lonEste, 'E', 'W');
}

void PuenteMapa::Mensaje(const QString& json) {
  const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
  // Only the program's own page knows the key, and the page must still be
  // on the program's origin.
  if (o.value("clave").toString() != clave_ || !EsOrigenDelMapa(mapa_.Vista()->page()->url())) return;
  mapa_.Recibir(o);
}

TFormMapa::TFormMapa(QWidget* padre, platform::http::ClienteHttp& cliente, ServiciosNominatim servicios, double lat,
                     double lonOeste)
    : QDialog(padre), cliente_(cliente), servicios_(std::move(servicios)), clave_(ClaveNueva()),
      manejador_(nullptr), pagina_(nullptr), vista_(nullptr), canal_(nullptr), puente_(nullptr),
      lblCoordenadas_(new QLabel(this)), lblHover_(new QLabel(this)) {
  setWindowTitle(kTitulo);
  resize(1000, 700);
  vista0_.lat = lat;
  vista0_.lon = -lonOeste;
  lblCoordenadas_->setObjectName("lblCoordenadas");
  lblCoordenadas_->setWordWrap(true);
  // Where the engine would end the whole program, the window says why and
  // holds no browser at all.
  if (const auto motivo = platform::MotivoSinNavegador()) {
    lblCoordenadas_->setText(QString::fromStdString(*motivo));
    auto* cerrar = new QPushButton("Cerrar", this);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblCoordenadas_, 1);
    capa->addWidget(cerrar, 0, Qt::AlignRight);
    resize(620, 220);
    return;
  }
  manejador_ = new ManejadorEsquemaMapa(this);
  auto* perfil = new QWebEngineProfile(this);  // off the record: no cache or cookies on disk
  perfil->installUrlSchemeHandler(kEsquemaMapa, manejador_);
  pagina_ = new PaginaMapa(perfil, this);
  canal_ = new QWebChannel(this);
  puente_ = new PuenteMapa(*this, clave_);
  puente_->setParent(this);
  canal_->registerObject("puente", puente_);
  pagina_->setWebChannel(canal_);
  vista_ = new QWebEngineView(this);
  vista_->setPage(pagina_);
  lblCoordenadas_->setText(TextoCentro(lat, -lonOeste));
  lblHover_->setObjectName("lblHover");
  auto* cerrar = new QPushButton("Cerrar", this);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(vista_, 1);
  capa->addWidget(new QLabel("Clic en el mapa: las coordenadas se aplican al panel principal al instante.", this));
  capa->addWidget(lblCoordenadas_);
  capa->addWidget(lblHover_);
  capa->addWidget(cerrar, 0, Qt::AlignRight);
  Cargar();
}

TFormMapa::~TFormMapa() {
  // The page must go before its profile.
  delete vista_;
  delete pagina_;
}

void TFormMapa::MoverA(double lat, double lonOeste) {
  if (vista_ == nullptr) return;  // no browser: the label keeps the reason
  vista0_ = VistaMapa{lat, -lonOeste, vista0_.zoom, false, 0, 0, 0, 0, vista0_.rejillaLatitud, vista0_.meridiano};
  lblCoordenadas_->setText(TextoCentro(lat, -lonOeste));
  Cargar();
}

void TFormMapa::FijarVista(bool rejillaLatitud, bool meridiano, int zoom) {
  vista0_.rejillaLatitud = rejillaLatitud;
  vista0_.meridiano = meridiano;
  vista0_.zoom = zoom;
}

void TFormMapa::Cargar() {
  manejador_->FijarPagina(HtmlMapa(vista0_, clave_));
  pagina_->load(UrlPaginaMapa());
}

void TFormMapa::Recibir(const QJsonObject& o) {
  const QString tipo = o.value("type").toString().trimmed().toLower();
  if (tipo == "hover") {
    const auto lat = Coordenada(o.value("lat"), 90);
    const auto lon = Coordenada(o.value("lon"), 180);
    if (lat && lon) lblHover_->setText("Cursor: " + TextoCoordenadasMapa(*lat, *lon));
  } else if (tipo == "pick") {
    const auto lat = Coordenada(o.value("lat"), 90);
    const auto lon = Coordenada(o.value("lon"), 180);
    if (lat && lon) Elegir(*lat, *lon);
  } else if (tipo == "nominatim") {
    const QString q = o.value("q").toString().trimmed();
    if (!q.isEmpty()) Buscar(q);
  }
}

void TFormMapa::Elegir(double lat, double lonEste) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TNominatimHit h = InversaNominatim(cliente_, servicios_, lat, lonEste);
  QApplication::restoreOverrideCursor();
  const QString coordenadas = TextoCoordenadasMapa(lat, lonEste);
  if (!h.nombreVisible.empty()) {
    lblCoordenadas_->setText(coordenadas + " | " + QString::fromStdString(h.nombreVisible).left(220) +
                             " - aplicado. Clic para afinar o Cerrar.");
  } else {
    lblCoordenadas_->setText("Punto: " + coordenadas + " - aplicado al panel. Cierre cuando termine.");
  }
  ultimo_ = PuntoMapa{lat, -lonEste, h.nombreVisible, h.pais, h.localidad};
  if (OnMapPick) OnMapPick(*ultimo_);
}

void TFormMapa::Buscar(const QString& texto) {
  auto& d = platform::ui::DialogosActuales();
  lblCoordenadas_->setText("Buscando \"" + texto.left(48) + "\"...");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const BusquedaNominatim b = BuscarNominatim(cliente_, servicios_, texto.toStdString());
  QApplication::restoreOverrideCursor();
  if (!b.respondio) {
    lblCoordenadas_->setText("Sin respuesta del servidor. Revise internet e intente de nuevo.");
    d.Aviso(this, kTitulo, "No hubo respuesta de OpenStreetMap. Compruebe la conexion a internet.");
    return;
  }
  if (b.hits.empty()) {
    lblCoordenadas_->setText("Sin resultados para esa busqueda.");
    d.Informacion(this, kTitulo, "No se encontraron resultados. Pruebe otra busqueda o mas detalle (ciudad, pais).");
    return;
  }
  std::size_t elegido = 0;
  if (b.hits.size() > 1) {
    QStringList lineas;
    for (const TNominatimHit& h : b.hits) {
      QString t = TextoCoordenadasMapa(h.lat, h.lon);
      if (!h.nombreVisible.empty()) t += " | " + QString::fromStdString(h.nombreVisible).left(200);
      lineas << t;
    }
    const int i = SelectFromList(this, "Elija el lugar correcto", "Resultados de OpenStreetMap:", lineas);
    if (i < 0) {
      lblCoordenadas_->setText("Busqueda cancelada. Mapa sin cambios.");
      return;
    }
    elegido = static_cast<std::size_t>(i);
  }
  const TNominatimHit& h = b.hits[elegido];
  vista0_ = VistaMapa{h.lat, h.lon, 18, h.cajaValida, h.sur, h.norte, h.oeste, h.este, vista0_.rejillaLatitud,
                      vista0_.meridiano};
  lblCoordenadas_->setText(TextoCoordenadasMapa(h.lat, h.lon) + " | " +
                           QString::fromStdString(h.nombreVisible).left(220) + " - aplicado. Clic para afinar o Cerrar.");
  Cargar();
  ultimo_ = PuntoMapa{h.lat, -h.lon, h.nombreVisible, h.pais, h.localidad};
  if (OnMapPick) OnMapPick(*ultimo_);
}

std::optional<PuntoMapa> ElegirPuntoEnMapa(QWidget* padre, double lat, double lonOeste) {
  // The caller's window says why and goes on, without opening a map that
  // could not start.
  if (const auto motivo = platform::MotivoSinNavegador()) {
    platform::ui::DialogosActuales().Aviso(padre, kTitulo, QString::fromStdString(*motivo));
    return std::nullopt;
  }
  platform::http::ClienteHttpQt cliente(OpcionesNominatim());
  TFormMapa mapa(padre, cliente, ServiciosNominatim{}, lat, lonOeste);
  mapa.exec();
  return mapa.UltimoPunto();
}

}  // namespace caelumetra::database::ui
