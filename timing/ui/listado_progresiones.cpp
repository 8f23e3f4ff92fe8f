/*
 * Shows the progression listing as a fixed grid. Each cell item is created once in
 * PrepararRejilla. VolcarCeldas copies contenido_ into each item's text and data roles, and the
 * PintorCelda delegate paints from those roles. The delegate holds references to this widget's
 * lleno_, colores_ and glifos_, so changing those members takes effect at the next repaint.
 * Clicking a cell toggles a highlight stored in the item. The public methods number rows and
 * columns from 1.
 */
#include "timing/ui/listado_progresiones.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/colores.h"
#include "chart/indice_glifos.h"
#include "chart/ui/color_bgr.h"
#include "chart/ui/glifos.h"

namespace caelumetra::timing::ui {
namespace {

// Custom item roles hold the sign index (-1 for none), the movement flag and the highlight.
constexpr int kRolSigno = Qt::UserRole;
constexpr int kRolMovimiento = Qt::UserRole + 1;
constexpr int kRolMarcada = Qt::UserRole + 2;

constexpr int kAltoFila = 22;        // room for glyphs of at least 20 pixels
constexpr int kLadoGlifo = 20;
constexpr int kMargen = 4;

const QColor kFilaPar(0xED, 0xED, 0xED);
const QColor kMarcada(Qt::yellow);
const QColor kRojoOscuro(0x8B, 0x00, 0x00);
const QColor kAzulMarino(0x00, 0x00, 0x80);

using chart::ui::ColorDeBGR;

// A body's glyph as the row's header icon.
QIcon IconoCuerpo(int cuerpo, const chart::OpcionesGlifos& glifos) {
  // The pixmap is scaled by the device pixel ratio so the 20-pixel glyph stays sharp on
  // high-density screens.
  const qreal proporcion = qApp->devicePixelRatio();
  QPixmap imagen(QSize(kLadoGlifo, kLadoGlifo) * proporcion);
  imagen.setDevicePixelRatio(proporcion);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  chart::ui::DrawGlyphInRect(p, QRectF(0, 0, kLadoGlifo, kLadoGlifo), chart::GlifoDeCuerpo(cuerpo), kAzulMarino,
                             glifos);
  p.end();
  return QIcon(imagen);
}

// Text, then the sign glyph in its element's colour, then the retrograde
// mark in dark red; rows alternate white and light grey, marked cells are
// yellow.
class PintorCelda : public QStyledItemDelegate {
 public:
  // Stores references, not copies, and is parented to the table inside the widget, so it reads the
  // widget's current state. While lleno is false only backgrounds are painted.
  PintorCelda(const bool& lleno, const chart::TColores& colores, const chart::OpcionesGlifos& glifos, QObject* padre)
      : QStyledItemDelegate(padre), lleno_(lleno), colores_(colores), glifos_(glifos) {}

  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    p->save();
    const bool marcada = indice.data(kRolMarcada).toBool();
    // Data rows are numbered from 1: odd rows white, even rows grey.
    const bool filaPar = (indice.row() + 1) % 2 == 0;
    p->fillRect(opcion.rect, marcada ? kMarcada : (filaPar ? kFilaPar : QColor(Qt::white)));
    if (lleno_) Contenido(p, opcion, indice);
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const QFontMetrics texto(opcion.font);
    // The width covers the text, a margin on each side and room for two glyphs each followed by a
    // margin. A 40-pixel text gives 40 + 8 + 48 = 96.
    const int ancho = texto.horizontalAdvance(indice.data(Qt::DisplayRole).toString()) + 2 * kMargen +
                      2 * (kLadoGlifo + kMargen);
    return {ancho, kAltoFila};
  }

 private:
  void Contenido(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    QRect r = opcion.rect.adjusted(kMargen, 0, -kMargen, 0);
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const int signo = indice.data(kRolSigno).toInt();
    p->setFont(opcion.font);
    p->setPen(Qt::black);
    // Cells without a sign, including empty ones, show only centred text.
    if (signo < 0) {
      p->drawText(r, Qt::AlignCenter, texto);
      return;
    }
    p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texto);
    // The glyph area starts after the text's measured width plus one margin.
    r.setLeft(r.left() + QFontMetrics(opcion.font).horizontalAdvance(texto) + kMargen);
    const QRectF cuadro(r.left(), r.top() + (r.height() - kLadoGlifo) / 2, kLadoGlifo, kLadoGlifo);
    chart::ui::DrawGlyphInRect(*p, cuadro, chart::GlifoDeSigno(signo), ColorDeBGR(colores_.Elemento(signo)), glifos_);
    // The table column is passed as a 1-based number. The retrograde mark is drawn beside the sign
    // glyph only where that column allows movement and the flag is non-zero.
    const bool conMovimiento = ColumnaConMovimiento(indice.column() + 1);
    if (conMovimiento && indice.data(kRolMovimiento).toInt() != 0) {
      chart::ui::DrawGlyphInRect(*p, cuadro.translated(kLadoGlifo, 0), chart::kGlifoRetrogrado, kRojoOscuro, glifos_);
    }
  }

  const bool& lleno_;
  const chart::TColores& colores_;
  const chart::OpcionesGlifos& glifos_;
};

}  // namespace

ListadoProgresiones::ListadoProgresiones(QWidget* padre) : QWidget(padre) {
  auto* capas = new QVBoxLayout(this);
  titulo_ = new QLabel(this);
  QFont negrita = titulo_->font();
  negrita.setBold(true);
  titulo_->setFont(negrita);
  informacion_ = new QLabel(this);
  informacion_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  tabla_ = new QTableWidget(kFilasProgresiones, kColumnasProgresiones, this);
  capas->addWidget(titulo_);
  capas->addWidget(informacion_);
  capas->addWidget(tabla_, 1);
  PrepararRejilla();
  // The clicked cell's 0-based indices are converted to the 1-based numbering used by
  // AlternarMarca and Marcada.
  connect(tabla_, &QTableWidget::cellClicked, this, [this](int fila, int columna) { AlternarMarca(fila + 1, columna + 1); });
}

void ListadoProgresiones::PrepararRejilla() {
  tabla_->setItemDelegate(new PintorCelda(lleno_, colores_, glifos_, tabla_));
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->setSelectionMode(QAbstractItemView::NoSelection);
  tabla_->setFocusPolicy(Qt::NoFocus);
  tabla_->verticalHeader()->setDefaultSectionSize(kAltoFila);
  tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 1; c <= kColumnasProgresiones; ++c) {
    tabla_->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(QString::fromStdString(TituloColumnaProgresiones(c))));
  }
  for (int f = 1; f <= kFilasProgresiones; ++f) {
    auto* etiqueta = new QTableWidgetItem;
    // Rows up to kNumPuntos show the point's glyph with the name as a tooltip. Later rows show
    // their label as text.
    if (f <= chart::kNumPuntos) {
      // The point's glyph, its name as the hint.
      etiqueta->setIcon(IconoCuerpo(f, glifos_));
      etiqueta->setToolTip(QString::fromStdString(EtiquetaFilaProgresiones(f)));
    } else {
      etiqueta->setText(QString::fromStdString(EtiquetaFilaProgresiones(f)));
    }
    tabla_->setVerticalHeaderItem(f - 1, etiqueta);
    // Every cell gets an item, so VolcarCeldas and the delegate never find a missing one.
    for (int c = 1; c <= kColumnasProgresiones; ++c) tabla_->setItem(f - 1, c - 1, new QTableWidgetItem);
  }
  VolcarCeldas();
}

void ListadoProgresiones::VolcarCeldas() {
  for (int f = 1; f <= kFilasProgresiones; ++f) {
    for (int c = 1; c <= kColumnasProgresiones; ++c) {
      const TListProgPrintCell& celda = contenido_.Celdas[f - 1][c - 1];
      QTableWidgetItem* item = tabla_->item(f - 1, c - 1);
      // An empty cell gets blank text and sign -1, which makes the delegate draw no glyph.
      item->setText(celda.Lleno ? QString::fromStdString(celda.Texto) : QString());
      item->setData(kRolSigno, celda.Lleno ? celda.Signo : -1);
      item->setData(kRolMovimiento, static_cast<int>(celda.Movimiento));
      // Each refill clears all highlights.
      item->setData(kRolMarcada, false);
    }
  }
  titulo_->setText(QString::fromStdString(contenido_.Titulo));
  // Converts CRLF line ends to LF. SinDirecciones then goes on its own line after any existing
  // text.
  QString informacion = QString::fromStdString(contenido_.Informacion).replace("\r\n", "\n");
  if (!contenido_.SinDirecciones.empty()) {
    if (!informacion.isEmpty()) informacion += "\n";
    informacion += QString::fromStdString(contenido_.SinDirecciones);
  }
  informacion_->setText(informacion);
  // Columns are sized after filling, using the delegate's sizeHint.
  tabla_->resizeColumnsToContents();
  tabla_->viewport()->update();
}

void ListadoProgresiones::Mostrar(const TCalculoCarta& calculo, const std::string& nombre,
                                  bool mostrarRadixTranscurrido) {
  Limpiar();
  MostrarContenido(ContenidoListadoProgresiones(calculo, nombre, mostrarRadixTranscurrido));
}

void ListadoProgresiones::MostrarContenido(const TListadoProgresiones& contenido) {
  // Painting stays off while contenido_ and the items are replaced, and is turned on only
  // afterwards.
  lleno_ = false;
  contenido_ = contenido;
  VolcarCeldas();
  lleno_ = true;
}

void ListadoProgresiones::FijarColores(const chart::TColores& colores) {
  // The delegate reads colores_ by reference, so a repaint is enough to apply the new colours.
  colores_ = colores;
  tabla_->viewport()->update();
}

void ListadoProgresiones::FijarOpcionesGlifos(const chart::OpcionesGlifos& glifos) {
  glifos_ = glifos;
  // The header icons are pixmaps built from the glyph options, so they must be rebuilt when the
  // options change.
  for (int f = 1; f <= chart::kNumPuntos; ++f) tabla_->verticalHeaderItem(f - 1)->setIcon(IconoCuerpo(f, glifos_));
  tabla_->viewport()->update();
}

void ListadoProgresiones::Limpiar() {
  // lleno_ stays false, so a cleared table paints only its stripes.
  lleno_ = false;
  contenido_ = {};
  VolcarCeldas();
}

bool ListadoProgresiones::Marcada(int fila, int columna) const {
  const QTableWidgetItem* item = tabla_->item(fila - 1, columna - 1);
  // A position outside the grid has no item and reads as not highlighted.
  return item != nullptr && item->data(kRolMarcada).toBool();
}

void ListadoProgresiones::AlternarMarca(int fila, int columna) {
  QTableWidgetItem* item = tabla_->item(fila - 1, columna - 1);
  // Clicks or calls outside the grid are ignored.
  if (item == nullptr) return;
  item->setData(kRolMarcada, !item->data(kRolMarcada).toBool());
}

}  // namespace caelumetra::timing::ui
