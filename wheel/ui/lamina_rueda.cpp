#include "wheel/ui/lamina_rueda.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "wheel/ui/pintar_panel_lateral.h"

namespace caelumetra::wheel::ui {
namespace {

constexpr double kMargen = 10;
constexpr double kHueco = 12;

// The header's lines broken to `ancho` (PartirLinea).
std::vector<std::string> Partidas(const std::vector<std::string>& lineas, double ancho, const QFontMetricsF& m) {
  const auto medir = [&m](const std::string& t) { return m.horizontalAdvance(QString::fromStdString(t)); };
  std::vector<std::string> partidas;
  for (const std::string& l : lineas) {
    for (std::string& parte : PartirLinea(l, ancho, medir)) partidas.push_back(std::move(parte));
  }
  return partidas;
}

QSizeF Medida(const QFontMetricsF& m, const std::vector<std::string>& lineas, double alto) {
  double ancho = 0;
  for (const std::string& l : lineas) ancho = std::max(ancho, m.horizontalAdvance(QString::fromStdString(l)));
  return {std::ceil(ancho) + 1, alto * lineas.size()};
}

void Lineas(QPainter& p, const Rectangulo& caja, const std::vector<std::string>& lineas, double alto, bool derecha) {
  double y = caja.y;
  for (const std::string& l : lineas) {
    p.drawText(QRectF(caja.x, y, caja.ancho, alto), (derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
               QString::fromStdString(l));
    y += alto;
  }
}

}  // namespace

QRectF PintarLamina(QPainter& p, const QRectF& area, const EncabezadosRueda& e, const PintorRueda& rueda) {
  const QFont fuente = FuentePanel(9);
  const QFontMetricsF metricas(fuente);
  const double alto = metricas.height() + 2;
  const QRectF util = area.adjusted(kMargen, kMargen, -kMargen, -kMargen);
  // Each header no wider than half the picture, so that both fit across.
  const double anchoLinea = std::max(1.0, (util.width() - kHueco) / 2);
  const std::vector<std::string> lineasInterior = Partidas(e.interior, anchoLinea, metricas);
  const std::vector<std::string> lineasExterior = Partidas(e.exterior, anchoLinea, metricas);
  const QSizeF interior = Medida(metricas, lineasInterior, alto);
  std::optional<std::pair<double, double>> exterior;
  if (!e.exterior.empty()) {
    const QSizeF m = Medida(metricas, lineasExterior, alto);
    exterior = std::pair{m.width(), m.height()};
  }
  const LaminaRueda l = DistribuirLamina({util.x(), util.y(), util.width(), util.height()}, interior.width(),
                                         interior.height(), exterior, kHueco);
  const QRectF donde(l.rueda.x, l.rueda.y, l.rueda.ancho, l.rueda.alto);
  rueda(p, donde);
  p.save();
  p.setFont(fuente);
  p.setPen(Qt::black);
  Lineas(p, l.interior, lineasInterior, alto, false);
  if (l.exterior) Lineas(p, *l.exterior, lineasExterior, alto, l.exterior->x > l.interior.x);
  p.restore();
  return donde;
}

}  // namespace caelumetra::wheel::ui
