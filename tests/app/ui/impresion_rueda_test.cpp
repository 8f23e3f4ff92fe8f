// "Imprimir Carta" and the printer button on the wheel: the reports' print
// window with one landscape page, the person header above the wheel.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/ui/form_main.h"
#include "app/ui/impresion_rueda.h"
#include "reports/ui/ventana_impresion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"

namespace caelumetra::app::ui {
namespace {

class ImpresionRueda : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
    std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", carpeta / "muestra.clm");
  }
  // Runs `accion` while the print window it opens is handled by `revisar`,
  // which closes it; false when no print window opened.
  static bool ConVentana(const std::function<void()>& accion,
                         const std::function<void(reports::ui::VentanaImpresion&)>& revisar) {
    bool abierta = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* ventana = qobject_cast<reports::ui::VentanaImpresion*>(w);
        if (ventana == nullptr || !ventana->isVisible()) continue;
        abierta = true;
        revisar(*ventana);
        ventana->reject();
      }
    });
    accion();
    return abierta;
  }
  pruebas::CarpetaTemporal carpeta{true};
  pruebas::GrabadorDialogos dialogos;
};

TEST_F(ImpresionRueda, MenuYBotonAbrenLaVentanaDeImpresion) {
  TFormMain v(carpeta / "muestra.clm");
  v.resize(1200, 800);
  v.Accion("Imprimir Carta")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay datos de Carta para imprimir.");
  ASSERT_TRUE(v.LoadActiveChart(1));
  const std::string nombre = v.Activa().Carta().Nombre;
  ASSERT_FALSE(nombre.empty());

  const std::filesystem::path pdf = carpeta / "rueda.pdf";
  dialogos.aplicacionDisponible = false;
  dialogos.archivos.push_back(QString::fromStdString(pdf.string()));
  int paginas = 0;
  QString titulo;
  ASSERT_TRUE(ConVentana([&] { v.Accion("Imprimir Carta")->trigger(); },
                         [&](reports::ui::VentanaImpresion& ventana) {
                           paginas = ventana.Paginas();
                           titulo = ventana.windowTitle();
                           ventana.resize(1100, 800);
                           QApplication::processEvents();
                           std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
                           ventana.grab().save(CAELUMETRA_CAPTURAS "/impresion_rueda.png");
                           ventana.ExportarPdf();
                         }));
  EXPECT_EQ(paginas, 1);
  EXPECT_TRUE(titulo.startsWith("Carta | ")) << titulo.toStdString();
  EXPECT_EQ(dialogos.UltimoTexto(), "PDF guardado correctamente.");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  QProcess texto;
  texto.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
  ASSERT_TRUE(texto.waitForFinished(30000));
  const QString contenido = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(contenido.contains(QString::fromStdString("Nombre: " + nombre))) << contenido.toStdString();
  EXPECT_TRUE(contenido.contains("Caelumetra 2.0 - Astrologia Profesional"));

  // The printer button prints the wheel only while the wheel is the view.
  QTabWidget* vistas = v.Vistas();
  for (int i = 0; i < vistas->count(); ++i) {
    if (vistas->tabText(i) == "Rueda") vistas->setCurrentIndex(i);
  }
  EXPECT_TRUE(ConVentana([&] { v.Imprimir(); }, [](reports::ui::VentanaImpresion&) {}));
}

TEST_F(ImpresionRueda, LaRuedaOcupaLaDerechaBajoElEncabezado) {
  wheel::EncabezadosRueda h;
  h.interior = {"Natal Ecliptica", "Nombre: Prueba"};
  QRectF area;
  QTransform transformacion;
  const auto documento = DocumentoRueda(h, "Prueba", [&](QPainter& p, const QRectF& a) {
    area = a;
    transformacion = p.transform();
  });
  reports::ui::LienzoImagenes lienzo(29700, 21000, 96);
  documento.pintar(lienzo);
  const std::vector<QImage> paginas = lienzo.Terminar();
  ASSERT_EQ(paginas.size(), 1u);
  // On the page (HiMetric): a square as high as the page allows, at the right.
  const QRectF enPagina = transformacion.mapRect(area);
  EXPECT_NEAR(enPagina.width(), enPagina.height(), 1);
  EXPECT_NEAR(enPagina.right(), 29700 - reports::ui::kMargen, 1);
  EXPECT_NEAR(enPagina.top(), reports::ui::kMargen, 1);
  EXPECT_NEAR(enPagina.height(), 21000 - 2 * reports::ui::kMargen - 600, 1);
  // The wheel's own units: 1/96 inch, about 690 across the page's height.
  EXPECT_NEAR(area.width(), (21000 - 2 * 1200 - 600) / (2540.0 / 96.0), 1);
}

}  // namespace
}  // namespace caelumetra::app::ui
