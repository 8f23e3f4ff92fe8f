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

// Splits `texto` at each `separador`, which stays at the end of the piece
// before it (less its trailing blank).
std::vector<std::string> Partes(const std::string& texto, const std::string& separador, bool conservar) {
  std::vector<std::string> partes;
  std::size_t desde = 0;
  while (true) {
    const std::size_t en = texto.find(separador, desde);
    if (en == std::string::npos) break;
    partes.push_back(texto.substr(desde, en - desde) + (conservar ? separador.substr(0, separador.size() - 1) : ""));
    desde = en + separador.size();
  }
  partes.push_back(texto.substr(desde));
  return partes;
}

// Joins pieces with a blank while the line stays within `ancho`.
void Llenar(const std::vector<std::string>& piezas, double ancho, const std::function<double(const std::string&)>& medir,
            std::vector<std::string>& lineas) {
  std::string actual;
  for (const std::string& pieza : piezas) {
    if (pieza.empty()) continue;
    const std::string unida = actual.empty() ? pieza : actual + " " + pieza;
    if (!actual.empty() && medir(unida) > ancho) {
      lineas.push_back(actual);
      actual = pieza;
    } else {
      actual = unida;
    }
  }
  if (!actual.empty()) lineas.push_back(actual);
}

}  // namespace

std::vector<std::string> PartirLinea(const std::string& linea, double ancho,
                                     const std::function<double(const std::string&)>& medir) {
  std::vector<std::string> piezas;
  for (const std::string& parte : Partes(linea, ", ", true)) {
    if (medir(parte) <= ancho) {
      piezas.push_back(parte);
      continue;
    }
    std::vector<std::string> palabras;
    Llenar(Partes(parte, " ", false), ancho, medir, palabras);
    piezas.insert(piezas.end(), palabras.begin(), palabras.end());
  }
  std::vector<std::string> lineas;
  Llenar(piezas, ancho, medir, lineas);
  if (lineas.empty()) lineas.push_back(std::string());
  return lineas;
}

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
