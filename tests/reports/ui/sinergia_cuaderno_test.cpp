// The vector page in synergy: with B chosen the table is the double table
// of A against B in the frames or the fixed orb of the radios, the counts
// name both charts, and the detail lists both points' vectors. The
// "Fecha Suceso" switch puts the transit chart on the chart pages.

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "reports/tabla_speculum.h"
#include "reports/ui/cuaderno_informes.h"
#include "reports/ui/rejilla_detalle_vector.h"
#include "tests/reports/carta_prueba.h"

namespace caelumetra::reports::ui {
namespace {

// The same cells shown by both tables.
void MismasCeldas(const TablaVectores& a, const TablaVectores& b) {
  ASSERT_EQ(a.doble, b.doble);
  for (int f = 1; f <= kNumPuntosTabla; ++f) {
    for (int c = 1; c <= kNumPuntosTabla; ++c) {
      ASSERT_EQ(CeldaVisible(a, f, c, kSinFiltroOrbe), CeldaVisible(b, f, c, kSinFiltroOrbe)) << f << "," << c;
    }
  }
}

class SinergiaCuaderno : public ::testing::Test {
 protected:
  void SetUp() override {
    cuaderno.resize(1300, 700);
    cuaderno.show();
    estado.carta = estado.natal = estado.cartaA = einstein;
    estado.cartaB = curie;  // the transit frame shows B in synergy
    estado.tipoA = 0;
    estado.tipoB = 2;
    estado.orbes = chart::ToleranciasPorDefecto();
    estado.filtro.fill(true);
    estado.tituloA = "Albert Einstein";
    estado.tituloB = "Curie, Marie";
    estado.nombreCargado = "Albert Einstein";
    estado.doble = true;
    estado.sinergia = {true, true, "Albert Einstein", "Curie, Marie", 40, 38};
    entrada.A = &einstein;
    entrada.B = &curie;
    entrada.tipoA = 0;
    entrada.tipoB = 2;
    entrada.doble = true;
    entrada.orbes = estado.orbes;
    entrada.filtro = estado.filtro;
  }

  const chart::TCartaData einstein = pruebas::CartaCalculada(1879, 3, 14, 10, 50, 48.4, -9.99);
  const chart::TCartaData curie = pruebas::CartaCalculada(1867, 11, 7, 10, 44, 52.23, -21.01);
  CuadernoInformes cuaderno;
  EstadoInformes estado;
  EntradaTablaVectores entrada;
};

TEST_F(SinergiaCuaderno, LaTablaDobleComparaAConBEnElModoDeLosRadios) {
  cuaderno.Refrescar(estado);
  cuaderno.MostrarPagina(CuadernoInformes::kVectores);
  EXPECT_TRUE(cuaderno.PanelSinergia()->isVisibleTo(&cuaderno));
  EXPECT_TRUE(cuaderno.PanelSinergia()->isEnabled());
  EXPECT_TRUE(cuaderno.Doble()->isChecked());
  EXPECT_TRUE(cuaderno.Vectores().dobleValida);
  entrada.sinergia = ModoSinergia::VectoresEclipticos;
  MismasCeldas(cuaderno.Vectores(), ConstruirTablaVectores(entrada));
  const int eclipticos = ContarVectoresTabla(cuaderno.Vectores(), kSinFiltroOrbe);
  EXPECT_EQ(cuaderno.CuentaVectores()->text(), "A: 40  B: 38");
  EXPECT_EQ(cuaderno.CuentaCruzados()->text(), QString("Vectores: %1").arg(eclipticos));
  EXPECT_EQ(cuaderno.Tabla(CuadernoInformes::kVectores)->horizontalHeaderItem(27)->text(), "Curie, Marie");

  // The detail names both people, explains the cross vector of A's Sun and
  // B's Moon and lists both points' vectors.
  ASSERT_TRUE(CeldaVisible(cuaderno.Vectores(), 1, 2, kSinFiltroOrbe));
  cuaderno.SeleccionarVector(0, 2);
  const DetalleVector& d = cuaderno.Detalle()->Detalle();
  EXPECT_TRUE(d.movimiento.mostrar);
  EXPECT_EQ(d.movimiento.aspecto, cuaderno.Vectores().celdas[1][2].Tipo);
  EXPECT_EQ(d.titulos, (std::array<std::string, 3>{"Sinergia", "Albert Einstein", "Curie, Marie"}));
  EXPECT_TRUE(d.sinergia);
  for (const auto& [lista, carta] : {std::pair{&d.listaA, &einstein}, std::pair{&d.listaB, &curie}}) {
    const TDetVectorCortoArr esperada = ListaVectoresDePunto(*carta, lista == &d.listaA ? 1 : 2, estado.orbes);
    ASSERT_FALSE(esperada.empty());
    ASSERT_EQ(lista->size(), esperada.size());
    for (std::size_t i = 0; i < esperada.size(); ++i) {
      EXPECT_EQ((*lista)[i].otro, esperada[i].otro);
      EXPECT_EQ((*lista)[i].aspecto, esperada[i].aspecto);
    }
  }
  QDir().mkpath(CAELUMETRA_CAPTURAS);
  QCoreApplication::processEvents();  // the bar's new widgets laid out
  cuaderno.grab().save(CAELUMETRA_CAPTURAS "/cuaderno_sinergia.png");

  // The fixed 2-degree orb replaces every pair's own orb; the host hears of it.
  QSignalSpy elegido(&cuaderno, &CuadernoInformes::ModoSinergiaElegido);
  cuaderno.SinergiaOrbe2()->click();
  EXPECT_EQ(elegido.count(), 1);
  entrada.sinergia = ModoSinergia::Orbe2;
  MismasCeldas(cuaderno.Vectores(), ConstruirTablaVectores(entrada));
  EXPECT_NE(ContarVectoresTabla(cuaderno.Vectores(), kSinFiltroOrbe), eclipticos);

  // Synergy on, B not chosen yet: the wheels' charts, the radios shown but idle.
  estado.cartaB.reset();
  estado.sinergia = {true, false, {}, {}, 0, 0};
  cuaderno.Refrescar(estado);
  EXPECT_TRUE(cuaderno.PanelSinergia()->isVisibleTo(&cuaderno));
  EXPECT_FALSE(cuaderno.PanelSinergia()->isEnabled());
  EXPECT_FALSE(cuaderno.Vectores().dobleValida);
  EXPECT_TRUE(cuaderno.CuentaVectores()->text().startsWith("Vectores: "));

  // Synergy off: no radios.
  estado.sinergia = {};
  cuaderno.Refrescar(estado);
  EXPECT_FALSE(cuaderno.PanelSinergia()->isVisibleTo(&cuaderno));
}

TEST_F(SinergiaCuaderno, SimpleODobleLoEligeLaVentana) {
  estado.sinergia = {};
  estado.doble = false;
  cuaderno.Refrescar(estado);
  EXPECT_FALSE(cuaderno.Vectores().doble);
  // A click asks the window for the double wheel; the table follows at once.
  QSignalSpy elegido(&cuaderno, &CuadernoInformes::DobleElegido);
  cuaderno.Doble()->click();
  ASSERT_EQ(elegido.count(), 1);
  EXPECT_TRUE(elegido.front().front().toBool());
  EXPECT_TRUE(cuaderno.Vectores().doble);
  // The window's mode wins on its next refresh.
  cuaderno.Refrescar(estado);
  EXPECT_FALSE(cuaderno.Vectores().doble);
}

TEST_F(SinergiaCuaderno, FechaSucesoMuestraLaCartaDeTransito) {
  estado.transito = curie;
  cuaderno.Refrescar(estado);
  auto celda = [&](CuadernoInformes::Pagina p, int fila, int columna) {
    return cuaderno.Tabla(p)->item(fila, columna)->text().toStdString();
  };
  const std::string solNatal = ContenidoSpeculum(einstein).filas[0][0];
  const std::string solSuceso = ContenidoSpeculum(curie).filas[0][0];
  ASSERT_NE(solNatal, solSuceso);
  EXPECT_EQ(celda(CuadernoInformes::kSpeculum, 0, 1), solNatal);
  const std::string dispositorNatal = celda(CuadernoInformes::kDispositores, 0, 2);
  cuaderno.FechaSuceso()->setChecked(true);
  EXPECT_EQ(celda(CuadernoInformes::kSpeculum, 0, 1), solSuceso);
  EXPECT_NE(celda(CuadernoInformes::kDispositores, 0, 2), dispositorNatal);
  cuaderno.MostrarPagina(CuadernoInformes::kSpeculum);
  QCoreApplication::processEvents();
  cuaderno.grab().save(CAELUMETRA_CAPTURAS "/cuaderno_fecha_suceso.png");
  // Without a transit chart there is nothing to print.
  estado.transito.reset();
  cuaderno.Refrescar(estado);
  QString mensaje;
  cuaderno.MostrarPagina(CuadernoInformes::kSpeculum);
  EXPECT_FALSE(cuaderno.DocumentoActual(mensaje).has_value());
  EXPECT_EQ(mensaje, "No hay datos de Speculum para imprimir.");
}

}  // namespace
}  // namespace caelumetra::reports::ui
