#include "reports/ui/lienzo_informe.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>

#include "platform/texto.h"
#include "reports/ui/glifos_informe.h"

namespace caelumetra::reports::ui {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

void LienzoInforme::Preparar(int anchoDispositivo, int altoDispositivo) {
  pintor_.setRenderHint(QPainter::Antialiasing);
  pintor_.setRenderHint(QPainter::TextAntialiasing);
  pintor_.setWindow(0, 0, ancho_, alto_);
  pintor_.setViewport(0, 0, anchoDispositivo, altoDispositivo);
  EstiloBase(pintor_);
}

LienzoPaginado::LienzoPaginado(QPagedPaintDevice& d) : dispositivo_(d) {}

bool LienzoPaginado::Iniciar() {
  QPageLayout disposicion(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
  dispositivo_.setPageLayout(disposicion);
  const QRectF mm = dispositivo_.pageLayout().fullRect(QPageLayout::Millimeter);
  ancho_ = static_cast<int>(std::lround(mm.width() * 100));
  alto_ = static_cast<int>(std::lround(mm.height() * 100));
  if (!pintor_.begin(&dispositivo_)) return false;
  Preparar(dispositivo_.width(), dispositivo_.height());
  return true;
}

void LienzoPaginado::NuevaPagina() {
  dispositivo_.newPage();
  EstiloBase(pintor_);
}

void LienzoPaginado::Terminar() {
  if (pintor_.isActive()) pintor_.end();
}

LienzoImagenes::LienzoImagenes(int anchoHiMetric, int altoHiMetric, int ppp) : ppp_(ppp) {
  ancho_ = anchoHiMetric;
  alto_ = altoHiMetric;
  Empezar();
}

void LienzoImagenes::Empezar() {
  const int w = static_cast<int>(std::lround(ancho_ / 2540.0 * ppp_));
  const int h = static_cast<int>(std::lround(alto_ / 2540.0 * ppp_));
  paginas_.emplace_back(w, h, QImage::Format_RGB888);
  paginas_.back().fill(Qt::white);
  pintor_.begin(&paginas_.back());
  Preparar(w, h);
}

void LienzoImagenes::NuevaPagina() {
  pintor_.end();
  Empezar();
}

std::vector<QImage> LienzoImagenes::Terminar() {
  if (pintor_.isActive()) pintor_.end();
  return std::move(paginas_);
}

std::vector<QImage> PaginasComoImagenes(const DocumentoInforme& d, int ppp) {
  LienzoImagenes lienzo(29700, 21000, ppp);
  d.pintar(lienzo);
  return lienzo.Terminar();
}

QFont FuenteInforme(double puntos, bool negrita) {
  QFont f("MS Sans Serif");
  f.setStyleHint(QFont::SansSerif);
  // Points as HiMetric units: 1 pt = 2540 / 72.
  f.setPixelSize(static_cast<int>(std::lround(puntos * 2540.0 / 72.0)));
  f.setBold(negrita);
  return f;
}

void EstiloBase(QPainter& p) {
  p.setFont(FuenteInforme(9));
  // A pen of 0.15 mm: the width 1 of the screen grids, visible on paper and at 150 dpi.
  p.setPen(QPen(Qt::black, 15));
  p.setBrush(Qt::NoBrush);
}

int AlturaLinea(QPainter& p) {
  const int alto = std::max(QFontMetrics(p.font()).boundingRect("Wg").height(), 200);
  return std::max(alto, 420);
}

int PintarLineasEncabezado(LienzoInforme& l, const std::vector<std::string>& lineas) {
  QPainter& p = l.Pintor();
  const int L = AlturaLinea(p);
  int y = kMargen;
  for (const std::string& linea : lineas) {
    if (platform::Recortar(linea).empty()) continue;
    p.drawText(QRect(kMargen, y, l.AnchoPapel() - 2 * kMargen, L), Qt::AlignLeft | Qt::AlignTop, Q(linea));
    y += L;
  }
  return y;
}

std::vector<std::string> LineasEncabezado(const TReportPersonHeader& h, const std::string& primera) {
  std::vector<std::string> lineas(h.begin() + 1, h.end());
  if (!primera.empty()) lineas.front() = primera;
  return lineas;
}

void PintarPie(LienzoInforme& l) {
  QPainter& p = l.Pintor();
  p.save();
  p.setFont(FuenteInforme(9));
  const QFontMetrics fm(p.font());
  const QString texto = kPieInforme;
  const int ancho = fm.horizontalAdvance(texto);
  const int x = std::max((l.AnchoPapel() - ancho) / 2, kMargen);
  const int y = std::max(l.AltoPapel() - kMargen - std::max(fm.height(), 200), 0);
  p.setPen(Qt::black);
  p.drawText(QRect(x, y, ancho + 10, std::max(fm.height(), 200)), Qt::AlignLeft | Qt::AlignTop, texto);
  p.restore();
}

std::vector<int> BordesColumnas(int x0, const std::vector<int>& anchos, double escala) {
  std::vector<int> bordes{x0};
  for (int a : anchos) bordes.push_back(bordes.back() + static_cast<int>(std::lround(a * escala)));
  return bordes;
}

void PintarRejilla(QPainter& p, const std::vector<int>& bordes, const std::vector<int>& filas) {
  if (bordes.empty() || filas.empty()) return;
  for (int y : filas) p.drawLine(bordes.front(), y, bordes.back(), y);
  for (int x : bordes) p.drawLine(x, filas.front(), x, filas.back());
}

}  // namespace caelumetra::reports::ui

namespace caelumetra::reports::ui {

void PintarCeldaConSigno(QPainter& p, const QRect& c, const QString& texto, double puntos, int signo,
                         bool retrogrado, int tras) {
  p.save();
  // The text, its sign glyph and mark as large as the cell's width allows
  // from `puntos` down to 6 points; the glyphs grow with the text.
  QFont f;
  int ancho = 0;
  int lado = 0;
  // After the text the sign (or the mark alone), `tras` between them.
  int antesSigno = signo >= 0 || retrogrado ? 45 : 0;
  int antesRx = signo >= 0 && retrogrado ? tras : 0;
  int total = 0;
  for (;; puntos -= 1) {
    f = FuenteInforme(puntos);
    ancho = QFontMetrics(f).horizontalAdvance(texto);
    lado = static_cast<int>(std::ceil(LadoGlifoEnPagina(puntos)));
    total = 35 + ancho + antesSigno + (signo >= 0 ? lado : 0) + antesRx + (retrogrado ? lado : 0) + 35;
    if (total <= c.width() || puntos <= 6) break;
  }
  // Still too wide at the smallest size: the gaps between the text, the
  // sign and the mark give up what is missing.
  const int huecos = antesSigno + antesRx;
  if (total > c.width() && huecos > 0) {
    const double queda = std::max(0.0, 1.0 - static_cast<double>(total - c.width()) / huecos);
    antesSigno = static_cast<int>(antesSigno * queda);
    antesRx = static_cast<int>(antesRx * queda);
  }
  p.setFont(f);
  if (signo < 0 && !retrogrado) {
    p.drawText(c, Qt::AlignCenter, texto);
    p.restore();
    return;
  }
  p.drawText(QRect(c.left() + 35, c.top(), ancho + 20, c.height()), Qt::AlignLeft | Qt::AlignVCenter, texto);
  int x = c.left() + 35 + ancho + antesSigno;
  const int y = c.top() + (c.height() - lado) / 2;
  if (signo >= 0) {
    DibujarGlifoEnPagina(p, GlifoSignoIndice(signo), QRectF(x, y, lado, lado), Qt::black, puntos);
    x += lado + antesRx;
  }
  if (retrogrado) DibujarGlifoEnPagina(p, kGlifoRetrogrado, QRectF(x, y, lado, lado), Qt::black, puntos);
  p.restore();
}

}  // namespace caelumetra::reports::ui
