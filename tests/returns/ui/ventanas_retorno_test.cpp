// The return windows as a user drives them: each computes on its worker and
// shows its result line; the solar return lists its favourable places and
// hands the map its marker; Stop ends a search without a result; the
// transposed-radix dialog lists and sorts its 144 pairs.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "database/cargar_carta.h"
#include "engine/cuerpos.h"
#include "engine/efemerides_instaladas.h"
#include "returns/lugar_favorable.h"
#include "returns/parametros_retorno.h"
#include "returns/textos_retorno.h"
#include "returns/ui/barra_busqueda.h"
#include "returns/ui/dialogo_radix_transcurrido_rs.h"
#include "returns/ui/tarea_segundo_plano.h"
#include "returns/ui/ventana_lunaciones.h"
#include "returns/ui/ventana_retorno.h"
#include "returns/ui/ventana_revolucion_solar.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::returns::ui {
namespace {

// The first chart of the sample data file (born 1879 in Ulm), computed,
// with the place of its return: Madrid.
ContextoRetorno ContextoEinstein() {
  engine::VaciarEfemerides();
  ContextoRetorno c;
  chart::TCartaData entrada;
  std::string mensaje;
  EXPECT_TRUE(database::CargarCartaDeArchivo(1, CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", entrada, mensaje));
  EXPECT_TRUE(chart::CalcularCarta(entrada, c.natal).ok);
  c.datos = DatosRetornoDeCarta(c.natal);
  c.lugar = {40.42, 3.70};
  c.nombre = "Albert Einstein";
  return c;
}

// Waits for the window's search to end, its result delivered.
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

TEST(VentanasRetorno, RetornoLunarYSuParada) {
  pruebas::GrabadorDialogos dialogos;
  TFormRetorno v(*ParametrosDe(engine::kLuna));
  v.FijarContexto(ContextoEinstein());
  EXPECT_EQ(v.windowTitle(), "Retorno Lunar Geometrico - Albert Einstein");
  EXPECT_EQ(v.Etiqueta()->text(), "Retorno: ---   ARMC: ---");
  ASSERT_NE(v.Mes(), nullptr);
  EXPECT_EQ(v.Mes()->count(), 12);
  EXPECT_EQ(v.Mes()->itemText(0), "Ene");
  v.Anio()->setValue(2024);
  v.Mes()->setCurrentIndex(4);
  QSignalSpy calculado(&v, &TFormRetorno::Calculado);
  v.BotonCalcular()->click();
  EXPECT_FALSE(v.BotonCalcular()->isEnabled());
  // A second "Calcular" while it runs is ignored.
  v.Calcular();
  ASSERT_TRUE(Esperar(v));
  ASSERT_EQ(calculado.count(), 1);
  ASSERT_TRUE(v.TieneResultado());
  EXPECT_TRUE(v.Etiqueta()->text().startsWith("Retorno: ")) << v.Etiqueta()->text().toStdString();
  EXPECT_TRUE(v.Etiqueta()->text().contains("/05/2024")) << v.Etiqueta()->text().toStdString();
  EXPECT_TRUE(v.Etiqueta()->text().contains("ARMC: "));
  EXPECT_TRUE(dialogos.mensajes.empty());
  EXPECT_TRUE(v.BotonCalcular()->isEnabled());
  EXPECT_FALSE(v.Barra()->BotonDetener()->isEnabled());
  Captura(v, "ventana_retorno_lunar.png");

  // Stopped at once: no result, no message, the line back to "---".
  v.BotonCalcular()->click();
  EXPECT_TRUE(v.Barra()->BotonDetener()->isEnabled());
  v.Barra()->BotonDetener()->click();
  ASSERT_TRUE(Esperar(v));
  EXPECT_FALSE(v.TieneResultado());
  EXPECT_EQ(v.Etiqueta()->text(), "Retorno: ---   ARMC: ---");
  EXPECT_TRUE(dialogos.mensajes.empty());
  EXPECT_EQ(calculado.count(), 1);

  // The second return of a month that has only one is refused.
  bool refusado = false;
  for (int mes = 0; mes < 12 && !refusado; ++mes) {
    v.Mes()->setCurrentIndex(mes);
    v.Segundo()->setChecked(true);
    v.BotonCalcular()->click();
    ASSERT_TRUE(Esperar(v));
    refusado = !v.TieneResultado();
  }
  ASSERT_TRUE(refusado);
  ASSERT_EQ(dialogos.mensajes.size(), 1u);
  EXPECT_EQ(dialogos.mensajes[0].texto, "Ese mes solo tiene 1 retorno lunar (no hay un 2do).");
}

TEST(VentanasRetorno, PlanetasSinJPLYCiclos) {
  pruebas::GrabadorDialogos dialogos;
  TFormRetorno venus(*ParametrosDe(engine::kVenus));
  venus.FijarContexto(ContextoEinstein());
  EXPECT_EQ(venus.Anio()->minimum(), 1900);
  EXPECT_EQ(venus.Anio()->maximum(), 2100);
  venus.BotonCalcular()->click();
  ASSERT_TRUE(Esperar(venus));
  ASSERT_EQ(dialogos.mensajes.size(), 1u);
  EXPECT_EQ(dialogos.mensajes[0].tipo, "aviso");
  EXPECT_TRUE(dialogos.mensajes[0].texto.startsWith("El Retorno de Venus requiere las efemerides JPL/NASA (DE431)"));
  EXPECT_EQ(venus.Etiqueta()->text(), "Retorno: ---   ARMC: ---");

  TFormRetorno nodo(*ParametrosDe(engine::kNodo));
  ASSERT_NE(nodo.Ciclo(), nullptr);
  EXPECT_EQ(nodo.Ciclo()->count(), 5);
  EXPECT_EQ(nodo.Ciclo()->itemText(4), "93");
  nodo.FijarContexto(ContextoEinstein());
  nodo.Ciclo()->setCurrentIndex(2);
  nodo.BotonCalcular()->click();
  ASSERT_TRUE(Esperar(nodo));
  ASSERT_TRUE(nodo.TieneResultado());
  // The third nodal return of a birth of March 1879: about 55.8 years on.
  const ResultadoRetorno& r = nodo.Resultado();
  EXPECT_NEAR(static_cast<double>(r.jdUT - *InstanteNacimiento(nodo.Contexto().datos)) / 365.25, 55.84, 0.2);
  EXPECT_NEAR(pruebas::DiferenciaSegundos(r.carta.Planetas[engine::kNodo].Longitud, static_cast<double>(r.objetivo)), 0, 0.01);
  EXPECT_EQ(nodo.Etiqueta()->text().toStdString(), TextoResultadoRetorno(r.tiempoUniversal, r.carta.ARMC));
}

TEST(VentanasRetorno, RevolucionSolarConLugaresFavorables) {
  pruebas::GrabadorDialogos dialogos;
  TRevSolarGeoForm v;
  std::vector<std::pair<double, double>> marcas;
  std::function<void(double, double)> elegir;
  v.FijarMapa({[&](QWidget*, double lat, double lon, const std::function<void(double, double)>& elegido) {
    marcas.emplace_back(lat, lon);
    elegir = elegido;
  }});
  v.FijarContexto(ContextoEinstein());
  EXPECT_EQ(v.windowTitle(), "Rev. Solar Geométrica - Albert Einstein");
  EXPECT_EQ(v.LatitudReferencia()->text(), "40.42");
  EXPECT_FALSE(v.Diferencia()->isVisible());

  // Before a return there are no places to look for.
  v.BotonLugarFavorable()->click();
  ASSERT_EQ(dialogos.mensajes.size(), 1u);
  EXPECT_EQ(dialogos.mensajes[0].texto, "Calcule la Revolución Solar primero.");

  v.Anio()->setValue(2024);
  QSignalSpy calculado(&v, &TRevSolarGeoForm::Calculado);
  v.BotonCalcular()->click();
  ASSERT_TRUE(Esperar(v));
  ASSERT_EQ(calculado.count(), 1);
  ASSERT_TRUE(v.Revolucion().ok);
  EXPECT_EQ(v.ARMC()->text().toStdString(), TextoARMC(v.Revolucion().carta.ARMC));
  EXPECT_FALSE(v.Diferencia()->isHidden());
  EXPECT_TRUE(v.Diferencia()->styleSheet().contains("blue"));
  EXPECT_TRUE(v.Instante()->text().contains("/03/2024")) << v.Instante()->text().toStdString();

  // No objective ticked.
  v.BotonLugarFavorable()->click();
  ASSERT_EQ(dialogos.mensajes.size(), 2u);
  EXPECT_EQ(dialogos.mensajes[1].texto, "Marque al menos un objetivo y pulse \"Buscar lugar favorable\".");

  // The Sun, the Moon and cusp 10: their natal values beside the list.
  for (int fila : {0, 1, 21}) v.Objetivos()->item(fila)->setCheckState(Qt::Checked);
  EXPECT_EQ(v.ObjetivosMarcados(), (std::vector<int>{1, 2, 22}));
  EXPECT_EQ(v.NombreMarcado(0)->text(), "Sol:");
  EXPECT_EQ(v.NombreMarcado(2)->text(), "Casa 10:");
  EXPECT_EQ(v.PosicionMarcada(0)->text().toStdString(),
            TextoValorEnSigno(*ValorAscensionalNatal(v.Contexto().natal, 1)));
  EXPECT_TRUE(v.NombreMarcado(3)->text().isEmpty());
  v.BotonLugarFavorable()->click();
  ASSERT_TRUE(Esperar(v));
  EXPECT_EQ(dialogos.mensajes.size(), 2u);
  ASSERT_EQ(v.Resultados()->rowCount(), 12);
  EXPECT_EQ(v.Resultados()->item(0, 0)->text(), "Aries");
  EXPECT_EQ(v.Resultados()->item(11, 0)->text(), "Piscis");
  EXPECT_EQ(v.Resultados()->currentRow(), 0);
  // The map shows the first place at the reference latitude.
  ASSERT_FALSE(marcas.empty());
  EXPECT_EQ(marcas.back().first, 40.42);
  EXPECT_DOUBLE_EQ(marcas.back().second, -static_cast<double>(v.Lugares().lugares[0].lugar.longitudEste));
  // "N" moves the marker one step north; another row moves it along.
  v.BotonNorte()->click();
  EXPECT_EQ(v.LatitudReferencia()->text(), "41.42");
  EXPECT_DOUBLE_EQ(marcas.back().first, 41.42);
  v.Resultados()->selectRow(4);
  EXPECT_DOUBLE_EQ(marcas.back().second, -static_cast<double>(v.Lugares().lugares[4].lugar.longitudEste));
  Captura(v, "revolucion_solar_lugares_favorables.png");

  // A point picked on the map relocates the return there.
  ASSERT_TRUE(elegir);
  const double armc = v.Revolucion().carta.ARMC;
  elegir(marcas.back().first, marcas.back().second);
  EXPECT_EQ(calculado.count(), 2);
  EXPECT_DOUBLE_EQ(v.Revolucion().lugar.latitud, 41.42);
  EXPECT_NE(v.Revolucion().carta.ARMC, armc);
  // Relocated to a favourable place, its ascensional cusp 10 is that row's.
  EXPECT_NEAR(v.Revolucion().carta.CasasAscensionales[10].Longitud,
              static_cast<double>(v.Lugares().objetivo + 120), 1e-3);
  // A double-click on a row relocates there too.
  emit v.Resultados()->cellDoubleClicked(0, 1);
  EXPECT_EQ(calculado.count(), 3);
  EXPECT_NEAR(v.Revolucion().carta.CasasAscensionales[10].Longitud, static_cast<double>(v.Lugares().objetivo), 1e-3);
}

TEST(VentanasRetorno, LunacionesConSuMotor) {
  pruebas::GrabadorDialogos dialogos;
  engine::VaciarEfemerides();
  auto* v = new TFormLunaciones;
  v->FijarLugar({40.42, 3.7});
  EXPECT_EQ(v->Etiqueta()->text(), "Resultado: ---");
  EXPECT_TRUE(v->Nueva()->isChecked());
  v->Anio()->setValue(2023);
  v->Mes()->setCurrentIndex(7);
  v->Llena()->setChecked(true);
  QSignalSpy calculado(v, &TFormLunaciones::Calculado);
  v->BotonCalcular()->click();
  ASSERT_TRUE(Esperar(*v));
  ASSERT_EQ(calculado.count(), 1);
  EXPECT_TRUE(v->Etiqueta()->text().startsWith("Luna Llena: 08/01/2023 18:3")) << v->Etiqueta()->text().toStdString();
  EXPECT_TRUE(v->EtiquetaMotor()->text().contains("VSOP87"));
  EXPECT_EQ(v->Resultado().carta.Latitud, 40.42);
  Captura(*v, "ventana_lunaciones.png");
  // February 2018 has no full moon: the label says so, no result is kept.
  v->Anio()->setValue(2018);
  v->Mes()->setCurrentIndex(1);
  v->BotonCalcular()->click();
  ASSERT_TRUE(Esperar(*v));
  EXPECT_FALSE(v->TieneResultado());
  EXPECT_EQ(v->Etiqueta()->text(), "No se pudo calcular: Ese mes no tiene Luna Llena.");
  EXPECT_EQ(calculado.count(), 1);
  // Closing frees the window.
  QPointer<TFormLunaciones> cerrada(v);
  v->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(cerrada.isNull());
}

TEST(VentanasRetorno, RadixTranscurridoContraRevolucion) {
  pruebas::GrabadorDialogos dialogos;
  const ContextoRetorno c = ContextoEinstein();
  TFormRadixTranscurridoRS d(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", 1, c.natal,
                             timing::LatitudEnDirecciones::ConLatitud);
  EXPECT_EQ(d.windowTitle(), "Radix Transcurrido - Revolucion Solar");
  EXPECT_EQ(d.Orbe()->value(), 1);
  EXPECT_EQ(d.Rejilla()->rowCount(), 0);
  // Ulm, the birth place, is chosen first.
  EXPECT_TRUE(d.Ubicacion()->currentText().startsWith("Ulm")) << d.Ubicacion()->currentText().toStdString();
  d.Anio()->setValue(1905);
  d.Orbe()->setValue(3);
  d.BotonCalcular()->click();
  ASSERT_EQ(d.Rejilla()->rowCount(), 144);
  EXPECT_TRUE(dialogos.mensajes.empty());
  EXPECT_TRUE(d.Etiqueta()->text().endsWith(" de 144 pares dentro del orbe de 3.0 grados."));
  // Sorted by difference; the heading "Dentro de orbe" twice lists "Si" first.
  EXPECT_LE(d.Rejilla()->item(0, 2)->text().toDouble(), d.Rejilla()->item(143, 2)->text().toDouble());
  d.OrdenarPor(3);
  d.OrdenarPor(3);
  if (d.Etiqueta()->text().startsWith("0 ")) {
    EXPECT_EQ(d.Rejilla()->item(0, 3)->text(), "No");
  } else {
    EXPECT_EQ(d.Rejilla()->item(0, 3)->text(), "Si");
  }
  EXPECT_EQ(d.Rejilla()->item(143, 3)->text(), "No");
  Captura(d, "radix_transcurrido_rs.png");
}

}  // namespace
}  // namespace caelumetra::returns::ui
