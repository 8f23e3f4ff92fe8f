#pragma once
// What the place dialog, the chart dialog and the events panel ask of the
// world outside the data file: the offline atlas, the historic offset of a
// time zone, the map picker and the online zone check. The main window hands
// the real services in; tests hand fakes. A service left empty is not
// offered: its button is hidden, never dead.
//
// Longitudes are WEST positive everywhere in this interface, as in the data
// file; the implementation turns them east positive for the map and the
// online services. Offsets are hours east positive (civil = universal +
// offset). Texts are UTF-8.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/fecha_hora.h"

class QWidget;

namespace caelumetra::database::ui {

// One place of the offline atlas.
struct LugarAtlas {
  std::string nombre;
  std::string division;  // state or province, in Spanish where the atlas has it; may be empty
  std::string pais;
  double lat = 0;        // north positive
  double lon = 0;        // west positive
  std::string zona;      // IANA name ("America/Argentina/Cordoba"); "" when unknown
  std::string coincidencia;  // the other name the search matched ("Londres"); "" when it matched `nombre`
};

// The offset a zone had at a local civil moment.
struct OffsetHistorico {
  bool ok = false;
  double horas = 0;
  std::string fuente;        // where the rule came from ("tzdata 2024a", ...)
  bool ambiguo = false;      // that local time happened twice (clocks set back)
  bool inexistente = false;  // that local time was skipped (clocks set forward)
  std::string mensaje;       // Spanish: the reason when !ok, the warning when ambiguo/inexistente
};

// A point chosen on the map, with the names reverse geocoding gave it.
struct PuntoMapa {
  double lat = 0;  // north positive
  double lon = 0;  // west positive
  std::string nombreVisible;  // the map's display name; may be empty
  std::string pais;           // may be empty
  std::string lugar;          // may be empty
};

// The answer of the online zone check.
struct ZonaEnLinea {
  bool ok = false;
  bool cancelado = false;  // the user declined (no account name given): show nothing
  double horas = 0;
  std::string fuente;      // the service that answered ("GeoNames", ...)
  std::string mensaje;     // Spanish reason when !ok; when ok, a note shown under the result
                           // (how the offline tz database compares)
};

struct ServiciosLugar {
  // The atlas places whose name matches the text, best first.
  std::function<std::vector<LugarAtlas>(const std::string& texto)> BuscarEnAtlas;
  // The offset of zone `zona` at the local civil moment `local`.
  std::function<OffsetHistorico(const std::string& zona, const base::FechaHora& local)> OffsetEnFecha;
  // Shows the map modally centred on the point; the chosen point, or
  // nullopt when the user closed the map without choosing.
  std::function<std::optional<PuntoMapa>(QWidget* padre, double lat, double lon)> ElegirEnMapa;
  // Asks the online services for the offset in force at the point on the
  // local civil date-time `local` (blocks; the caller shows the wait cursor).
  std::function<ZonaEnLinea(double lat, double lon, const base::FechaHora& local)> ValidarZonaEnLinea;
};

}  // namespace caelumetra::database::ui
