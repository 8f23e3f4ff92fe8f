#pragma once
// The map picker window "Relocalizacion de Precision - Mapa Interactivo":
// a click, a dragged marker or a Nominatim search chooses a point; each
// chosen point is reverse-geocoded and handed to the caller at once. The
// page talks to the program only through a web channel, and a message
// counts only when it comes from the program's own page.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

#include "database/ui/nominatim.h"
#include "database/ui/pagina_mapa.h"
#include "database/ui/servicios_lugar.h"

class QLabel;
class QWebChannel;
class QWebEngineView;

namespace caelumetra::database::ui {

class TFormMapa;

// The object the page sees as "puente".
class PuenteMapa : public QObject {
  Q_OBJECT
 public:
  PuenteMapa(TFormMapa& mapa, QString clave) : mapa_(mapa), clave_(std::move(clave)) {}
  Q_INVOKABLE void Mensaje(const QString& json);

 private:
  TFormMapa& mapa_;
  QString clave_;
};

class TFormMapa : public QDialog {
  Q_OBJECT
 public:
  // Longitude WEST positive, as everywhere in the program.
  TFormMapa(QWidget* padre, platform::http::ClienteHttp& cliente, ServiciosNominatim servicios, double lat,
            double lonOeste);
  ~TFormMapa() override;

  // Called with each chosen point as soon as it is chosen.
  std::function<void(const PuntoMapa&)> OnMapPick;
  // Moves an open picker: the centre and marker to the point (longitude
  // WEST positive), "Centro: ..." in the label, the page reloaded. Nothing
  // where the browser cannot start.
  void MoverA(double lat, double lonOeste);
  // The latitude grid (every 5°) and the meridian line through the marker,
  // both off until a caller turns them on, and the zoom of a centred view
  // (12 until set); shown from the next page load.
  void FijarVista(bool rejillaLatitud, bool meridiano, int zoom);
  const std::optional<PuntoMapa>& UltimoPunto() const { return ultimo_; }

  // Null where the embedded browser cannot start (platform/navegador_integrado.h):
  // the window then holds only the reason, in its label, and "Cerrar".
  QWebEngineView* Vista() const { return vista_; }
  QWebChannel* Canal() const { return canal_; }
  QLabel* Etiqueta() const { return lblCoordenadas_; }

  // A message from the page, already known to come from it.
  void Recibir(const QJsonObject& mensaje);

 private:
  void Elegir(double lat, double lonEste);
  void Buscar(const QString& texto);
  void Cargar();

  platform::http::ClienteHttp& cliente_;
  ServiciosNominatim servicios_;
  VistaMapa vista0_;
  QString clave_;
  ManejadorEsquemaMapa* manejador_;
  PaginaMapa* pagina_;
  QWebEngineView* vista_;
  QWebChannel* canal_;
  PuenteMapa* puente_;
  QLabel* lblCoordenadas_;
  QLabel* lblHover_;
  std::optional<PuntoMapa> ultimo_;
};

// "Lat: 40° 25' 01.200" N, Lon: 03° 42' 13.000" W" of a point (east positive).
QString TextoCoordenadasMapa(double lat, double lonEste);

// The service the dialogs use: the picker shown modally; the last point
// chosen, or nullopt when none was. Where the embedded browser cannot start
// a warning over `padre` says why and no map opens.
std::optional<PuntoMapa> ElegirPuntoEnMapa(QWidget* padre, double lat, double lonOeste);

}  // namespace caelumetra::database::ui
