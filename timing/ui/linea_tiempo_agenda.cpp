/*
 * Draws the agenda timeline in three places: on screen, as the report image and for printing.
 * PintarLineaTiempo maps the time window [desde, hasta] linearly onto the x range to the right of
 * the label column, then draws the axis marks, the window's dates and one striped row per entry,
 * each with bars and exact-moment diamonds. ImagenLineaTiempo sizes an image to fit every row and
 * paints the whole range into it. VistaLineaTiempo keeps the timeline and a zoom factor. The
 * horizontal scroll bar's value, from 0 to kPasos, places the visible window inside the range, and
 * the vertical bar's value is the first row drawn.
 */
#include "timing/ui/linea_tiempo_agenda.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "base/fecha_hora.h"
#include "timing/agenda_textos.h"

namespace caelumetra::timing::ui {
namespace {

// Limits the zoom factor to total span / kSpanMinimo. A 30-day range can therefore zoom in up to
// 360 times.
constexpr double kSpanMinimo = 2.0 / 24;  // two hours: the deepest zoom

// Gives a fixed colour for aspect codes 0, 4 and 8, and 3, 6, 9 and 12. Every other code is grey.
QColor ColorAspecto(int aspecto) {
  switch (aspecto) {
    case 0: return {0, 0, 128};
    case 4:
    case 8: return {0, 128, 0};
    case 3:
    case 6:
    case 9:
    case 12: return {200, 0, 0};
    default: return {120, 120, 120};
  }
}

// The exact moment: a diamond in the aspect's colour, hollow when the
// moving point is retrograde there.
void Diamante(QPainter& p, QPointF centro, qreal radio, const QColor& color, bool hueco) {
  QPainterPath d;
  d.moveTo(centro.x(), centro.y() - radio);
  d.lineTo(centro.x() + radio, centro.y());
  d.lineTo(centro.x(), centro.y() + radio);
  d.lineTo(centro.x() - radio, centro.y());
  d.closeSubpath();
  // A hollow diamond gets a white fill and a 1.5-pixel outline in the plain colour. A filled
  // diamond gets the colour as fill and a darker outline.
  p.setPen(QPen(hueco ? color : color.darker(160), hueco ? 1.5 : 1));
  p.setBrush(hueco ? QBrush(Qt::white) : QBrush(color));
  p.drawPath(d);
}

}  // namespace

void PintarLineaTiempo(QPainter& p, const LineaTiempoAgenda& linea, const QRectF& destino, double desde,
                       double hasta, const EstiloLineaTiempo& e, int primeraFila) {
  // Clip, font, pen and hints are changed below, so every return path restores the painter's state
  // for the caller.
  p.save();
  p.setClipRect(destino);
  p.fillRect(destino, Qt::white);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Leaves the label column plus a 6-pixel gap at the left, and 6 pixels at the right.
  const qreal x0 = destino.left() + e.anchoEtiquetas + 6, x1 = destino.right() - 6;
  const qreal yEje = destino.top() + e.altoEje;
  const double span = hasta - desde;
  // The negated test also rejects a NaN span. A zero or negative span, or no room for bars, leaves
  // only the white background.
  if (!(span > 0) || x1 <= x0) {
    p.restore();
    return;
  }
  // For example, with desde 0, hasta 10, x0 156 and x1 396, the instant t = 5 lands at x = 276.
  const auto x = [&](double t) { return x0 + (t - desde) / span * (x1 - x0); };
  QFont fuente = p.font();
  fuente.setPixelSize(11);
  p.setFont(fuente);
  const QFontMetricsF medida(fuente);

  // The axis: a mark per day, week, month or year, as many as fit.
  const int maximo = std::max(2, static_cast<int>((x1 - x0) / 70));
  // Asks for about one mark per 70 pixels and never fewer than 2, so a 700-pixel axis asks for 10.
  const std::vector<MarcaTiempo> marcas = MarcasTiempo(desde, hasta, maximo, e.desfaseHoras);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawLine(QPointF(x0, yEje), QPointF(x1, yEje));
  for (const MarcaTiempo& m : marcas) {
    const qreal xm = x(m.instante);
    p.setPen(QPen(QColor(225, 225, 225), 1));
    p.drawLine(QPointF(xm, yEje), QPointF(xm, destino.bottom()));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(xm, yEje - (m.mayor ? 10 : 5)), QPointF(xm, yEje));
    QFont f = fuente;
    f.setBold(m.mayor);
    p.setFont(f);
    p.setPen(Qt::black);
    // A text that would run past the end is left out.
    const QString texto = QString::fromStdString(m.texto);
    // Labels are drawn to the right of their tick, so one whose width would cross x1 is dropped
    // rather than clipped.
    if (xm + 2 + QFontMetricsF(f).horizontalAdvance(texto) <= x1) {
      p.drawText(QRectF(xm + 2, destino.top() + 2, 200, e.altoEje - 12), Qt::AlignLeft | Qt::AlignBottom, texto);
    }
  }
  p.setFont(fuente);
  // The span shown, above the labels.
  const auto dia = [&](double t) {
    // Dates are shown on the display's local day, shifted by desfaseHoras, the same shift the axis
    // marks use.
    const base::FechaHora f = base::DecodificarFecha(HoraLocalAgenda(t, e.desfaseHoras));
    return QString::asprintf("%.2d/%.2d/%.4d", f.dia, f.mes, static_cast<int>(f.anio));
  };
  p.setPen(QColor(70, 70, 70));
  p.drawText(QRectF(destino.left() + 4, destino.top() + 2, e.anchoEtiquetas - 8, e.altoEje - 4),
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, dia(desde) + " \u2013\n" + dia(hasta));

  // The rows: label, then the bars.
  qreal y = yEje + 2;
  // A negative primeraFila counts as 0. The loop stops at the first row that would cross the
  // bottom edge, with half a pixel of tolerance.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, primeraFila)); i < linea.filas.size(); ++i) {
    if (y + e.altoFila > destino.bottom() + 0.5) break;
    const FilaLineaTiempo& f = linea.filas[i];
    const QRectF fila(destino.left(), y, destino.width(), e.altoFila);
    // Stripes follow the row index in the whole list rather than the screen position, so they stay
    // with their rows while scrolling.
    if (i % 2 == 1) p.fillRect(fila, QColor(0xF4, 0xF4, 0xF4));
    p.setPen(Qt::black);
    const QString etiqueta = medida.elidedText(QString::fromStdString(f.etiqueta), Qt::ElideRight, e.anchoEtiquetas - 8);
    p.drawText(QRectF(destino.left() + 4, y, e.anchoEtiquetas - 8, e.altoFila), Qt::AlignLeft | Qt::AlignVCenter,
               etiqueta);
    const QColor color = ColorAspecto(f.aspecto);
    const qreal alto = e.altoFila * 0.5;
    for (const BarraLineaTiempo& b : f.barras) {
      // Skips bars that lie entirely outside the window. Partly visible bars are cut at x0 and x1.
      if (b.fin < desde || b.inicio > hasta) continue;
      const qreal a = std::max(x0, x(b.inicio)), z = std::min(x1, x(b.fin));
      QRectF barra(a, y + (e.altoFila - alto) / 2, std::max<qreal>(1, z - a), alto);
      p.setPen(QPen(color.darker(130), 1));
      QColor relleno = color;
      relleno.setAlpha(110);
      p.setBrush(relleno);
      p.drawRect(barra);
      // The diamond is drawn only when the exact moment falls inside the visible window, even if
      // part of its bar is shown.
      if (b.partil >= desde && b.partil <= hasta) {
        Diamante(p, QPointF(x(b.partil), y + e.altoFila / 2), e.altoFila * 0.3, color, b.retrogrado);
      }
    }
    y += e.altoFila;
  }
  p.setPen(QPen(QColor(160, 160, 160), 1));
  p.drawLine(QPointF(destino.left() + e.anchoEtiquetas, destino.top()),
             QPointF(destino.left() + e.anchoEtiquetas, destino.bottom()));
  p.restore();
}

QImage ImagenLineaTiempo(const LineaTiempoAgenda& linea, int ancho, const EstiloLineaTiempo& estilo) {
  // The height covers the axis, a 2-pixel gap, every row and a 6-pixel margin. With the default
  // style and 10 rows that is 34 + 2 + 180 + 6 = 222 pixels.
  const int alto = static_cast<int>(std::ceil(estilo.altoEje + 2 + estilo.altoFila * static_cast<qreal>(linea.filas.size()) + 6));
  QImage imagen(std::max(ancho, 200), std::max(alto, 60), QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  // Paints the full range starting at row 0, and the image is tall enough that no row is cut off.
  PintarLineaTiempo(p, linea, QRectF(0, 0, imagen.width(), imagen.height()), linea.desde, linea.hasta, estilo);
  p.end();
  return imagen;
}

VistaLineaTiempo::VistaLineaTiempo(QWidget* padre) : QAbstractScrollArea(padre) {
  setObjectName("ltAgenda");
  // Both bars start with no range. AjustarBarras sets the real ranges once there is a timeline.
  horizontalScrollBar()->setRange(0, 0);
  verticalScrollBar()->setRange(0, 0);
  // Moving either bar only changes what paintEvent reads, so each change asks for a repaint.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

// A new timeline always starts fully zoomed out and scrolled to its first row.
void VistaLineaTiempo::Mostrar(LineaTiempoAgenda linea, double desfaseHoras) {
  linea_ = std::move(linea);
  estilo_.desfaseHoras = desfaseHoras;
  zoom_ = 1;
  AjustarBarras();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

double VistaLineaTiempo::DesdeVisible() const {
  const double total = linea_.hasta - linea_.desde;
  const double visible = total / zoom_;
  const QScrollBar* h = horizontalScrollBar();
  // The window start is the bar's fraction times the slack (total − visible). For example, with
  // 100 days at zoom 4 the visible span is 25 days, and a value of 5000 of 10000 starts the window
  // at desde + 37.5.
  const double fraccion = h->maximum() > 0 ? static_cast<double>(h->value()) / h->maximum() : 0.0;
  return linea_.desde + fraccion * (total - visible);
}

double VistaLineaTiempo::HastaVisible() const { return DesdeVisible() + (linea_.hasta - linea_.desde) / zoom_; }

void VistaLineaTiempo::AjustarBarras() {
  QScrollBar* h = horizontalScrollBar();
  // Blocked so that clamping the value during setRange does not fire a repaint mid-change. ZoomEn
  // sets the value itself afterwards.
  const QSignalBlocker bloqueo(h);
  // At zoom 1 the range is empty and the view cannot scroll sideways.
  h->setRange(0, zoom_ > 1 ? kPasos : 0);
  // The page step is the visible share of kPasos. At zoom 4 it is 2500 and the single step is 250.
  h->setPageStep(std::max(1, static_cast<int>(kPasos / zoom_)));
  h->setSingleStep(std::max(1, static_cast<int>(kPasos / zoom_ / 10)));
  const int visibles = std::max(1, static_cast<int>((viewport()->height() - estilo_.altoEje - 2) / estilo_.altoFila));
  // The vertical maximum is the number of rows minus the rows that fit, so the last row can just
  // reach the bottom.
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(linea_.filas.size()) - visibles));
  verticalScrollBar()->setPageStep(visibles);
}

// Changes the zoom while keeping the instant at fraccionX of the width in the same place, then
// scrolls to match.
void VistaLineaTiempo::ZoomEn(double factor, double fraccionX) {
  const double total = linea_.hasta - linea_.desde;
  if (!(total > 0)) return;
  // The upper limit is never below 1, so ranges shorter than two hours cannot zoom at all.
  const double maximo = std::max(1.0, total / kSpanMinimo);
  const double nuevo = std::clamp(zoom_ * factor, 1.0, maximo);
  // Computed before zoom_ changes, because DesdeVisible and HastaVisible read the old zoom and
  // scroll value.
  const double centro = DesdeVisible() + fraccionX * (HastaVisible() - DesdeVisible());
  zoom_ = nuevo;
  AjustarBarras();
  const double visible = total / zoom_;
  // Clamped so the new window stays inside the range when zooming near either end.
  const double inicio = std::clamp(centro - fraccionX * visible, linea_.desde, linea_.hasta - visible);
  if (zoom_ > 1 && total - visible > 0) {
    horizontalScrollBar()->setValue(static_cast<int>(std::lround((inicio - linea_.desde) / (total - visible) * kPasos)));
  }
  viewport()->update();
}

void VistaLineaTiempo::Acercar() { ZoomEn(2, 0.5); }
void VistaLineaTiempo::Alejar() { ZoomEn(0.5, 0.5); }
// A factor of 1/zoom_ returns exactly to zoom 1.
void VistaLineaTiempo::VerTodo() { ZoomEn(1 / zoom_, 0.5); }

void VistaLineaTiempo::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  PintarLineaTiempo(p, linea_, QRectF(viewport()->rect()), DesdeVisible(), HastaVisible(), estilo_,
                    verticalScrollBar()->value());
}

void VistaLineaTiempo::wheelEvent(QWheelEvent* evento) {
  // Without Ctrl the wheel scrolls as usual. With Ctrl it zooms around the pointer.
  if (!(evento->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(evento);
    return;
  }
  const qreal x0 = estilo_.anchoEtiquetas + 6, x1 = viewport()->width() - 6;
  // Converts the pointer's x into a fraction of the bar area, clamped to 0..1. It falls back to
  // the centre when there is no room.
  const double fraccion = x1 > x0 ? std::clamp((evento->position().x() - x0) / (x1 - x0), 0.0, 1.0) : 0.5;
  // One standard notch of 120 doubles the zoom, and one notch back halves it.
  ZoomEn(std::pow(2.0, evento->angleDelta().y() / 120.0), fraccion);
  evento->accept();
}

void VistaLineaTiempo::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  // The number of rows that fit depends on the viewport height, so the vertical range is
  // recomputed on each resize.
  AjustarBarras();
}

}  // namespace caelumetra::timing::ui
