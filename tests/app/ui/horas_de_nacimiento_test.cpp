// Birth times a user can trust, through the windows: a place found in the
// atlas from the chart dialog itself and kept apart from an older place of
// the same name, the offset of each chart's own date with its source, an
// ambiguous time the user chooses, a typed offset that stays, impossible
// dates and latitudes refused, events with their place, the new chart made
// active, the transit place at start, a cut data file and a map that
// cannot start. Screenshots at 1366x768 go to build/capturas/.
//
// The expected offsets are the tz database's (Python's zoneinfo on the same
// tzdata): Buenos Aires -2:00 on 1974-03-01 22:00, London +2:00 on
// 1941-06-01, New York -4:00 or -5:00 at 01:30 on 2021-11-07.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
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
#include "app/ui/rueda_principal.h"
#include "base/calendario.h"
#include "base/fecha_hora.h"
#include "database/busqueda_lugares.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/momento_suceso.h"
#include "database/nacimiento_persona.h"
#include "database/ui/cajas_angulo.h"
#include "database/ui/dialogo_carta.h"
#include "database/ui/dialogo_lugar.h"
#include "database/ui/dialogo_lugar_actual.h"
#include "database/ui/dialogo_sucesos.h"
#include "database/ui/entrada_momento.h"
#include "database/ui/grupo_fecha.h"
#include "database/ui/nominatim.h"
#include "database/ui/panel_sucesos.h"
#include "database/ui/seccion_desfase.h"
#include "database/ui/seleccion_lugar.h"
#include "database/ui/selector_mapa.h"
#include "database/zona_historica.h"
#include "platform/configuracion.h"
#include "platform/http/cliente_http_qt.h"
#include "platform/navegador_integrado.h"
#include "tests/app/ui/ventanas_prueba.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"

namespace caelumetra::app::ui {
namespace {

using database::ui::LugarAtlas;
using database::ui::TFormDatosCarta;
using pruebas::CarpetaTemporal;
using pruebas::GrabadorDialogos;
using pruebas::AlAbrirse;
using pruebas::Capturar;


// Picks the row whose text holds `texto` in the list dialog that opens.
void ElegirEnLista(const QString& texto) {
  AlAbrirse([texto](QWidget* w) {
    auto* lista = w->findChild<QListWidget*>("lstOpciones");
    ASSERT_NE(lista, nullptr);
    for (int i = 0; i < lista->count(); ++i) {
      if (lista->item(i)->text().contains(texto)) lista->setCurrentRow(i);
    }
    w->findChild<QPushButton*>("btnAceptar")->click();
  });
}

// The atlas as the program's service would answer (the real atlas is the
// atlas developer's; these are its rows for the searched names).
database::ui::ServiciosLugar ServiciosDePrueba() {
  database::ui::ServiciosLugar s;
  s.BuscarEnAtlas = [](const std::string& texto) {
    std::vector<LugarAtlas> r;
    if (texto == "Buenos Aires") {
      r.push_back({"Buenos Aires", "Ciudad de Buenos Aires", "Argentina", -34.61315, 58.37723,
                   "America/Argentina/Buenos_Aires"});
      r.push_back({"Buenos Aires", "Costa Rica", "Costa Rica", 9.16667, 83.33333, "America/Costa_Rica"});
    } else if (texto == "Londres") {
      r.push_back({"London", "England", "Reino Unido", 51.50853, 0.12574, "Europe/London"});
    } else if (texto == "Nueva York") {
      r.push_back({"New York City", "New York", "Estados Unidos", 40.71427, 74.00597, "America/New_York"});
    }
    return r;
  };
  return s;
}

class HorasDeNacimiento : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n[General]\nHoraFormato24=1\n");
    muestra = carpeta / "muestra.clm";
    std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", muestra);
  }
  CarpetaTemporal carpeta{true};
  GrabadorDialogos dialogos;
  std::filesystem::path muestra;
  database::ui::ServiciosLugar servicios = ServiciosDePrueba();
};

// With "Buenos Aires" (one offset, -3) already in the file, choosing Buenos
// Aires in the atlas adds the place with its zone, keeps the two apart in
// the list and saves the chart with the atlas' place; 22:00 of 1 March 1974
// is then -2:00, Argentina's summer time.
TEST_F(HorasDeNacimiento, LugarDelAtlasEnElDialogoDeCarta) {
  const auto viejo = database::FindPlaceByNames(muestra, "Argentina", "Buenos Aires");
  ASSERT_TRUE(viejo);
  ASSERT_TRUE(viejo->ZonaIana.empty());

  TFormDatosCarta d(nullptr, muestra, &servicios);
  d.ShowChart({});
  d.Nombre()->setText("Nacida");
  d.Apellidos()->setText("En Buenos Aires");
  d.Fecha().Fijar({1974, 3, 1});
  d.Hora()->setValue(22);
  d.Lugar().Busqueda()->setText("Buenos Aires");
  ElegirEnLista("Ciudad de Buenos Aires");
  d.Lugar().BotonBuscar()->click();
  const auto elegido = d.SelectedPlace();
  ASSERT_TRUE(elegido);
  EXPECT_NE(elegido->LocID, viejo->LocID);
  EXPECT_EQ(elegido->ZonaIana, "America/Argentina/Buenos_Aires");
  EXPECT_EQ(elegido->TZ, -3);  // the zone's standard time, for readers without zones
  EXPECT_EQ(d.Pais()->currentText(), "Argentina");
  // Both places are listed, each with what tells it apart.
  int buenosAires = 0;
  for (int i = 0; i < d.LugarNacimiento()->count(); ++i) {
    if (d.LugarNacimiento()->itemText(i).startsWith("Buenos Aires (")) ++buenosAires;
  }
  EXPECT_EQ(buenosAires, 2);
  EXPECT_EQ(d.EtiquetaZona()->text(), "TZ: -2:00");
  EXPECT_EQ(d.EtiquetaUniversal()->text(), "TU: sábado, 02-Mar-1974, 12:00:00 am");
  EXPECT_TRUE(d.Desfase().Etiqueta()->text().contains("America/Argentina/Buenos_Aires, horario de verano"))
      << d.Desfase().Etiqueta()->text().toStdString();
  d.resize(d.sizeHint());
  Capturar(&d, "dialogo_carta_atlas.png");
  d.BotonGuardar()->click();
  ASSERT_EQ(d.result(), QDialog::Accepted) << dialogos.UltimoTexto().toStdString();
  EXPECT_EQ(d.Resultado().LocID, elegido->LocID);
  EXPECT_FALSE(d.Resultado().DesfaseManual);

  // The next new chart starts at that place.
  TFormDatosCarta otra(nullptr, muestra, &servicios);
  otra.ShowChart({});
  ASSERT_TRUE(otra.SelectedPlace());
  EXPECT_EQ(otra.SelectedPlace()->LocID, elegido->LocID);
}

// 01:30 of 7 November 2021 in New York happened twice: the dialog shows
// both readings and saves only once the user chose one, which the chart
// keeps as its typed offset; a typed offset is said to stay.
TEST_F(HorasDeNacimiento, HoraAmbiguaYDesfaseEscrito) {
  TFormDatosCarta d(nullptr, muestra, &servicios);
  d.ShowChart({});
  d.Nombre()->setText("Hora");
  d.Apellidos()->setText("Doble");
  d.Lugar().Busqueda()->setText("Nueva York");
  d.Lugar().BotonBuscar()->click();
  d.Fecha().Fijar({2021, 11, 7});
  d.Hora()->setValue(1);
  d.Minuto()->setValue(30);
  EXPECT_TRUE(d.Desfase().Lectura(0)->isVisibleTo(&d));
  EXPECT_EQ(d.Desfase().Lectura(0)->text(), "Primera vez: UTC-4:00");
  EXPECT_EQ(d.Desfase().Lectura(1)->text(), "Segunda vez: UTC-5:00");
  d.resize(d.sizeHint());
  Capturar(&d, "dialogo_carta_hora_ambigua.png");
  d.BotonGuardar()->click();
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogos.UltimoTexto().contains("ocurrió dos veces")) << dialogos.UltimoTexto().toStdString();

  d.Desfase().Lectura(1)->click();
  EXPECT_EQ(d.EtiquetaZona()->text(), "TZ: -5:00");
  EXPECT_TRUE(d.Desfase().Nota()->text().startsWith("Desfase escrito a mano: UTC-5:00"));
  d.BotonGuardar()->click();
  ASSERT_EQ(d.result(), QDialog::Accepted) << dialogos.UltimoTexto().toStdString();
  EXPECT_EQ(d.Resultado().DesfaseManual, -5.0);

  // Opened again, the chart shows its typed offset, and keeps it.
  database::TPersona p = d.Resultado();
  TFormDatosCarta otra(nullptr, muestra, &servicios);
  otra.ShowChart(p);
  EXPECT_TRUE(otra.Desfase().CasillaManual()->isChecked());
  EXPECT_EQ(otra.Desfase().Manual(), -5.0);
  otra.Desfase().Cajas().Fijar(-4.5);
  otra.RefreshChartLabels();
  EXPECT_EQ(otra.EtiquetaZona()->text(), "TZ: -4:30");
  otra.BotonGuardar()->click();
  EXPECT_EQ(otra.Resultado().DesfaseManual, -4.5);
  otra.Desfase().CasillaManual()->setChecked(false);
  EXPECT_FALSE(otra.Desfase().Manual());
}

// 30 February and 10 October 1582 do not exist: refused aloud. The weekday
// is that of the calendar in force: 14 October 1066 (Julian), the battle of
// Hastings, was a Saturday, in the dialog and in the wheel's header.
TEST_F(HorasDeNacimiento, FechasImposiblesYDiaDeLaSemana) {
  TFormDatosCarta d(nullptr, muestra, &servicios);
  d.ShowChart({});
  for (const database::FechaCivil& f : {database::FechaCivil{2001, 2, 30}, database::FechaCivil{1582, 10, 10}}) {
    d.Fecha().Fijar({2001, 1, 1});
    emit d.Fecha().Dia()->editingFinished();
    d.Fecha().Fijar(f);
    emit d.Fecha().Dia()->editingFinished();
    EXPECT_TRUE(dialogos.UltimoTexto().contains("no existe")) << dialogos.UltimoTexto().toStdString();
    EXPECT_EQ(d.Fecha().Texto(), "01.01.2001");
  }
  EXPECT_TRUE(dialogos.UltimoTexto().contains("pasó del jueves 4"));

  d.Pais()->setCurrentIndex(d.Pais()->findText("Reino Unido"));
  d.LugarNacimiento()->setCurrentIndex(d.LugarNacimiento()->findText("Londres"));
  d.Fecha().Fijar({1066, 10, 14});
  d.Hora()->setValue(12);
  d.RefreshChartLabels();
  EXPECT_TRUE(d.EtiquetaLocal()->text().startsWith("LMT: sábado, 14-Oct-1066")) << d.EtiquetaLocal()->text().toStdString();
  d.Nombre()->setText("Batalla");
  d.Apellidos()->setText("de Hastings");
  d.BotonGuardar()->click();
  ASSERT_EQ(d.result(), QDialog::Accepted) << dialogos.UltimoTexto().toStdString();
  const database::ResultadoDatos creada = database::CreateChart(muestra, d.Resultado());
  ASSERT_TRUE(creada.ok);
  TFormMain v(muestra);
  ASSERT_TRUE(v.LoadActiveChart(creada.id));
  EXPECT_TRUE(v.Rueda()->EncabezadoInterior().fecha.starts_with("Fecha: sabado, 14-oct-1066"))
      << v.Rueda()->EncabezadoInterior().fecha;
}

// Latitude 95 typed is refused (not kept as 9); a pole is refused when the
// place is saved, not only when a chart of it is computed.
TEST_F(HorasDeNacimiento, LatitudFueraDeRangoYPolo) {
  database::ui::TFormLugarGeo d(nullptr, muestra, nullptr);
  d.SetLugar({0, "Prueba", "España", 40.0, 3.0, 1, ""});
  d.show();
  QSpinBox* grados = d.Latitud().Grados();
  grados->setFocus();
  grados->selectAll();
  QTest::keyClicks(grados, "95");
  EXPECT_EQ(grados->text(), "95");
  emit grados->editingFinished();
  grados->interpretText();
  QApplication::processEvents();
  EXPECT_EQ(grados->value(), 40);
  EXPECT_EQ(dialogos.UltimoTexto(), "La latitud debe estar entre 0 y 90 grados: 95 no se acepta.");

  d.Latitud().Fijar(90);
  d.findChild<QPushButton*>("btnDeAcuerdo")->click();
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogos.UltimoTexto().contains("sin llegar a los polos")) << dialogos.UltimoTexto().toStdString();
  d.Latitud().Fijar(-40.5);
  d.ZonaIana()->setText("Europe/Nada");
  d.findChild<QPushButton*>("btnDeAcuerdo")->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("Zona horaria IANA desconocida"));
  d.ZonaIana()->setText("Europe/Madrid");
  d.findChild<QPushButton*>("btnDeAcuerdo")->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Lugar().ZonaIana, "Europe/Madrid");
  d.resize(d.sizeHint());
  Capturar(&d, "dialogo_lugar_zona.png");
}

// A new event starts at the person's birth place when the panel names no
// place and has no point; its time is resolved like a chart's. An event
// placed through the atlas takes London's +2:00 of 1 June 1941.
TEST_F(HorasDeNacimiento, SucesoConSuLugar) {
  TFormMain v(muestra);
  v.Entrada()->FijarServicios(&servicios);
  const int einstein = 1;
  ASSERT_TRUE(v.LoadActiveChart(einstein));
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  panel->Pais()->setCurrentIndex(0);
  panel->Latitud().Fijar(0);
  panel->Longitud().Fijar(0);
  panel->Offset().Fijar(0);
  const auto ulm = database::FindPlaceByNames(muestra, "Alemania", "Ulm");
  ASSERT_TRUE(ulm);

  AlAbrirse([&ulm](QWidget* w) {
    auto* d = qobject_cast<database::ui::TFormEventos*>(w);
    ASSERT_NE(d, nullptr);
    d->Nuevo();
    EXPECT_FALSE(d->OpcionPunto()->isVisibleTo(d));
    ASSERT_TRUE(d->SeleccionDeLugar().Elegido());
    EXPECT_EQ(d->SeleccionDeLugar().Elegido()->LocID, ulm->LocID);
    d->Descripcion()->setText("Mudanza a Múnich");
    d->Fecha().Fijar({1880, 6, 21});
    d->Hora()->setValue(12);
    d->resize(640, 700);
    Capturar(d, "dialogo_sucesos_lugar.png");
    d->Aceptar();

    // Through the atlas: London, 1 June 1941 at 12:00.
    d->Nuevo();
    d->Descripcion()->setText("Bombardeo");
    d->SeleccionDeLugar().Busqueda()->setText("Londres");
    d->SeleccionDeLugar().BotonBuscar()->click();
    EXPECT_EQ(d->SeleccionDeLugar().Elegido()->ZonaIana, "Europe/London");
    d->Fecha().Fijar({1941, 6, 1});
    d->Hora()->setValue(12);
    d->Minuto()->setValue(0);
    EXPECT_TRUE(d->Desfase().Etiqueta()->text().contains("UTC+2:00")) << d->Desfase().Etiqueta()->text().toStdString();
    d->Aceptar();
    int fila = -1;
    for (int i = 0; i < d->Lista()->count(); ++i) {
      if (d->Lista()->item(i)->text().endsWith("Bombardeo")) fila = i;
    }
    ASSERT_GE(fila, 0);
    EXPECT_EQ(d->Entrada(fila).suceso.Tipo, 1);
    d->Aplicar(fila);
  });
  panel->ShowEventsDialog();
  // Applied: the transit is cast at 10:00 universal time, in London.
  const base::FechaHora ut = base::DecodificarFechaHora(v.Activa().Transito().TiempoUniversal);
  EXPECT_EQ(ut.anio, 1941);
  EXPECT_EQ(ut.hora, 10);
  EXPECT_NEAR(v.Activa().Transito().Latitud, 51.50853, 1e-6);
  EXPECT_TRUE(panel->EtiquetaDesfase()->text().contains("Europe/London")) << panel->EtiquetaDesfase()->text().toStdString();

  database::TAgeLocationList lugares;
  database::LoadPlaces(muestra, lugares);
  database::TPersona p;
  ASSERT_TRUE(database::ReadChart(muestra, einstein, lugares, p).ok);
  bool mudanza = false;
  for (const database::TPersonaEvent& s : p.Sucesos) {
    if (s.Suceso != "Mudanza a Múnich") continue;
    mudanza = true;
    EXPECT_EQ(s.LocID, ulm->LocID);
    EXPECT_EQ(s.Tipo, 1);
    const database::MomentoSuceso m = database::MomentoDeSuceso(s, lugares);
    ASSERT_TRUE(m.ok) << m.mensaje;
    EXPECT_TRUE(m.desfase.tiempoMedioLocal);  // Ulm has no zone: before 1900, its local mean time
  }
  EXPECT_TRUE(mudanza);
}

// "Crear Carta" makes the new chart active; the transit of the start moment
// is cast at its birth place, named in the wheel's header, or at the
// present place once the user sets one.
TEST_F(HorasDeNacimiento, CartaNuevaActivaYLugarDelTransito) {
  TFormMain v(muestra);
  // As a user would: the events panel's start-up settles before a chart is
  // made (a change of the panel casts the transit at the panel's point).
  QTest::qWait(200);
  EXPECT_EQ(v.Activa().Momento().latitud, 0.0);
  AlAbrirse([](QWidget* w) {
    auto* d = qobject_cast<TFormDatosCarta*>(w);
    ASSERT_NE(d, nullptr);
    d->Nombre()->setText("Nueva");
    d->Apellidos()->setText("Activa");
    d->Pais()->setCurrentIndex(d->Pais()->findText("Austria"));
    d->LugarNacimiento()->setCurrentIndex(d->LugarNacimiento()->findText("Viena"));
    d->Fecha().Fijar({1990, 5, 5});
    d->BotonGuardar()->click();
  });
  const int id = v.Entrada()->CrearCarta();
  ASSERT_GT(id, 0);
  ASSERT_TRUE(v.Activa().Cargada());
  EXPECT_EQ(v.ActiveChart().Id, id);
  EXPECT_NEAR(v.Activa().Momento().latitud, 48.2082, 1e-9);
  EXPECT_EQ(v.Activa().Momento().lugar, "Viena, Austria");
  v.RuedaDoble();
  ASSERT_TRUE(v.Rueda()->EncabezadoExterior());
  EXPECT_EQ(v.Rueda()->EncabezadoExterior()->lugar, "Viena, Austria");
  EXPECT_TRUE(v.Rueda()->EncabezadoInterior().coordenadas.find("huso guardado en el lugar") != std::string::npos)
      << v.Rueda()->EncabezadoInterior().coordenadas;

  AlAbrirse([](QWidget* w) {
    auto* d = qobject_cast<database::ui::TFormLugarActual*>(w);
    ASSERT_NE(d, nullptr);
    d->Lugar().Pais()->setCurrentIndex(d->Lugar().Pais()->findText("España"));
    d->Lugar().Lugar()->setCurrentIndex(d->Lugar().Lugar()->findText("Sevilla"));
    Capturar(d, "dialogo_lugar_actual.png");
    d->BotonUsar()->click();
  });
  v.Accion("Lugar actual...")->trigger();
  EXPECT_NEAR(v.Activa().Momento().latitud, 37.3891, 1e-9);
  EXPECT_EQ(v.Rueda()->EncabezadoExterior()->lugar, "Sevilla, España");
  EXPECT_TRUE(platform::AbrirConfiguracion().ExisteClave("Lugares", "LugarActualLat"));
  v.setWindowState(Qt::WindowNoState);
  v.resize(1366, 720);
  v.show();
  QApplication::processEvents();
  Capturar(&v, "ventana_transito_lugar_actual.png");

  // The next start remembers it.
  TFormMain otra(muestra);
  EXPECT_NEAR(otra.Activa().Momento().latitud, 37.3891, 1e-9);
}

// A copy of the data file cut in its last line opens with a message that
// names the line, and every other chart shows.
TEST_F(HorasDeNacimiento, ArchivoCortadoSeAbreConAviso) {
  std::ifstream f(muestra, std::ios::binary);
  const std::string entero((std::istreambuf_iterator<char>(f)), {});
  const std::filesystem::path cortado = carpeta.Escribir("cortado.clm", entero.substr(0, entero.size() - 40));
  TFormMain v(cortado);
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("El archivo de datos tiene líneas que no se pudieron leer:"))
      << dialogos.UltimoTexto().toStdString();
  EXPECT_TRUE(dialogos.UltimoTexto().contains("se cortó"));
  EXPECT_EQ(v.Cartas()->Lista()->count(), 12);
}

// As root, without the engine's sandbox turned off, the web engine would
// end the whole program: the map says why and the program goes on.
TEST_F(HorasDeNacimiento, MapaSinNavegadorNoTerminaElPrograma) {
  const QByteArray antes = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
  qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  const auto motivo = platform::MotivoSinNavegador();
  if (!motivo) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", antes);
    GTEST_SKIP() << "El navegador integrado puede arrancar aquí (no se ejecuta como root).";
  }
  EXPECT_FALSE(database::ui::ElegirPuntoEnMapa(nullptr, 40.4, 3.7));
  EXPECT_EQ(dialogos.UltimoTexto().toStdString(), *motivo + "");
  platform::http::ClienteHttpQt cliente(database::ui::OpcionesNominatim());
  database::ui::TFormMapa mapa(nullptr, cliente, {}, 40.4, 3.7);
  EXPECT_EQ(mapa.Vista(), nullptr);
  EXPECT_TRUE(mapa.Etiqueta()->text().startsWith("El mapa no puede abrirse"));
  Capturar(&mapa, "mapa_sin_navegador.png");

  // From the main window's "Ir a Mapa", with the program's own services.
  TFormMain v(muestra);
  v.Accion("Ir a Mapa")->trigger();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("El mapa no puede abrirse"));
  EXPECT_TRUE(v.isEnabled());
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  EXPECT_FALSE(platform::MotivoSinNavegador());
  if (antes.isNull()) {
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  } else {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", antes);
  }
}

}  // namespace
}  // namespace caelumetra::app::ui
