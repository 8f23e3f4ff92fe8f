#include "wheel/encabezados_rueda.h"

#include <algorithm>

namespace caelumetra::wheel {
namespace {

std::vector<std::string> Lineas(const EncabezadoPanel& e, const std::string& titulo, const std::string& edad) {
  std::vector<std::string> l = {titulo, e.nombre};
  if (!edad.empty()) l.push_back(edad);
  l.insert(l.end(), {e.fecha, e.hora, e.lugar, e.coordenadas, e.tipoCarta, e.casas});
  return l;
}

}  // namespace

EncabezadosRueda EncabezadosDeRueda(const EncabezadoPanel& interior, const std::string& edad,
                                    const EncabezadoPanel* exterior) {
  EncabezadosRueda e;
  if (exterior == nullptr) {
    e.interior = Lineas(interior, interior.titulo, edad);
    return e;
  }
  e.interior = Lineas(interior, "Rueda interna: " + interior.titulo, edad);
  e.exterior = Lineas(*exterior, "Rueda externa: " + exterior->titulo, {});
  return e;
}

LaminaRueda DistribuirLamina(const Rectangulo& area, double anchoInterior, double altoInterior,
                             std::optional<std::pair<double, double>> exterior, double hueco) {
  LaminaRueda l;
  l.interior = {area.x, area.y, std::min(anchoInterior, area.ancho), altoInterior};
  double alto = altoInterior;
  if (exterior) {
    const double ancho = std::min(exterior->first, area.ancho);
    if (l.interior.ancho + hueco + ancho <= area.ancho) {
      l.exterior = Rectangulo{area.x + area.ancho - ancho, area.y, ancho, exterior->second};
      alto = std::max(alto, exterior->second);
    } else {
      // Too narrow for both side by side: the outer header below the inner.
      l.exterior = Rectangulo{area.x, area.y + altoInterior + hueco, ancho, exterior->second};
      alto += hueco + exterior->second;
    }
  }
  const double arriba = area.y + alto + hueco;
  const double lado = std::max(0.0, std::min(area.ancho, area.y + area.alto - arriba));
  l.rueda = {area.x + (area.ancho - lado) / 2, arriba, lado, lado};
  return l;
}

}  // namespace caelumetra::wheel
