#include "wheel/ui/pintar_panel_lateral.h"

#include <algorithm>
#include <limits>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include "chart/dignidades.h"
#include "chart/indice_glifos.h"
#include "chart/ui/color_bgr.h"
#include "chart/ui/glifos.h"
#include "wheel/encabezados_rueda.h"

namespace caelumetra::wheel::ui {
namespace {

using chart::ui::ColorDeBGR;
using chart::ui::DrawGlyphInRect;

const QColor kNegro(Qt::black);
const QColor kAzulMarino(0, 0, 128);
const QColor kGranate(128, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kRojo(255, 0, 0);
const QColor kPlata(192, 192, 192);

constexpr qreal kFilaGlifos = 22;
constexpr qreal kLadoGlifo = 20;
constexpr qreal kFilaConteo = 18;
constexpr qreal kFilaDispositores = 18;
constexpr std::array<qreal, 3> kAnchosDispositores = {44, 48, 56};
// A text line longer than this breaks after its commas: the width of the
// panel's columns less their margins.
constexpr qreal kAnchoTexto = 276;
constexpr qreal kInfinito = std::numeric_limits<qreal>::infinity();

// Draws one block from an origin, or only measures it: every text and glyph
// widens the extent the block covers. Left-aligned blocks grow to the
// right of `x`, right-aligned ones (the outer wheel's) to the left of it.
class Pintor {
 public:
  Pintor(QPainter* p, const EstiloPanelLateral& estilo)
      : p_(p), estilo_(estilo), normal_(FuentePanel(9)), pequena_(FuentePanel(8)) {
    linea_ = QFontMetricsF(normal_).height() + 2;
  }

  // The block's extent since the last Empezar: [izquierda, derecha].
  void Empezar(qreal x) { izquierda_ = derecha_ = x; }
  qreal Ancho() const { return derecha_ - izquierda_; }

  qreal Encabezado(qreal x, qreal y, const EncabezadoPanel& e, const std::optional<LineasArmc>& armc, bool derecha) {
    Fuente(normal_);
    Linea(x, y, e.titulo, kNegro, derecha);
    y += linea_;
    Linea(x, y, e.nombre, kAzulMarino, derecha);
    y += linea_;
    for (const std::string* t : {&e.fecha, &e.hora, &e.lugar, &e.coordenadas}) y = Lineas(x, y, *t, kNegro, derecha);
    y += 6;
    Linea(x, y, e.tipoCarta, kNegro, derecha);
    y += linea_;
    Linea(x, y, e.casas, kNegro, derecha);
    y += linea_ + 6;
    if (armc) y = Armc(x, y, *armc, derecha);
    return y;
  }

  qreal Password(qreal x, qreal y, const std::vector<FilaPassword>& filas) {
    Titulos(x, y, "Password Astrologico", {{26, "Ecl."}, {76, "Asc."}});
    qreal fila = y + 36;
    for (const FilaPassword& f : filas) {
      Glifo(x, fila, kFilaGlifos, chart::GlifoDeCuerpo(f.cuerpo), ColorDeBGR(estilo_.colores.Planeta(f.cuerpo)));
      Glifo(x + 24, fila, kFilaGlifos, chart::GlifoDeSigno(f.signoEcliptico), ColorSigno(f.signoEcliptico, f.cuerpo));
      Marca(x + 46, fila, f.dignidadEcliptica, kNegro);
      if (f.signoAscensional >= 0) {
        Glifo(x + 74, fila, kFilaGlifos, chart::GlifoDeSigno(f.signoAscensional),
              ColorSigno(f.signoAscensional, f.cuerpo));
        Marca(x + 96, fila, f.dignidadAscensional, kGranate);
      }
      fila += kFilaGlifos;
    }
    return std::max(y + 102, fila);
  }

  qreal Emociones(qreal x, qreal y, const std::vector<FilaEmociones>& filas) {
    Titulos(x, y, "Emociones", {{26, "Asc."}});
    const qreal anchoCuerpo = chart::ui::GlyphCellWidth(chart::GlifoDeCuerpo(1), estilo_.glifos);
    qreal fila = y + 36;
    for (const FilaEmociones& f : filas) {
      const int marca = chart::GlifoDignidad(f.dignidad);
      const qreal anchoMarca = chart::ui::GlyphCellWidth(marca, estilo_.glifos);
      const QColor color = f.dignidad == kDomicilio || f.dignidad == kExaltacion ? kVerde : kRojo;
      qreal px = x;
      for (const int cuerpo : f.cuerpos) {
        GlifoEnCelda(QRectF(px, fila, anchoCuerpo, kFilaGlifos), chart::GlifoDeCuerpo(cuerpo),
                     ColorDeBGR(estilo_.colores.Planeta(cuerpo)));
        GlifoEnCelda(QRectF(px + anchoCuerpo + 2, fila, anchoMarca, kFilaGlifos), marca, color);
        px += anchoCuerpo + 2 + anchoMarca + 4;
      }
      fila += kFilaGlifos;
    }
    return y + 36 + kFilaGlifos * filas.size();
  }

  qreal Conteo(qreal x, qreal y, const BloqueConteo& b) {
    Fuente(normal_);
    Linea(x, y, b.titulo, kNegro, false);
    qreal nombreMasAncho = 0;
    for (const GrupoConteo& g : b.grupos) nombreMasAncho = std::max(nombreMasAncho, Medir(g.nombre));
    const qreal finPuntos = x + 108 + nombreMasAncho + 10 + Medir("99 pts");
    qreal fila = y + 20;
    for (const GrupoConteo& g : b.grupos) {
      Linea(x, fila, g.porcentaje, kNegro, false);
      Barra(QRectF(x + 45, fila + (linea_ - 12) / 2, g.largoBarra, 12), ColorDeBGR(g.color));
      Linea(x + 108, fila, g.nombre, kNegro, false);
      Linea(finPuntos, fila, g.textoPuntos, kNegro, true);
      fila += kFilaConteo;
    }
    Ampliar(finPuntos);
    return y + 20 + kFilaConteo * b.grupos.size();
  }

  // Right-aligned at `derecha`.
  qreal Cuspides(qreal derecha, qreal y, const CuspidesExterior& c) {
    Fuente(normal_);
    Linea(derecha, y, c.titulo, kNegro, true);
    y += linea_;
    Linea(derecha, y, c.marco, kNegro, true);
    y += linea_;
    // Two groups a row (house j and j + 6): number, sign glyph, position.
    const qreal anchoNumero = Medir("12") + 4;
    const qreal anchoTexto = Medir("[00° 00' 00\"]");
    const qreal anchoGrupo = anchoNumero + kLadoGlifo + anchoTexto;
    for (int j = 1; j <= 6; ++j) {
      for (const int casa : {j, j + 6}) {
        const qreal inicio = derecha - (casa > 6 ? anchoGrupo : 2 * anchoGrupo + 12);
        const PosicionEnSigno& cu = c.cuspides[casa - 1];
        Linea(inicio + anchoNumero - 4, y, std::to_string(casa), kNegro, true);
        Glifo(inicio + anchoNumero, y, linea_, chart::GlifoDeSigno(cu.signo), kAzulMarino);
        Linea(inicio + anchoNumero + kLadoGlifo, y, cu.texto, kNegro, false);
      }
      y += linea_;
    }
    return y;
  }

  qreal Dispositores(qreal x, qreal y, const std::vector<FilaDispositores>& filas) {
    const std::array<const char*, 3> titulos = {"Planeta", "Dispositor", "Rige"};
    // The grid's lines straddle the cells' edges: the cells start one unit
    // in, and the block ends one unit beyond them.
    ++x;
    ++y;
    for (std::size_t f = 0; f <= filas.size(); ++f) {
      const qreal arriba = y + f * kFilaDispositores;
      qreal izquierda = x;
      for (std::size_t col = 0; col < kAnchosDispositores.size(); ++col) {
        const QRectF celda(izquierda, arriba, kAnchosDispositores[col], kFilaDispositores);
        Ampliar(celda.left() - 1);
        Ampliar(celda.right() + 1);
        if (p_ != nullptr) {
          p_->setPen(kPlata);
          p_->setBrush(Qt::NoBrush);
          p_->drawRect(celda);
          if (f == 0) {
            Cabecera(celda, titulos[col]);
          } else {
            CeldaDispositores(celda, col, filas[f - 1]);
          }
        }
        izquierda += kAnchosDispositores[col];
      }
    }
    return y + kFilaDispositores * (filas.size() + 1) + 1;
  }

 private:
  void Ampliar(qreal x) {
    izquierda_ = std::min(izquierda_, x);
    derecha_ = std::max(derecha_, x);
  }

  void Fuente(const QFont& f) {
    fuente_ = f;
    if (p_ != nullptr) p_->setFont(f);
  }
  qreal Medir(const std::string& texto) const {
    return QFontMetricsF(fuente_).horizontalAdvance(QString::fromStdString(texto));
  }

  QColor ColorSigno(int signo, int cuerpo) const {
    switch (estilo_.modoColorSigno) {
      case 0: return ColorDeBGR(estilo_.colores.Planeta(cuerpo));
      case 2: return ColorDeBGR(estilo_.coloresSigno[static_cast<std::size_t>(signo)]);
      default: return ColorDeBGR(estilo_.colores.Elemento(signo));
    }
  }

  // One line at `x`: its left end, or its right end when right-aligned.
  void Linea(qreal x, qreal y, const std::string& texto, const QColor& color, bool derecha) {
    const qreal ancho = Medir(texto);
    const qreal izquierda = derecha ? x - ancho : x;
    Ampliar(izquierda);
    Ampliar(izquierda + ancho);
    if (p_ == nullptr) return;
    p_->setPen(color);
    p_->drawText(QRectF(izquierda - 1, y, ancho + 2, linea_), Qt::AlignCenter | Qt::TextDontClip,
                 QString::fromStdString(texto));
  }

  // A line longer than the panel's text width on as many lines as it needs
  // (PartirLinea); returns the position below it.
  qreal Lineas(qreal x, qreal y, const std::string& texto, const QColor& color, bool derecha) {
    for (const std::string& linea : PartirLinea(texto, kAnchoTexto, [this](const std::string& t) { return Medir(t); })) {
      Linea(x, y, linea, color, derecha);
      y += linea_;
    }
    return y;
  }

  void GlifoEnCelda(const QRectF& celda, int indice, const QColor& color) {
    Ampliar(celda.left());
    Ampliar(celda.right());
    if (p_ != nullptr) DrawGlyphInRect(*p_, celda, indice, color, estilo_.glifos);
  }

  void Glifo(qreal x, qreal y, qreal alto, int indice, const QColor& color) {
    GlifoEnCelda(QRectF(x, y, kLadoGlifo, alto), indice, color);
  }

  void Barra(const QRectF& r, const QColor& color) {
    Ampliar(r.left());
    Ampliar(r.right());
    if (p_ != nullptr) p_->fillRect(r, color);
  }

  qreal Armc(qreal x, qreal y, const LineasArmc& l, bool derecha) {
    Fuente(normal_);
    const QColor color = derecha ? kAzulMarino : kNegro;
    if (derecha) {
      Glifo(x - kLadoGlifo, y, linea_, chart::GlifoDeSigno(l.signo), color);
      Linea(x - kLadoGlifo, y, l.armc, color, true);
    } else {
      Linea(x, y, l.armc, color, false);
      Glifo(x + Medir(l.armc), y, linea_, chart::GlifoDeSigno(l.signo), color);
    }
    if (l.arco.empty()) return y + linea_ + 6;
    y += linea_ + 6;
    Linea(x, y, l.arco, color, derecha);
    return y + linea_ + 6;
  }

  void Marca(qreal x, qreal y, int dignidad, const QColor& color) {
    const int glifo = chart::GlifoDignidad(dignidad);
    if (glifo >= 0) Glifo(x, y, kFilaGlifos, glifo, color);
  }

  void Titulos(qreal x, qreal y, const char* titulo, std::initializer_list<std::pair<qreal, const char*>> columnas) {
    Fuente(normal_);
    Linea(x, y, titulo, kNegro, false);
    Fuente(pequena_);
    for (const auto& [dx, texto] : columnas) Linea(x + dx, y + 18, texto, kNegro, false);
    Fuente(normal_);
  }

  // A header in the small font, narrower when the cell is too narrow for it.
  void Cabecera(const QRectF& celda, const char* titulo) {
    QFont f = pequena_;
    const QString texto = QString::fromLatin1(titulo);
    const qreal ancho = QFontMetricsF(f).horizontalAdvance(texto);
    if (ancho > celda.width() - 4) f.setPixelSize(std::max(6, static_cast<int>(f.pixelSize() * (celda.width() - 4) / ancho)));
    p_->save();
    p_->setFont(f);
    p_->setPen(kAzulMarino);
    p_->drawText(celda, Qt::AlignCenter | Qt::TextDontClip, texto);
    p_->restore();
  }

  void CeldaDispositores(const QRectF& celda, std::size_t columna, const FilaDispositores& f) {
    if (columna == 0) {
      DrawGlyphInRect(*p_, celda, chart::GlifoDeCuerpo(f.cuerpo), kAzulMarino, estilo_.glifos);
      return;
    }
    if (columna == 2) {
      p_->setFont(normal_);
      p_->setPen(kNegro);
      p_->drawText(celda, Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(f.casasRegidas));
      return;
    }
    std::vector<int> cuerpos;
    if (f.dispositores.primero != 0) cuerpos.push_back(f.dispositores.primero);
    if (f.dispositores.segundo != 0) cuerpos.push_back(f.dispositores.segundo);
    const qreal lado = std::min<qreal>(kFilaDispositores, kLadoGlifo);
    const qreal total = cuerpos.size() * lado + (cuerpos.size() > 1 ? 2 : 0);
    qreal px = celda.center().x() - total / 2;
    for (const int cuerpo : cuerpos) {
      DrawGlyphInRect(*p_, QRectF(px, celda.top(), lado, celda.height()), chart::GlifoDeCuerpo(cuerpo),
                      ColorDeBGR(estilo_.colores.Planeta(cuerpo)), estilo_.glifos);
      px += lado + 2;
    }
  }

  QPainter* p_;
  const EstiloPanelLateral& estilo_;
  QFont normal_;
  QFont pequena_;
  QFont fuente_;
  qreal linea_ = 0;
  qreal izquierda_ = 0;
  qreal derecha_ = 0;
};

bool EsExterior(BloquePanel b) { return b == BloquePanel::EncabezadoExterior || b == BloquePanel::CuspidesExteriores; }

}  // namespace

QFont FuentePanel(int puntos) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, qRound(puntos * 96.0 / 72.0)));
  return f;
}

EstiloPanelLateral EstiloDe(const TRuedaConfig& config) {
  EstiloPanelLateral estilo;
  estilo.glifos = config.Glifos;
  estilo.colores = ColoresDe(config);
  estilo.modoColorSigno = config.SignColorMode;
  estilo.coloresSigno = config.SignColor;
  return estilo;
}

PanelLateral::PanelLateral(ContenidoPanelLateral interior, std::optional<ContenidoPanelExterior> exterior)
    : interior_(std::move(interior)), exterior_(std::move(exterior)) {
  bloques_.push_back(BloquePanel::Encabezado);
  if (interior_.conCuerpos && interior_.conMetodo) {
    bloques_.insert(bloques_.end(), {BloquePanel::Password, BloquePanel::Emociones, BloquePanel::Accion,
                                     BloquePanel::Interaccion, BloquePanel::Motivacion});
  }
  if (exterior_) {
    bloques_.push_back(BloquePanel::EncabezadoExterior);
    if (exterior_->conCuerpos && exterior_->cuspides) bloques_.push_back(BloquePanel::CuspidesExteriores);
  }
  if (interior_.conCuerpos && !interior_.dispositores.empty()) bloques_.push_back(BloquePanel::Dispositores);
}

namespace {

// Draws (or with a null painter measures) one block with its top-left
// corner, or its top-right corner for the outer wheel's blocks, at (x, y);
// returns the y below it.
qreal Bloque(Pintor& pintor, BloquePanel b, qreal x, qreal y, const ContenidoPanelLateral& interior,
             const std::optional<ContenidoPanelExterior>& exterior) {
  switch (b) {
    case BloquePanel::Encabezado:
      return pintor.Encabezado(x, y, interior.encabezado, interior.conCuerpos ? interior.armc : std::nullopt, false);
    case BloquePanel::Password: return pintor.Password(x, y, interior.password);
    case BloquePanel::Emociones: return pintor.Emociones(x, y, interior.emociones);
    case BloquePanel::Accion: return pintor.Conteo(x, y, interior.conteos[0]);
    case BloquePanel::Interaccion: return pintor.Conteo(x, y, interior.conteos[1]);
    case BloquePanel::Motivacion: return pintor.Conteo(x, y, interior.conteos[2]);
    case BloquePanel::EncabezadoExterior:
      return pintor.Encabezado(x, y, exterior->encabezado, exterior->conCuerpos ? exterior->armc : std::nullopt, true);
    case BloquePanel::CuspidesExteriores: return pintor.Cuspides(x, y, *exterior->cuspides);
    case BloquePanel::Dispositores: return pintor.Dispositores(x, y, interior.dispositores);
  }
  return y;
}

}  // namespace

std::vector<BloqueVista> PanelLateral::Medidas(const EstiloPanelLateral& estilo) const {
  std::vector<BloqueVista> medidas;
  Pintor pintor(nullptr, estilo);
  for (const BloquePanel b : bloques_) {
    pintor.Empezar(0);
    const qreal alto = Bloque(pintor, b, 0, 0, interior_, exterior_);
    BloqueVista m;
    m.ancho = std::ceil(pintor.Ancho()) + 1;
    m.alto = std::ceil(alto);
    m.lado = EsExterior(b) || b == BloquePanel::Dispositores ? LadoBloque::Derecha : LadoBloque::Izquierda;
    m.alPie = b == BloquePanel::Dispositores;
    medidas.push_back(m);
  }
  return medidas;
}

void PanelLateral::Pintar(QPainter& p, std::size_t i, const QRectF& caja, const EstiloPanelLateral& estilo) const {
  if (i >= bloques_.size()) return;
  p.save();
  p.setBackgroundMode(Qt::TransparentMode);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Pintor pintor(&p, estilo);
  const BloquePanel b = bloques_[i];
  Bloque(pintor, b, EsExterior(b) ? caja.right() - 1 : caja.left(), caja.top(), interior_, exterior_);
  p.restore();
}

void PanelLateral::PintarTodo(QPainter& p, const std::vector<Rectangulo>& cajas, const EstiloPanelLateral& estilo) const {
  for (std::size_t i = 0; i < bloques_.size() && i < cajas.size(); ++i) {
    const Rectangulo& c = cajas[i];
    Pintar(p, i, QRectF(c.x, c.y, c.ancho, c.alto), estilo);
  }
}

}  // namespace caelumetra::wheel::ui
