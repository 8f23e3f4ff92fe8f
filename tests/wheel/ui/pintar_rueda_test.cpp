// The wheel painted into images: single and double wheel of a real chart,
// text boxes that hold their text at 100, 150 and 200 %, and the PNG, SVG
// and PDF exports showing the same picture as the screen.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <cmath>
#include <filesystem>

#include "tests/comun/carpeta_temporal.h"
#include "tests/wheel/ui/cartas_rueda.h"
#include "wheel/ui/exportar_rueda.h"
#include "wheel/ui/pintar_rueda.h"

namespace caelumetra::wheel::ui {
namespace {

using prueba::EntradaEinstein;

const QString kCapturas = CAELUMETRA_CAPTURAS;

QImage Pintada(const EntradaRueda& e, double escala, const TRuedaConfig& c = {}, DisenoRueda* diseno = nullptr) {
  QImage imagen(static_cast<int>(1000 * escala), static_cast<int>(1000 * escala), QImage::Format_ARGB32_Premultiplied);
  imagen.setDevicePixelRatio(escala);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  const DisenoRueda d = PintarRueda(p, QRectF(0, 0, 1000, 1000), c, e);
  if (diseno != nullptr) *diseno = d;
  return imagen;
}

void Guardar(const QImage& imagen, const QString& nombre) {
  std::filesystem::create_directories(kCapturas.toStdString());
  EXPECT_TRUE(imagen.save(kCapturas + "/" + nombre));
}

// The colour the image has at a point of the wheel's units.
QColor En(const QImage& imagen, Punto p) {
  const double s = imagen.devicePixelRatio();
  return imagen.pixelColor(static_cast<int>(p.x * s), static_cast<int>(p.y * s));
}

// Share of the pixels of a box that are not near white.
double Tinta(const QImage& imagen, const Rectangulo& r) {
  const double s = imagen.devicePixelRatio();
  int tinta = 0, total = 0;
  for (int y = static_cast<int>(r.y * s); y < static_cast<int>((r.y + r.alto) * s); ++y) {
    for (int x = static_cast<int>(r.x * s); x < static_cast<int>((r.x + r.ancho) * s); ++x) {
      ++total;
      if (qGray(imagen.pixel(x, y)) < 200) ++tinta;
    }
  }
  return total == 0 ? 0 : static_cast<double>(tinta) / total;
}

TEST(PintarRueda, SimpleYDobleConVectores) {
  DisenoRueda simple, doble;
  const QImage a = Pintada(EntradaEinstein(false), 1, {}, &simple);
  const QImage b = Pintada(EntradaEinstein(true), 1, {}, &doble);
  Guardar(a, "rueda_simple.png");
  Guardar(b, "rueda_doble_vectores.png");

  EXPECT_EQ(simple.pilas.size(), 12u);
  EXPECT_EQ(doble.pilas.size(), 24u);
  EXPECT_EQ(doble.cuspidesExternas.size(), 12u);
  EXPECT_GT(doble.vectores.size(), 20u);
  // The Ascendant's line at 9 o'clock is black on the house ring.
  const CuspideRueda& asc = simple.cuspides[0];
  EXPECT_NEAR(asc.linea.desde.y, 500, 1e-6);
  EXPECT_LT(qGray(En(a, {asc.linea.desde.x + 3, 500}).rgb()), 140);
  // Every glyph and label of the stacks is drawn: ink in its box.
  for (const PilaCuerpo& p : doble.pilas) {
    EXPECT_GT(Tinta(b, p.glifo.caja), 0.02) << "glifo del cuerpo " << p.cuerpo;
    EXPECT_GT(Tinta(b, p.textos[0].caja), 0.02) << "grados del cuerpo " << p.cuerpo;
  }
  // Chords have the colour of their kind: a square is red.
  for (const LineaVector& v : doble.vectores) {
    if (v.aspecto != 6) continue;
    const QColor c = En(b, {(3 * v.cuerda.desde.x + v.cuerda.hasta.x) / 4, (3 * v.cuerda.desde.y + v.cuerda.hasta.y) / 4});
    EXPECT_GT(c.red(), c.blue());
    break;
  }
  // Without filter flags no chord.
  EntradaRueda sinFiltro = EntradaEinstein(true);
  sinFiltro.filtro.fill(false);
  const QImage sinVectores = Pintada(sinFiltro, 1);
  EXPECT_EQ(sinVectores.pixelColor(500, 500), QColor(0xFF, 0xFF, 0xF5));
}

TEST(PintarRueda, TextoSinRecorteACienCientoCincuentaYDoscientos) {
  // At each scale the boxes the labels were laid out with hold the text as
  // the device measures it, and no two bodies' boxes meet.
  const TRuedaConfig c;
  for (const double escala : {1.0, 1.5, 2.0}) {
    DisenoRueda d;
    const QImage imagen = Pintada(EntradaEinstein(true), escala, c, &d);
    const QFontMetricsF metricas(FuenteDms(c), &imagen);
    for (const PilaCuerpo& p : d.pilas) {
      for (const TextoRueda& t : p.textos) {
        const QRectF tinta = metricas.tightBoundingRect(QString::fromStdString(t.texto));
        EXPECT_LE(tinta.width(), t.caja.ancho) << escala << " " << t.texto;
        EXPECT_LE(tinta.height(), t.caja.alto) << escala << " " << t.texto;
      }
    }
    for (std::size_t i = 0; i < d.pilas.size(); ++i) {
      for (std::size_t j = i + 1; j < d.pilas.size(); ++j) {
        if (d.pilas[i].externa != d.pilas[j].externa) continue;
        for (const Rectangulo& a : d.pilas[i].Cajas()) {
          for (const Rectangulo& b : d.pilas[j].Cajas()) EXPECT_FALSE(a.Cruza(b)) << escala;
        }
      }
    }
    if (escala == 2.0) Guardar(imagen, "rueda_doble_200.png");
    if (escala == 1.5) Guardar(imagen, "rueda_doble_150.png");
  }
}

// Mean difference of two pictures brought to the same small grey grid.
double Diferencia(const QImage& a, const QImage& b) {
  const QImage x = a.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
  const QImage y = b.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
  double suma = 0;
  for (int j = 0; j < 200; ++j) {
    for (int i = 0; i < 200; ++i) suma += std::abs(qGray(x.pixel(i, j)) - qGray(y.pixel(i, j)));
  }
  return suma / (200.0 * 200.0);
}

TEST(ExportarRueda, PngSvgYPdfComoEnPantalla) {
  pruebas::CarpetaTemporal carpeta;
  const EntradaRueda e = EntradaEinstein(true);
  const TRuedaConfig c;
  const PintorRueda pintor = [&](QPainter& p, const QRectF& area) { PintarRueda(p, area, c, e); };
  const QImage pantalla = Pintada(e, 1);

  const QString png = QString::fromStdString((carpeta.Ruta() / "rueda.png").string());
  ASSERT_TRUE(ExportarRueda(png, 1000, pintor).ok);
  EXPECT_LT(Diferencia(QImage(png), pantalla), 1.0);

  const QString svg = QString::fromStdString((carpeta.Ruta() / "rueda.svg").string());
  ASSERT_TRUE(ExportarRueda(svg, 1000, pintor).ok);
  QSvgRenderer lector(svg);
  ASSERT_TRUE(lector.isValid());
  QImage dibujo(1000, 1000, QImage::Format_ARGB32_Premultiplied);
  dibujo.fill(Qt::white);
  {
    QPainter p(&dibujo);
    lector.render(&p);
  }
  Guardar(dibujo, "rueda_exportada_svg.png");
  EXPECT_LT(Diferencia(dibujo, pantalla), 6.0);

  const QString pdf = QString::fromStdString((carpeta.Ruta() / "rueda.pdf").string());
  ASSERT_TRUE(ExportarRueda(pdf, 1000, pintor).ok);
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm no disponible";
  const QString base = QString::fromStdString((carpeta.Ruta() / "pagina").string());
  ASSERT_EQ(QProcess::execute(pdftoppm, {"-png", "-r", "96", "-singlefile", pdf, base}), 0);
  const QImage pagina(base + ".png");
  ASSERT_FALSE(pagina.isNull());
  Guardar(pagina, "rueda_exportada_pdf.png");
  // The wheel fills the printable width of the A4 page (186 of 210 mm),
  // centred on it, as the screen draws a wheel of that size.
  const double lado = pagina.width() * 186.0 / 210.0;
  const QImage rueda = pagina.copy(QRectF((pagina.width() - lado) / 2, (pagina.height() - lado) / 2, lado, lado).toRect());
  const double ladoPdf = 186.0 / 25.4 * 96;
  QImage enPantalla(static_cast<int>(ladoPdf), static_cast<int>(ladoPdf), QImage::Format_ARGB32_Premultiplied);
  enPantalla.fill(Qt::white);
  {
    QPainter p(&enPantalla);
    PintarRueda(p, QRectF(0, 0, ladoPdf, ladoPdf), c, e);
  }
  EXPECT_LT(Diferencia(rueda, enPantalla), 8.0);

  const ResultadoExportacion malo = ExportarRueda(QString::fromStdString((carpeta.Ruta() / "rueda.bmp").string()), 1000, pintor);
  EXPECT_FALSE(malo.ok);
  EXPECT_EQ(malo.mensaje, "Formato de salida no reconocido: use un archivo .png, .svg o .pdf.");
  EXPECT_FALSE(ExportarRueda(png, 20, pintor).ok);
  EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta() / "rueda.bmp"));
}

}  // namespace
}  // namespace caelumetra::wheel::ui
