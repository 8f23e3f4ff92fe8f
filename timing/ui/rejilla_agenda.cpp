#include "timing/ui/rejilla_agenda.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "chart/indice_glifos.h"
#include "chart/tipos_vector.h"
#include "chart/ui/color_bgr.h"
#include "chart/ui/glifos.h"
#include "timing/agenda_textos.h"

namespace caelumetra::timing::ui {
namespace {

constexpr int kColumnas = 8;
constexpr int kAltoFila = 22;
constexpr qreal kLadoGlifo = 20;
constexpr qreal kMargen = 4;
const QColor kRojoOscuro(0x8B, 0x00, 0x00);
const QColor kAzulAspecto(30, 144, 255);
const QColor kCarmesi(220, 20, 60);

using chart::ui::ColorDeBGR;

// The pair and the positions, drawn left to right in a cell.
class PintorAgenda : public QStyledItemDelegate {
 public:
  PintorAgenda(const ModeloAgenda& modelo, const chart::OpcionesGlifos& glifos, const chart::TColores& colores,
               QObject* padre)
      : QStyledItemDelegate(padre), modelo_(modelo), glifos_(glifos), colores_(colores) {}

  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const TEventoAgenda* e = modelo_.Evento(indice.row());
    const int c = indice.column();
    if (e == nullptr || (c != 0 && c != 2 && c != 4 && c != 6)) {
      QStyledItemDelegate::paint(p, opcion, indice);
      return;
    }
    p->save();
    if (opcion.state & QStyle::State_Selected) {
      p->fillRect(opcion.rect, opcion.palette.highlight().color().lighter(170));
    } else {
      p->fillRect(opcion.rect, indice.row() % 2 == 0 ? QColor(Qt::white) : QColor(0xF4, 0xF4, 0xF4));
    }
    p->setFont(opcion.font);
    p->setClipRect(opcion.rect);
    qreal x = opcion.rect.left() + kMargen;
    const QRectF r = opcion.rect;
    if (c == 0) {
      x = Punto(*p, x, r, e->IndiceMovil, e->MovilEsCuspide != 0);
      x = Signo(*p, x, r, e->PosicionPartil);
      if (MarcaRetrogrado(*e)) x = Texto(*p, x, r, "R", kRojoOscuro);
      x = Texto(*p, x + 2, r, QString::number(static_cast<int>(chart::AnguloVector(e->Aspecto))) + "\u00b0",
                kAzulAspecto);
      x = Punto(*p, x + 2, r, e->IndiceBlanco, e->BlancoEsCuspide != 0);
      Signo(*p, x, r, e->PosicionBlanco);
    } else {
      const Extended posicion = c == 2 ? e->PosicionInicio : c == 4 ? e->PosicionPartil : e->PosicionFin;
      x = Punto(*p, x, r, e->IndiceMovil, e->MovilEsCuspide != 0);
      x = Texto(*p, x + 2, r, QString::fromStdString(TextoGradoEnSigno(GradoRedondeado(posicion))), Qt::black);
      Signo(*p, x, r, posicion);
    }
    p->restore();
  }

 private:
  qreal Texto(QPainter& p, qreal x, const QRectF& r, const QString& texto, const QColor& color) const {
    p.setPen(color);
    const qreal ancho = p.fontMetrics().horizontalAdvance(texto);
    p.drawText(QRectF(x, r.top(), ancho + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, texto);
    return x + ancho + 3;
  }
  qreal Glifo(QPainter& p, qreal x, const QRectF& r, int glifo, const QColor& color) const {
    const QRectF celda(x, r.top() + (r.height() - kLadoGlifo) / 2, kLadoGlifo, kLadoGlifo);
    chart::ui::DrawGlyphInRect(p, celda, glifo, color, glifos_);
    return x + kLadoGlifo + 1;
  }
  // A cusp as "C" and its number in crimson, a planet as its glyph.
  qreal Punto(QPainter& p, qreal x, const QRectF& r, int indice, bool cuspide) const {
    if (cuspide || indice < 1 || indice > 12) return Texto(p, x, r, "C" + QString::number(indice), kCarmesi);
    return Glifo(p, x, r, chart::GlifoDeCuerpo(indice), ColorDeBGR(colores_.Planeta(indice)));
  }
  qreal Signo(QPainter& p, qreal x, const QRectF& r, Extended posicion) const {
    const int signo = SignoAgenda(posicion);
    if (signo < 0) return x;
    return Glifo(p, x, r, chart::GlifoDeSigno(signo), ColorDeBGR(colores_.Elemento(signo)));
  }

  const ModeloAgenda& modelo_;
  const chart::OpcionesGlifos& glifos_;
  const chart::TColores& colores_;
};

}  // namespace

QString TituloColumnaAgenda(int columna) {
  static const char* const kTitulos[kColumnas] = {"",
                                                  "Inicio [Fecha-Hora HL]",
                                                  "Posicion Inicio",
                                                  "Partil [Fecha/Hora]",
                                                  "Posicion Partil",
                                                  "Fin  [Fecha-Hora HL]",
                                                  "Posicion Final",
                                                  "Duracion Transito"};
  return columna >= 0 && columna < kColumnas ? QString(kTitulos[columna]) : QString();
}

ModeloAgenda::ModeloAgenda(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloAgenda::Mostrar(const TArrEventos* eventos, const QString& cabecera, double desfaseHoras, bool espanol) {
  beginResetModel();
  eventos_ = eventos;
  cabecera_ = cabecera;
  desfase_ = desfaseHoras;
  espanol_ = espanol;
  endResetModel();
}

const TEventoAgenda* ModeloAgenda::Evento(int fila) const {
  if (eventos_ == nullptr || fila < 0 || static_cast<std::size_t>(fila) >= eventos_->size()) return nullptr;
  return &(*eventos_)[static_cast<std::size_t>(fila)];
}

int ModeloAgenda::rowCount(const QModelIndex& padre) const {
  if (padre.isValid() || eventos_ == nullptr) return 0;
  // A search without events shows one row that says so.
  return std::max<int>(1, static_cast<int>(eventos_->size()));
}

int ModeloAgenda::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : kColumnas; }

QVariant ModeloAgenda::data(const QModelIndex& indice, int rol) const {
  if (rol != Qt::DisplayRole || !indice.isValid()) return {};
  const TEventoAgenda* e = Evento(indice.row());
  if (e == nullptr) return indice.column() == 0 ? QVariant("(sin eventos en el rango)") : QVariant();
  const auto fecha = [this](double u) { return QString::fromStdString(FechaHoraAgendaTexto(u, desfase_, espanol_)); };
  switch (indice.column()) {
    case 1: return fecha(e->Inicio);
    case 3: return fecha(e->Partil);
    case 5: return fecha(e->Fin);
    case 7: return QString::fromStdString(DuracionAgendaTexto(e->Inicio, e->Fin));
    default: return {};
  }
}

QVariant ModeloAgenda::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) return {};
  return seccion == 0 ? QVariant(cabecera_) : QVariant(TituloColumnaAgenda(seccion));
}

RejillaAgenda::RejillaAgenda(QWidget* padre) : QTableView(padre), modelo_(new ModeloAgenda(this)) {
  setObjectName("sgTe");
  setModel(modelo_);
  setItemDelegate(new PintorAgenda(*modelo_, glifos_, colores_, this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setVisible(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kAltoFila);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  setWordWrap(false);
  // 130 and 140 units, or what the font needs for the longest texts.
  const QFontMetrics m(font());
  const int fecha = m.horizontalAdvance("28/sep/2024 12:59:59 pm") + 12;
  const int posicion = m.horizontalAdvance("29\u00b0 59' 59\"") + static_cast<int>(2 * kLadoGlifo + 4 * kMargen) + 10;
  const int par = m.horizontalAdvance("C12R 165\u00b0C12") + static_cast<int>(2 * kLadoGlifo + 6 * kMargen) + 10;
  for (int c = 0; c < kColumnas; ++c) {
    const int minimo = c == 1 || c == 3 || c == 5 ? 140 : 130;
    const int texto = c == 0 ? par : c == 7 ? m.horizontalAdvance("9999d 23:59:59") + 12 : c % 2 == 1 ? fecha : posicion;
    setColumnWidth(c, std::max(minimo, texto));
  }
}

void RejillaAgenda::Mostrar(const TArrEventos* eventos, const QString& cabecera, double desfaseHoras, bool espanol) {
  modelo_->Mostrar(eventos, cabecera, desfaseHoras, espanol);
}

void RejillaAgenda::FijarGlifos(const chart::OpcionesGlifos& glifos, const chart::TColores& colores) {
  glifos_ = glifos;
  colores_ = colores;
  viewport()->update();
}

}  // namespace caelumetra::timing::ui
