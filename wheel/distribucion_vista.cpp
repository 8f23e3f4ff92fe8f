#include "wheel/distribucion_vista.h"

#include <algorithm>
#include <numeric>

namespace caelumetra::wheel {
namespace {

struct Columna {
  std::vector<int> bloques;  // top to bottom, the foot blocks last
  double ancho = 0;
  double alto = 0;
};

void Agregar(Columna& c, int i, const BloqueVista& b) {
  c.alto += (c.bloques.empty() ? 0 : kHuecoBloques) + b.alto;
  c.ancho = std::max(c.ancho, b.ancho);
  c.bloques.push_back(i);
}

// The blocks of one side in columns no higher than `limite` (a block
// higher than that alone in its column).
std::vector<Columna> Apilar(const std::vector<int>& indices, const std::vector<BloqueVista>& b, double limite) {
  std::vector<Columna> columnas;
  for (int i : indices) {
    if (columnas.empty() || columnas.back().alto + kHuecoBloques + b[i].alto > limite) columnas.emplace_back();
    Agregar(columnas.back(), i, b[i]);
  }
  return columnas;
}

// Moves `desde`'s last column into `hacia`'s last column while it fits
// there, above that column's foot blocks; an empty side takes it whole.
void Equilibrar(std::vector<Columna>& desde, std::vector<Columna>& hacia, const std::vector<BloqueVista>& b,
                double limite) {
  while (desde.size() >= 2) {
    Columna ultima = desde.back();
    if (hacia.empty()) {
      hacia.push_back(std::move(ultima));
    } else {
      Columna& destino = hacia.back();
      if (destino.alto + kHuecoBloques + ultima.alto > limite) return;
      std::vector<int> orden;
      for (int i : destino.bloques) {
        if (!b[i].alPie) orden.push_back(i);
      }
      orden.insert(orden.end(), ultima.bloques.begin(), ultima.bloques.end());
      for (int i : destino.bloques) {
        if (b[i].alPie) orden.push_back(i);
      }
      Columna unida;
      for (int i : orden) Agregar(unida, i, b[i]);
      destino = std::move(unida);
    }
    desde.pop_back();
  }
}

double AnchoColumnas(const std::vector<Columna>& columnas) {
  return std::accumulate(columnas.begin(), columnas.end(), 0.0,
                         [](double s, const Columna& c) { return s + c.ancho + kHuecoBloques; });
}

double AltoMaximo(const std::vector<Columna>& columnas) {
  double alto = 0;
  for (const Columna& c : columnas) alto = std::max(alto, c.alto);
  return alto;
}

// The blocks of a column from `arriba`, the foot blocks at the bottom of a
// column `alto` high; on the right side each block against the column's
// right edge.
void Colocar(const Columna& c, double x, double arriba, double alto, bool derecha, const std::vector<BloqueVista>& b,
             DistribucionVista& d) {
  double pie = 0;
  int enPie = 0;
  for (int i : c.bloques) {
    if (b[i].alPie) pie += (enPie++ > 0 ? kHuecoBloques : 0) + b[i].alto;
  }
  double y = arriba;
  bool alPie = false;
  for (int i : c.bloques) {
    if (b[i].alPie && !alPie) {
      y = std::max(y, arriba + alto - pie);
      alPie = true;
    }
    const double dx = derecha ? c.ancho - b[i].ancho : 0;
    d.bloques[i] = {x + dx, y, b[i].ancho, b[i].alto};
    d.alLado[i] = true;
    y += b[i].alto + kHuecoBloques;
  }
}

}  // namespace

double ZoomAcotado(double zoom, double ladoAjustado, double ladoMinimo) {
  const double minimo = ladoAjustado > 0 ? std::min(1.0, ladoMinimo / ladoAjustado) : 1.0;
  return std::clamp(zoom, minimo, kZoomMaximo);
}

DistribucionVista DistribuirVista(const EntradaVista& e) {
  DistribucionVista d;
  if (!(e.ancho > 0) || !(e.alto > 0)) return d;
  const std::vector<BloqueVista>& b = e.bloques;
  d.bloques.assign(b.size(), {});
  d.alLado.assign(b.size(), false);
  const double altoUtil = e.alto - 2 * kMargenVista;
  const double anchoUtil = e.ancho - 2 * kMargenVista;
  // Columns as high as the view, or as the wheel when even its least side
  // does not fit: then the content scrolls anyway.
  const double limite = std::max(altoUtil, e.ladoMinimo);

  std::vector<int> izquierdos, derechos;
  for (std::size_t i = 0; i < b.size(); ++i) (b[i].lado == LadoBloque::Izquierda ? izquierdos : derechos).push_back(static_cast<int>(i));
  std::vector<Columna> izquierda = Apilar(izquierdos, b, limite);
  std::vector<Columna> derecha = Apilar(derechos, b, limite);
  Equilibrar(izquierda, derecha, b, limite);
  Equilibrar(derecha, izquierda, b, limite);

  // The innermost columns go below the wheel, one at a time, until the
  // wheel has its least side beside the rest: the side with more columns
  // first, the right one on a tie.
  std::vector<int> debajo;
  double lado = 0;
  while (true) {
    lado = std::min(limite, anchoUtil - AnchoColumnas(izquierda) - AnchoColumnas(derecha));
    if (lado >= e.ladoMinimo) break;
    if (izquierda.empty() && derecha.empty()) {
      lado = std::max(e.ladoMinimo, std::min(altoUtil, anchoUtil));
      break;
    }
    std::vector<Columna>& cede = derecha.size() >= izquierda.size() && !derecha.empty() ? derecha : izquierda;
    debajo.insert(debajo.end(), cede.back().bloques.begin(), cede.back().bloques.end());
    cede.pop_back();
  }
  std::sort(debajo.begin(), debajo.end());
  d.ladoAjustado = lado;
  const double rueda = std::max(e.ladoMinimo, lado * ZoomAcotado(e.zoom, lado, e.ladoMinimo));

  // Beside: left columns from the left edge, right columns ending at the
  // right edge, the wheel in the middle of what lies between.
  const double anchoIzquierda = AnchoColumnas(izquierda);
  const double anchoDerecha = AnchoColumnas(derecha);
  d.ancho = std::max(e.ancho, 2 * kMargenVista + anchoIzquierda + rueda + anchoDerecha);
  const double altoZona = std::max({altoUtil, rueda, AltoMaximo(izquierda), AltoMaximo(derecha)});
  double x = kMargenVista;
  for (const Columna& c : izquierda) {
    Colocar(c, x, kMargenVista, altoZona, false, b, d);
    x += c.ancho + kHuecoBloques;
  }
  double xDerecha = d.ancho - kMargenVista - anchoDerecha + kHuecoBloques;
  const double libre = xDerecha - kHuecoBloques - x;
  d.rueda = {x + (libre - rueda) / 2, kMargenVista + (altoZona - rueda) / 2, rueda, rueda};
  for (const Columna& c : derecha) {
    Colocar(c, xDerecha, kMargenVista, altoZona, true, b, d);
    xDerecha += c.ancho + kHuecoBloques;
  }

  // Below: rows across the content, left to right in reading order.
  double y = kMargenVista + altoZona + kHuecoBloques;
  double xFila = kMargenVista, altoFila = 0;
  for (int i : debajo) {
    if (xFila > kMargenVista && xFila + b[i].ancho > d.ancho - kMargenVista) {
      y += altoFila + kHuecoBloques;
      xFila = kMargenVista;
      altoFila = 0;
    }
    d.bloques[i] = {xFila, y, b[i].ancho, b[i].alto};
    d.ancho = std::max(d.ancho, xFila + b[i].ancho + kMargenVista);
    xFila += b[i].ancho + kHuecoBloques;
    altoFila = std::max(altoFila, b[i].alto);
  }
  const double fondo = debajo.empty() ? kMargenVista + altoZona : y + altoFila;
  d.alto = std::max(e.alto, fondo + kMargenVista);
  return d;
}

}  // namespace caelumetra::wheel
