#pragma once
// A wheel on paper or in a picture carries the headers of its charts: the
// inner chart's, and with a double wheel the outer chart's, each with its
// kind, name, date, time, place and coordinates with the zone. This is
// what they say and where they go on a picture beside the wheel.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wheel/geometria_rueda.h"
#include "wheel/panel_lateral.h"

namespace caelumetra::wheel {

struct EncabezadosRueda {
  std::vector<std::string> interior;
  std::vector<std::string> exterior;  // empty for a single wheel
};

// The lines of each chart's header as the side panel builds them (kind,
// "Nombre: ..", date, time, place, coordinates with the zone, frame,
// houses), the age after the name when given. With an outer chart the
// kinds read "Rueda interna: .." and "Rueda externa: ..".
EncabezadosRueda EncabezadosDeRueda(const EncabezadoPanel& interior, const std::string& edad,
                                    const EncabezadoPanel* exterior);

// A header line in lines no wider than `ancho` as `medir` measures them:
// broken after its commas, and a part between two commas that is wider by
// itself between its words. A single word wider than `ancho` keeps its own
// line.
std::vector<std::string> PartirLinea(const std::string& linea, double ancho,
                                     const std::function<double(const std::string&)>& medir);

// A picture of a wheel with its headers: the inner chart's header at the
// top left, the outer chart's at the top right, the wheel below them as
// large as the rest of the area allows and centred across it. When the two
// headers do not fit side by side the outer one goes below the inner one.
struct LaminaRueda {
  Rectangulo rueda;
  Rectangulo interior;
  std::optional<Rectangulo> exterior;
};
// `interior` and `exterior` are the sizes of the header blocks; `hueco`
// the room between the headers and the wheel.
LaminaRueda DistribuirLamina(const Rectangulo& area, double anchoInterior, double altoInterior,
                             std::optional<std::pair<double, double>> exterior, double hueco);

}  // namespace caelumetra::wheel
