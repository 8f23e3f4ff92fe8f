#include "timing/ui/listado_progresiones.h"

#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "database/cargar_carta.h"
#include "timing/calcular_direcciones.h"

namespace caelumetra::timing::ui {
namespace {

// Einstein (chart 1 of the sample file) at his death, 18 April 1955 06:15 UT
// in Princeton.
TCalculoCarta ConjuntoEinstein() {
  TCalculoCarta c;
  chart::TCartaData entrada;
  std::string mensaje;
  EXPECT_TRUE(database::CargarCartaDeArchivo(1, CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", entrada, mensaje))
      << mensaje;
  chart::CalcularCarta(entrada, c.Natal);
  const auto objetivo = chart::CartaDeInstante({1955, 4, 18, 6, 15, 0}, 0, 0, 0);
  c.MomentoTransito = objetivo.carta.TiempoUniversal;
  c.LatitudTransito = 40.35;
  c.LongitudTransito = 74.67;
  CalcularDirecciones(c, false);
  return c;
}

TEST(ListadoProgresionesVista, RejillaMarcasYCaptura) {
  ListadoProgresiones vista;
  vista.resize(1500, 760);
  QTableWidget* t = vista.Tabla();
  ASSERT_EQ(t->rowCount(), 24);
  ASSERT_EQ(t->columnCount(), 11);
  EXPECT_FALSE(vista.Lleno());
  EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "Natal Ecliptica");
  EXPECT_EQ(t->horizontalHeaderItem(10)->text(), "Radix Transcurrido");
  // The body's glyph in navy as the row's header.
  const QImage icono = t->verticalHeaderItem(0)->icon().pixmap(20, 20).toImage();
  ASSERT_FALSE(icono.isNull());
  bool azulMarino = false;
  for (int y = 0; y < icono.height(); ++y) {
    for (int x = 0; x < icono.width(); ++x) azulMarino = azulMarino || icono.pixel(x, y) == qRgb(0, 0, 128);
  }
  EXPECT_TRUE(azulMarino);
  EXPECT_EQ(t->verticalHeaderItem(11)->toolTip(), "Fortuna");
  EXPECT_EQ(t->verticalHeaderItem(12)->text(), "Casa 1");

  const TCalculoCarta c = ConjuntoEinstein();
  vista.Mostrar(c, "Albert Einstein");
  EXPECT_TRUE(vista.Lleno());
  EXPECT_EQ(vista.Titulo()->text(), "Listado de Progresiones | Albert Einstein");
  EXPECT_TRUE(vista.Informacion()->text().startsWith("Edad: 76 años 1 meses 4 días"));
  EXPECT_EQ(vista.Informacion()->text().count('\n'), 4);
  const TListadoProgresiones& contenido = vista.Contenido();
  for (int f = 1; f <= 24; ++f) {
    for (int col = 1; col <= 11; ++col) {
      EXPECT_EQ(t->item(f - 1, col - 1)->text().toStdString(), contenido.Celdas[f - 1][col - 1].Texto);
    }
  }
  EXPECT_FALSE(t->item(0, 0)->text().isEmpty());

  // A click marks a cell until the next click on it.
  emit t->cellClicked(2, 4);
  EXPECT_TRUE(vista.Marcada(3, 5));
  EXPECT_FALSE(vista.Marcada(3, 4));
  vista.AlternarMarca(7, 9);
  const QPixmap captura = vista.grab();
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  EXPECT_TRUE(captura.save(CAELUMETRA_CAPTURAS "/listado_progresiones.png"));
  emit t->cellClicked(2, 4);
  EXPECT_FALSE(vista.Marcada(3, 5));

  // A refill clears the marks; clearing empties everything.
  vista.Mostrar(c, "Albert Einstein");
  EXPECT_FALSE(vista.Marcada(7, 9));
  vista.Limpiar();
  EXPECT_FALSE(vista.Lleno());
  EXPECT_TRUE(vista.Titulo()->text().isEmpty());
  EXPECT_TRUE(t->item(0, 0)->text().isEmpty());
}

}  // namespace
}  // namespace caelumetra::timing::ui
