#include "wheel/ui/exportar_rueda.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <filesystem>

#include "platform/escritura_atomica.h"

namespace caelumetra::wheel::ui {
namespace {

// Logical units of the wheel per inch: the screen's device-independent pixel.
constexpr double kUnidadesPorPulgada = 96.0;

QByteArray Png(int tamano, const PintorRueda& pintor) {
  QImage imagen(tamano, tamano, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::white);
  {
    QPainter p(&imagen);
    pintor(p, QRectF(0, 0, tamano, tamano));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!imagen.save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray Svg(int tamano, const PintorRueda& pintor) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(tamano, tamano));
  svg.setViewBox(QRect(0, 0, tamano, tamano));
  svg.setResolution(static_cast<int>(kUnidadesPorPulgada));
  svg.setTitle("Rueda");
  svg.setDescription("Caelumetra");
  QPainter p;
  if (!p.begin(&svg)) return {};
  pintor(p, QRectF(0, 0, tamano, tamano));
  p.end();
  return bytes;
}

QByteArray Pdf(const PintorRueda& pintor) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                QPageLayout::Millimeter));
  pdf.setResolution(600);
  pdf.setTitle("Rueda");
  pdf.setCreator("Caelumetra");
  QPainter p;
  if (!p.begin(&pdf)) return {};
  // The page in the wheel's own units, so that fonts and lines keep their
  // proportions to the radii exactly as on the screen; the picture gets
  // the whole page within the margins.
  const double escala = pdf.resolution() / kUnidadesPorPulgada;
  p.scale(escala, escala);
  pintor(p, QRectF(0, 0, pdf.width() / escala, pdf.height() / escala));
  p.end();
  return bytes;
}

}  // namespace

FormatoExportacion FormatoDeRuta(const QString& ruta) {
  const QString extension = QFileInfo(ruta).suffix().toLower();
  if (extension == "png") return FormatoExportacion::Png;
  if (extension == "svg") return FormatoExportacion::Svg;
  if (extension == "pdf") return FormatoExportacion::Pdf;
  return FormatoExportacion::Desconocido;
}

ResultadoExportacion ExportarRueda(const QString& ruta, int tamano, const PintorRueda& pintor) {
  const FormatoExportacion formato = FormatoDeRuta(ruta);
  if (formato == FormatoExportacion::Desconocido) {
    return {false, "Formato de salida no reconocido: use un archivo .png, .svg o .pdf."};
  }
  if (tamano < kTamanoExportacionMinimo || tamano > kTamanoExportacionMaximo) {
    return {false, "El tamaño debe estar entre " + std::to_string(kTamanoExportacionMinimo) + " y " +
                       std::to_string(kTamanoExportacionMaximo) + " píxeles."};
  }
  QByteArray bytes;
  switch (formato) {
    case FormatoExportacion::Png:
      bytes = Png(tamano, pintor);
      break;
    case FormatoExportacion::Svg:
      bytes = Svg(tamano, pintor);
      break;
    default:
      bytes = Pdf(pintor);
      break;
  }
  if (bytes.isEmpty()) return {false, "No se pudo generar la imagen de la rueda."};
  const platform::ResultadoEscritura escrito = platform::EscribirArchivoAtomico(
      std::filesystem::path(ruta.toStdU16String()), std::string_view(bytes.constData(), bytes.size()));
  if (!escrito.ok) return {false, escrito.mensaje};
  return {true, {}};
}

}  // namespace caelumetra::wheel::ui
