// The wheel page on a laptop (1366x768) and a desktop (1920x1080) screen,
// single and double: the wheel and the side panel's blocks apart, beside
// the wheel while there is room; the zoom from the keyboard and the mouse
// wheel; the printed double wheel with both charts' headers, read back from
// its PDF. The screenshots go to build/capturas.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/ui/form_main.h"
#include "app/ui/rueda_principal.h"
#include "reports/ui/ventana_impresion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "wheel/ui/vista_rueda.h"

namespace caelumetra::app::ui {
namespace {

// Einstein's death: 18 April 1955, 05:15 UT, at Princeton.
constexpr double kMuerteEinstein = 20197.21875;

class RuedaEnPantalla : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
    std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", carpeta / "muestra.clm");
    std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  }
  // The main window at that size with Einstein's chart and its transits.
  std::unique_ptr<TFormMain> Ventana(int ancho, int alto) {
    auto v = std::make_unique<TFormMain>(carpeta / "muestra.clm");
    v->setWindowState(Qt::WindowNoState);
    v->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    // After the first show and its timers, which fit the window to the
    // (offscreen) screen.
    QTest::qWait(500);
    v->resize(ancho, alto);
    EXPECT_TRUE(v->LoadActiveChart(1));
    // The events panel's recomputation first, then the moment of the test.
    QTest::qWait(200);
    v->SetTransitMoment(kMuerteEinstein, 40.35, 74.66);
    QApplication::processEvents();
    return v;
  }
  pruebas::CarpetaTemporal carpeta{true};
  pruebas::GrabadorDialogos dialogos;
};

bool SeSolapan(const wheel::Rectangulo& a, const wheel::Rectangulo& b) {
  return std::min(a.x + a.ancho, b.x + b.ancho) > std::max(a.x, b.x) &&
         std::min(a.y + a.alto, b.y + b.alto) > std::max(a.y, b.y);
}

// The page as laid out and drawn: the wheel and the blocks apart, every
// label of the wheel with its room.
wheel::DistribucionVista RevisarPagina(const wheel::ui::TVistaRueda& vista) {
  const wheel::DistribucionVista d = vista.Distribucion();
  EXPECT_TRUE(vista.Panel().has_value());
  EXPECT_EQ(d.bloques.size(), vista.Panel()->Bloques().size());
  std::vector<wheel::Rectangulo> todo = d.bloques;
  todo.push_back(d.rueda);
  for (std::size_t i = 0; i < todo.size(); ++i) {
    for (std::size_t j = i + 1; j < todo.size(); ++j) EXPECT_FALSE(SeSolapan(todo[i], todo[j])) << i << " y " << j;
  }
  EXPECT_TRUE(vista.UltimoDiseno().cabe);
  return d;
}

TEST_F(RuedaEnPantalla, PortatilYEscritorioSimpleYDoble) {
  struct Pantalla {
    int ancho, alto;
    const char* nombre;
  };
  for (const Pantalla s : {Pantalla{1366, 768, "1366x768"}, Pantalla{1920, 1080, "1920x1080"}}) {
    for (const bool doble : {false, true}) {
      SCOPED_TRACE(std::string(s.nombre) + (doble ? " doble" : " simple"));
      const auto v = Ventana(s.ancho, s.alto);
      if (doble) v->RuedaDoble();
      QApplication::processEvents();
      wheel::ui::TVistaRueda* vista = v->Rueda()->Vista();
      ASSERT_EQ(vista->Doble(), doble);
      const QImage imagen = v->grab().toImage();
      EXPECT_TRUE(imagen.save(QString(CAELUMETRA_CAPTURAS "/rueda_%1_%2.png").arg(doble ? "doble" : "simple", s.nombre)));
      const wheel::DistribucionVista d = RevisarPagina(*vista);
      EXPECT_EQ(vista->UltimoDiseno().pilas.size(), doble ? 24u : 12u);
      if (s.ancho == 1920) {
        // Room for everything: every block beside the wheel, nothing to scroll.
        for (std::size_t i = 0; i < d.alLado.size(); ++i) EXPECT_TRUE(d.alLado[i]) << i;
        EXPECT_EQ(vista->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(vista->verticalScrollBar()->maximum(), 0);
      } else {
        // The inner chart's heading stays beside the single wheel; the
        // double wheel keeps its least side and the page scrolls.
        if (!doble) {
          EXPECT_TRUE(d.alLado[0]);
        }
        EXPECT_GT(vista->verticalScrollBar()->maximum(), 0);
      }
    }
  }
}

TEST_F(RuedaEnPantalla, ZoomConTecladoYRuedaDelRaton) {
  const auto v = Ventana(1366, 768);
  wheel::ui::TVistaRueda* vista = v->Rueda()->Vista();
  const double ajustada = vista->Distribucion().rueda.ancho;
  // Ctrl+Plus (and Ctrl+= on keyboards without a plus key), Ctrl+Minus.
  QTest::keyClick(v.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(vista->Zoom(), 1.25);
  QTest::keyClick(v.get(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(vista->Zoom(), 1.25 * 1.25);
  QTest::keyClick(v.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(vista->Zoom(), 1.25);
  EXPECT_DOUBLE_EQ(vista->Distribucion().rueda.ancho, 1.25 * ajustada);
  // Two notches of the mouse wheel with Ctrl, over the wheel.
  const QPointF sobre(vista->viewport()->width() / 2.0, vista->viewport()->height() / 2.0);
  QWheelEvent rueda(sobre, vista->viewport()->mapToGlobal(sobre), {}, {0, 240}, Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(vista->viewport(), &rueda);
  EXPECT_DOUBLE_EQ(vista->Zoom(), 1.25 * 1.25 * 1.25);
  QApplication::processEvents();
  EXPECT_TRUE(vista->grab().save(CAELUMETRA_CAPTURAS "/rueda_zoom.png"));
  RevisarPagina(*vista);
  // Without Ctrl the wheel scrolls the page.
  const int antes = vista->verticalScrollBar()->value();
  QWheelEvent desplazar(sobre, vista->viewport()->mapToGlobal(sobre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
  QApplication::sendEvent(vista->viewport(), &desplazar);
  EXPECT_GT(vista->verticalScrollBar()->value(), antes);
  // The zoom stays for the session: another chart, the double wheel.
  ASSERT_TRUE(v->LoadActiveChart(4));
  v->RuedaDoble();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(vista->Zoom(), 1.25 * 1.25 * 1.25);
  // Ctrl+0 fits it again; zooming out stops at the wheel's least side.
  QTest::keyClick(v.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(vista->Zoom(), 1);
  for (int i = 0; i < 5; ++i) QTest::keyClick(v.get(), Qt::Key_Minus, Qt::ControlModifier);
  const wheel::DistribucionVista d = vista->Distribucion();
  EXPECT_DOUBLE_EQ(d.rueda.ancho, d.ladoAjustado);
  RevisarPagina(*vista);
}

QString Ejecutar(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(RuedaEnPantalla, RuedaDobleImpresaYExportadaConAmbosEncabezados) {
  const auto v = Ventana(1920, 1080);
  v->RuedaDoble();
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

  // "Imprimir Carta", then "Exportar a PDF": the name proposed names the
  // chart and the report, in the documents folder.
  const std::filesystem::path pdf = carpeta / "impresa.pdf";
  dialogos.aplicacionDisponible = false;
  dialogos.archivos.push_back(QString::fromStdString(pdf.string()));
  bool abierta = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* ventana = qobject_cast<reports::ui::VentanaImpresion*>(w);
      if (ventana == nullptr || !ventana->isVisible()) continue;
      abierta = true;
      ventana->ExportarPdf();
      ventana->reject();
    }
  });
  v->Accion("Imprimir Carta")->trigger();
  ASSERT_TRUE(abierta);
  ASSERT_FALSE(dialogos.peticiones.empty());
  EXPECT_EQ(dialogos.peticiones.back().nombre, "Albert Einstein - Carta.pdf");
  EXPECT_EQ(dialogos.peticiones.back().carpeta, documentos);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const QString texto = Ejecutar("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  // Both charts: kind, name, date, time, place and zone.
  for (const char* esperado :
       {"Rueda interna: Natal Ecliptica", "Rueda externa: Transito Ecliptico", "Fecha: viernes, 14-mar-1879",
        "LMT: 11:30:00 am", "Ulm,", "(TZ: LMT 0:40)", "Fecha: lunes, 18-abr-1955", "TU: 05:15:00 am", "(TZ: 0:00)",
        "Caelumetra 2.0 - Astrologia Profesional"}) {
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
  }
  EXPECT_EQ(texto.count("Nombre: Albert Einstein"), 2);
  const QString base = QString::fromStdString((carpeta / "impresa").string());
  Ejecutar("pdftoppm", {"-png", "-r", "100", "-singlefile", QString::fromStdString(pdf.string()), base});
  const QImage pagina(base + ".png");
  ASSERT_FALSE(pagina.isNull());
  EXPECT_TRUE(pagina.save(CAELUMETRA_CAPTURAS "/rueda_doble_impresa.png"));

  // "Exportar Rueda…": the picture carries both headers too.
  const std::filesystem::path svg = carpeta / "exportada.svg";
  dialogos.archivos.push_back(QString::fromStdString(svg.string()));
  v->Accion("Exportar Rueda…")->trigger();
  EXPECT_EQ(dialogos.peticiones.back().nombre, "Albert Einstein - Rueda.png");
  EXPECT_EQ(dialogos.peticiones.back().carpeta, documentos);
  std::ifstream leido(svg);
  std::stringstream contenido;
  contenido << leido.rdbuf();
  EXPECT_NE(contenido.str().find("Rueda interna: Natal Ecliptica"), std::string::npos);
  EXPECT_NE(contenido.str().find("Rueda externa: Transito Ecliptico"), std::string::npos);
  const QString png = QString::fromStdString((carpeta / "exportada.png").string());
  ASSERT_TRUE(v->Rueda()->ExportarA(png, 1400).ok);
  const QImage exportada(png);
  EXPECT_EQ(exportada.size(), QSize(1400, 1400));
  EXPECT_TRUE(exportada.save(CAELUMETRA_CAPTURAS "/rueda_doble_exportada.png"));
}

}  // namespace
}  // namespace caelumetra::app::ui
