// The returns in the main window, as the user reaches them: each menu entry
// checks its conditions, its window computes, and the result becomes the
// outer wheel's chart with the events panel at its instant; a new place in
// the panel recasts the result there, a new moment ends it.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/ui/controlador_entrada.h"
#include "app/ui/form_main.h"
#include "app/ui/glue_retornos.h"
#include "app/ui/pagina_cartas.h"
#include "app/ui/rueda_principal.h"
#include "base/fecha_hora.h"
#include "database/ui/cajas_angulo.h"
#include "database/ui/panel_sucesos.h"
#include "engine/cuerpos.h"
#include "returns/ui/ventana_lunaciones.h"
#include "returns/ui/ventana_retorno.h"
#include "returns/ui/ventana_revolucion_solar.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "tests/engine/efemeride_referencia.h"
#include "wheel/ui/vista_rueda.h"

namespace caelumetra::app::ui {
namespace {

constexpr int kEinstein = 1;
constexpr int kTransitoEcliptico = 2;

template <class Ventana>
bool Esperar(const Ventana& v) {
  for (int i = 0; i < 2000 && v.Ocupada(); ++i) QTest::qWait(5);
  return !v.Ocupada();
}

void Captura(QWidget& w, const char* nombre) {
  QDir().mkpath(CAELUMETRA_CAPTURAS);
  QCoreApplication::processEvents();
  w.grab().save(QString(CAELUMETRA_CAPTURAS "/") + nombre);
}

QTabWidget* PaginasDatos(TFormMain& v) { return qobject_cast<QTabWidget*>(v.DockDatos()->widget()); }

class RetornosVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
    std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", carpeta_ / "muestra.clm");
    v_ = std::make_unique<TFormMain>(carpeta_ / "muestra.clm");
    v_->resize(1400, 900);
    // No browser in the tests: the map records where it was asked to go.
    v_->Retornos()->FijarMapa({[this](QWidget*, double lat, double lon, const std::function<void(double, double)>&) {
      marcas_.emplace_back(lat, lon);
    }});
  }

  pruebas::CarpetaTemporal carpeta_{true};
  pruebas::GrabadorDialogos dialogos_;
  std::unique_ptr<TFormMain> v_;
  std::vector<std::pair<double, double>> marcas_;
};

TEST_F(RetornosVentana, RetornoLunarEnLaRuedaExterna) {
  TFormMain& v = *v_;
  QAction* menu = v.Accion("Retorno Lunar Geometrico");
  ASSERT_NE(menu, nullptr);
  // Each condition in turn, with its message.
  menu->trigger();
  ASSERT_EQ(dialogos_.mensajes.size(), 1u);
  EXPECT_EQ(dialogos_.mensajes.back().texto, "Primero selecciona una carta (doble-clic en la lista).");
  emit v.Cartas()->CartaActivada(kEinstein);
  ASSERT_TRUE(v.Activa().Calculada());
  menu->trigger();
  ASSERT_EQ(dialogos_.mensajes.size(), 2u);
  EXPECT_EQ(dialogos_.mensajes.back().tipo, "informacion");
  EXPECT_EQ(dialogos_.mensajes.back().texto, "Abra la pestaña Control de Sucesos para usar el Retorno Lunar.");
  PaginasDatos(v)->setCurrentWidget(v.Entrada()->Panel());
  menu->trigger();
  ASSERT_EQ(dialogos_.mensajes.size(), 3u);
  EXPECT_EQ(dialogos_.mensajes.back().texto,
            "Active la vista de rueda doble (botón de rueda externa en la barra superior).");
  v.RuedaDoble();
  EXPECT_EQ(v.Accion("Retorno de Venus Geometrico")->isEnabled(), true);

  // The events panel's place: Buenos Aires, zone -3.
  database::ui::TSucesosPanel& panel = *v.Entrada()->Panel();
  panel.Latitud().Fijar(-34.6);
  panel.Longitud().Fijar(58.45);
  panel.Offset().Fijar(-3);
  menu->trigger();
  EXPECT_EQ(dialogos_.mensajes.size(), 3u);
  returns::ui::TFormRetorno* ventana = v.Retornos()->VentanaRetorno(engine::kLuna);
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->windowTitle().startsWith("Retorno Lunar Geometrico - "));
  ventana->Anio()->setValue(2024);
  ventana->Mes()->setCurrentIndex(2);
  const chart::TCartaData transitoAntes = v.Activa().Transito();
  ventana->BotonCalcular()->click();
  ASSERT_TRUE(Esperar(*ventana));
  ASSERT_TRUE(ventana->TieneResultado()) << dialogos_.UltimoTexto().toStdString();

  // The outer wheel: the return chart at the panel's place, in a double
  // wheel with "Transito Ecliptico" outside, and named.
  const returns::ResultadoRetorno& r = ventana->Resultado();
  const chart::TCartaData& transito = v.Activa().Transito();
  EXPECT_NE(transito.TiempoUniversal, transitoAntes.TiempoUniversal);
  EXPECT_EQ(transito.TiempoUniversal, r.carta.TiempoUniversal);
  EXPECT_EQ(transito.Latitud, -34.6);
  EXPECT_EQ(transito.Longitud, 58.45);
  EXPECT_NEAR(pruebas::DiferenciaSegundos(transito.Planetas[chart::kLuna].Longitud,
                                          static_cast<double>(v.Activa().Natal().Planetas[chart::kLuna].Longitud)),
              0, 0.05);
  EXPECT_TRUE(v.Rueda()->Vista()->Doble());
  EXPECT_EQ(v.RuedaExterna()->currentIndex(), kTransitoEcliptico);
  EXPECT_EQ(v.Retornos()->Titulo(), "Retorno Lunar Geometrico");
  // The panel shows the instant in its own zone.
  const std::optional<double> momento = panel.PanelMoment();
  ASSERT_TRUE(momento);
  EXPECT_NEAR((*momento - r.tiempoUniversal) * 86400, 0, 0.001);
  Captura(v, "retorno_lunar_rueda_doble.png");

  // A new place in the panel casts the return there: same instant, same
  // Moon, the houses of Madrid.
  v.SetTransitMoment(*momento, 40.42, 3.7);
  EXPECT_EQ(v.Activa().Transito().TiempoUniversal, r.carta.TiempoUniversal);
  EXPECT_EQ(v.Activa().Transito().Latitud, 40.42);
  EXPECT_EQ(v.Activa().Transito().Planetas[chart::kLuna].Longitud, r.carta.Planetas[chart::kLuna].Longitud);
  EXPECT_NE(v.Activa().Transito().ARMC, r.carta.ARMC);
  EXPECT_EQ(v.Retornos()->Titulo(), "Retorno Lunar Geometrico");
  // Another moment ends it: the transits of that moment.
  v.SetTransitMoment(*momento + 1, 40.42, 3.7);
  EXPECT_TRUE(v.Retornos()->Titulo().isEmpty());
  EXPECT_NEAR(v.Activa().Transito().TiempoUniversal - (*momento + 1), 0, 1e-9);
}

TEST_F(RetornosVentana, LaRevolucionDeOtraCartaNoQuedaEnLaRueda) {
  TFormMain& v = *v_;
  emit v.Cartas()->CartaActivada(kEinstein);
  v.Boton("sbsRevSolar")->click();
  returns::ui::TRevSolarGeoForm* rs = v.Retornos()->VentanaRevolucion();
  ASSERT_NE(rs, nullptr);
  rs->BotonCalcular()->click();
  ASSERT_TRUE(Esperar(*rs));
  ASSERT_TRUE(rs->Revolucion().ok);
  EXPECT_EQ(v.Activa().Transito().ARMC, rs->Revolucion().carta.ARMC);
  // Another chart: the ordinary transit of the same moment, whose ARMC is
  // the sidereal time's, not the return's.
  emit v.Cartas()->CartaActivada(11);
  ASSERT_EQ(v.ActiveChart().Id, 11);
  EXPECT_TRUE(v.Retornos()->Titulo().isEmpty());
  EXPECT_EQ(v.Activa().Transito().TiempoUniversal, rs->Revolucion().carta.TiempoUniversal);
  EXPECT_NE(v.Activa().Transito().ARMC, rs->Revolucion().carta.ARMC);
}

TEST_F(RetornosVentana, RevolucionSolarYLunacionDesdeElMenu) {
  TFormMain& v = *v_;
  emit v.Cartas()->CartaActivada(kEinstein);
  // The solar return brings the events tab and the double wheel itself.
  QToolButton* boton = v.Boton("sbsRevSolar");
  ASSERT_TRUE(boton->isEnabled());
  boton->click();
  EXPECT_TRUE(dialogos_.mensajes.empty());
  EXPECT_EQ(PaginasDatos(v)->currentWidget(), v.Entrada()->Panel());
  EXPECT_TRUE(v.Rueda()->Vista()->Doble());
  returns::ui::TRevSolarGeoForm* rs = v.Retornos()->VentanaRevolucion();
  ASSERT_NE(rs, nullptr);
  rs->Anio()->setValue(1905);
  rs->BotonCalcular()->click();
  ASSERT_TRUE(Esperar(*rs));
  ASSERT_TRUE(rs->Revolucion().ok);
  EXPECT_EQ(v.Retornos()->Titulo(), "Rev. Solar Geométrica");
  EXPECT_EQ(v.Activa().Transito().ARMC, rs->Revolucion().carta.ARMC);
  EXPECT_EQ(v.Activa().Transito().Planetas[chart::kSol].Longitud, rs->Revolucion().carta.Planetas[chart::kSol].Longitud);
  // Favourable places for the Sun; a double-click relocates the outer
  // chart there.
  rs->Objetivos()->item(0)->setCheckState(Qt::Checked);
  rs->BotonLugarFavorable()->click();
  ASSERT_TRUE(Esperar(*rs));
  ASSERT_EQ(rs->Resultados()->rowCount(), 12);
  ASSERT_FALSE(marcas_.empty());
  emit rs->Resultados()->cellDoubleClicked(3, 1);
  EXPECT_NEAR(v.Activa().Transito().Longitud, -static_cast<double>(rs->Lugares().lugares[3].lugar.longitudEste), 1e-9);
  EXPECT_EQ(v.Activa().Transito().ARMC, rs->Revolucion().carta.ARMC);
  Captura(*rs, "revolucion_solar_desde_menu.png");
  Captura(v, "revolucion_solar_rueda_doble.png");

  // Lunations: the panel's place, the outer wheel named after the phase.
  v.Accion("Lunaciones (Luna Nueva/Llena)")->trigger();
  returns::ui::TFormLunaciones* lunaciones = v.Retornos()->VentanaLunaciones();
  ASSERT_NE(lunaciones, nullptr);
  lunaciones->Anio()->setValue(2024);
  lunaciones->Mes()->setCurrentIndex(3);
  lunaciones->BotonCalcular()->click();
  ASSERT_TRUE(Esperar(*lunaciones));
  ASSERT_TRUE(lunaciones->TieneResultado());
  EXPECT_EQ(v.Retornos()->Titulo(), "Luna Nueva");
  EXPECT_EQ(v.Activa().Transito().TiempoUniversal, lunaciones->Resultado().carta.TiempoUniversal);
  EXPECT_EQ(v.Activa().Transito().Latitud, v.Entrada()->Panel()->PanelLatitude());

  // The transposed radix needs a data file and a chart; its dialog is
  // modal and tested on its own.
  EXPECT_NE(v.Accion("Radix Transcurrido - Revolucion Solar"), nullptr);
}

}  // namespace
}  // namespace caelumetra::app::ui
