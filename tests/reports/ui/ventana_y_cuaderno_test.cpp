// The print window (pages, label, zoom modes, printing without a printer,
// PDF export through the dialog seam) and the report notebook's pages,
// with screenshots of each for review.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "reports/ui/cuaderno_informes.h"
#include "reports/ui/rejilla_detalle_vector.h"
#include "reports/ui/documentos_informe.h"
#include "reports/ui/ventana_impresion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "tests/reports/carta_prueba.h"

namespace caelumetra::reports::ui {
namespace {

// Makes the captures folder if needed and writes the widget's current rendering there as nombre
// plus ".png".
void Captura(QWidget& w, const QString& nombre) {
  QDir().mkpath(CAELUMETRA_CAPTURAS);
  QCoreApplication::processEvents();  // the page's controls laid out as shown
  w.grab().save(QString(CAELUMETRA_CAPTURAS) + "/" + nombre + ".png");
}

// A natal chart and a transit chart computed from fixed data, plus the person's report data; its
// chart pointer is null, so each test copies the persona and points carta at the chart before
// building a header.
struct Einstein {
  chart::TCartaData carta = pruebas::CartaCalculada(1879, 3, 14, 10, 50, 48.4, -9.99);
  chart::TCartaData transito = pruebas::CartaCalculada(1955, 4, 18, 6, 15, 40.35, 74.67);
  DatosPersonaInforme persona{"Einstein, Albert", "Albert Einstein", false, nullptr, "Ulm", "Alemania", {}, 45000};
};

// The mode button cycles fit-to-width, fit-to-height, full page and real size back to fit-to-width
// in four presses; the hand-set Personalizado mode goes on at real size.
TEST(ModoZoom, CuatroPulsacionesVuelvenAAjustarAlAncho) {
  ModoZoom m = ModoZoom::AjustarAncho;
  for (ModoZoom esperado : {ModoZoom::AjustarAlto, ModoZoom::PaginaCompleta, ModoZoom::TamanoReal, ModoZoom::AjustarAncho}) {
    m = SiguienteModoZoom(m);
    EXPECT_EQ(m, esperado);
  }
  EXPECT_EQ(SiguienteModoZoom(ModoZoom::Personalizado), ModoZoom::TamanoReal);
}

// GrabadorDialogos records the messages and file requests the window raises, and answers file
// requests from its archivos queue; CarpetaTemporal gives a folder for the exported PDF.
TEST(VentanaImpresion, PaginasZoomImpresionYExportacion) {
  pruebas::GrabadorDialogos dialogos;
  pruebas::CarpetaTemporal carpeta;
  const Einstein e;
  DatosPersonaInforme p = e.persona;
  p.carta = &e.carta;
  const chart::RecTolerancias orbes = chart::ToleranciasPorDefecto();
  // The dispositor report is built from the header, the dispositor rows and the control rows;
  // p.carta is set just above so the header has a chart to describe.
  VentanaImpresion v(DocumentoDispositores(
      {*ConstruirEncabezado(p), FilasDispositores(e.carta), FilasControlDispositores(e.carta, orbes)}));
  v.show();
  EXPECT_EQ(v.windowTitle(), "Dispositores | Einstein, Albert");
  EXPECT_EQ(v.size(), QSize(900, 650));
  ASSERT_GT(v.Paginas(), 1);  // the comparison table runs on
  EXPECT_EQ(v.TextoPagina(), QString("Pagina 1 / %1").arg(v.Paginas()));
  // On page 1 the back action is off and the last-page action on; after IrUltima the forward
  // action is off, and IrAnterior steps back exactly one page.
  EXPECT_FALSE(v.Accion("Pagina anterior")->isEnabled());
  EXPECT_TRUE(v.Accion("Ultima pagina")->isEnabled());
  v.IrUltima();
  EXPECT_EQ(v.PaginaActual(), v.Paginas());
  EXPECT_FALSE(v.Accion("Pagina siguiente")->isEnabled());
  v.IrAnterior();
  EXPECT_EQ(v.PaginaActual(), v.Paginas() - 1);
  v.IrPrimera();
  Captura(v, "ventana_impresion");

  // Zoom starts at fit-to-width; one mode change shows fit-to-height in the action's tooltip;
  // Acercar switches to Personalizado and the tooltip falls back to the generic name; the next
  // change lands on real size, a zoom factor of exactly 1.0.
  EXPECT_EQ(v.Modo(), ModoZoom::AjustarAncho);
  v.CambiarModoZoom();
  EXPECT_EQ(v.Accion("Modo de zoom")->toolTip(), "Ajustar al alto");
  v.Acercar();
  EXPECT_EQ(v.Modo(), ModoZoom::Personalizado);
  EXPECT_EQ(v.Accion("Modo de zoom")->toolTip(), "Modo de zoom");
  v.CambiarModoZoom();
  EXPECT_EQ(v.Accion("Modo de zoom")->toolTip(), "Tamaño real (100%)");
  EXPECT_DOUBLE_EQ(v.Vista()->zoomFactor(), 1.0);

  // Checked only on a machine with no printer: printing then ends with that message, caught by the
  // recorder.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    v.Imprimir();
    EXPECT_EQ(dialogos.UltimoTexto(), "No hay impresora instalada.");
  }

  // Export: "<chart> - <report>.pdf" proposed in the documents folder;
  // without a viewer the user is told.
  const QString ruta = QString::fromStdString((carpeta / "informe").string());
  // The recorder answers the save request with a path without extension; the file is expected at
  // that path plus ".pdf", and with no application available the success message is the last text.
  dialogos.archivos.push_back(ruta);
  dialogos.aplicacionDisponible = false;
  v.ExportarPdf();
  ASSERT_FALSE(dialogos.peticiones.empty());
  EXPECT_EQ(dialogos.peticiones.back().nombre, "Einstein, Albert - Dispositores.pdf");
  EXPECT_EQ(dialogos.peticiones.back().carpeta, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  EXPECT_EQ(dialogos.peticiones.back().extension, "pdf");
  EXPECT_TRUE(dialogos.peticiones.back().confirmarReemplazo);
  EXPECT_TRUE(QFile::exists(ruta + ".pdf"));
  EXPECT_EQ(dialogos.UltimoTexto(), "PDF guardado correctamente.");
  // With a viewer the file is opened instead.
  dialogos.archivos.push_back(ruta + ".pdf");
  dialogos.aplicacionDisponible = true;
  v.ExportarPdf();
  EXPECT_EQ(dialogos.mensajes.back().tipo, "aplicacion");
}

TEST(CuadernoInformes, PaginasDelCuadernoConCapturas) {
  pruebas::GrabadorDialogos dialogos;
  const Einstein e;
  CuadernoInformes cuaderno;
  cuaderno.resize(1200, 700);
  cuaderno.show();

  // Without a chart every chart page says there is nothing to print.
  QString mensaje;
  // With no state given, DocumentoActual returns nothing and fills mensaje; Imprimir on the
  // Regencias page shows the same kind of message through the recorder.
  cuaderno.MostrarPagina(CuadernoInformes::kSpeculum);
  EXPECT_FALSE(cuaderno.DocumentoActual(mensaje).has_value());
  EXPECT_EQ(mensaje, "No hay datos de Speculum para imprimir.");
  cuaderno.MostrarPagina(CuadernoInformes::kRegencias);
  cuaderno.Imprimir();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay datos de Regencias para imprimir.");

  // A is the natal chart (kind 0) and B the transit (kind 2); every filter entry is true so no
  // pair is hidden by kind.
  EstadoInformes estado;
  estado.carta = e.carta;
  estado.natal = e.carta;
  estado.persona = e.persona;
  estado.orbes = chart::ToleranciasPorDefecto();
  estado.cartaA = e.carta;
  estado.cartaB = e.transito;
  estado.tipoA = 0;
  estado.tipoB = 2;
  estado.tituloA = "Natal Ecliptica";
  estado.tituloB = "Transito Ecliptico";
  estado.filtro.fill(true);
  estado.nombreCargado = "Albert Einstein";
  cuaderno.Refrescar(estado);

  // Each page's table is compared with the report function that feeds it for the same chart and
  // orbs.
  const TablaSpeculum s = ContenidoSpeculum(e.carta);
  EXPECT_EQ(cuaderno.Tabla(CuadernoInformes::kSpeculum)->item(0, 1)->text().toStdString(), s.filas[0][0]);
  EXPECT_EQ(cuaderno.Tabla(CuadernoInformes::kDispositores)->item(2, 2)->text().toStdString(),
            GradoSinRetrogrado(FilasDispositores(e.carta)[2]));
  EXPECT_EQ(cuaderno.Tabla(CuadernoInformes::kControl)->rowCount(),
            static_cast<int>(FilasControlDispositores(e.carta, estado.orbes).size()));
  EXPECT_EQ(cuaderno.Tabla(CuadernoInformes::kRegencias)->item(0, kRegRegencia)->text().toStdString(),
            ContenidoRegencias(e.carta, estado.orbes, false).filas[0].CasasRegidas);

  // February 2024 gives 29 rows, one per day. From January 2000 one step back gives December
  // (combo index 11) of 1999, and one step forward returns to 2000; a year that is not a number is
  // replaced by the current year.
  cuaderno.FijarMes(2, "2024");
  EXPECT_EQ(cuaderno.Tabla(CuadernoInformes::kEfemerides)->rowCount(), 29);
  EXPECT_EQ(cuaderno.TituloEfemerides()->text(), "Febrero 2024   -   Longitud (transito ecliptico)  (00:00 UT)");
  cuaderno.FijarMes(1, "2000");
  cuaderno.NavegarEfemerides(-1);
  EXPECT_EQ(cuaderno.MesEfemerides()->currentIndex(), 11);
  EXPECT_EQ(cuaderno.AnioEfemerides()->text(), "1999");
  cuaderno.NavegarEfemerides(1);
  EXPECT_EQ(cuaderno.AnioEfemerides()->text(), "2000");
  cuaderno.FijarMes(3, "abc");
  EXPECT_EQ(cuaderno.AnioEfemerides()->text(), QString::number(QDate::currentDate().year()));
  cuaderno.FijarMes(3, "2024");

  // The first vector of the Sun's row, explained beside the table.
  auto primerVector = [&] {
    for (int c = 2; c <= kNumPuntosTabla; ++c) {
      if (CeldaVisible(cuaderno.Vectores(), 1, c, kSinFiltroOrbe)) return c;
    }
    return -1;
  };
  int columna = primerVector();
  ASSERT_GT(columna, 0);
  // Table row 0 is point 1, so row 0 and column columna select the pair (1, columna), as the
  // detail's ends confirm.
  cuaderno.SeleccionarVector(0, columna);
  // The cell and the positions of both its points stand out.
  const QItemSelectionModel& marcadas = *cuaderno.Tabla(CuadernoInformes::kVectores)->selectionModel();
  const QAbstractItemModel& modelo = *cuaderno.Tabla(CuadernoInformes::kVectores)->model();
  // Exactly three indexes: the cell itself and column 26 in row 0 and row columna - 1, the
  // position rows of its two points.
  EXPECT_EQ(marcadas.selectedIndexes().size(), 3);
  for (auto [fila, col] : {std::pair{0, columna}, std::pair{0, 26}, std::pair{columna - 1, 26}}) {
    EXPECT_TRUE(marcadas.isSelected(modelo.index(fila, col))) << fila << "," << col;
  }
  const DetalleVector& natal = cuaderno.Detalle()->Detalle();
  EXPECT_TRUE(natal.ecliptico.mostrar);
  EXPECT_EQ(natal.ecliptico.extremo1.Punto, 1);
  EXPECT_EQ(natal.ecliptico.extremo2.Punto, columna);
  // nombres is indexed by the Pagina value itself, so its six names must follow the enum's order
  // with kSpeculum at index 0.
  const char* nombres[] = {"speculum", "dispositores", "control_dispositores", "regencias", "tabla_vectores", "efemerides"};
  for (int p = CuadernoInformes::kSpeculum; p <= CuadernoInformes::kEfemerides; ++p) {
    cuaderno.MostrarPagina(static_cast<CuadernoInformes::Pagina>(p));
    EXPECT_TRUE(cuaderno.DocumentoActual(mensaje).has_value()) << p;
    Captura(cuaderno, QString("cuaderno_") + nombres[p]);
  }
  // Checking Doble rebuilds the table as A against B; the first Sun vector then carries a cross
  // block, titled in the detail's third slot.
  cuaderno.Doble()->setChecked(true);
  cuaderno.MostrarPagina(CuadernoInformes::kVectores);
  EXPECT_TRUE(cuaderno.Vectores().dobleValida);
  columna = primerVector();
  ASSERT_GT(columna, 0);
  cuaderno.SeleccionarVector(0, columna);
  const DetalleVector& doble = cuaderno.Detalle()->Detalle();
  EXPECT_EQ(doble.titulos[2], "Movimiento Planetario");
  EXPECT_TRUE(doble.movimiento.mostrar);
  Captura(cuaderno, "cuaderno_tabla_vectores_doble");

  // One report page as the PDF shows it.
  const auto documento = cuaderno.DocumentoActual(mensaje);
  ASSERT_TRUE(documento.has_value());
  // The lambda copies the persona and fills its chart pointer, since e.persona holds nullptr.
  const std::vector<QImage> paginas = PaginasComoImagenes(DocumentoSpeculum({*ConstruirEncabezado([&] {
    DatosPersonaInforme d = e.persona;
    d.carta = &e.carta;
    return d;
  }()), s}), 100);
  QDir().mkpath(CAELUMETRA_CAPTURAS);
  paginas.front().save(QString(CAELUMETRA_CAPTURAS) + "/pagina_speculum.png");
}

}  // namespace
}  // namespace caelumetra::reports::ui
