#include "database/ui/comandos_lugares.h"

#include <algorithm>
#include <functional>

#include "database/cartas.h"
#include "database/lugares.h"
#include "database/paises.h"
#include "database/ui/dialogo_lugar.h"
#include "database/ui/dialogo_pais.h"
#include "database/ui/seleccion_lista.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

const QString kTitulo = "Caelumetra";
constexpr std::size_t kCartasListadas = 12;

}  // namespace

const QString kLugarCambiado =
    "El lugar cambió en el archivo de datos mientras se editaba (otra copia del programa u otro programa lo "
    "modificó o lo borró).\nNo se guardaron los cambios: vuelva a abrir el lugar.";

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

platform::ui::Dialogos& D() { return platform::ui::DialogosActuales(); }

// A place names its country; a country the file lacks is added first.
bool AsegurarPais(QWidget* padre, const std::filesystem::path& archivo, const std::string& pais) {
  if (FindCountryId(archivo, pais) >= 0 || AddCountry(archivo, pais)) return true;
  D().Aviso(padre, kTitulo, "No se pudo añadir el país al archivo de datos.");
  return false;
}

// A country chosen from the sorted list; its name and id.
struct PaisElegido {
  QString nombre;
  std::int32_t id = -1;
};
std::optional<PaisElegido> ElegirPais(QWidget* padre, const std::filesystem::path& archivo, const QString& titulo,
                                      const QString& indicacion) {
  std::vector<std::string> nombres;
  ListCountryNames(archivo, nombres);
  if (nombres.empty()) {
    D().Aviso(padre, kTitulo, "No hay países en el archivo de datos.");
    return std::nullopt;
  }
  QStringList textos;
  for (const auto& n : nombres) textos << Q(n);
  const int i = SelectFromList(padre, titulo, indicacion, textos);
  if (i < 0) return std::nullopt;
  const std::int32_t id = FindCountryId(archivo, nombres[static_cast<std::size_t>(i)]);
  if (id < 0) {
    D().Aviso(padre, kTitulo, "No se pudo resolver el ID del país en el archivo.");
    return std::nullopt;
  }
  return PaisElegido{textos[i], id};
}

}  // namespace

bool LugarSinCambios(const std::filesystem::path& archivo, const TAgeLocation& leido) {
  TAgeLocationList lugares;
  LoadPlaces(archivo, lugares);
  TAgeLocation ahora;
  return lugares.FindPlaceById(leido.LocID, ahora) && ahora.Lugar == leido.Lugar && ahora.Pais == leido.Pais &&
         ahora.Lat == leido.Lat && ahora.Lon == leido.Lon && ahora.TZ == leido.TZ && ahora.ZonaIana == leido.ZonaIana;
}

bool EnsureDataFile(QWidget* padre, const std::filesystem::path& archivo) {
  std::error_code ec;
  if (!archivo.empty() && std::filesystem::is_regular_file(archivo, ec)) return true;
  D().Aviso(padre, kTitulo, "No hay archivo de datos cargado. Use Archivos / Abrir para elegir un .clm o .age.");
  return false;
}

bool CrearPais(QWidget* padre, const std::filesystem::path& archivo) {
  if (!EnsureDataFile(padre, archivo)) return false;
  const auto nombre = PedirNombrePais(padre, "Crear país");
  if (!nombre) return false;
  if (nombre->isEmpty()) {
    D().Aviso(padre, kTitulo, "Indique el nombre del país.");
    return false;
  }
  const ResultadoDatos r = AddCountry(archivo, nombre->toStdString());
  if (!r.ok) {
    D().Aviso(padre, kTitulo, "No se pudo escribir en el archivo de datos (nombre inválido o error de disco).\n" +
                                  Q(r.mensaje));
    return false;
  }
  D().Informacion(padre, kTitulo, "País agregado al archivo.");
  return true;
}

bool ModificarPais(QWidget* padre, const std::filesystem::path& archivo) {
  if (!EnsureDataFile(padre, archivo)) return false;
  const auto pais = ElegirPais(padre, archivo, "Modificar país", "Seleccione el país a modificar:");
  if (!pais) return false;
  const auto nombre = PedirNombrePais(padre, "Modificar país", pais->nombre);
  if (!nombre) return false;
  if (nombre->isEmpty()) {
    D().Aviso(padre, kTitulo, "Indique el nombre del país.");
    return false;
  }
  if (nombre->compare(pais->nombre, Qt::CaseInsensitive) == 0) return false;
  const ResultadoDatos r = RenameCountry(archivo, pais->id, nombre->toStdString());
  if (!r.ok) {
    D().Aviso(padre, kTitulo, "No se pudo actualizar la línea P en el archivo de datos.\n" + Q(r.mensaje));
    return false;
  }
  D().Informacion(padre, kTitulo, "País actualizado.");
  return true;
}

bool BorrarPais(QWidget* padre, const std::filesystem::path& archivo) {
  if (!EnsureDataFile(padre, archivo)) return false;
  const auto pais = ElegirPais(padre, archivo, "Borrar país", "Seleccione el país a eliminar:");
  if (!pais) return false;
  if (!D().Confirmar(padre, kTitulo,
                     "¿Eliminar el país \"" + pais->nombre +
                         "\" del archivo de datos?\r\rSolo se permite si no quedan lugares geográficos de ese país.")) {
    return false;
  }
  const ResultadoDatos r = DeleteCountry(archivo, pais->id);
  if (!r.ok) {
    D().Aviso(padre, kTitulo,
              "No se puede borrar el país porque hay lugares geográficos de ese país.\rBorre primero esos lugares "
              "(o cámbielos de país) y vuelva a intentar.\n" + Q(r.mensaje));
    return false;
  }
  D().Informacion(padre, kTitulo, "País eliminado.");
  return true;
}

namespace {

// What the two place commands share once the place is known: the place
// dialog, the command's own check of what came back, the country added when
// the file lacks it, the write and the message of its outcome.
struct GuardadoDeLugar {
  QString titulo;
  std::function<bool(const TAgeLocation&)> comprobar;
  std::function<ResultadoDatos(TAgeLocation&)> escribir;
  QString hecho;
  QString fallo;
};
bool EditarYGuardarLugar(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios,
                         TAgeLocation lugar, const GuardadoDeLugar& g) {
  if (!EditarLugar(padre, g.titulo, archivo, servicios, lugar)) return false;
  if (!g.comprobar(lugar) || !AsegurarPais(padre, archivo, lugar.Pais)) return false;
  const ResultadoDatos r = g.escribir(lugar);
  if (!r.ok) {
    D().Aviso(padre, kTitulo, g.fallo + "\n" + Q(r.mensaje));
    return false;
  }
  D().Informacion(padre, kTitulo, g.hecho);
  return true;
}

}  // namespace

bool CrearLugar(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios) {
  if (!EnsureDataFile(padre, archivo)) return false;
  const auto comprobar = [padre](const TAgeLocation& lugar) {
    if (lugar.Pais.empty() || lugar.Pais == "*") {
      D().Aviso(padre, kTitulo, "Indique un país válido.");
      return false;
    }
    if (lugar.Lugar.empty()) {
      D().Aviso(padre, kTitulo, "Indique el nombre del lugar.");
      return false;
    }
    return true;
  };
  return EditarYGuardarLugar(padre, archivo, servicios, {},
                             {"Crear lugar geográfico", comprobar,
                              [&archivo](TAgeLocation& l) { return AddPlace(archivo, l); },
                              "Lugar geográfico agregado.", "No se pudo guardar la línea L en el archivo de datos."});
}

bool ModificarLugar(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios) {
  if (!EnsureDataFile(padre, archivo)) return false;
  const auto id = SelectPlace(padre, archivo, "Modificar lugar", "Seleccione el lugar a modificar:");
  if (!id) return false;
  TAgeLocationList lugares;
  LoadPlaces(archivo, lugares);
  TAgeLocation leido;
  if (!lugares.FindPlaceById(*id, leido)) {
    D().Aviso(padre, kTitulo, "Lugar no encontrado.");
    return false;
  }
  // Another copy of the program may have changed the place meanwhile.
  const auto comprobar = [padre, &archivo, &leido](const TAgeLocation&) {
    if (LugarSinCambios(archivo, leido)) return true;
    D().Aviso(padre, kTitulo, kLugarCambiado);
    return false;
  };
  return EditarYGuardarLugar(padre, archivo, servicios, leido,
                             {"Modificar lugar geográfico", comprobar,
                              [&archivo](TAgeLocation& l) { return UpdatePlace(archivo, l); },
                              "Lugar geográfico actualizado.", "No se pudo actualizar la línea L en el archivo de datos."});
}

bool BorrarLugar(QWidget* padre, const std::filesystem::path& archivo) {
  if (!EnsureDataFile(padre, archivo)) return false;
  const auto id = SelectPlace(padre, archivo, "Borrar lugar", "Seleccione el lugar a eliminar:");
  if (!id) return false;
  std::vector<std::string> cartas;
  ChartsUsingPlace(archivo, *id, cartas);
  if (!cartas.empty()) {
    QString texto = "No se puede borrar el lugar porque estas cartas lo usan (lugar de nacimiento o suceso "
                    "guardado):\r";
    for (std::size_t i = 0; i < std::min(cartas.size(), kCartasListadas); ++i) texto += "\r  - " + Q(cartas[i]);
    if (cartas.size() > kCartasListadas) {
      texto += "\r  ... y " + QString::number(cartas.size() - kCartasListadas) + " más";
    }
    texto += "\r\rElimine o modifique esas cartas/sucesos o cámbieles el lugar, y vuelva a intentar.";
    D().Informacion(padre, kTitulo, texto);
    return false;
  }
  TAgeLocationList lugares;
  LoadPlaces(archivo, lugares);
  TAgeLocation lugar;
  if (!lugares.FindPlaceById(*id, lugar)) {
    D().Aviso(padre, kTitulo, "Lugar no encontrado.");
    return false;
  }
  if (!D().Confirmar(padre, kTitulo,
                     "¿Eliminar el lugar \"" + Q(lugar.Lugar) + " - " + Q(lugar.Pais) + "\" del archivo de datos?")) {
    return false;
  }
  // DeletePlace checks again under the file's lock: a chart saved meanwhile
  // by another program keeps its place.
  const ResultadoDatos r = DeletePlace(archivo, *id);
  if (!r.ok) {
    D().Aviso(padre, kTitulo, "No se pudo borrar el lugar en el archivo de datos.\n" + Q(r.mensaje));
    return false;
  }
  D().Informacion(padre, kTitulo, "Lugar geográfico eliminado.");
  return true;
}

}  // namespace caelumetra::database::ui
