#pragma once
// The names under which the places of a list are shown so that two places
// of one name can be told apart: the atlas may add "Buenos Aires" with its
// zone beside an older "Buenos Aires" that keeps a single offset, and the
// user must see which is which.

#include <string>
#include <string_view>
#include <vector>

#include "database/registros_datos.h"

namespace caelumetra::database {

// One text per place, in the order given: the place's name and, when
// `separadorPais` is not empty, that separator and its country. A place that shares that text with
// another place of the list (case ignored) gets its coordinates and its
// zone (or stored offset) in brackets: "Buenos Aires (34° 36' 48\" S,
// 58° 22' 54\" W, America/Argentina/Buenos_Aires)"; one that still shares
// it gets its id as well (" #12").
std::vector<std::string> NombresDistinguidos(const std::vector<TAgeLocation>& lugares,
                                             std::string_view separadorPais = {});

// The places of one country (case ignored) that have a name, as the rows
// of a place list: the text that tells each apart (NombresDistinguidos,
// without the country) and its id, sorted case-insensitively.
struct FilaLugar {
  std::string texto;
  std::int32_t id = 0;
};
std::vector<FilaLugar> LugaresDelPais(const TAgeLocationList& lugares, std::string_view pais);

// "34° 36' 48\" S, 58° 22' 54\" W" of a latitude (north positive) and a
// longitude (west positive), to the second.
std::string TextoCoordenadasLugar(double latitud, double longitudOeste);

}  // namespace caelumetra::database
