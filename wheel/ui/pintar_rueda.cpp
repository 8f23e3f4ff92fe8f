#include "wheel/ui/pintar_rueda.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "wheel/anillos_rueda.h"
#include "wheel/ui/glifo_rueda.h"

namespace caelumetra::wheel::ui {
namespace {

constexpr ColorBGR kFondoCasas = 16579835;
constexpr ColorBGR kFondoCentro = 16121855;
constexpr ColorBGR kAzulMarino = 8388608;

// Point sizes become pixel sizes at 96 per inch, so that text scales with
// the painter's transform like every other length of the wheel.
int Pixeles(double puntos) { return std::max(4, static_cast<int>(std::lround(puntos * 96.0 / 72.0))); }

QFont FuenteRx(const TRuedaConfig& c) {
  QFont f = FuenteDms(c);
  f.setBold(true);
  return f;
}

QFont FuenteNumeroExterno() {
  QFont f("DejaVu Sans");
  f.setPixelSize(Pixeles(9));
  return f;
}

QPointF Qp(Punto p) { return {p.x, p.y}; }
QRectF Qr(const Rectangulo& r) { return {r.x, r.y, r.ancho, r.alto}; }
QLineF Ql(const Linea& l) { return {Qp(l.desde), Qp(l.hasta)}; }

QRectF Circulo(Punto c, double r) { return {c.x - r, c.y - r, 2 * r, 2 * r}; }

// A text with its ink centred in its box: the digits and marks of the
// wheel have no descenders, so the baseline sits half their ink height
// below the centre.
class Rotulos {
 public:
  explicit Rotulos(const QFont& fuente) : metricas_(fuente) {
    const QRectF tinta = metricas_.tightBoundingRect(QStringLiteral("0123456789"));
    bajada_ = -(tinta.top() + tinta.bottom()) / 2;
  }
  void Pintar(QPainter& p, const TextoRueda& t) const {
    const QString texto = QString::fromStdString(t.texto);
    const double x = t.caja.x + (t.caja.ancho - metricas_.horizontalAdvance(texto)) / 2;
    p.setPen(ColorQt(t.color));
    p.drawText(QPointF(x, t.caja.y + t.caja.alto / 2 + bajada_), texto);
  }

 private:
  QFontMetricsF metricas_;
  double bajada_ = 0;
};

void Glifo(QPainter& p, const GlifoRueda& g, const TRuedaConfig& c) {
  DibujarGlifo(p, Qr(g.caja), g.indice, ColorQt(g.color), c);
}

void PintarFondo(QPainter& p, const DisenoRueda& d) {
  p.setPen(Qt::NoPen);
  p.setBrush(ColorQt(kFondoCasas));
  p.drawEllipse(Circulo(d.centro, d.radios.casas));
  p.setBrush(ColorQt(kFondoCentro));
  p.drawEllipse(Circulo(d.centro, d.radios.centro));
  const QRectF exterior = Circulo(d.centro, d.bandaExterior);
  const QRectF interior = Circulo(d.centro, d.bandaInterior);
  for (const SectorSigno& s : d.sectores) {
    QPainterPath sector;
    sector.arcMoveTo(exterior, s.desde);
    sector.arcTo(exterior, s.desde, 30);
    sector.arcTo(interior, s.desde + 30, -30);
    sector.closeSubpath();
    p.fillPath(sector, ColorQt(s.color));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1));
  for (double r : d.circulos) p.drawEllipse(Circulo(d.centro, r));
  p.setPen(QPen(QColor(60, 60, 60), 0.8));
  QList<QLineF> lineas;
  for (const Linea& l : d.limitesSigno) lineas.append(Ql(l));
  p.drawLines(lineas);
  // The 360 ticks in one call: they are most of the lines of a wheel.
  lineas.clear();
  for (const MarcaGrado& m : d.marcas) lineas.append(Ql(m.linea));
  p.setPen(QPen(QColor(90, 90, 90), 0.6));
  p.drawLines(lineas);
}

void PintarPila(QPainter& p, const PilaCuerpo& pila, const TRuedaConfig& c, const QFont& dms, const QFont& rx,
                const Rotulos& rotulosDms, const Rotulos& rotulosRx) {
  if (pila.conector) {
    p.setPen(QPen(ColorQt(c.ConectorColor), 1));
    p.drawLine(Ql(*pila.conector));
  }
  if (pila.punto) {
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(pila.punto->x, pila.punto->y), 1.2, 1.2);
    p.setBrush(Qt::NoBrush);
  }
  Glifo(p, pila.glifo, c);
  for (const TextoRueda& t : pila.textos) {
    const bool esRx = t.texto == "Rx";
    p.setFont(esRx ? rx : dms);
    (esRx ? rotulosRx : rotulosDms).Pintar(p, t);
  }
  Glifo(p, pila.signo, c);
}

// The chords by colour, each colour in one call, in the order the colours
// first appear.
void PintarCuerdas(QPainter& p, const DisenoRueda& d) {
  std::vector<std::pair<ColorBGR, QList<QLineF>>> porColor;
  for (const LineaVector& v : d.vectores) {
    auto it = std::find_if(porColor.begin(), porColor.end(), [&](const auto& e) { return e.first == v.color; });
    if (it == porColor.end()) it = porColor.insert(porColor.end(), {v.color, {}});
    it->second.append(Ql(v.cuerda));
  }
  for (const auto& [color, lineas] : porColor) {
    p.setPen(QPen(ColorQt(color), d.grosorCuerda));
    p.drawLines(lineas);
  }
}

}  // namespace

QColor ColorQt(ColorBGR bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

QFont FuenteDms(const TRuedaConfig& c) {
  QFont f(QString::fromStdString(c.DmsFontName));
  f.setPixelSize(Pixeles(c.DmsFontPt));
  return f;
}

MedidasTexto MedirTextos(const TRuedaConfig& c) {
  const QFontMetricsF dms(FuenteDms(c));
  const QFontMetricsF rx(FuenteRx(c));
  const QFontMetricsF numero(FuenteNumeroExterno());
  MedidasTexto m;
  const QSizeF glifo = TintaGlifos(c);
  m.anchoGlifo = glifo.width();
  m.altoGlifo = glifo.height();
  // The ink of the widest digits and marks, a couple of units spare so that
  // hinting at another scale never pushes a text past its box.
  const auto tinta = [](const QFontMetricsF& f, std::initializer_list<const char*> textos, double& ancho, double& alto) {
    ancho = alto = 0;
    for (const char* t : textos) {
      const QString texto = QString::fromUtf8(t);
      ancho = std::max(ancho, f.horizontalAdvance(texto));
      alto = std::max(alto, f.tightBoundingRect(texto).height());
    }
    ancho += 2;
    alto += 2;
  };
  double alto = 0;
  tinta(dms, {"00°", "00'", "00\"", "88°", "88'", "88\"", "44°", "47'", "07\""}, m.anchoDms, m.altoDms);
  tinta(rx, {"Rx"}, m.anchoRx, alto);
  m.altoDms = std::max(m.altoDms, alto);
  tinta(numero, {"10", "11", "12", "8"}, m.anchoNumero, m.altoNumero);
  return m;
}

DisenoRueda PintarRueda(QPainter& p, const QRectF& area, const TRuedaConfig& c, const EntradaRueda& entrada,
                        const OpcionesPintado& opciones) {
  const MedidasTexto medidas = MedirTextos(c);
  // An area smaller than the wheel's least side gets the wheel of that side
  // scaled down, texts and all, rather than labels on top of each other.
  const double lado = std::min(area.width(), area.height());
  const double minimo = lado > 0 ? LadoMinimoRueda(c, entrada.doble, medidas) : 0;
  const double escala = lado > 0 && lado < minimo ? lado / minimo : 1.0;
  QRectF donde = area;
  if (escala < 1) donde = QRectF(area.center() - QPointF(minimo / 2, minimo / 2), QSizeF(minimo, minimo));
  const DisenoRueda d = DisenarRueda({donde.x(), donde.y(), donde.width(), donde.height()}, c, entrada, medidas);
  if (!d.dibujable) return d;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  if (opciones.rellenarFondo) p.fillRect(area, Qt::white);
  if (escala < 1) {
    p.translate(area.center());
    p.scale(escala, escala);
    p.translate(-area.center());
  }
  PintarFondo(p, d);
  if (d.rotacion) {
    const QFont dms = FuenteDms(c);
    const QFont rx = FuenteRx(c);
    for (const CuspideRueda& k : d.cuspides) Glifo(p, k.signo, c);
    p.setPen(QPen(Qt::black, 1));
    for (const CuspideRueda& k : d.cuspides) p.drawLine(Ql(k.linea));
    const Rotulos rotulosDms(dms), rotulosRx(rx);
    p.setFont(dms);
    for (const CuspideRueda& k : d.cuspides) {
      rotulosDms.Pintar(p, k.grados);
      rotulosDms.Pintar(p, k.minutos);
      rotulosDms.Pintar(p, k.segundos);
    }
    for (const TextoRueda& t : d.numerosCasa) rotulosDms.Pintar(p, t);
    PintarCuerdas(p, d);
    if (opciones.glifosVector) {
      const double lado = LadoGlifo(c);
      for (const LineaVector& v : d.vectores) {
        DibujarGlifo(p, QRectF(v.medio.x - lado / 2, v.medio.y - lado / 2, lado, lado), v.aspecto + kGlifoPrimerVector,
                     ColorQt(v.color), c);
      }
    }
    for (const PilaCuerpo& pila : d.pilas) {
      if (!pila.externa) PintarPila(p, pila, c, dms, rx, rotulosDms, rotulosRx);
    }
    p.setPen(QPen(ColorQt(kAzulMarino), 1));
    for (const CuspideExterna& k : d.cuspidesExternas) p.drawLine(Ql(k.linea));
    const QFont numero = FuenteNumeroExterno();
    const Rotulos rotulosNumero(numero);
    p.setFont(numero);
    for (const CuspideExterna& k : d.cuspidesExternas) rotulosNumero.Pintar(p, k.numero);
    for (const PilaCuerpo& pila : d.pilas) {
      if (pila.externa) PintarPila(p, pila, c, dms, rx, rotulosDms, rotulosRx);
    }
  }
  p.restore();
  return d;
}

}  // namespace caelumetra::wheel::ui
