#pragma once
// The offset a place had at a local date-time, offline: the place's IANA
// zone (given, or that of the nearest atlas city), read in the tz database;
// before standard time, the local mean time of the place's own meridian.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fecha_hora.h"
#include "database/atlas_mundial.h"
#include "database/zona_historica.h"

namespace caelumetra::database {

struct OffsetDeLugar {
  bool ok = false;
  std::string mensaje;  // Spanish text on failure
  std::string zona;     // the IANA zone used
  // The atlas city the zone was taken from when none was given.
  std::optional<AtlasMundial::Cercana> referencia;
  OffsetHistorico historico;
  // The offset to use, hours east positive: the only reading, the earlier
  // of an ambiguous time, the one before a skipped time; with local mean
  // time, the place's own (TiempoMedioLocalDelLugar), not the zone city's.
  double desfase = 0;
  std::vector<double> desfasesPosibles;  // every reading (two when ambiguous or skipped)
  bool tiempoMedioLocal = false;
  std::string fuente;  // for the user: "tzdb 2025b Europe/Madrid, hora estándar"
};

// The local mean time of a place, hours east positive: its own longitude
// (west positive) / 15, counted on the side of the date line that the
// zone's own local mean time has. Tonga, the Chatham Islands, Samoa and
// Alaska before 1867 kept the date of the other side of the line: Tonga at
// 175.2 W is +12.32 h, not -11.68 h.
double TiempoMedioLocalDelLugar(double longitudOeste, double tiempoMedioDeZona);

// `local` is in the calendar in force (Julian before 15 October 1582), as
// users enter dates. `zonaIana` empty: the zone of the city of `atlas`
// nearest to the point.
OffsetDeLugar OffsetEnLugar(std::string_view zonaIana, double latitud, double longitudOeste,
                            const base::FechaHora& local, const AtlasMundial* atlas);

}  // namespace caelumetra::database
