#include "database/ui/servicios_lugar_programa.h"

#include <QApplication>
#include <QDate>

#include "database/ui/dialogo_geonames.h"
#ifdef CAELUMETRA_CON_MAPA
#include "database/ui/selector_mapa.h"
#else
#include "database/ui/mapa_no_disponible.h"
#endif
#include "database/ui/servicios_lugar_atlas.h"
#include "database/ui/validacion_zona.h"
#include "platform/http/cliente_http_qt.h"

namespace caelumetra::database::ui {

namespace {

base::FechaHora Hoy() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day(), 0, 0, 0, 0};
}

ServiciosLugar Crear() {
  ServiciosLugar s;
  s.BuscarEnAtlas = BuscarLugaresEnAtlas;
  s.OffsetEnFecha = OffsetDeZonaEnFecha;
#ifdef CAELUMETRA_CON_MAPA
  s.ElegirEnMapa = ElegirPuntoEnMapa;
#else
  s.ElegirEnMapa = AvisarMapaNoDisponible;
#endif
  s.ValidarZonaEnLinea = [](double lat, double lon, const base::FechaHora& local) {
    platform::http::ClienteHttpQt cliente(OpcionesZonaEnLinea());
    return ValidarZona(cliente, ServiciosZonaEnLinea{}, [] { return EnsureGeoNamesUser(QApplication::activeWindow()); },
                       lat, lon, local, Hoy());
  };
  return s;
}

}  // namespace

const ServiciosLugar& ServiciosLugarDelPrograma() {
  static const ServiciosLugar servicios = Crear();
  return servicios;
}

}  // namespace caelumetra::database::ui
