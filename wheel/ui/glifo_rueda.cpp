#include "wheel/ui/glifo_rueda.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "chart/ui/glifos.h"

namespace caelumetra::wheel::ui {
namespace {

// The glyph images are 17 units square at 13 points.
constexpr double kLadoImagen = 17;
constexpr double kPuntosImagen = 13;

}  // namespace

double LadoGlifo(const TRuedaConfig& config) {
  chart::OpcionesGlifos dibujo = config.Glifos;
  const int puntos = dibujo.PuntosFuente <= 0 ? static_cast<int>(kPuntosImagen) : dibujo.PuntosFuente + 1;
  dibujo.PuntosFuente = puntos;
  return std::max(2 * chart::ui::GlyphHalfHeight(dibujo), kLadoImagen * puntos / kPuntosImagen) + 2;
}

QSizeF TintaGlifos(const TRuedaConfig& config) {
  static std::map<std::tuple<bool, std::string, int>, QSizeF> medidas;
  const chart::OpcionesGlifos& g = config.Glifos;
  const auto clave = std::make_tuple(g.UsarFuente, g.NombreFuente, g.PuntosFuente);
  if (const auto it = medidas.find(clave); it != medidas.end()) return it->second;
  // Drawn four times as large on a canvas of four glyph sides, centred.
  constexpr int kEscala = 4;
  const double lado = LadoGlifo(config);
  const int pixeles = static_cast<int>(std::ceil(4 * lado * kEscala));
  QImage imagen(pixeles, pixeles, QImage::Format_ARGB32_Premultiplied);
  double dx = 0, dy = 0;
  for (int indice = 0; indice < 24; ++indice) {
    imagen.fill(Qt::transparent);
    {
      QPainter p(&imagen);
      p.scale(kEscala, kEscala);
      DibujarGlifo(p, QRectF(lado, lado, 2 * lado, 2 * lado), indice, Qt::black, config);
    }
    const double centro = pixeles / 2.0;
    for (int y = 0; y < pixeles; ++y) {
      const QRgb* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
      for (int x = 0; x < pixeles; ++x) {
        if (qAlpha(fila[x]) < 24) continue;
        dx = std::max({dx, std::abs(x - centro), std::abs(x + 1 - centro)});
        dy = std::max({dy, std::abs(y - centro), std::abs(y + 1 - centro)});
      }
    }
  }
  const QSizeF tamano(2 * dx / kEscala + 1, 2 * dy / kEscala + 1);
  medidas.emplace(clave, tamano);
  return tamano;
}

void DibujarGlifo(QPainter& p, const QRectF& caja, int indice, const QColor& color, const TRuedaConfig& config) {
  chart::ui::DrawGlyphAt(p, caja.center(), indice, color, config.Glifos);
}

}  // namespace caelumetra::wheel::ui
