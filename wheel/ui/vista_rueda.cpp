#include "wheel/ui/vista_rueda.h"

#include <QAction>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "wheel/anillos_rueda.h"

namespace caelumetra::wheel::ui {
namespace {

// One step of Ctrl+Plus / Ctrl+Minus or one notch of the mouse wheel.
constexpr double kPasoZoom = 1.25;

}  // namespace

TVistaRueda::TVistaRueda(const TRuedaConfig& config, QWidget* padre) : QAbstractScrollArea(padre), config_(config) {
  setObjectName("pbxRueda");
  setFrameShape(QFrame::NoFrame);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setBackgroundRole(QPalette::Base);
  setMinimumSize(200, 200);
  setFocusPolicy(Qt::StrongFocus);
  opciones_.rellenarFondo = true;
  struct Atajo {
    const char* nombre;
    QList<QKeySequence> teclas;
    void (TVistaRueda::*accion)();
  };
  const Atajo atajos[] = {
      {"Acercar rueda", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &TVistaRueda::Acercar},
      {"Alejar rueda", {QKeySequence::ZoomOut}, &TVistaRueda::Alejar},
      {"Ajustar rueda", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TVistaRueda::Ajustar},
  };
  for (const Atajo& a : atajos) {
    auto* accion = new QAction(a.nombre, this);
    accion->setObjectName(a.nombre);
    accion->setShortcuts(a.teclas);
    // Wherever the focus is in the window while the wheel is shown.
    accion->setShortcutContext(Qt::WindowShortcut);
    connect(accion, &QAction::triggered, this, a.accion);
    addAction(accion);
  }
}

void TVistaRueda::Mostrar(const chart::TCartaData* interna, bool internaAscensional, const chart::TCartaData* externa,
                          bool externaAscensional, bool doble, const chart::FiltroVector& filtro,
                          const chart::RecTolerancias& tolerancias, bool glifosVector) {
  interna_ = interna != nullptr ? *interna : chart::TCartaData{};
  externa_ = externa != nullptr ? *externa : chart::TCartaData{};
  entrada_.interna = &interna_;
  entrada_.internaAscensional = internaAscensional;
  entrada_.externa = &externa_;
  entrada_.externaAscensional = externaAscensional;
  entrada_.doble = doble;
  entrada_.filtro = filtro;
  entrada_.tolerancias = tolerancias;
  opciones_.glifosVector = glifosVector;
  Repintar();
}

void TVistaRueda::FijarPanel(std::optional<PanelLateral> panel) {
  panel_ = std::move(panel);
  Repintar();
}

DisenoRueda TVistaRueda::PintarEn(QPainter& p, const QRectF& area) const {
  return PintarRueda(p, area, config_, entrada_, opciones_);
}

EntradaVista TVistaRueda::Entrada() const {
  EntradaVista e;
  e.ancho = viewport()->width();
  e.alto = viewport()->height();
  e.ladoMinimo = LadoMinimoRueda(config_, entrada_.doble, MedirTextos(config_));
  e.zoom = zoom_;
  if (panel_ && chart::CartaCalculada(interna_)) e.bloques = panel_->Medidas(EstiloDe(config_));
  return e;
}

DistribucionVista TVistaRueda::Distribucion() const { return DistribuirVista(Entrada()); }

void TVistaRueda::Redistribuir() {
  const DistribucionVista d = Distribucion();
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(d.ancho)) - viewport()->width()));
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(d.alto)) - viewport()->height()));
}

void TVistaRueda::Repintar() {
  Redistribuir();
  viewport()->update();
}

void TVistaRueda::FijarZoom(double zoom, std::optional<QPointF> ancla) {
  const DistribucionVista antes = Distribucion();
  const double acotado = ZoomAcotado(zoom, antes.ladoAjustado, Entrada().ladoMinimo);
  if (acotado == zoom_) return;
  const QPointF punto = ancla.value_or(QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
  const QPointF desplazamiento(horizontalScrollBar()->value(), verticalScrollBar()->value());
  // The point of the wheel under the anchor, as a share of the wheel.
  const QPointF enContenido = punto + desplazamiento;
  const QPointF fraccion((enContenido.x() - antes.rueda.x) / antes.rueda.ancho,
                         (enContenido.y() - antes.rueda.y) / antes.rueda.alto);
  zoom_ = acotado;
  Redistribuir();
  const DistribucionVista despues = Distribucion();
  const QPointF nuevo(despues.rueda.x + fraccion.x() * despues.rueda.ancho,
                      despues.rueda.y + fraccion.y() * despues.rueda.alto);
  horizontalScrollBar()->setValue(static_cast<int>(std::lround(nuevo.x() - punto.x())));
  verticalScrollBar()->setValue(static_cast<int>(std::lround(nuevo.y() - punto.y())));
  viewport()->update();
}

void TVistaRueda::Acercar() { FijarZoom(zoom_ * kPasoZoom); }
void TVistaRueda::Alejar() { FijarZoom(zoom_ / kPasoZoom); }
void TVistaRueda::Ajustar() { FijarZoom(1); }

void TVistaRueda::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  Redistribuir();
}

void TVistaRueda::wheelEvent(QWheelEvent* evento) {
  if (!(evento->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(evento);
    return;
  }
  const int pasos = evento->angleDelta().y() / 120;
  if (pasos != 0) FijarZoom(zoom_ * std::pow(kPasoZoom, pasos), evento->position());
  evento->accept();
}

void TVistaRueda::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::white);
  const DistribucionVista d = Distribucion();
  // The settings dialog changes the wheel live: when that changes the
  // content's size, the scroll ranges follow after this paint.
  const int rangoX = std::max(0, static_cast<int>(std::ceil(d.ancho)) - viewport()->width());
  const int rangoY = std::max(0, static_cast<int>(std::ceil(d.alto)) - viewport()->height());
  if (rangoX != horizontalScrollBar()->maximum() || rangoY != verticalScrollBar()->maximum()) {
    QTimer::singleShot(0, this, [this] { Repintar(); });
  }
  p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  ultimo_ = PintarEn(p, QRectF(d.rueda.x, d.rueda.y, d.rueda.ancho, d.rueda.alto));
  if (panel_ && chart::CartaCalculada(interna_)) panel_->PintarTodo(p, d.bloques, EstiloDe(config_));
}

}  // namespace caelumetra::wheel::ui
