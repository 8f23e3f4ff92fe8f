/*
 * Keeps a country list and a place list in step with the places loaded from the data file, and
 * lets the user add a city found in the offline atlas. Recargar reloads the places from the file;
 * RellenarPaises fills the countries, then RellenarLugares fills the places of the current country
 * and chooses one by id or by name. ocupado_ and signal blockers hide these refills, so
 * CambioDeLugar is emitted only when the user picks a country or place, or after an atlas city was
 * stored. Elegido maps the current place row back to the loaded list.
 */
#include "database/ui/seleccion_lugar.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "database/lugar_de_atlas.h"
#include "database/lugares.h"
#include "database/lugares_distinguidos.h"
#include "database/paises.h"
#include "database/ui/seleccion_lista.h"
#include "database/ui/texto_lugar_atlas.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

const QString kTitulo = "Caelumetra";

QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string S(const QString& t) { return t.trimmed().toStdString(); }

// An empty path or anything that is not a regular file counts as missing; a filesystem error
// yields false rather than throwing.
bool ExisteArchivo(const std::filesystem::path& archivo) {
  std::error_code ec;
  return !archivo.empty() && std::filesystem::is_regular_file(archivo, ec);
}

// Names are compared trimmed and ignoring case, so " madrid" equals "Madrid".
bool IgualSinCaso(const QString& a, const QString& b) {
  return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

SeleccionLugar::SeleccionLugar(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios)
    : QObject(padre), archivo_(archivo), servicios_(servicios), cboPais_(new QComboBox(padre)),
      cboLugar_(new QComboBox(padre)), edtAtlas_(new QLineEdit(padre)), btnAtlas_(new QPushButton("Buscar", padre)) {
  cboPais_->setObjectName("cboPais");
  cboPais_->setMaxVisibleItems(10);
  cboLugar_->setObjectName("cboLugar");
  cboLugar_->setMaxVisibleItems(20);
  cboLugar_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  edtAtlas_->setObjectName("edtAtlas");
  edtAtlas_->setPlaceholderText("Buscar una ciudad en el atlas (p. ej. Londres)");
  edtAtlas_->setToolTip("La ciudad elegida se agrega al archivo de datos con su zona horaria y queda elegida");
  btnAtlas_->setObjectName("btnAtlas");
  btnAtlas_->setToolTip("Buscar en el atlas sin conexión");
  // The atlas search controls show only when services exist and carry an atlas search function.
  const bool conAtlas = servicios_ != nullptr && static_cast<bool>(servicios_->BuscarEnAtlas);
  edtAtlas_->setVisible(conAtlas);
  btnAtlas_->setVisible(conAtlas);
  Recargar();

  // A user change of country refills the places with nothing named, which chooses the country's
  // first place, and reports the change.
  connect(cboPais_, &QComboBox::currentIndexChanged, this, [this] {
    if (ocupado_ > 0) return;
    RellenarLugares(-1, {});
    emit CambioDeLugar();
  });
  connect(cboLugar_, &QComboBox::currentIndexChanged, this, [this] {
    if (ocupado_ == 0) emit CambioDeLugar();
  });
  connect(edtAtlas_, &QLineEdit::returnPressed, this, &SeleccionLugar::BuscarEnAtlas);
  connect(btnAtlas_, &QPushButton::clicked, this, &SeleccionLugar::BuscarEnAtlas);
}

void SeleccionLugar::Recargar() {
  lugares_.Clear();
  if (ExisteArchivo(archivo_)) LoadPlaces(archivo_, lugares_);
}

void SeleccionLugar::RellenarPaises(const QString& elegir) {
  QStringList nombres;
  // Blank names and case-insensitive duplicates are skipped, keeping the first spelling, trimmed.
  auto anadir = [&nombres](const QString& n) {
    if (n.trimmed().isEmpty()) return;
    for (const QString& t : nombres) {
      if (IgualSinCaso(t, n)) return;
    }
    nombres << n.trimmed();
  };
  // Countries come from the file's country list when the file exists, else from the places already
  // loaded.
  if (ExisteArchivo(archivo_)) {
    std::vector<std::string> paises;
    ListCountryNames(archivo_, paises);
    for (const auto& p : paises) anadir(Q(p));
  } else {
    for (const TAgeLocation& l : lugares_.Lugares()) anadir(Q(l.Pais));
  }
  // The country to choose is added even when no place has it, so a stored country missing from the
  // file still shows.
  anadir(elegir);
  nombres.sort(Qt::CaseInsensitive);
  ++ocupado_;
  const QSignalBlocker bloqueo(cboPais_);
  cboPais_->clear();
  cboPais_->addItems(nombres);
  // MatchFixedString compares ignoring case; without a match the first country is chosen, or none
  // when the list is empty.
  const int i = elegir.trimmed().isEmpty() ? -1 : cboPais_->findText(elegir.trimmed(), Qt::MatchFixedString);
  cboPais_->setCurrentIndex(i >= 0 ? i : (cboPais_->count() > 0 ? 0 : -1));
  --ocupado_;
}

// The place is chosen in this order: the row whose data is id; else the first row whose place name
// equals nombre; else nombre inserted at the top with id -1; with neither id nor name, the first
// row, or none when ninguno is set or the list is empty. Each row's data is its place id, which
// Elegido reads.
void SeleccionLugar::RellenarLugares(std::int32_t id, const QString& nombre, bool ninguno) {
  const std::vector<FilaLugar> filas =
      cboPais_->currentIndex() >= 0 ? LugaresDelPais(lugares_, S(cboPais_->currentText())) : std::vector<FilaLugar>{};
  ++ocupado_;
  const QSignalBlocker bloqueo(cboLugar_);
  cboLugar_->clear();
  for (const FilaLugar& f : filas) cboLugar_->addItem(Q(f.texto), f.id);
  int elegido = id >= 0 ? cboLugar_->findData(id) : -1;
  if (elegido < 0 && !nombre.trimmed().isEmpty()) {
    for (const FilaLugar& f : filas) {
      TAgeLocation l;
      if (lugares_.FindPlaceById(f.id, l) && IgualSinCaso(Q(l.Lugar), nombre)) {
        elegido = cboLugar_->findData(f.id);
        break;
      }
    }
    if (elegido < 0) {
      // A name the file does not have: shown, with no place behind it.
      cboLugar_->insertItem(0, nombre.trimmed(), -1);
      elegido = 0;
    }
  }
  cboLugar_->setCurrentIndex(elegido >= 0 ? elegido : (ninguno || cboLugar_->count() == 0 ? -1 : 0));
  --ocupado_;
}

// A place id found in the file wins and brings its own country; otherwise the given country and
// place name are shown as text.
void SeleccionLugar::Mostrar(std::int32_t id, const QString& pais, const QString& lugar) {
  TAgeLocation l;
  if (id >= 0 && lugares_.FindPlaceById(id, l)) {
    RellenarPaises(Q(l.Pais));
    RellenarLugares(l.LocID, {});
    return;
  }
  RellenarPaises(pais);
  RellenarLugares(-1, lugar);
}

// Leaves no place chosen in the country shown.
void SeleccionLugar::MostrarPais(const QString& pais) {
  RellenarPaises(pais);
  RellenarLugares(-1, {}, true);
}

// nullopt when either list has no current row or the row's id is not among the loaded places.
std::optional<TAgeLocation> SeleccionLugar::Elegido() const {
  if (cboPais_->currentIndex() < 0 || cboLugar_->currentIndex() < 0) return std::nullopt;
  TAgeLocation l;
  if (!lugares_.FindPlaceById(cboLugar_->currentData().toInt(), l)) return std::nullopt;
  return l;
}

void SeleccionLugar::BuscarEnAtlas() {
  auto& d = platform::ui::DialogosActuales();
  QWidget* padre = cboPais_->window();
  const QString texto = edtAtlas_->text().trimmed();
  // Blank text or no atlas search does nothing and shows no message.
  if (texto.isEmpty() || servicios_ == nullptr || !servicios_->BuscarEnAtlas) return;
  if (!ExisteArchivo(archivo_)) {
    d.Aviso(padre, kTitulo, "No hay archivo de datos cargado. Abra un .clm o .age desde el programa principal.");
    return;
  }
  // The wait cursor covers the search, which runs before the call returns, and is restored right
  // after.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<LugarAtlas> hallados = servicios_->BuscarEnAtlas(S(texto));
  QApplication::restoreOverrideCursor();
  if (hallados.empty()) {
    d.Informacion(padre, kTitulo, "El atlas no tiene lugares con el nombre \"" + texto + "\".");
    return;
  }
  std::size_t elegido = 0;
  // A single hit is taken without asking; several go through SelectFromList, and cancelling there
  // stops without storing anything.
  if (hallados.size() > 1) {
    QStringList textos;
    for (const LugarAtlas& c : hallados) textos << TextoLugarAtlas(c);
    const int i = SelectFromList(padre, "Atlas", "Seleccione el lugar:", textos);
    if (i < 0) return;
    elegido = static_cast<std::size_t>(i);
  }
  const LugarAtlas& c = hallados[elegido];
  TAgeLocation ciudad;
  ciudad.Lugar = c.nombre;
  ciudad.Pais = c.pais;
  ciudad.Lat = c.lat;
  ciudad.Lon = c.lon;
  ciudad.ZonaIana = c.zona;
  // The city is written into the data file with its name, country, coordinates and zone, together
  // with the current year; a failure shows the returned message and leaves the lists as they were.
  const ResultadoDatos r = AsentarCiudadDeAtlas(archivo_, ciudad, QDate::currentDate().year());
  if (!r.ok) {
    d.Aviso(padre, kTitulo, "No se pudo guardar el lugar del atlas en el archivo de datos.\n" + Q(r.mensaje));
    return;
  }
  // The places are reloaded from the file so the new id r.id can be found, then the city's country
  // and place are chosen and the change is reported.
  Recargar();
  RellenarPaises(Q(c.pais));
  RellenarLugares(r.id, {});
  edtAtlas_->clear();
  emit CambioDeLugar();
}

}  // namespace caelumetra::database::ui
