/*
 * Drives the tolerance dialog without showing it: the test edits grid cells, applies them, and
 * checks both the returned orbs and what was saved to the configuration. Restoring only resets the
 * grid and saves nothing. The dialog holds a copy of the orbs it was given, and that copy changes
 * only through Aplicar.
 */
#include "chart/ui/dialogo_tolerancias.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "chart/tolerancias.h"
#include "platform/configuracion.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::chart::ui {
namespace {

// Sets the text as a user edit would, so Aplicar has to parse it from the grid.
void Escribir(QTableWidget* t, int fila, int columna, const QString& texto) {
  t->item(fila, columna)->setText(texto);
}

// Rows follow the 13 aspect indices: column 0 is the name, column 1 the angle, and columns 2 to 4
// the TPE, TCE and TPA orbs.
TEST(DialogoTolerancias, RejillaAplicarYLimites) {
  pruebas::CarpetaTemporal carpeta(true);
  TDialogoTolerancias d(ToleranciasPorDefecto());
  QTableWidget* t = d.Tabla();
  ASSERT_EQ(t->rowCount(), 13);
  ASSERT_EQ(t->columnCount(), 5);
  EXPECT_EQ(t->horizontalHeaderItem(4)->text(), "Asc Planetas-Casas");
  EXPECT_EQ(t->item(8, 0)->text(), "Trigono");
  EXPECT_EQ(t->item(8, 1)->text(), "120\u00b0");
  Escribir(t, 0, 2, "20");     // clamped to 15
  Escribir(t, 6, 3, "-2");     // clamped to 0: square off for cusps
  Escribir(t, 12, 4, "abc");   // keeps the previous 4.5
  d.Aplicar();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Tolerancias().TPE[0], 15);
  EXPECT_EQ(d.Tolerancias().TCE[6], 0);
  EXPECT_EQ(d.Tolerancias().TPA[12], 4.5L);
  // Loading onto defaults shows that Aplicar also wrote the clamped values to the configuration.
  RecTolerancias guardadas = ToleranciasPorDefecto();
  CargarTolerancias(platform::AbrirConfiguracion(), guardadas);
  EXPECT_EQ(guardadas.TPE[0], 15);
  EXPECT_EQ(guardadas.TCE[6], 0);
}

TEST(DialogoTolerancias, RestaurarNoGuarda) {
  pruebas::CarpetaTemporal carpeta(true);
  RecTolerancias propias = ToleranciasPorDefecto();
  propias.TPE[0] = 9;
  TDialogoTolerancias d(propias);
  d.Restaurar();
  // No configuration file appears, yet the grid shows the default 7.
  EXPECT_FALSE(std::filesystem::exists(platform::RutaConfiguracion()));
  EXPECT_EQ(d.Tabla()->item(0, 2)->text(), "7");
  d.reject();
  EXPECT_EQ(d.Tolerancias().TPE[0], 9);  // the copy is untouched until applied
}

}  // namespace
}  // namespace caelumetra::chart::ui
