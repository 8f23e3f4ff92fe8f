// Entering data through the dialogs, as a user would: a chart created,
// changed and deleted, the time and date rules of the chart dialog, and an
// event created and applied to the events panel.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QDockWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "app/ui/controlador_entrada.h"
#include "app/ui/form_main.h"
#include "app/ui/pagina_cartas.h"
#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "database/cargar_carta.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"
#include "database/ui/cajas_angulo.h"
#include "database/ui/dialogo_carta.h"
#include "database/ui/dialogo_geonames.h"
#include "database/ui/dialogo_lugar.h"
#include "database/ui/dialogo_pais.h"
#include "database/ui/textos_zona.h"
#include "database/ui/dialogo_pais_lugar.h"
#include "database/busqueda_lugares.h"
#include "database/ui/dialogo_sucesos.h"
#include "database/ui/grupo_fecha.h"
#include "database/ui/panel_sucesos.h"
#include "database/ui/seleccion_lista.h"
#include "tests/app/ui/ventanas_prueba.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "platform/archivo_ini.h"
#include "platform/configuracion.h"
#include "timing/marcos_rueda.h"

namespace caelumetra::app::ui {
namespace {

using database::ui::TFormDatosCarta;
using pruebas::AlAbrirse;
using pruebas::Capturar;
using pruebas::CarpetaTemporal;
using pruebas::GrabadorDialogos;


template <typename T>
T* Hijo(QWidget* w, const char* nombre) {
  T* h = w->findChild<T*>(nombre);
  EXPECT_NE(h, nullptr) << nombre;
  return h;
}


// The chart of a birth at Madrid (place 1 of the sample), computed without
// the dialog.
chart::TCartaData CartaDeReferencia(const std::filesystem::path& archivo, const base::FechaHora& local) {
  database::TPersona p;
  p.LocID = 1;
  EXPECT_TRUE(database::FijarNacimiento(p, local).ok);
  database::TAgeLocationList lugares;
  database::LoadPlaces(archivo, lugares);
  chart::TCartaData entrada, salida;
  std::string mensaje;
  EXPECT_TRUE(database::CargarCartaDePersona(p, lugares, entrada, mensaje)) << mensaje;
  EXPECT_TRUE(chart::CalcularCarta(entrada, salida).ok);
  return salida;
}

class Entrada : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n[General]\nHoraFormato24=1\n");
    muestra = carpeta / "muestra.clm";
    std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", muestra);
  }
  CarpetaTemporal carpeta{true};
  GrabadorDialogos dialogos;
  std::filesystem::path muestra;
};

// Fills the chart dialog with a birth at Madrid and saves it.
void LlenarCarta(QWidget* w, int hora) {
  auto* d = qobject_cast<TFormDatosCarta*>(w);
  ASSERT_NE(d, nullptr);
  d->Nombre()->setText("Prueba");
  d->Apellidos()->setText("Diálogo");
  d->Pais()->setCurrentIndex(d->Pais()->findText("España"));
  d->LugarNacimiento()->setCurrentIndex(d->LugarNacimiento()->findText("Madrid"));
  d->Veinticuatro()->setChecked(true);
  d->Fecha().Fijar({2001, 3, 5});
  d->Hora()->setValue(hora);
  d->Minuto()->setValue(30);
  d->Segundo()->setValue(15);
}

TEST_F(Entrada, CartaCreadaModificadaYEliminadaPorElDialogo) {
  TFormMain v(muestra);
  const int antes = v.Cartas()->Lista()->count();
  AlAbrirse([](QWidget* w) {
    LlenarCarta(w, 14);
    auto* d = qobject_cast<TFormDatosCarta*>(w);
    EXPECT_EQ(d->windowTitle(), "Crear Carta");
    EXPECT_EQ(d->EtiquetaZona()->text(), "TZ: 1:00");
    EXPECT_EQ(d->EtiquetaLocal()->text(), "HL: lunes, 05-Mar-2001, 02:30:15 pm");
    EXPECT_EQ(d->EtiquetaUniversal()->text(), "TU: lunes, 05-Mar-2001, 01:30:15 pm");
    EXPECT_EQ(d->EtiquetaLatitud()->text(), "Lat: 40° 25' 00.480\" N");
    d->resize(d->sizeHint());
    Capturar(d, "dialogo_carta.png");
    d->BotonGuardar()->click();
  });
  const int id = v.Entrada()->CrearCarta();
  ASSERT_GT(id, 0);
  EXPECT_EQ(v.Cartas()->Lista()->count(), antes + 1);
  EXPECT_EQ(v.Cartas()->Cuenta()->text(), QString::number(antes + 1));
  EXPECT_EQ(v.Cartas()->IdSeleccionada(), id);
  EXPECT_TRUE(v.Cartas()->NombreSeleccionado().contains("Prueba"));

  ASSERT_TRUE(v.LoadActiveChart(id));
  const chart::TCartaData referencia = CartaDeReferencia(muestra, {2001, 3, 5, 14, 30, 15, 0});
  const chart::TCartaData& natal = v.Activa().Natal();
  EXPECT_NEAR(static_cast<double>(natal.Planetas[1].Longitud), static_cast<double>(referencia.Planetas[1].Longitud), 1e-9);
  EXPECT_NEAR(natal.ARMC, referencia.ARMC, 1e-9);
  const double armcAntes = natal.ARMC;

  // Two hours later: the sky turns about 30 degrees.
  AlAbrirse([](QWidget* w) {
    auto* d = qobject_cast<TFormDatosCarta*>(w);
    EXPECT_EQ(d->windowTitle(), "Modificar Carta");
    EXPECT_EQ(d->Nombre()->text(), "Prueba");
    EXPECT_EQ(d->Hora()->value(), 14);
    d->Hora()->setValue(16);
    d->BotonGuardar()->click();
  });
  ASSERT_EQ(v.Entrada()->ModificarCarta(), id);
  const chart::TCartaData despues = CartaDeReferencia(muestra, {2001, 3, 5, 16, 30, 15, 0});
  EXPECT_NEAR(v.Activa().Natal().ARMC, despues.ARMC, 1e-9);
  EXPECT_NEAR(std::fmod(v.Activa().Natal().ARMC - armcAntes + 360.0, 360.0), 30.08, 0.01);
  EXPECT_EQ(v.Cartas()->Lista()->count(), antes + 1);

  dialogos.respuestas = {true};
  v.Cartas()->Seleccionar(id);
  v.EliminarCarta();
  EXPECT_EQ(v.Cartas()->Lista()->count(), antes);
  database::TAgeLocationList lugares;
  database::TPersona persona;
  EXPECT_FALSE(database::ReadChart(muestra, id, lugares, persona).ok);
}

TEST_F(Entrada, AcarreoDeDoceHorasYDeMinutos) {
  TFormDatosCarta d(nullptr, muestra, nullptr);
  d.ShowChart({});
  d.Doce()->setChecked(true);
  d.Fecha().Fijar({2003, 12, 31});
  d.Hora()->setValue(11);
  d.PM()->setChecked(true);
  d.Hora()->stepUp();  // 11 pm -> 12 am of the next day
  EXPECT_EQ(d.Hora()->value(), 12);
  EXPECT_TRUE(d.AM()->isChecked());
  EXPECT_EQ(d.Fecha().Texto(), "01.01.2004");
  EXPECT_EQ(d.HourIn24(), 0);
  d.Hora()->stepDown();  // and back
  EXPECT_EQ(d.Hora()->value(), 11);
  EXPECT_TRUE(d.PM()->isChecked());
  EXPECT_EQ(d.Fecha().Texto(), "31.12.2003");
  d.Hora()->stepDown();  // 11 pm -> 10 pm, no carry
  EXPECT_EQ(d.Fecha().Texto(), "31.12.2003");
  EXPECT_EQ(d.HourIn24(), 22);

  d.Veinticuatro()->setChecked(true);
  EXPECT_EQ(d.Hora()->value(), 22);
  d.Hora()->setValue(23);
  // Typing 59 over 0 would count as a step below 0: the box steps there.
  d.Minuto()->setValue(58);
  d.Minuto()->stepUp();
  EXPECT_EQ(d.Minuto()->value(), 59);
  d.Minuto()->stepUp();  // 23:59 -> 00:00 of 1 January
  EXPECT_EQ(d.Hora()->value(), 0);
  EXPECT_EQ(d.Minuto()->value(), 0);
  EXPECT_EQ(d.Fecha().Texto(), "01.01.2004");
}

TEST_F(Entrada, FechaAntesDeCristoYTreintaDeFebrero) {
  TFormDatosCarta d(nullptr, muestra, nullptr);
  d.ShowChart({});
  d.AC()->setChecked(true);
  d.Fecha().Fijar({-383, 6, 1});
  d.Hora()->setValue(10);
  EXPECT_TRUE(d.EtiquetaLocal()->text().isEmpty() || d.EtiquetaUniversal()->text().contains("384 AC"));
  d.RefreshChartLabels();
  EXPECT_TRUE(d.EtiquetaUniversal()->text().contains("01-Jun-384 AC")) << d.EtiquetaUniversal()->text().toStdString();
  d.BotonGuardar()->click();
  EXPECT_EQ(d.result(), QDialog::Accepted) << dialogos.UltimoTexto().toStdString();
  EXPECT_EQ(d.Resultado().AnioAC, -383);
  EXPECT_EQ(base::DecodificarFecha(d.Resultado().Fecha).anio, 2000);

  TFormDatosCarta uno(nullptr, muestra, nullptr);
  uno.ShowChart({});
  uno.AC()->setChecked(true);
  uno.Fecha().Fijar({0, 6, 1});
  uno.BotonGuardar()->click();
  EXPECT_NE(uno.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("El año \"1 AC\" no está soportado"));

  // 30 February is refused at the field: on leaving the day the last valid
  // date comes back, and "Guardar" refuses an incomplete date.
  TFormDatosCarta f(nullptr, muestra, nullptr);
  f.ShowChart({});
  f.Fecha().Fijar({2001, 2, 28});
  emit f.Fecha().Dia()->editingFinished();
  f.Fecha().Dia()->setValue(30);
  f.BotonGuardar()->click();
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(dialogos.UltimoTexto(), "Fecha no válida. Revise día, mes y año.");
  emit f.Fecha().Dia()->editingFinished();
  EXPECT_EQ(f.Fecha().Texto(), "28.02.2001");
}

TEST_F(Entrada, TextoQueElArchivoNoPuedeGuardarSeRechazaEnElCampo) {
  TFormDatosCarta d(nullptr, muestra, nullptr);
  d.ShowChart({});
  d.Nombre()->setText("Ana \u0141ukasz");
  EXPECT_TRUE(d.Nombre()->property("invalido").toBool());
  d.BotonGuardar()->click();
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogos.UltimoTexto().contains("\u0141")) << dialogos.UltimoTexto().toStdString();
}

TEST_F(Entrada, SucesoCreadoYAplicadoAlPanel) {
  TFormMain v(muestra);
  const int id = v.Cartas()->Lista()->item(0)->data(Qt::UserRole).toInt();
  ASSERT_TRUE(v.LoadActiveChart(id));
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  // The panel on Madrid: the new event keeps its place.
  panel->Pais()->setCurrentIndex(panel->Pais()->findText("España"));
  panel->Lugar()->setCurrentIndex(panel->Lugar()->findText("Madrid"));
  EXPECT_NEAR(panel->PanelLatitude(), 40.4168, 1e-6);

  AlAbrirse([](QWidget* w) {
    auto* d = qobject_cast<database::ui::TFormEventos*>(w);
    ASSERT_NE(d, nullptr);
    const int antes = d->Lista()->count();
    d->Nuevo();
    d->Fecha().Fijar({2010, 7, 11});
    d->Hora()->setValue(21);
    d->Minuto()->setValue(30);
    d->Descripcion()->setText("Final del Mundial");
    d->resize(520, 560);
    Capturar(d, "dialogo_sucesos_editor.png");
    d->Aceptar();
    EXPECT_EQ(d->Lista()->count(), antes + 1);
    int fila = -1;
    for (int i = 0; i < d->Lista()->count(); ++i) {
      if (d->Lista()->item(i)->text() == "11.07.2010  Final del Mundial") fila = i;
    }
    ASSERT_GE(fila, 0);
    EXPECT_EQ(d->Entrada(fila).suceso.Tipo, 1);
    EXPECT_EQ(d->Entrada(fila).suceso.LocID, 1);
    d->resize(520, 420);
    Capturar(d, "dialogo_sucesos.png");
    d->Aplicar(fila);
  });
  panel->ShowEventsDialog();

  // 21:30 at Madrid (offset 1 h) is 20:30 universal time.
  const double esperado = *base::CodificarFechaHora({2010, 7, 11, 20, 30, 0, 0});
  EXPECT_NEAR(v.Activa().Transito().TiempoUniversal, esperado, 1e-9);
  EXPECT_NEAR(v.Activa().Transito().Latitud, 40.4168, 1e-9);
  EXPECT_EQ(v.RuedaExterna()->currentIndex(), static_cast<int>(timing::MarcoRueda::TransitoEcliptico));
  EXPECT_EQ(panel->Fecha().Texto(), "11.07.2010");
  EXPECT_EQ(panel->Hora()->value(), 21);

  // The state is kept for the next start.
  const platform::ArchivoIni ini = platform::AbrirConfiguracion();
  EXPECT_EQ(ini.LeerTexto("Suceso", "Fecha", ""), "11.07.2010");

  panel->resize(360, 620);
  Capturar(panel, "panel_sucesos.png");
}

TEST_F(Entrada, PanelAcarreaLaHoraAlDiaSiguiente) {
  TFormMain v(muestra);
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  panel->Doce()->setChecked(true);
  panel->SetPanelMoment({2003, 12, 31, 23, 0, 0, 0});
  EXPECT_EQ(panel->Hora()->value(), 11);
  EXPECT_TRUE(panel->PM()->isChecked());
  panel->Hora()->stepUp();  // 11 pm -> 12 am of 1 January
  EXPECT_EQ(panel->Hora()->value(), 12);
  EXPECT_FALSE(panel->PM()->isChecked());
  EXPECT_EQ(panel->Fecha().Texto(), "01.01.2004");
  panel->SetPanelMoment({2003, 12, 31, 12, 0, 0, 0});
  panel->Hora()->stepUp();  // 12 pm -> 1 pm, same day
  EXPECT_EQ(panel->Hora()->value(), 1);
  EXPECT_TRUE(panel->PM()->isChecked());
  EXPECT_EQ(panel->Fecha().Texto(), "31.12.2003");
  panel->Veinticuatro()->setChecked(true);
  panel->SetPanelMoment({2003, 12, 31, 23, 59, 59, 0});
  panel->Segundo()->stepUp();
  EXPECT_EQ(panel->Fecha().Texto(), "01.01.2004");
  EXPECT_EQ(panel->Hora()->value(), 0);
  EXPECT_EQ(panel->Minuto()->value(), 0);
  EXPECT_EQ(panel->Segundo()->value(), 0);
}

}  // namespace
}  // namespace caelumetra::app::ui

namespace caelumetra::app::ui {
namespace {

TEST_F(Entrada, CambioDeHLaTUConvierteLaHora) {
  // Without a chosen place the chart's own offset (-3 h) serves.
  TFormDatosCarta d(nullptr, muestra, nullptr);
  database::TPersona p;
  p.TZGra = -3;
  p.LocID = -1;
  d.ShowChart(p);
  d.Pais()->setCurrentIndex(-1);
  d.Veinticuatro()->setChecked(true);
  d.Fecha().Fijar({2003, 12, 31});
  d.Hora()->setValue(22);
  d.Minuto()->setValue(30);
  d.Segundo()->setValue(15);
  d.Milisegundo()->setValue(500);
  d.TU()->setChecked(true);
  EXPECT_EQ(d.Fecha().Texto(), "01.01.2004");
  EXPECT_EQ(d.Hora()->value(), 1);
  EXPECT_EQ(d.Minuto()->value(), 30);
  EXPECT_EQ(d.Segundo()->value(), 15);
  EXPECT_EQ(d.Milisegundo()->value(), 0);
  EXPECT_EQ(d.EtiquetaZona()->text(), "TZ: 0:00");
  d.BotonGuardar()->click();
  EXPECT_EQ(d.Resultado().ModoHora, database::kModoHoraUniversal);
  EXPECT_EQ(d.Resultado().TZGra, 0);
}

TEST_F(Entrada, CartaCambiadaPorOtroProgramaNoSeSobrescribe) {
  TFormMain v(muestra);
  const int id = v.Cartas()->Lista()->item(0)->data(Qt::UserRole).toInt();
  v.Cartas()->Seleccionar(id);
  const std::filesystem::path archivo = muestra;
  AlAbrirse([archivo, id](QWidget* w) {
    // Meanwhile another copy of the program renames the chart.
    database::TAgeLocationList lugares;
    database::LoadPlaces(archivo, lugares);
    database::TPersona otra;
    ASSERT_TRUE(database::ReadChart(archivo, id, lugares, otra).ok);
    otra.Nombre = "Cambiada fuera";
    ASSERT_TRUE(database::UpdateChart(archivo, id, otra).ok);
    auto* d = qobject_cast<TFormDatosCarta*>(w);
    d->Apellidos()->setText("Desde el diálogo");
    d->BotonGuardar()->click();
  });
  EXPECT_EQ(v.Entrada()->ModificarCarta(), -1);
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("La carta cambió en el archivo de datos"));
  database::TAgeLocationList lugares;
  database::LoadPlaces(muestra, lugares);
  database::TPersona enDisco;
  ASSERT_TRUE(database::ReadChart(muestra, id, lugares, enDisco).ok);
  EXPECT_EQ(enDisco.Nombre, "Cambiada fuera");
  EXPECT_NE(enDisco.Apellidos, "Desde el diálogo");
}

TEST_F(Entrada, DialogoDeLugarConServiciosYSinEllos) {
  // "Validar TZ" reads the tz database offline and so is always there; the
  // online second opinion needs its service.
  database::ui::TFormLugarGeo sin(nullptr, muestra, nullptr);
  EXPECT_TRUE(sin.findChild<QPushButton*>("btnValidarTZ")->isVisibleTo(&sin));
  EXPECT_FALSE(sin.findChild<QPushButton*>("btnValidarTZEnLinea")->isVisibleTo(&sin));
  EXPECT_FALSE(sin.findChild<QPushButton*>("btnMapa")->isVisibleTo(&sin));

  database::ui::ServiciosLugar servicios;
  servicios.ValidarZonaEnLinea = [](double lat, double lon, const base::FechaHora& f) {
    EXPECT_NEAR(lat, 90.0, 1e-9);
    EXPECT_NEAR(lon, 0.0, 1e-9);
    EXPECT_EQ(f.anio, 1990);
    return database::ui::ZonaEnLinea{true, false, -2.5, "Prueba", ""};
  };
  servicios.ElegirEnMapa = [](QWidget*, double, double) {
    return std::optional<database::ui::PuntoMapa>(database::ui::PuntoMapa{-10.5, 0.0, "", "", ""});
  };
  database::ui::TFormLugarGeo d(nullptr, muestra, &servicios);
  EXPECT_TRUE(d.findChild<QPushButton*>("btnValidarTZEnLinea")->isVisibleTo(&d));
  d.SetLugar({5, "Polo", "España", 90.0, 0.0, 0, ""});
  d.FijarFechaReferencia(base::FechaHora{1990, 1, 1, 0, 0, 0, 0});
  // At 90 degrees minutes and seconds stay 0; a longitude 0 opens "W".
  EXPECT_EQ(d.findChild<QSpinBox*>("seLatMin")->value(), 0);
  EXPECT_TRUE(d.Longitud().RadioPositivo()->isChecked());
  d.findChild<QSpinBox*>("seLatMin")->stepUp();
  EXPECT_EQ(d.findChild<QSpinBox*>("seLatGra")->value(), 90);
  EXPECT_EQ(d.findChild<QSpinBox*>("seLatMin")->value(), 0);
  d.findChild<QPushButton*>("btnValidarTZEnLinea")->click();
  EXPECT_NEAR(d.Lugar().TZ, -2.5, 1e-12);
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("TZ validada: UTC-2:30  (Prueba)"));
  // A map point on the meridian is "E".
  d.findChild<QPushButton*>("btnMapa")->click();
  EXPECT_TRUE(d.Longitud().RadioNegativo()->isChecked());
  EXPECT_NEAR(d.Lugar().Lat, -10.5, 1e-9);
  EXPECT_EQ(d.Lugar().LocID, 5);

  // Offline: the place's own zone at the reference date (double summer
  // time in 1941), or, without a zone, the zone of the nearest atlas city.
  struct Caso {
    database::TAgeLocation lugar;
    base::FechaHora fecha;
    double desfase;
    const char* texto;
  };
  for (const Caso& c : {Caso{{7, "Londres", "Reino Unido", 51.5074, 0.1278, 0, "Europe/London"},
                             {1941, 6, 1, 12, 0, 0, 0}, 2.0, "Europe/London"},
                        Caso{{8, "Madrid", "España", 40.4168, 3.7038, 0, ""},
                             {1975, 1, 20, 12, 0, 0, 0}, 1.0,
                             "Zona de la ciudad más cercana del atlas: Europe/Madrid (Madrid"}}) {
    d.SetLugar(c.lugar);
    d.FijarFechaReferencia(c.fecha);
    d.findChild<QPushButton*>("btnValidarTZ")->click();
    EXPECT_NEAR(d.Lugar().TZ, c.desfase, 1e-12) << c.lugar.Lugar;
    EXPECT_TRUE(dialogos.UltimoTexto().startsWith("TZ para esta fecha: " + database::ui::TextoUtc(c.desfase) +
                                                  "  (tzdb "));
    EXPECT_TRUE(dialogos.UltimoTexto().contains(QString::fromUtf8(c.texto))) << dialogos.UltimoTexto().toStdString();
  }

  // An offset between -1 and 0 hours keeps its sign through the dialog.
  d.SetLugar({6, "Dublín", "Irlanda", 53.35, 6.26, -25.0 / 60.0, ""});
  EXPECT_EQ(d.Offset().Horas()->text(), "-0");
  EXPECT_NEAR(d.Lugar().TZ, -25.0 / 60.0, 1e-12);
  d.Offset().Horas()->stepUp();
  EXPECT_NEAR(d.Lugar().TZ, 1.0 + 25.0 / 60.0, 1e-12);
  d.Offset().Horas()->stepDown();
  EXPECT_NEAR(d.Lugar().TZ, 25.0 / 60.0, 1e-12);
  d.Offset().Horas()->stepDown();
  d.Offset().Horas()->stepUp();
  EXPECT_NEAR(d.Lugar().TZ, -25.0 / 60.0, 1e-12);
}

TEST_F(Entrada, LugarEnUsoNoSeBorra) {
  TFormMain v(muestra);
  const std::string antes = [this] {
    std::ifstream f(muestra, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }();
  // Ulm is the birth place of a chart of the sample.
  AlAbrirse([](QWidget* w) {
    auto* lista = w->findChild<QListWidget*>("lstOpciones");
    ASSERT_NE(lista, nullptr);
    const auto hallados = lista->findItems("Ulm - Alemania", Qt::MatchExactly);
    ASSERT_EQ(hallados.size(), 1);
    lista->setCurrentItem(hallados.front());
    w->findChild<QPushButton*>("btnAceptar")->click();
  });
  v.Entrada()->BorrarLugar();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("No se puede borrar el lugar porque estas cartas lo usan"))
      << dialogos.UltimoTexto().toStdString();
  EXPECT_TRUE(dialogos.UltimoTexto().contains("  - Albert Einstein"));
  std::ifstream f(muestra, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), antes);
}

}  // namespace
}  // namespace caelumetra::app::ui

namespace caelumetra::app::ui {
namespace {

TEST_F(Entrada, LugaresDelMenuYDelPanel) {
  TFormMain v(muestra);
  // "Crear Lugar Geografico" with a country the file lacks adds it first.
  AlAbrirse([](QWidget* w) {
    auto* d = qobject_cast<database::ui::TFormLugarGeo*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Crear lugar geográfico");
    d->Nombre()->setText("Valparaíso");
    d->Pais()->setEditText("Chile");
    d->Latitud().Fijar(-33.0472);
    d->Longitud().Fijar(71.6127);
    d->Offset().Fijar(-4);
    d->findChild<QPushButton*>("btnDeAcuerdo")->click();
  });
  v.Accion("Crear Lugar Geografico")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "Lugar geográfico agregado.");
  const auto valparaiso = database::FindPlaceByNames(muestra, "Chile", "Valparaíso");
  ASSERT_TRUE(valparaiso);
  EXPECT_NEAR(valparaiso->Lat, -33.0472, 1e-6);
  EXPECT_NEAR(valparaiso->TZ, -4, 1e-12);

  // The panel lists the new country; "*" clears the place and the point.
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  ASSERT_GE(panel->Pais()->findText("Chile"), 0);
  panel->Pais()->setCurrentIndex(panel->Pais()->findText("Chile"));
  EXPECT_EQ(panel->Lugar()->currentText(), "Valparaíso");
  EXPECT_NEAR(panel->PanelLongitude(), 71.6127, 1e-6);
  panel->Pais()->setCurrentIndex(0);
  EXPECT_EQ(panel->Lugar()->count(), 0);
  EXPECT_EQ(panel->PanelLatitude(), 0.0);
  EXPECT_EQ(panel->Offset().Leer(), 0.0);

  // "Guardar..." stores the panel's point under the names confirmed in
  // "País y lugar".
  panel->Pais()->setCurrentIndex(panel->Pais()->findText("Chile"));
  panel->Latitud().Fijar(-32.95);
  panel->Longitud().Fijar(60.65);
  AlAbrirse([](QWidget* w) {
    auto* d = qobject_cast<database::ui::TFormSucesosNuevoLugar*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Pais()->count(), 1);
    EXPECT_EQ(d->Pais()->currentText(), "Chile");
    d->Lugar()->setText("Punto del panel");
    d->findChild<QPushButton*>("btnAceptar")->click();
  });
  panel->findChild<QPushButton*>("sbSucesosGuardarLugarEnAge")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Lugar guardado: Punto del panel (Chile).");
  const auto punto = database::FindPlaceByNames(muestra, "Chile", "Punto del panel");
  ASSERT_TRUE(punto);
  EXPECT_NEAR(punto->Lon, 60.65, 1e-6);
  EXPECT_EQ(panel->Lugar()->currentText(), "Punto del panel");

  // An event made while the panel shows "*" at a point of no place gets a
  // place of its own, in "Sin país", named after the event.
  ASSERT_TRUE(v.LoadActiveChart(v.Cartas()->Lista()->item(0)->data(Qt::UserRole).toInt()));
  panel->Pais()->setCurrentIndex(0);
  panel->Latitud().Fijar(-24.7859);
  panel->Longitud().Fijar(65.4117);
  panel->Offset().Fijar(-3);
  AlAbrirse([](QWidget* w) {
    auto* d = qobject_cast<database::ui::TFormEventos*>(w);
    ASSERT_NE(d, nullptr);
    d->Nuevo();
    d->Descripcion()->setText("Viaje a Salta");
    d->Aceptar();
    d->close();
  });
  panel->ShowEventsDialog();
  const auto salta = database::FindPlaceByNames(muestra, "Sin país", "Viaje a Salta");
  ASSERT_TRUE(salta);
  EXPECT_NEAR(salta->Lat, -24.7859, 1e-3);
  EXPECT_NEAR(salta->Lon, 65.4117, 1e-3);
  EXPECT_NEAR(salta->TZ, -3, 1e-12);
}

}  // namespace
}  // namespace caelumetra::app::ui

namespace caelumetra::app::ui {
namespace {

TEST_F(Entrada, SucesoModificadoYEliminadoEnLaLista) {
  database::ui::TFormEventos d(nullptr, muestra, 1, {});
  EXPECT_EQ(d.windowTitle(), "Sucesos Albert Einstein");
  const auto fila = [&d](const QString& texto) {
    for (int i = 0; i < d.Lista()->count(); ++i) {
      if (d.Lista()->item(i)->text().endsWith(texto)) return i;
    }
    return -1;
  };
  const int nacimiento = fila("Nacimiento");
  ASSERT_GE(nacimiento, 0);
  d.Lista()->setCurrentRow(nacimiento);
  d.Eliminar();
  EXPECT_EQ(dialogos.UltimoTexto(), "El nacimiento no se elimina desde esta ventana.");
  d.Modificar();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("La fecha/hora de nacimiento se edita"));

  const int antes = d.Lista()->count();
  d.Lista()->setCurrentRow(fila("Fallecimiento"));
  d.Modificar();
  ASSERT_TRUE(d.Editor()->isVisibleTo(&d));
  d.Descripcion()->setText("Fallecimiento en Princeton");
  d.Aceptar();
  EXPECT_EQ(d.Lista()->count(), antes);
  ASSERT_GE(fila("Fallecimiento en Princeton"), 0);

  d.Lista()->setCurrentRow(fila("Fallecimiento en Princeton"));
  dialogos.respuestas = {true};
  d.Eliminar();
  EXPECT_EQ(d.Lista()->count(), antes - 1);
  EXPECT_EQ(d.Cuenta()->text(), QString::number(antes - 1) + (antes - 1 == 1 ? " suceso" : " sucesos"));
  database::TAgeLocationList lugares;
  database::LoadPlaces(muestra, lugares);
  database::TPersona p;
  ASSERT_TRUE(database::ReadChart(muestra, 1, lugares, p).ok);
  for (const auto& s : p.Sucesos) EXPECT_EQ(s.Suceso.find("Fallecimiento"), std::string::npos);
}

}  // namespace
}  // namespace caelumetra::app::ui

namespace caelumetra::app::ui {
namespace {

TEST_F(Entrada, PanelAntesDe1900UsaTiempoMedioLocal) {
  TFormMain v(muestra);
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  // The window starts with the program's own services; without any the
  // buttons hide.
  EXPECT_TRUE(panel->findChild<QPushButton*>("btnAutoTZEnLinea")->isVisibleTo(panel));
  v.Entrada()->FijarServicios(nullptr);
  EXPECT_FALSE(panel->findChild<QPushButton*>("btnAutoTZEnLinea")->isVisibleTo(panel));
  EXPECT_TRUE(panel->findChild<QPushButton*>("btnAutoTZ")->isVisibleTo(panel));
  database::ui::ServiciosLugar servicios;
  servicios.ValidarZonaEnLinea = [](double, double, const base::FechaHora&) {
    return database::ui::ZonaEnLinea{false, false, 0, "", "Sin conexión."};
  };
  v.Entrada()->FijarServicios(&servicios);
  EXPECT_TRUE(panel->findChild<QPushButton*>("btnAutoTZEnLinea")->isVisibleTo(panel));
  EXPECT_FALSE(panel->findChild<QPushButton*>("spBtnOpenMap")->isVisibleTo(panel));
  panel->findChild<QPushButton*>("btnAutoTZEnLinea")->click();
  EXPECT_EQ(dialogos.UltimoTexto(),
            "No se pudo validar la TZ online.\r\nRevise Internet / geonames_user.txt.\r\nSin conexión.");
  v.Entrada()->FijarServicios(nullptr);
  panel->Veinticuatro()->setChecked(true);
  panel->Pais()->setCurrentIndex(panel->Pais()->findText("España"));
  panel->Lugar()->setCurrentIndex(panel->Lugar()->findText("Madrid"));
  panel->SetPanelMoment({1880, 5, 10, 0, 0, 0, 0});
  const database::OffsetResuelto o = panel->ResolvePanelOffset();
  EXPECT_TRUE(o.tiempoMedioLocal);
  EXPECT_NEAR(o.horas, -3.7038 / 15.0, 1e-12);
  const auto ut = panel->PanelMoment();
  ASSERT_TRUE(ut);
  // 00:00 local mean time at 3.7038 W is 00:14:48.9 universal time.
  const base::FechaHora f = base::DecodificarFechaHora(*ut);
  EXPECT_EQ(f.dia, 10);
  EXPECT_EQ(f.hora, 0);
  EXPECT_EQ(f.minuto, 14);
  EXPECT_EQ(f.segundo, 48);
}

}  // namespace
}  // namespace caelumetra::app::ui

namespace caelumetra::app::ui {
namespace {

TEST_F(Entrada, PuntoDelMapaTomaLaZonaDeLaBase) {
  // A point chosen on the map has no zone: the panel takes the tz database's
  // offset of the nearest atlas city at its moment (Buenos Aires kept summer
  // time in March 1974), offline, and "Validar TZ" says where it came from.
  TFormMain v(muestra);
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  database::ui::ServiciosLugar servicios;
  servicios.ElegirEnMapa = [](QWidget*, double, double) {
    return std::optional<database::ui::PuntoMapa>(database::ui::PuntoMapa{-34.61, 58.38, "", "", ""});
  };
  v.Entrada()->FijarServicios(&servicios);
  panel->Veinticuatro()->setChecked(true);
  panel->SetPanelMoment({1974, 3, 1, 22, 0, 0, 0});
  panel->BotonMapa()->click();
  EXPECT_NEAR(panel->ResolvePanelOffset().horas, -2.0, 1e-12);
  panel->findChild<QPushButton*>("btnAutoTZ")->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("TZ para esta fecha: UTC-2:00  (tzdb ")) << dialogos.UltimoTexto().toStdString();
  EXPECT_TRUE(dialogos.UltimoTexto().contains("America/Argentina/Buenos_Aires"));
  EXPECT_TRUE(dialogos.UltimoTexto().contains("El tránsito usa -2:00"));
}

TEST_F(Entrada, ValidarTZDelDialogoDeCarta) {
  database::ui::ServiciosLugar servicios;
  servicios.ValidarZonaEnLinea = [](double lat, double lon, const base::FechaHora& f) {
    EXPECT_NEAR(lat, 40.4168, 1e-9);
    EXPECT_NEAR(lon, 3.7038, 1e-9);  // west positive, as the file keeps it
    EXPECT_EQ(f.anio, 1975);
    EXPECT_EQ(f.hora, 0);
    return database::ui::ZonaEnLinea{true, false, 2.0, "Prueba", ""};
  };
  // "Validar TZ" reads the offline history (Madrid has no zone in the
  // sample: the zone of the atlas city nearest to it); "GeoNames" asks the
  // online service as a second opinion.
  TFormDatosCarta d(nullptr, muestra, &servicios);
  d.ShowChart({});
  d.Pais()->setCurrentIndex(d.Pais()->findText("España"));
  d.LugarNacimiento()->setCurrentIndex(d.LugarNacimiento()->findText("Madrid"));
  d.Veinticuatro()->setChecked(true);
  d.Fecha().Fijar({1975, 7, 20});
  d.Hora()->setValue(12);
  d.BotonValidarTZ()->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("TZ para esta fecha: UTC+2:00  (tzdb ")) << dialogos.UltimoTexto().toStdString();
  EXPECT_TRUE(dialogos.UltimoTexto().contains("Europe/Madrid, horario de verano"));
  EXPECT_TRUE(dialogos.UltimoTexto().contains("El lugar no tiene zona horaria"));
  d.BotonGeoNames()->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("TZ para esta fecha: UTC+2:00  (Prueba)"));
  d.BotonGuardar()->click();
  EXPECT_EQ(d.Resultado().TZGra, 2);

  TFormDatosCarta tu(nullptr, muestra, &servicios);
  tu.ShowChart({});
  tu.Pais()->setCurrentIndex(tu.Pais()->findText("España"));
  tu.LugarNacimiento()->setCurrentIndex(tu.LugarNacimiento()->findText("Madrid"));
  tu.Fecha().Fijar({1975, 7, 20});
  tu.BotonGeoNames()->click();
  tu.TU()->setChecked(true);
  tu.BotonGuardar()->click();
  EXPECT_EQ(tu.Resultado().TZGra, 0);
  EXPECT_EQ(tu.Resultado().ModoHora, database::kModoHoraUniversal);
}

}  // namespace
}  // namespace caelumetra::app::ui

namespace caelumetra::app::ui {
namespace {

TEST_F(Entrada, IrAMapaDelMenuUsaElPanelDeSucesos) {
  TFormMain v(muestra);
  QAction* accion = v.Accion("Ir a Mapa");
  ASSERT_NE(accion, nullptr);
  EXPECT_TRUE(accion->isEnabled());
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  auto* paginas = qobject_cast<QTabWidget*>(v.DockDatos()->widget());
  ASSERT_NE(paginas, nullptr);

  // Without a map service the panel's button is hidden: a message, no call.
  v.Entrada()->FijarServicios(nullptr);
  accion->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "El mapa no esta disponible.");

  // The map opens at the panel's point and its choice (Buenos Aires,
  // 58.38 W) lands in the panel; both west positive, as the services take them.
  panel->Pais()->setCurrentIndex(panel->Pais()->findText("España"));
  panel->Lugar()->setCurrentIndex(panel->Lugar()->findText("Madrid"));
  double latPedida = 0, lonPedida = 0;
  database::ui::ServiciosLugar servicios;
  servicios.ElegirEnMapa = [&](QWidget*, double lat, double lon) {
    latPedida = lat;
    lonPedida = lon;
    return std::optional<database::ui::PuntoMapa>(
        database::ui::PuntoMapa{-34.6037, 58.3816, "Buenos Aires, Argentina", "Argentina", "Buenos Aires"});
  };
  v.Entrada()->FijarServicios(&servicios);
  paginas->setCurrentIndex(0);
  accion->trigger();
  EXPECT_EQ(paginas->currentWidget(), panel);
  EXPECT_TRUE(v.DockDatos()->isVisibleTo(&v));
  EXPECT_NEAR(latPedida, 40.4168, 1e-6);
  EXPECT_NEAR(lonPedida, 3.7038, 1e-6);
  EXPECT_NEAR(panel->PanelLatitude(), -34.6037, 1e-3);
  EXPECT_NEAR(panel->PanelLongitude(), 58.3816, 1e-3);
  EXPECT_EQ(panel->Pais()->currentIndex(), 0);
  EXPECT_EQ(panel->Lugar()->count(), 0);
}


// The small dialogs of countries and places, as the user sees them: each
// shows its fields ready for typing, and the list choice returns the row
// taken (or -1 when cancelled).
TEST_F(Entrada, DialogosDePaisesYLugares) {
  database::ui::TFormPais pais;
  EXPECT_EQ(pais.windowTitle(), "Crear País");
  EXPECT_NE(pais.Nombre(), nullptr);
  Capturar(&pais, "dialogo_pais.png");

  database::ui::TFormSucesosNuevoLugar paisYLugar;
  EXPECT_NE(paisYLugar.Lugar(), nullptr);
  Capturar(&paisYLugar, "dialogo_pais_y_lugar.png");

  database::ui::TFormGeoNamesSetup geonames(nullptr, "ana");
  EXPECT_EQ(geonames.Usuario(), "ana");
  Capturar(&geonames, "dialogo_geonames.png");

  database::ui::TFormLugarGeo lugar(nullptr, muestra, nullptr);
  EXPECT_FALSE(lugar.findChild<QPushButton*>("btnValidarTZEnLinea")->isVisibleTo(&lugar));
  Capturar(&lugar, "dialogo_lugar.png");

  AlAbrirse([](QWidget* modal) {
    Capturar(modal, "seleccion_lista.png");
    auto* lista = modal->findChild<QListWidget*>();
    ASSERT_NE(lista, nullptr);
    lista->setCurrentRow(1);
    QMetaObject::invokeMethod(modal, "accept");
  });
  EXPECT_EQ(database::ui::SelectFromList(nullptr, "Modificar lugar", "Seleccione el lugar a modificar:",
                                         {"Madrid - España", "Ulm - Alemania"}),
            1);
}
}  // namespace
}  // namespace caelumetra::app::ui
