#include "reports/ui/rejilla_detalle_vector.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "base/formato_angulos.h"
#include "chart/colores.h"
#include "chart/dignidades.h"
#include "chart/ui/color_bgr.h"
#include "chart/ui/glifos.h"
#include "reports/extremo_vector.h"
#include "reports/ui/glifos_informe.h"

namespace caelumetra::reports::ui {
namespace {

constexpr int kAltoTitulo = 18;
constexpr int kAltoTituloMovimiento = 30;
constexpr int kLadoSimbolo = 20;  // the square of a point's symbol
constexpr int kMargenTexto = 8;   // the text lines stay this far from the cell's sides

const QColor kAzulMarino(0, 0, 128);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The detail is drawn in a narrow sans serif and its titles in the dialog
// font; those Windows families are not on every system, so a narrow family
// stands in when installed, else the application's family condensed.
QFont FuenteEstrecha(qreal puntos) {
  static const QString familia = [] {
    for (const QString& f : {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")}) {
      if (QFontDatabase::hasFamily(f)) return f;
    }
    return QString();
  }();
  QFont fuente = QGuiApplication::font();
  if (familia.isEmpty()) {
    fuente.setStretch(QFont::SemiCondensed);
  } else {
    fuente.setFamily(familia);
  }
  fuente.setPointSizeF(puntos);
  return fuente;
}

QFont FuenteTitulo(qreal puntos) {
  QFont fuente = QGuiApplication::font();
  fuente.setPointSizeF(puntos);
  return fuente;
}

QColor ColorSigno(int signo) { return chart::ui::ColorDeBGR(chart::ColorElementoPorDefecto(signo % 4)); }

// Side of the square a glyph is drawn in: the width the glyph needs, at most
// the symbol square, and never under 17 for a glyph drawn from its image.
int LadoGlifo(int indice, const chart::OpcionesGlifos& o) {
  const int lado = std::min(static_cast<int>(chart::ui::GlyphCellWidth(indice, o)), kLadoSimbolo);
  return chart::ui::ResolverGlifo(indice, o).origen == chart::ui::OrigenGlifo::Fuente ? lado : std::max(lado, 17);
}

// A line of the detail is laid out as pieces from left to right, each
// centred vertically in the line: a glyph in its square, a text, or a gap.
struct Pieza {
  int ancho = 0;
  int indiceGlifo = -1;  // a glyph, else text
  QString texto;
  QFont fuente;
  QColor color;
};

Pieza Glifo(int indice, const QColor& color, const chart::OpcionesGlifos& o) {
  return {LadoGlifo(indice, o), indice, {}, {}, color};
}

Pieza Texto(const QString& texto, const QFont& fuente, const QColor& color, int anchoMinimo = 0) {
  return {std::max(QFontMetrics(fuente).horizontalAdvance(texto), anchoMinimo), -1, texto, fuente, color};
}

Pieza Hueco(int ancho) { return {ancho, -1, {}, {}, {}}; }

// A point: a body's glyph, or a cusp's "C n" centred in the symbol square.
Pieza Simbolo(int punto, const QFont& fuenteCuspide, const QColor& colorCuspide, int anchoCuspide,
              const chart::OpcionesGlifos& o) {
  if (EsCuerpo(punto)) return Glifo(GlifoCuerpoIndice(punto), kAzulMarino, o);
  return Texto(Q(NombreCortoPunto(punto)), fuenteCuspide, colorCuspide, anchoCuspide);
}

Pieza SimboloDetalle(int punto, const chart::OpcionesGlifos& o) {
  return Simbolo(punto, FuenteEstrecha(10), Qt::black, kLadoSimbolo, o);
}

int Ancho(const std::vector<Pieza>& piezas) {
  int ancho = 0;
  for (const Pieza& p : piezas) ancho += p.ancho;
  return ancho;
}

int Alto(const std::vector<Pieza>& piezas) {
  int alto = 0;
  for (const Pieza& p : piezas) {
    if (p.indiceGlifo >= 0) {
      alto = std::max(alto, p.ancho);
    } else if (!p.texto.isEmpty()) {
      alto = std::max(alto, QFontMetrics(p.fuente).height());
    }
  }
  return alto;
}

// Draws the pieces from x in a line `alto` high; a piece that would pass
// `limite` and all after it are left out.
void DibujarPiezas(QPainter& p, const std::vector<Pieza>& piezas, int x, int y, int alto, int limite,
                  const chart::OpcionesGlifos& o) {
  for (const Pieza& pieza : piezas) {
    if (x + pieza.ancho > limite) break;
    if (pieza.indiceGlifo >= 0) {
      const QRect cuadro(x, y + (alto - pieza.ancho) / 2, pieza.ancho, pieza.ancho);
      chart::ui::DrawGlyphInRect(p, cuadro, pieza.indiceGlifo, pieza.color, o);
    } else if (!pieza.texto.isEmpty()) {
      p.setFont(pieza.fuente);
      p.setPen(pieza.color);
      p.drawText(QRect(x, y, pieza.ancho, alto), Qt::AlignCenter | Qt::TextDontClip, pieza.texto);
    }
    x += pieza.ancho;
  }
}

// A line centred between left + 8 and right - 8 of the cell. Returns its height.
int LineaCentrada(QPainter& p, const std::vector<Pieza>& piezas, const QRect& celda, int y,
                  const chart::OpcionesGlifos& o) {
  const int izquierda = celda.left() + kMargenTexto;
  const int derecha = celda.right() + 1 - kMargenTexto;
  const int alto = Alto(piezas);
  const int x = std::max(izquierda, izquierda + (derecha - izquierda - Ancho(piezas)) / 2);
  DibujarPiezas(p, piezas, x, y, alto, derecha, o);
  return alto;
}

// An end: its symbol, its sign in the frame and, for a body with a dignity
// there, the dignity mark.
std::vector<Pieza> PiezasExtremo(const TDetExtremo& e, bool ascensional, const chart::OpcionesGlifos& o) {
  const ExtremoEnMarco v = VistaEnMarco(e, ascensional);
  std::vector<Pieza> piezas{SimboloDetalle(e.Punto, o), Hueco(4),
                            Glifo(GlifoSignoIndice(v.signo), ColorSigno(v.signo), o)};
  const int marca = chart::GlifoDignidad(v.dignidad);
  if (marca >= 0) {
    piezas.push_back(Hueco(4));
    piezas.push_back(Glifo(marca, chart::ui::ColorDeBGR(chart::ColorDignidad(v.dignidad)), o));
  }
  return piezas;
}

std::vector<Pieza> LineaCasas(const TDetExtremo& e, bool ascensional, const chart::OpcionesGlifos& o) {
  const ExtremoEnMarco v = VistaEnMarco(e, ascensional);
  const QFont f = FuenteEstrecha(12);
  return {SimboloDetalle(e.Punto, o), Texto(" Rige : " + Q(v.regidas), f, Qt::black), Texto(" / ", f, Qt::black),
          Texto(" Ocupa : " + QString::number(v.ocupada), f, Qt::black)};
}

std::vector<Pieza> LineaDispositor(const TDetExtremo& e, const chart::OpcionesGlifos& o) {
  const QFont f = FuenteEstrecha(12);
  const chart::Regentes& r = e.RegentesEclipticos;
  std::vector<Pieza> piezas;
  for (const int cuerpo : {r.primero, r.segundo}) {
    if (cuerpo == 0) continue;
    if (!piezas.empty()) piezas.push_back(Hueco(2));
    piezas.push_back(Glifo(GlifoCuerpoIndice(cuerpo), chart::ui::ColorDeBGR(chart::ColorPlanetaPorDefecto(cuerpo)), o));
  }
  if (piezas.empty()) piezas.push_back(Texto("---", f, Qt::black));
  piezas.push_back(Texto(" Dispositor de : ", f, Qt::black));
  piezas.push_back(SimboloDetalle(e.Punto, o));
  return piezas;
}

void PintarBloque(QPainter& p, const QRect& celda, const BloqueDetalle& b, bool conDispositores,
                  const chart::OpcionesGlifos& o) {
  if (!b.mostrar) return;
  const std::vector<Pieza> fin2 = PiezasExtremo(b.extremo2, b.ascensional2, o);
  const std::vector<Pieza> fin1 = PiezasExtremo(b.extremo1, b.ascensional1, o);
  const Pieza vector = Glifo(GlifoVectorIndice(b.aspecto), ColorTipoDetalle(b.aspecto), o);
  std::vector<Pieza> linea = fin2;
  linea.push_back(Hueco(6));
  linea.push_back(vector);
  linea.push_back(Hueco(6));
  linea.insert(linea.end(), fin1.begin(), fin1.end());

  const int alto = kLadoSimbolo;
  const int izquierda = celda.left() + 6;
  const int x = std::max(izquierda, celda.left() + (celda.width() - Ancho(linea)) / 2);
  int y = celda.top() + 6;
  DibujarPiezas(p, linea, x, y, alto, celda.right() + 1 - 6, o);

  // Separation and deviation centred under the vector glyph.
  const int centro = x + Ancho(fin2) + 6 + vector.ancho / 2;
  const QFont f = FuenteEstrecha(12);
  const int altoMg = QFontMetrics(f).boundingRect("Mg").height();
  p.setFont(f);
  p.setPen(Qt::black);
  y += alto + 4;
  p.drawText(QRect(centro - celda.width(), y, 2 * celda.width(), altoMg), Qt::AlignHCenter | Qt::AlignTop,
             Q(b.separacion));
  y += altoMg + 2;
  p.drawText(QRect(centro - celda.width(), y, 2 * celda.width(), altoMg), Qt::AlignHCenter | Qt::AlignTop,
             "- " + Q(base::FormatoGrados(b.desviacion)));
  y += altoMg + 3;

  std::vector<std::vector<Pieza>> lineas{LineaCasas(b.extremo2, b.ascensional2, o),
                                         LineaCasas(b.extremo1, b.ascensional1, o)};
  if (conDispositores) {
    lineas.push_back(LineaDispositor(b.extremo2, o));
    lineas.push_back(LineaDispositor(b.extremo1, o));
  }
  for (const std::vector<Pieza>& l : lineas) y += LineaCentrada(p, l, celda, y, o) + 3;
}

// True when the glyph image holds any stroke (any pixel not white); the
// images never change, so each is looked at once.
bool ImagenConTrazo(int indice) {
  static std::array<std::optional<bool>, chart::kNumImagenesGlifos> vistas;
  std::optional<bool>& vista = vistas.at(indice);
  if (!vista) {
    const QImage imagen = chart::ui::ImagenGlifo(indice);
    vista = false;
    for (int y = 0; y < imagen.height() && !*vista; ++y) {
      for (int x = 0; x < imagen.width() && !*vista; ++x) vista = (imagen.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    }
  }
  return *vista;
}

// A vector kind in a list: its glyph when the font or the glyph image can
// show it, else the angle as text.
bool VectorDibujable(int aspecto, const chart::OpcionesGlifos& o) {
  const int indice = GlifoVectorIndice(aspecto);
  return chart::ui::GlyphFontAvailable(indice, o) || ImagenConTrazo(indice);
}

void PintarLista(QPainter& p, const QRect& celda, const TDetVectorCortoArr& lista, const chart::OpcionesGlifos& o) {
  if (lista.empty()) return;
  const QFont f = FuenteEstrecha(12);
  const QFont fuentePunto = FuenteEstrecha(8);
  const int altoItem = std::max(QFontMetrics(f).boundingRect("Mg").height(), kLadoSimbolo) + 2;
  const int filas = std::max(1, (celda.height() - 8) / altoItem);
  const int n = static_cast<int>(lista.size());
  const bool dosColumnas = n > filas;
  const int porColumna = dosColumnas ? (n + 1) / 2 : n;
  const int anchoColumna = dosColumnas ? celda.width() / 2 : celda.width();
  for (int i = 0; i < n; ++i) {
    const int x = celda.left() + 4 + (i / porColumna) * anchoColumna;
    const int y = celda.top() + 4 + (i % porColumna) * altoItem;
    if (y + altoItem > celda.bottom() + 1 - 2) break;
    const TDetVectorCorto& v = lista[i];
    const QColor color = ColorTipoDetalle(v.aspecto);
    const Pieza tipo = VectorDibujable(v.aspecto, o)
                           ? Glifo(GlifoVectorIndice(v.aspecto), color, o)
                           : Texto(QString::number(15 * v.aspecto) + QChar(0x00B0), f, color);
    const std::vector<Pieza> item{Simbolo(v.propio, fuentePunto, kAzulMarino, 0, o), Hueco(2), tipo, Hueco(2),
                                  Simbolo(v.otro, fuentePunto, kAzulMarino, 0, o)};
    DibujarPiezas(p, item, x, y, altoItem - 2, x + anchoColumna, o);
  }
}

void PintarTitulo(QPainter& p, const QRect& celda, const std::string& titulo) {
  p.fillRect(celda, QGuiApplication::palette().color(QPalette::Button));
  const QStringList lineas = Q(titulo).split("\r\n");
  const int separacion = 2;
  auto ancho = [&](const QFontMetrics& m) {
    int maximo = 0;
    for (const QString& l : lineas) maximo = std::max(maximo, m.horizontalAdvance(l));
    return maximo;
  };
  auto alto = [&](const QFontMetrics& m) {
    const int n = static_cast<int>(lineas.size());
    return n * m.height() + (n - 1) * separacion;
  };
  // The smaller size also when two lines would not fit in the row's height.
  QFont f = FuenteTitulo(11);
  const bool dosLineasNoCaben = lineas.size() > 1 && alto(QFontMetrics(f)) > celda.height();
  if (ancho(QFontMetrics(f)) > celda.width() - 8 || dosLineasNoCaben) f = FuenteTitulo(9);
  const QFontMetrics m(f);
  int y = celda.top() + (celda.height() - alto(m)) / 2;
  p.setFont(f);
  p.setPen(kAzulMarino);
  for (const QString& l : lineas) {
    const int x = std::max(celda.left() + 2, celda.left() + (celda.width() - m.horizontalAdvance(l)) / 2);
    p.drawText(QPoint(x, y + m.ascent()), l);
    y += m.height() + separacion;
  }
}

// Content row 1, 3 or 5: the vector blocks, or in synergy the cross vector
// and the lists of both points.
void PintarContenido(QPainter& p, const QRect& celda, int fila, const DetalleVector& d,
                     const chart::OpcionesGlifos& o) {
  if (d.sinergia && fila > 1) {
    PintarLista(p, celda, fila == 3 ? d.listaA : d.listaB, o);
  } else if (d.sinergia) {
    PintarBloque(p, celda, d.movimiento, false, o);
  } else {
    PintarBloque(p, celda, fila == 1 ? d.ecliptico : fila == 3 ? d.ascensional : d.movimiento, fila == 1, o);
  }
}

}  // namespace

std::array<int, 6> AlturasFilasDetalle(int altoArea) {
  const int h = altoArea < 106 ? 40 : altoArea - 66;
  return {kAltoTitulo, h / 3, kAltoTitulo, h / 3, kAltoTituloMovimiento, h - 2 * (h / 3)};
}

QColor ColorTipoDetalle(int aspecto) {
  if (aspecto == 0 || aspecto == 4 || aspecto == 8) return QColor(0, 0, 255);
  if (aspecto % 3 == 0) return QColor(255, 0, 0);
  return QColor(34, 139, 34);
}

void PintarDetalleVector(QPainter& p, const QRect& area, const DetalleVector& d, const chart::OpcionesGlifos& o) {
  p.save();
  p.setClipRect(area, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBackgroundMode(Qt::TransparentMode);
  // The column fills the area; a narrower area keeps a usable column, clipped.
  const int ancho = std::max(area.width(), 80);
  const std::array<int, 6> altos = AlturasFilasDetalle(area.height());
  const QColor fondo = QGuiApplication::palette().color(QPalette::Base);
  std::array<int, 6> tope{};
  int y = area.top();
  for (int fila = 0; fila < 6; ++fila) {
    tope[fila] = y;
    const QRect celda(area.left(), y, ancho, altos[fila]);
    y += altos[fila];
    p.save();
    p.setClipRect(celda, Qt::IntersectClip);
    if (fila % 2 == 0) {
      PintarTitulo(p, celda, d.titulos[fila / 2]);
    } else {
      p.fillRect(celda, fondo);
      PintarContenido(p, celda, fila, d, o);
    }
    p.restore();
  }

  const int anchoMarco = std::min(ancho, area.width());
  const int altoMarco = std::min(y - area.top(), area.height());
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area.left(), area.top(), anchoMarco - 1, altoMarco - 1);
  for (const int fila : {2, 4}) p.drawLine(area.left(), tope[fila], area.left() + anchoMarco - 1, tope[fila]);
  p.restore();
}

RejillaDetalleVector::RejillaDetalleVector(QWidget* padre) : QWidget(padre), opciones_(OpcionesGlifosInforme()) {
  setObjectName("sgDetAspLat");
  setMinimumWidth(240);
  detalle_.titulos = {"Natal Ecliptico", "Natal Ascensional", "Movimiento Planetario"};
}

void RejillaDetalleVector::Mostrar(const DetalleVector& detalle) {
  detalle_ = detalle;
  update();
}

void RejillaDetalleVector::Limpiar(const std::array<std::string, 3>& titulos) {
  detalle_ = {};
  detalle_.titulos = titulos;
  update();
}

void RejillaDetalleVector::FijarOpcionesGlifos(const chart::OpcionesGlifos& opciones) {
  opciones_ = opciones;
  update();
}

QSize RejillaDetalleVector::sizeHint() const { return {260, 560}; }

void RejillaDetalleVector::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PintarDetalleVector(p, rect(), detalle_, opciones_);
}

}  // namespace caelumetra::reports::ui
