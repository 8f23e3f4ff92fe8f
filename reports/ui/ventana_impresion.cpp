#include "reports/ui/ventana_impresion.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/ui/dialogos.h"
#include "reports/ui/archivo_propuesto.h"
#include "reports/ui/exportar_pdf.h"

namespace caelumetra::reports::ui {
namespace {

using platform::ui::DialogosActuales;

constexpr double kPasoZoom = 0.1;
constexpr double kZoomMinimo = 0.1;
constexpr double kZoomMaximo = 4.0;

QString PistaModo(ModoZoom m) {
  switch (m) {
    case ModoZoom::AjustarAncho: return "Ajustar al ancho";
    case ModoZoom::AjustarAlto: return "Ajustar al alto";
    case ModoZoom::PaginaCompleta: return "Pagina completa";
    case ModoZoom::TamanoReal: return "Tamaño real (100%)";
    default: return "Modo de zoom";
  }
}

}  // namespace

ModoZoom SiguienteModoZoom(ModoZoom actual) {
  switch (actual) {
    case ModoZoom::AjustarAncho: return ModoZoom::AjustarAlto;
    case ModoZoom::AjustarAlto: return ModoZoom::PaginaCompleta;
    case ModoZoom::PaginaCompleta: return ModoZoom::TamanoReal;
    case ModoZoom::TamanoReal: return ModoZoom::AjustarAncho;
    default: return ModoZoom::TamanoReal;
  }
}

VentanaImpresion::VentanaImpresion(DocumentoInforme documento, QWidget* padre)
    : QDialog(padre), documento_(std::move(documento)), impresora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setWindowTitle(documento_.titulo);
  resize(900, 650);
  impresora_->setFullPage(true);
  impresora_->setDocName(documento_.titulo);
  impresora_->setPageOrientation(QPageLayout::Landscape);
  auto* barra = new QToolBar(this);
  struct Boton {
    const char* pista;
    void (VentanaImpresion::*accion)();
  };
  const Boton kBotones[] = {{"Alejar", &VentanaImpresion::Alejar},
                            {"Modo de zoom", &VentanaImpresion::CambiarModoZoom},
                            {"Acercar", &VentanaImpresion::Acercar},
                            {"Imprimir", &VentanaImpresion::Imprimir},
                            {"Exportar a PDF", &VentanaImpresion::ExportarPdf},
                            {"Primera pagina", &VentanaImpresion::IrPrimera},
                            {"Pagina anterior", &VentanaImpresion::IrAnterior},
                            {"Pagina siguiente", &VentanaImpresion::IrSiguiente},
                            {"Ultima pagina", &VentanaImpresion::IrUltima}};
  const char* kRotulos[] = {"-", "[ ]", "+", "Imprimir", "PDF", "|<", "<", ">", ">|"};
  int i = 0;
  for (const Boton& b : kBotones) {
    QAction* a = barra->addAction(kRotulos[i++]);
    a->setToolTip(b.pista);
    a->setObjectName(b.pista);
    connect(a, &QAction::triggered, this, b.accion);
    acciones_.push_back(a);
  }
  etiqueta_ = new QLabel(this);
  etiqueta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  vista_ = new QPrintPreviewWidget(impresora_.get(), this);
  connect(vista_, &QPrintPreviewWidget::paintRequested, this, &VentanaImpresion::Pintar);
  connect(vista_, &QPrintPreviewWidget::previewChanged, this, &VentanaImpresion::Actualizar);
  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(barra, 1);
  cabeza->addWidget(etiqueta_);
  auto* imprimir = new QPushButton("Imprimir", this);
  auto* cerrar = new QPushButton("Cerrar", this);
  connect(imprimir, &QPushButton::clicked, this, &VentanaImpresion::Imprimir);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  pie->addWidget(imprimir);
  pie->addWidget(cerrar);
  auto* capas = new QVBoxLayout(this);
  capas->addLayout(cabeza);
  capas->addWidget(vista_, 1);
  capas->addLayout(pie);
  vista_->updatePreview();
  AplicarModo();
}

VentanaImpresion::~VentanaImpresion() = default;

void VentanaImpresion::Pintar(QPrinter* impresora) {
  LienzoPaginado lienzo(*impresora);
  if (!lienzo.Iniciar()) return;
  documento_.pintar(lienzo);
  lienzo.Terminar();
}

int VentanaImpresion::Paginas() const { return vista_->pageCount(); }
int VentanaImpresion::PaginaActual() const { return vista_->currentPage(); }

QString VentanaImpresion::TextoPagina() const {
  return Paginas() > 0 ? QString("Pagina %1 / %2").arg(PaginaActual()).arg(Paginas()) : QString();
}

QAction* VentanaImpresion::Accion(const QString& pista) const {
  for (QAction* a : acciones_) {
    if (a->objectName() == pista) return a;
  }
  return nullptr;
}

void VentanaImpresion::Actualizar() {
  const int n = Paginas();
  const int actual = PaginaActual();
  etiqueta_->setText(TextoPagina());
  Accion("Primera pagina")->setEnabled(n > 0 && actual > 1);
  Accion("Pagina anterior")->setEnabled(n > 0 && actual > 1);
  Accion("Pagina siguiente")->setEnabled(actual < n);
  Accion("Ultima pagina")->setEnabled(actual < n);
  Accion("Exportar a PDF")->setEnabled(n > 0);
  Accion("Acercar")->setEnabled(vista_->zoomFactor() < kZoomMaximo);
  Accion("Alejar")->setEnabled(vista_->zoomFactor() > kZoomMinimo);
  Accion("Modo de zoom")->setToolTip(PistaModo(modo_));
}

void VentanaImpresion::AplicarModo() {
  switch (modo_) {
    case ModoZoom::AjustarAncho: vista_->fitToWidth(); break;
    case ModoZoom::AjustarAlto:
    case ModoZoom::PaginaCompleta: vista_->fitInView(); break;
    case ModoZoom::TamanoReal: vista_->setZoomFactor(1.0); break;
    case ModoZoom::Personalizado: break;
  }
  Actualizar();
}

void VentanaImpresion::CambiarModoZoom() {
  modo_ = SiguienteModoZoom(modo_);
  AplicarModo();
}

void VentanaImpresion::Acercar() {
  vista_->setZoomFactor(std::min(vista_->zoomFactor() + kPasoZoom, kZoomMaximo));
  modo_ = qFuzzyCompare(vista_->zoomFactor(), 1.0) ? ModoZoom::TamanoReal : ModoZoom::Personalizado;
  Actualizar();
}

void VentanaImpresion::Alejar() {
  vista_->setZoomFactor(std::max(vista_->zoomFactor() - kPasoZoom, kZoomMinimo));
  modo_ = qFuzzyCompare(vista_->zoomFactor(), 1.0) ? ModoZoom::TamanoReal : ModoZoom::Personalizado;
  Actualizar();
}

void VentanaImpresion::IrPrimera() {
  vista_->setCurrentPage(1);
  Actualizar();
}
void VentanaImpresion::IrAnterior() {
  if (PaginaActual() > 1) vista_->setCurrentPage(PaginaActual() - 1);
  Actualizar();
}
void VentanaImpresion::IrSiguiente() {
  if (PaginaActual() < Paginas()) vista_->setCurrentPage(PaginaActual() + 1);
  Actualizar();
}
void VentanaImpresion::IrUltima() {
  vista_->setCurrentPage(Paginas());
  Actualizar();
}

void VentanaImpresion::Imprimir() {
  if (Paginas() == 0) return;
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    DialogosActuales().Aviso(this, windowTitle(), "No hay impresora instalada.");
    return;
  }
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setFullPage(true);
  impresora.setDocName(documento_.titulo);
  QPrintDialog dialogo(&impresora, this);
  if (dialogo.exec() != QDialog::Accepted) return;
  Pintar(&impresora);
}

void VentanaImpresion::ExportarPdf() {
  if (Paginas() == 0) return;
  const ArchivoPropuesto propuesto = ProponerArchivoDeTitulo(documento_.titulo, "pdf");
  platform::ui::PeticionArchivo p{"Exportar a PDF", "PDF (*.pdf)", propuesto.carpeta, propuesto.nombre, "pdf"};
  const QString ruta = DialogosActuales().GuardarArchivo(this, p);
  if (ruta.isEmpty()) return;
  const ResultadoPdf r = reports::ui::ExportarPdf(documento_, ruta);
  if (!r.ok) {
    DialogosActuales().Aviso(this, windowTitle(), "Error al exportar PDF: " + r.mensaje);
    return;
  }
  if (!DialogosActuales().AbrirConAplicacion(ruta)) {
    DialogosActuales().Informacion(this, windowTitle(), "PDF guardado correctamente.");
  }
}

void VentanaImpresion::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    evento->accept();
    reject();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void MostrarInforme(const DocumentoInforme& documento, QWidget* padre) {
  VentanaImpresion ventana(documento, padre);
  ventana.exec();
}

}  // namespace caelumetra::reports::ui
