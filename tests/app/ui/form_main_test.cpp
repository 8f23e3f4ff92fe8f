/*
 * Drives the main window, TFormMain, through Google Test cases that each run in a temporary
 * program folder whose ini file turns off the splash and the update check. Each test builds a
 * window on the default, the remembered or a given data file. It then acts through the window's
 * exposed actions, buttons, chart list, wheel selectors and tables. It checks what the window
 * shows, what it writes back to the configuration, and which messages the dialog recorder
 * captured. The recorder also supplies answers: file names queued in archivos and yes/no replies
 * queued in respuestas are used as the window asks for them.
 */
#include "app/ui/form_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/ui/pagina_cartas.h"
#include "app/ui/tabla_carta.h"
#include "app/ui/ventana_filtro.h"
#include "timing/marcos_rueda.h"
#include "timing/ui/listado_progresiones.h"
#include "platform/archivo_ini.h"
#include "platform/configuracion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"

namespace caelumetra::app::ui {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::GrabadorDialogos;

// A program folder of its own, without the splash window.
class VentanaPrincipal : public ::testing::Test {
 protected:
  // Rewrites the ini before each test body builds a window, so every window reads these startup
  // keys. Tests that need a remembered data file overwrite the ini again before constructing
  // theirs.
  void SetUp() override {
    carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
  }
  // Copies the sample data file into the temporary folder as muestra.clm and returns that path, so
  // tests can delete charts or back the file up without changing the sample. copy_file throws if
  // the destination already exists, so each test calls this at most once.
  std::filesystem::path Muestra() {
    const auto destino = carpeta / "muestra.clm";
    std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", destino);
    return destino;
  }
  // Scans only the rows currently in the chart list, so an active search narrows what it can find.
  // Returns the id stored under Qt::UserRole on the first row whose text contains the fragment, or
  // -1 when no row matches; the deletion test relies on that -1 to show a chart is gone.
  int IdDe(TFormMain& v, const QString& texto) {
    for (int i = 0; i < v.Cartas()->Lista()->count(); ++i) {
      if (v.Cartas()->Lista()->item(i)->text().contains(texto)) return v.Cartas()->Lista()->item(i)->data(Qt::UserRole).toInt();
    }
    return -1;
  }
  CarpetaTemporal carpeta{true};
  // Collects every message and file request the window makes. Tests read mensajes and peticiones,
  // and queue archivos and respuestas before the action that uses them.
  GrabadorDialogos dialogos;
};

// With no data file configured, the window falls back to BaseDatosCaelumetra.clm in the program
// folder, stores that path in the configuration, writes the Archivos section and three more, and
// shows an empty list without any message.
TEST_F(VentanaPrincipal, ArranqueSinArchivoDeDatos) {
  TFormMain v;
  const auto porDefecto = carpeta / "BaseDatosCaelumetra.clm";
  EXPECT_EQ(v.DataFilePath(), porDefecto);
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "0");
  EXPECT_EQ(v.Cartas()->Lista()->count(), 0);
  const platform::ArchivoIni ini = platform::AbrirConfiguracion();
  EXPECT_EQ(platform::ConfiguracionArchivos::Leer(ini), porDefecto.string());
  // The streamed section name tells which of the four sections failed.
  for (const char* s : {"Archivos", "TPE", "TCE", "TPA"}) EXPECT_TRUE(ini.ExisteSeccion(s)) << s;
  // The build stamp sits between two fixed parts of the title, so only the prefix and the suffix
  // are compared.
  EXPECT_TRUE(v.Leyenda().startsWith("Caelumetra 2.0 [Build "));
  EXPECT_TRUE(v.Leyenda().endsWith("] [BaseDatosCaelumetra] - Efemerides: VSOP87")) << v.Leyenda().toStdString();
  EXPECT_EQ(v.windowTitle(), v.Leyenda());
  EXPECT_TRUE(dialogos.mensajes.empty());
}

TEST_F(VentanaPrincipal, ArchivoConfiguradoQueFaltaSeReemplaza) {
  // The remembered path points at a file never created, so the window must replace it.
  carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\n[Archivos]\nData=" + (carpeta / "borrado.clm").string() + "\n");
  TFormMain v;
  // Both the window and the stored configuration fall back to the default path.
  EXPECT_EQ(v.DataFilePath(), carpeta / "BaseDatosCaelumetra.clm");
  EXPECT_EQ(platform::ConfiguracionArchivos::Leer(platform::AbrirConfiguracion()), (carpeta / "BaseDatosCaelumetra.clm").string());
}

TEST_F(VentanaPrincipal, MenusConSusTextos) {
  TFormMain v;
  for (const char* c : {"Crear Archivo de Datos", "Abrir Archivo de Datos", "Realizar respaldo Archivo de Datos",
                        "Migrar archivos de datos de otros", "Crear Pais", "Borrar Lugar Geografico", "Eliminar Carta",
                        "Buscar Carta", "Imprimir Carta", "Carta Simple", "Carta Doble", "Ir a Mapa",
                        "Agenda Astrologica", "Retorno del Nodo Geometrico", "Lunaciones (Luna Nueva/Llena)",
                        "Speculum", "Efemerides por Mes / Año", "Ajustes Generales", "Tolerancias de Vectores",
                        "Descargar efemerides JPL/NASA", "Buscar actualizaciones", "Acerca de Caelumetra",
                        "Restaurar paneles (Filtro/Datos)", "Salir de Caelumetra", "Asistente Astrológico (Sistema ZK)",
                        "Generar prompt de interpretacion (IA)..."}) {
    // ASSERT stops the loop before isVisible is called on a null action.
    ASSERT_NE(v.Accion(c), nullptr) << c;
    EXPECT_TRUE(v.Accion(c)->isVisible()) << c;
  }
  // These actions are built but hidden; Accion still finds them by caption.
  for (const char* oculta : {"Calculos Polich/Page", "Rectificacion Topocentrica", "Rectificacion asistida (DP)...",
                             "Panel de listados"}) {
    ASSERT_NE(v.Accion(oculta), nullptr) << oculta;
    EXPECT_FALSE(v.Accion(oculta)->isVisible()) << oculta;
  }
  EXPECT_EQ(v.Boton("sbsAbrirArch")->toolTip(), "Abrir archivo de datos");
  EXPECT_EQ(v.Boton("sbsPrinter")->toolTip(), "Imprimir");
  EXPECT_EQ(v.Boton("sbsIntercambiar")->text(), "< >");
  // Nine frames; index 8 is the last one, and MarcosDeLasRuedasYListadoDeProgresiones relies on
  // it.
  EXPECT_EQ(v.RuedaInterna()->count(), 9);
  EXPECT_EQ(v.RuedaInterna()->itemText(8), "Radix Transcurrido");
  EXPECT_EQ(v.DockFiltro()->windowTitle(), "Filtro");
  EXPECT_EQ(v.DockDatos()->windowTitle(), "Datos");
  // With no chart loaded, both the menu action and the button end in the same notice instead of a
  // print dialog.
  v.Accion("Imprimir Carta")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay datos de Carta para imprimir.");
  v.Boton("sbsPrinter")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay datos de Carta para imprimir.");
  // The about box's title and parts of its text are checked; the full text is not.
  v.Accion("Acerca de Caelumetra")->trigger();
  EXPECT_EQ(dialogos.mensajes.back().titulo, "Acerca de Caelumetra");
  EXPECT_TRUE(dialogos.UltimoTexto().contains("Caelumetra version 2.0"));
  EXPECT_TRUE(dialogos.UltimoTexto().contains("GeoNames (www.geonames.org), licencia CC BY 4.0"));
}

TEST_F(VentanaPrincipal, AbrirBuscarYCargarUnaCarta) {
  const auto muestra = Muestra();
  TFormMain v;
  // Queues the path the recorded file dialog will return; the click uses it.
  dialogos.archivos.push_back(QString::fromStdString(muestra.string()));
  v.Boton("sbsAbrirArch")->click();
  EXPECT_EQ(dialogos.peticiones.back().titulo, "Abrir archivo de cartas");
  EXPECT_EQ(v.DataFilePath(), muestra);
  EXPECT_EQ(platform::ConfiguracionArchivos::Leer(platform::AbrirConfiguracion()), muestra.string());
  // The sample holds 12 charts, and the count label shows that number as text.
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "12");
  EXPECT_TRUE(v.windowTitle().contains("[muestra]"));

  // Setting the text filters at once, and case is ignored, since "einst" matches "Einstein". One
  // row remains, so item 0 is that chart.
  v.Cartas()->Busqueda()->setText("einst");
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "1");
  const int einstein = IdDe(v, "Einstein");
  ASSERT_GT(einstein, 0);
  // Emits the list's double-click signal directly, so loading runs without synthesised mouse
  // events.
  emit v.Cartas()->Lista()->itemDoubleClicked(v.Cartas()->Lista()->item(0));
  ASSERT_TRUE(v.Activa().Calculada());
  EXPECT_EQ(v.ActiveChart().Id, einstein);
  EXPECT_TRUE(dialogos.mensajes.size() == 1);  // only the open dialog
  const QTableWidget* t = v.TablaInterna()->Tabla();
  // In the inner table, row 0 is the Sun and row 12 the Ascendant, and column 1 ends with a
  // three-letter sign abbreviation.
  EXPECT_EQ(t->item(0, 0)->text(), "Sol");
  EXPECT_TRUE(t->item(0, 1)->text().endsWith("PIS"));   // Sun in Pisces
  EXPECT_TRUE(t->item(12, 1)->text().endsWith("CAN"));  // Ascendant in Cancer
  EXPECT_TRUE(v.TablaInterna()->Titulo()->text().contains("Einstein"));
  EXPECT_NE(v.Filtro()->Cuenta()->text(), "Vectores: 0");
  // Unchecking these four vector families brings the count to zero, which shows the count follows
  // the filter checkboxes right away.
  v.Filtro()->Casilla(chart::kFiltroCuerpoCuerpo)->setChecked(false);
  v.Filtro()->Casilla(chart::kFiltroCuerpoCuspideVisible)->setChecked(false);
  v.Filtro()->Casilla(chart::kFiltroCuerpoCuspideTodos)->setChecked(false);
  v.Filtro()->Casilla(chart::kFiltroCuspideCuspide)->setChecked(false);
  EXPECT_EQ(v.Filtro()->Cuenta()->text(), "Vectores: 0");

  // A transit moment recomputes the transit chart only.
  const double natal = v.Activa().Natal().DiaJulianoEfemerides;
  // Moving the transit moment must leave the natal ephemeris day unchanged while the transit chart
  // takes 45000.5 as its universal time.
  v.SetTransitMoment(45000.5, 40.4, 3.7);
  EXPECT_EQ(v.Activa().Natal().DiaJulianoEfemerides, natal);
  EXPECT_NEAR(v.Activa().Transito().TiempoUniversal, 45000.5, 1e-12);
  EXPECT_EQ(v.Activa().Transito().Latitud, 40.4);

  // create_directories does nothing when the folder exists, so every screenshot test can call it.
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  v.resize(1400, 900);
  // Switches to the double-wheel view before the capture.
  v.RuedaDoble();
  EXPECT_TRUE(v.grab().save(CAELUMETRA_CAPTURAS "/ventana_principal.png"));
}

TEST_F(VentanaPrincipal, CargaFallidaConservaLaCartaAnterior) {
  // Two charts: the second names place id 7, which the file does not define, so only the first can
  // be loaded.
  const auto muestra = carpeta.Escribir("datos.clm",
      std::string("A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\n") +
      "P\xE2" "1\xE2" "Chile\xE2\r\n" +
      "L\xE2" "1\xE2" "Santiago\xE2" "1\xE2" "0\xE2" "-4\xE2" "-33,45\xE2" "70,66\xE2\xE2\r\n" +
      "I\xE2" "1\xE2" "Ana\xE2" "Lugar\xE2" "1\xE2" "1\xE2" "1\xE2" "29000,5\xE2" "0\xE2" "0\xE2\r\n" +
      "I\xE2" "2\xE2" "Sin\xE2" "Lugar\xE2" "7\xE2" "1\xE2" "1\xE2" "29000,5\xE2" "0\xE2" "0\xE2\r\n");
  // Given an explicit path, the window opens that file instead of the configured one.
  TFormMain v(muestra);
  ASSERT_EQ(v.Cartas()->Cuenta()->text(), "2");
  // Computing before any chart is loaded returns false and tells the user how to choose a chart.
  EXPECT_FALSE(v.ComputeActiveChart());
  EXPECT_EQ(dialogos.UltimoTexto(), "Primero selecciona una carta (doble-clic en la lista).");
  EXPECT_EQ(dialogos.mensajes.back().titulo, "Caelumetra");
  ASSERT_TRUE(v.LoadActiveChart(1));
  // The failed load must leave chart 1 active and computed, not half replaced.
  EXPECT_FALSE(v.LoadActiveChart(2));
  EXPECT_EQ(dialogos.UltimoTexto(), "Lugar geografico no encontrado (LocID=7).");
  EXPECT_EQ(v.ActiveChart().Id, 1);
  EXPECT_TRUE(v.Activa().Calculada());
}

TEST_F(VentanaPrincipal, MarcosDeLasRuedasYListadoDeProgresiones) {
  TFormMain v(Muestra());
  const int einstein = IdDe(v, "Einstein");
  // Later lookups read the active calculation, so a failed load here would make every check
  // meaningless.
  ASSERT_TRUE(v.LoadActiveChart(einstein));
  // The death at Princeton as the transit moment (18 April 1955, 05:15 UT).
  v.SetTransitMoment(20197.21875, 40.35, 74.66);
  // Kept as a reference, so after later SetTransitMoment calls c shows the updated calculation
  // without fetching it again.
  const timing::TCalculoCarta& c = v.Activa().Calculo();
  EXPECT_EQ(c.MomentoTransito, 20197.21875);
  EXPECT_EQ(c.Transito.Latitud, 40.35);
  // The primary direction must exist for this date, or the frame rows below would compare nothing.
  ASSERT_TRUE(chart::CartaCalculada(c.DirPrimariaDirecta));
  // Each wheel entry shows its frame of the calculation set.
  const struct {
    // Each row pairs a wheel entry with its chart and says whether table column 2 holds the Sun's
    // oblique ascension instead of its longitude. Entries 0 and 1 show the same natal chart in the
    // two ways.
    int entrada;
    const chart::TCartaData* carta;
    bool ascensional;
  } kMarcos[] = {{0, &c.Natal, false},           {1, &c.Natal, true},
                 {3, &c.Transito, true},         {4, &c.DirPrimariaDirecta, false},
                 {5, &c.DirPrimariaConversa, false}, {6, &c.DirSecundaria, false},
                 {7, &c.ArcoSolar, false},       {8, &c.RadixTranscurrido, true}};
  // Entry 2 is not in the table, so its frame is not checked here.
  for (const auto& m : kMarcos) {
    v.RuedaInterna()->setCurrentIndex(m.entrada);
    const chart::RecPlaneta& sol = m.carta->Planetas[chart::kSol];
    // Casts the chosen Sun value to double so that both fields compare within 1e-6.
    const double esperado = static_cast<double>(m.ascensional ? sol.AscensionOblicua : sol.Longitud);
    EXPECT_NEAR(v.TablaInterna()->Tabla()->item(0, 2)->text().toDouble(), esperado, 1e-6) << m.entrada;
    // The table title must begin with that entry's caption from EntradasRueda.
    EXPECT_TRUE(v.TablaInterna()->Titulo()->text().startsWith(EntradasRueda()[m.entrada]));
  }

  // The list may appear in a view of its own, so either visibility or central view index 1 passes.
  v.Boton("sbsProgresiones")->click();
  timing::ui::ListadoProgresiones* lista = v.Progresiones();
  EXPECT_TRUE(lista->isVisible() || v.Vistas()->currentIndex() == 1);
  ASSERT_TRUE(lista->Lleno());
  EXPECT_TRUE(lista->Titulo()->text().startsWith("Listado de Progresiones | Albert Einstein"));
  // Age 76 at the first transit moment.
  EXPECT_TRUE(lista->Informacion()->text().contains("Edad: 76"));
  // A later transit moment: natal kept, directions follow.
  const double natal = c.Natal.DiaJulianoEfemerides;
  // Adding 365.25 days moves the moment one year on, so the refreshed list must show age 77
  // without reopening it.
  v.SetTransitMoment(20197.21875 + 365.25, 40.35, 74.66);
  EXPECT_EQ(c.Natal.DiaJulianoEfemerides, natal);
  EXPECT_TRUE(lista->Informacion()->text().contains("Edad: 77"));
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  v.resize(1500, 950);
  EXPECT_TRUE(v.grab().save(CAELUMETRA_CAPTURAS "/listado_progresiones_ventana.png"));
  // The menu action switches the central views to index 1, the progressions page.
  v.Accion("Listado de Progresiones")->trigger();
  EXPECT_EQ(v.Vistas()->currentIndex(), 1);
}

// A chart of the year 50 has no primary or secondary directions nor solar
// arc (the directions take dates of the years 100 to 9999): the
// progressions list says why above its empty columns, and the wheel refuses
// those frames with the same words, each said once rather than shown empty.
TEST_F(VentanaPrincipal, DireccionesQueLasFechasNoAdmitenSeDicen) {
  // 1 January 50 (day count -675696), Santiago de Chile.
  const auto datos = carpeta.Escribir("antigua.clm",
      std::string("A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\n") +
      "P\xE2" "1\xE2" "Chile\xE2\r\n" +
      "L\xE2" "1\xE2" "Santiago\xE2" "1\xE2" "0\xE2" "-4\xE2" "-33,45\xE2" "70,66\xE2\xE2\r\n" +
      "I\xE2" "1\xE2" "Antigua\xE2" "Carta\xE2" "1\xE2" "1\xE2" "1\xE2" "-675696\xE2" "0\xE2" "0\xE2\r\n");
  // The exact reason that both the warning and the list header must carry.
  const QString motivo = "Las direcciones primarias y secundarias y el arco solar no se calculan para un nacimiento "
                         "de los años 1 a 99 (esta carta nace en el año 50).";
  TFormMain v(datos);
  ASSERT_TRUE(v.LoadActiveChart(1));
  v.SetTransitMoment(-511337.0, -33.45, 70.66);  // 1 January 500
  // A baseline count, so later checks count only the messages that the list and the wheels add.
  const std::size_t antes = dialogos.mensajes.size();

  v.Boton("sbsProgresiones")->click();
  // Filling the list shows exactly one warning.
  ASSERT_EQ(dialogos.mensajes.size(), antes + 1);
  EXPECT_EQ(dialogos.mensajes.back().tipo, "aviso");
  EXPECT_EQ(dialogos.UltimoTexto(), motivo);
  timing::ui::ListadoProgresiones* lista = v.Progresiones();
  ASSERT_TRUE(lista->Lleno());
  EXPECT_TRUE(lista->Informacion()->text().endsWith("\n" + motivo)) << lista->Informacion()->text().toStdString();
  const QTableWidget* t = lista->Tabla();
  // Columns 0 and 3 are filled, while columns 6 to 9 must stay empty for this chart.
  EXPECT_FALSE(t->item(0, 0)->text().isEmpty());  // natal and transit columns are filled
  EXPECT_FALSE(t->item(0, 3)->text().isEmpty());
  for (int columna = 6; columna <= 9; ++columna) EXPECT_TRUE(t->item(0, columna)->text().isEmpty()) << columna;
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  v.resize(1500, 950);
  EXPECT_TRUE(v.grab().save(CAELUMETRA_CAPTURAS "/progresiones_sin_direcciones.png"));
  // Said once: the list refreshed for another moment keeps it in its header.
  v.SetTransitMoment(-511337.0 + 365, -33.45, 70.66);
  // The refresh after a new moment adds no message, yet the header still ends with the reason.
  EXPECT_EQ(dialogos.mensajes.size(), antes + 1);
  EXPECT_TRUE(lista->Informacion()->text().endsWith(motivo));

  v.RuedaDoble();  // the outer wheel shows the transits: nothing to say
  EXPECT_EQ(dialogos.mensajes.size(), antes + 1);
  // Each refused frame chosen in the outer wheel repeats the reason once, so three choices raise
  // the count to antes + 4.
  for (timing::MarcoRueda marco : {timing::MarcoRueda::DireccionSecundaria, timing::MarcoRueda::ArcoSolar,
                                   timing::MarcoRueda::DireccionPrimariaDirecta}) {
    // The MarcoRueda value is used as the selector index, so the enum order must match the outer
    // wheel's entries.
    v.RuedaExterna()->setCurrentIndex(static_cast<int>(marco));
    EXPECT_EQ(dialogos.UltimoTexto(), motivo);
  }
  EXPECT_EQ(dialogos.mensajes.size(), antes + 4);
  // RadixTranscurrido is not refused, so choosing it adds no message.
  v.RuedaExterna()->setCurrentIndex(static_cast<int>(timing::MarcoRueda::RadixTranscurrido));
  EXPECT_EQ(dialogos.mensajes.size(), antes + 4);
}

TEST_F(VentanaPrincipal, IntercambiarRuedas) {
  TFormMain v;
  // Inner index 0 and outer index 2 give two different captions, so a swap is visible.
  v.RuedaInterna()->setCurrentIndex(0);
  v.RuedaExterna()->setCurrentIndex(2);
  // The button exchanges the two selections, so each selector shows the other's former caption.
  v.Boton("sbsIntercambiar")->click();
  EXPECT_EQ(v.RuedaInterna()->currentText(), "Transito Ecliptico");
  EXPECT_EQ(v.RuedaExterna()->currentText(), "Natal Ecliptica");
}

TEST_F(VentanaPrincipal, RespaldoYMigracion) {
  const auto muestra = Muestra();
  // The window points at a path that does not exist yet. A backup is refused with a notice, and no
  // save dialog opens.
  TFormMain v(carpeta / "falta.clm");
  v.Accion("Realizar respaldo Archivo de Datos")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "El archivo de datos no existe aun (sin datos guardados)");

  TFormMain w(muestra);
  // The dialog returns copia.txt, but the backup is written as copia.clm. The copy must match the
  // source byte for byte.
  dialogos.archivos.push_back(QString::fromStdString((carpeta / "copia.txt").string()));
  w.Accion("Realizar respaldo Archivo de Datos")->trigger();
  EXPECT_EQ(dialogos.peticiones.back().titulo, "Guardar respaldo como");
  // The suggested file name begins with Respaldo_.
  EXPECT_TRUE(dialogos.peticiones.back().nombre.startsWith("Respaldo_"));
  EXPECT_EQ(dialogos.UltimoTexto(), "Respaldo guardado: copia.clm");
  EXPECT_EQ(carpeta.Leer("copia.clm"), carpeta.Leer("muestra.clm"));

  // A .age file with the sample's content converts to viejo.clm next to it.
  carpeta.Escribir("viejo.age", carpeta.Leer("muestra.clm"));
  dialogos.archivos.push_back(QString::fromStdString((carpeta / "viejo.age").string()));
  w.Accion("Migrar archivos de datos de otros")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "Conversion exitosa!\nNuevo archivo: viejo.clm\n\nAbrelo desde Menu Archivo > Abrir");
  EXPECT_EQ(w.DataFilePath(), muestra);  // the migrated file is not opened
  // Choosing the converted .clm file itself makes the conversion report an error.
  dialogos.archivos.push_back(QString::fromStdString((carpeta / "viejo.clm").string()));
  w.Accion("Migrar archivos de datos de otros")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "Error en la conversion del archivo");
}

TEST_F(VentanaPrincipal, CrearArchivoYEliminarCarta) {
  const auto muestra = Muestra();
  TFormMain v(muestra);
  v.Cartas()->Lista()->setCurrentRow(0);
  const QString nombre = v.Cartas()->Lista()->item(0)->text();
  // The first reply declines the deletion, so the count stays at 12.
  dialogos.respuestas.push_back(false);
  v.Accion("Eliminar Carta")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "¿Eliminar " + nombre + "?");
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "12");
  v.Cartas()->Lista()->setCurrentRow(0);
  dialogos.respuestas.push_back(true);
  v.Accion("Eliminar Carta")->trigger();
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "11");

  // Given a name without an extension, the window adds .clm, writes a file holding only the single
  // line that the other data files here begin with, and switches to it with no charts.
  dialogos.archivos.push_back(QString::fromStdString((carpeta / "nuevo").string()));
  v.Accion("Crear Archivo de Datos")->trigger();
  EXPECT_EQ(dialogos.peticiones.back().titulo, "Crear nuevo archivo de cartas");
  EXPECT_EQ(v.DataFilePath(), carpeta / "nuevo.clm");
  EXPECT_EQ(carpeta.Leer("nuevo.clm"), "A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\n");
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "0");
}

TEST_F(VentanaPrincipal, CerrarPideConfirmacion) {
  TFormMain v;
  v.show();
  // close() returns false while the quit question is answered no, and the window stays shown; a
  // yes lets it close.
  dialogos.respuestas.push_back(false);
  EXPECT_FALSE(v.close());
  EXPECT_EQ(dialogos.UltimoTexto(), "¿Desea salir de Caelumetra?");
  EXPECT_TRUE(v.isVisible());
  dialogos.respuestas.push_back(true);
  EXPECT_TRUE(v.close());
}

// Files a user may pick by mistake, each with a word of the core's reason.
struct ArchivoIlegible {
  const char* nombre;
  std::string bytes;
  const char* motivo;
};
// One file's separator bytes are replaced by two-byte sequences, one is plain text, and one adds a
// NUL byte after a valid line. The NUL is built with std::string(1, '\0') because inside a literal
// it would end the concatenated text there.
const ArchivoIlegible kIlegibles[] = {
    {"utf8.clm", "A\xC3\xA2" "1\xC3\xA2" "Caelumetra\xC3\xA2" "1.0\xC3\xA2\r\n", "UTF-8"},
    {"texto.clm", "Lista de la compra\r\npan\r\n", "no tiene líneas de cabecera"},
    {"nulo.clm", std::string("A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\n") + std::string(1, '\0'), "binarios"},
};

TEST_F(VentanaPrincipal, ArchivoIlegibleSeAvisaYNoSeRecuerda) {
  const auto muestra = Muestra();
  for (const ArchivoIlegible& c : kIlegibles) {
    // Names the failing case in any assertion message inside the loop.
    SCOPED_TRACE(c.nombre);
    const auto ruta = carpeta.Escribir(c.nombre, c.bytes);
    // Clears old messages so that the size check below sees only this case's startup warning.
    dialogos.mensajes.clear();
    // Remembered from the last run: said at start, not opened again.
    carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\n[Archivos]\nData=" + ruta.string() + "\n");
    {
      // The braces destroy this window before the next one is built.
      TFormMain v;
      // The window warns once at startup instead of opening the remembered file.
      ASSERT_EQ(dialogos.mensajes.size(), 1u);
      EXPECT_EQ(dialogos.mensajes[0].tipo, "aviso");
      EXPECT_TRUE(dialogos.mensajes[0].texto.startsWith("No se pudo abrir el archivo de datos:\n"));
      EXPECT_TRUE(dialogos.mensajes[0].texto.contains(c.motivo)) << dialogos.mensajes[0].texto.toStdString();
      // The unreadable path is dropped: the window and the configuration both fall back to the
      // default file.
      EXPECT_EQ(v.DataFilePath(), carpeta / "BaseDatosCaelumetra.clm");
      EXPECT_EQ(platform::ConfiguracionArchivos::Leer(platform::AbrirConfiguracion()),
                (carpeta / "BaseDatosCaelumetra.clm").string());
    }
    // Chosen in the open dialog: said, and the open file stays.
    TFormMain w(muestra);
    // Opening the unreadable file by hand warns, and the sample stays open with its 12 charts and
    // its stored path.
    dialogos.archivos.push_back(QString::fromStdString(ruta.string()));
    w.Accion("Abrir Archivo de Datos")->trigger();
    EXPECT_EQ(dialogos.mensajes.back().tipo, "aviso");
    EXPECT_TRUE(dialogos.UltimoTexto().contains(c.motivo));
    EXPECT_EQ(w.DataFilePath(), muestra);
    EXPECT_EQ(w.Cartas()->Cuenta()->text(), "12");
    EXPECT_EQ(platform::ConfiguracionArchivos::Leer(platform::AbrirConfiguracion()), muestra.string());
  }
}

TEST_F(VentanaPrincipal, CrearArchivoNoBorraElAbiertoYPreguntaPorElNombreFinal) {
  const auto muestra = Muestra();
  const std::string bytes = carpeta.Leer("muestra.clm");
  TFormMain v(muestra);
  // The open file's name typed without its extension: refused, kept.
  dialogos.archivos.push_back(QString::fromStdString((carpeta / "muestra").string()));
  v.Accion("Crear Archivo de Datos")->trigger();
  // The save dialog is asked not to confirm overwriting; the window asks its own question with the
  // final .clm name.
  EXPECT_FALSE(dialogos.peticiones.back().confirmarReemplazo);
  EXPECT_EQ(dialogos.mensajes.back().tipo, "aviso");
  EXPECT_TRUE(dialogos.UltimoTexto().contains("es el archivo de datos abierto; no se reemplaza"));
  EXPECT_EQ(carpeta.Leer("muestra.clm"), bytes);
  EXPECT_EQ(v.DataFilePath(), muestra);
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "12");

  // Another file typed without its extension: the question names the
  // ".clm" file; No keeps it, Yes replaces it with an empty data file.
  carpeta.Escribir("otro.clm", bytes);
  const QString otro = QString::fromStdString((carpeta / "otro").string());
  dialogos.archivos.push_back(otro);
  v.Accion("Crear Archivo de Datos")->trigger();
  EXPECT_EQ(dialogos.mensajes.back().tipo, "confirmar");
  // The question names the typed path plus .clm. No reply is queued here, and otro.clm keeps its
  // bytes.
  EXPECT_EQ(dialogos.UltimoTexto(), "Ya existe el archivo " + otro + ".clm.\n¿Desea reemplazarlo por un archivo de datos vacío?");
  EXPECT_EQ(carpeta.Leer("otro.clm"), bytes);
  EXPECT_EQ(v.DataFilePath(), muestra);
  dialogos.archivos.push_back(otro);
  dialogos.respuestas.push_back(true);
  // A yes replaces otro.clm with the single-line empty file, opens it, and shows zero charts.
  v.Accion("Crear Archivo de Datos")->trigger();
  EXPECT_EQ(carpeta.Leer("otro.clm"), "A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\n");
  EXPECT_EQ(v.DataFilePath(), carpeta / "otro.clm");
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "0");
}

TEST_F(VentanaPrincipal, TextosDeQtEnEspanol) {
  QMessageBox caja(QMessageBox::Question, "Caelumetra", "¿Desea salir de Caelumetra?",
                   QMessageBox::Yes | QMessageBox::No);
  // Qt's own button texts must come out in Spanish; the '&' mnemonic markers are removed before
  // comparing.
  EXPECT_EQ(caja.button(QMessageBox::Yes)->text().remove('&'), "Sí");
  EXPECT_EQ(caja.button(QMessageBox::No)->text().remove('&'), "No");
  // The save dialog the program uses where the system offers none of its own.
  QFileDialog dialogo(nullptr, "Crear nuevo archivo de cartas", carpeta.Ruta().string().c_str(), "Archivos CLM (*.clm)");
  // Forces Qt's widget-based dialog so that its button box can be found as a child.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  const auto* botones = dialogo.findChild<QDialogButtonBox*>();
  ASSERT_NE(botones, nullptr);
  EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  caja.show();
  EXPECT_TRUE(caja.grab().save(CAELUMETRA_CAPTURAS "/pregunta_en_espanol.png"));
  dialogo.resize(700, 400);
  dialogo.show();
  EXPECT_TRUE(dialogo.grab().save(CAELUMETRA_CAPTURAS "/dialogo_guardar_en_espanol.png"));
}

TEST_F(VentanaPrincipal, Teclado) {
  TFormMain v(Muestra());
  // The menus keep their captions, each with its own Alt letter.
  std::set<QChar> letras;
  QStringList menus;
  // Every menu caption needs an '&'. The lowercased letter after it must not repeat, since
  // set::insert returns false on a duplicate.
  for (QAction* menu : v.menuBar()->actions()) {
    const QString texto = menu->text();
    const qsizetype amp = texto.indexOf('&');
    ASSERT_GE(amp, 0) << texto.toStdString();
    EXPECT_TRUE(letras.insert(texto[amp + 1].toLower()).second) << texto.toStdString();
    menus << QString(texto).remove('&');
  }
  EXPECT_EQ(menus, (QStringList{"Archivos", "Lugares Geograficos", "Cartas", "Herramientas", "Reportes",
                                "Configuracion", "Otros"}));
  EXPECT_EQ(v.Accion("Abrir Archivo de Datos")->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(v.Accion("Buscar Carta")->shortcut(), QKeySequence(QKeySequence::Find));
  EXPECT_EQ(v.Accion("Salir de Caelumetra")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  v.show();
  v.activateWindow();
  // Waits until the window is active before sending key sequences.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  // Ctrl+F: the search box, its text selected.
  v.Cartas()->Busqueda()->setText("ein");
  v.Cartas()->Lista()->setFocus();
  // Ctrl+F moves focus to the search box and selects its existing text.
  QTest::keySequence(&v, QKeySequence::Find);
  EXPECT_TRUE(v.Cartas()->Busqueda()->hasFocus());
  EXPECT_EQ(v.Cartas()->Busqueda()->selectedText(), "ein");
  // Enter on the selected chart loads it.
  v.Cartas()->Lista()->setCurrentRow(0);
  v.Cartas()->Lista()->setFocus();
  // Return on the focused list loads its current row, which is row 0 after the "ein" filter.
  QTest::keyClick(v.Cartas()->Lista(), Qt::Key_Return);
  ASSERT_TRUE(v.Activa().Calculada());
  EXPECT_TRUE(v.ActiveChart().Apellidos.find("Einstein") != std::string::npos);
  // Ctrl+P: the print button prints the wheel shown.
  QString impresion;
  // The print dialog is modal and would block keySequence. A zero-delay timer fires once that
  // dialog's event loop runs, records its title and rejects the dialog.
  QTimer::singleShot(0, [&impresion] {
    if (auto* ventana = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      impresion = ventana->windowTitle();
      ventana->reject();
    }
  });
  QTest::keySequence(&v, QKeySequence::Print);
  EXPECT_TRUE(impresion.startsWith("Carta | ")) << impresion.toStdString();
  // Activates the main window again before the next shortcut.
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  // Ctrl+Q: the close question.
  dialogos.respuestas.push_back(true);
  // With a yes queued, Ctrl+Q asks the quit question and the window closes.
  QTest::keySequence(&v, QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(dialogos.UltimoTexto(), "¿Desea salir de Caelumetra?");
  EXPECT_FALSE(v.isVisible());
}

TEST_F(VentanaPrincipal, CabeEnUnaPantallaDe1366x768) {
  TFormMain v(Muestra());
  // Leaves maximised state so the size checks apply to the plain window.
  v.setWindowState(Qt::WindowNoState);
  v.show();
  ASSERT_TRUE(v.DockFiltro()->isVisible());
  ASSERT_TRUE(v.DockDatos()->isVisible());
  // 768 less a task bar and the window frame leave about 720 pixels.
  const QSize minimo = v.minimumSizeHint();
  // The minimum size hint must fit within 1366 by 720.
  EXPECT_LE(minimo.width(), 1366);
  EXPECT_LE(minimo.height(), 720);
  v.resize(1366, 720);
  QApplication::processEvents();
  EXPECT_LE(v.height(), 720);
  // Fitted as after the first show: the chart list shows several charts.
  v.RestaurarPaneles();
  QApplication::processEvents();
  QListWidget* lista = v.Cartas()->Lista();
  // The list viewport must hold at least five rows of the first row's height.
  EXPECT_GE(lista->viewport()->height(), 5 * lista->sizeHintForRow(0));
  // The list's bottom edge, mapped to window coordinates, must lie inside the window.
  const QPoint abajo = lista->mapTo(&v, QPoint(0, lista->height()));
  EXPECT_LE(abajo.y(), v.height());
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  EXPECT_TRUE(v.grab().save(CAELUMETRA_CAPTURAS "/ventana_1366x720.png"));
}

TEST_F(VentanaPrincipal, CartaActivaMarcadaYEliminada) {
  TFormMain v(Muestra());
  QListWidget* lista = v.Cartas()->Lista();
  const int einstein = IdDe(v, "Einstein");
  ASSERT_TRUE(v.LoadActiveChart(einstein));
  int filaActiva = -1;
  // Only the active chart's row is bold.
  for (int i = 0; i < lista->count(); ++i) {
    const bool activa = lista->item(i)->data(Qt::UserRole).toInt() == einstein;
    EXPECT_EQ(lista->item(i)->font().bold(), activa) << i;
    if (activa) filaActiva = i;
  }
  ASSERT_GE(filaActiva, 0);
  // The search refills the list and keeps the mark.
  v.Cartas()->Busqueda()->setText("einst");
  ASSERT_EQ(lista->count(), 1);
  EXPECT_TRUE(lista->item(0)->font().bold());
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  v.Cartas()->Busqueda()->clear();
  v.resize(1366, 720);
  EXPECT_TRUE(v.grab().save(CAELUMETRA_CAPTURAS "/carta_activa_marcada.png"));

  // Deleting another chart: the question names the selected one.
  const int otra = filaActiva == 0 ? 1 : 0;
  const QString nombreOtra = lista->item(otra)->text();
  lista->setCurrentRow(otra);
  dialogos.respuestas.push_back(false);
  // The list's own delete button asks the same question; declining leaves the active chart loaded.
  v.Cartas()->BotonBorrar()->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "¿Eliminar " + nombreOtra + "?");
  EXPECT_TRUE(v.Activa().Cargada());

  // Deleting the active chart clears what showed it.
  for (int i = 0; i < lista->count(); ++i) {
    if (lista->item(i)->data(Qt::UserRole).toInt() == einstein) lista->setCurrentRow(i);
  }
  dialogos.respuestas.push_back(true);
  v.Accion("Eliminar Carta")->trigger();
  EXPECT_EQ(dialogos.mensajes.back().texto, "¿Eliminar Albert Einstein?");
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), "11");
  EXPECT_EQ(IdDe(v, "Einstein"), -1);
  // Deleting the active chart unloads it: the inner table title returns to Natal Ecliptica, the
  // Sun cell empties, the vector count drops to zero, and the progressions list stays unfilled.
  EXPECT_FALSE(v.Activa().Cargada());
  EXPECT_EQ(v.TablaInterna()->Titulo()->text(), "Natal Ecliptica");
  const QTableWidgetItem* sol = v.TablaInterna()->Tabla()->item(0, 1);
  // The cell may be removed or just emptied; either passes.
  EXPECT_TRUE(sol == nullptr || sol->text().isEmpty());
  EXPECT_EQ(v.Filtro()->Cuenta()->text(), "Vectores: 0");
  v.Boton("sbsProgresiones")->click();
  EXPECT_FALSE(v.Progresiones()->Lleno());
}

}  // namespace
}  // namespace caelumetra::app::ui
