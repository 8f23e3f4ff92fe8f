// The atlas rows of the place dialog: the name that matched with the
// official one, the region and the coordinates, so that two places of one
// name can be told apart. Screenshots: build/capturas/lista_atlas_cordoba.png
// and lista_atlas_londres.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "database/ui/dialogo_lugar.h"
#include "database/ui/servicios_lugar_atlas.h"
#include "database/ui/texto_lugar_atlas.h"
#include "tests/comun/ui/grabador_dialogos.h"

namespace caelumetra::database::ui {
namespace {

TEST(ListaAtlas, TextoDeUnaFila) {
  const std::pair<LugarAtlas, const char*> casos[] = {
      {{"London", "Inglaterra", "Reino Unido", 51.50853, 0.12574, "Europe/London", "Londres"},
       "Londres → London, Inglaterra, Reino Unido  (51°31' N, 0°08' W)"},
      // South, and east.
      {{"Córdoba", "", "Argentina", -31.4135, 64.18105, "", ""}, "Córdoba, Argentina  (31°25' S, 64°11' W)"},
      {{"Dili", "Díli", "Timor Oriental", -8.55861, -125.57361, "Asia/Dili", ""},
       "Dili, Díli, Timor Oriental  (8°34' S, 125°34' E)"},
      // 34°59.9994' rounds to the next degree; the meridian reads west.
      {{"X", "", "Y", -34.99999, -0.0, "", ""}, "X, Y  (35°00' S, 0°00' W)"},
  };
  for (const auto& [lugar, texto] : casos) EXPECT_EQ(TextoLugarAtlas(lugar).toStdString(), texto);
}

// Runs `accion` on the modal dialog once it shows.
void AlAbrirse(std::function<void(QWidget*)> accion) {
  QTimer::singleShot(0, [accion] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    accion(modal);
  });
}

TEST(ListaAtlas, ElDialogoDeLugarDistingueLosLugaresDeUnNombre) {
  pruebas::GrabadorDialogos dialogos;
  ServiciosLugar servicios;
  servicios.BuscarEnAtlas = BuscarLugaresEnAtlas;
  servicios.OffsetEnFecha = OffsetDeZonaEnFecha;
  TFormLugarGeo d(nullptr, {}, &servicios);
  d.FijarFechaReferencia(base::FechaHora{2001, 1, 15, 12, 0, 0, 0});
  d.Nombre()->setText("Córdoba");
  QStringList filas;
  AlAbrirse([&filas](QWidget* w) {
    auto* lista = w->findChild<QListWidget*>("lstOpciones");
    if (lista == nullptr) {
      ADD_FAILURE() << "sin lista";
      return qobject_cast<QDialog*>(w)->reject();
    }
    for (int i = 0; i < lista->count(); ++i) filas << lista->item(i)->text();
    std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
    EXPECT_TRUE(w->grab().save(CAELUMETRA_CAPTURAS "/lista_atlas_cordoba.png"));
    // The whole row fits in the list.
    EXPECT_LE(lista->sizeHintForColumn(0), lista->viewport()->width()) << filas.first().toStdString();
    const auto espana = lista->findItems(", España  (", Qt::MatchContains);
    EXPECT_EQ(espana.size(), 1);
    if (espana.size() != 1) return w->findChild<QPushButton*>("btnCancelar")->click();
    lista->setCurrentItem(espana.front());
    w->findChild<QPushButton*>("btnAceptar")->click();
  });
  d.findChild<QPushButton*>("btnAtlas")->click();
  ASSERT_GE(filas.size(), 3);
  // Regions in Spanish, as GeoNames names them.
  EXPECT_EQ(filas[0].toStdString(), "Córdoba, Provincia de Córdoba, Argentina  (31°25' S, 64°11' W)");
  EXPECT_EQ(filas[1].toStdString(), "Córdoba, Comunidad Autónoma de Andalucía, España  (37°53' N, 4°46' W)");
  EXPECT_EQ(filas.removeDuplicates(), 0);
  // Córdoba of Spain, 37°53' N 4°46' W, with its zone's offset in winter.
  EXPECT_EQ(d.Nombre()->text(), "Córdoba");
  EXPECT_NEAR(d.Lugar().Lat, 37.89, 0.01);
  EXPECT_NEAR(d.Lugar().Lon, 4.77, 0.01);
  EXPECT_EQ(d.Lugar().ZonaIana, "Europe/Madrid");
  EXPECT_NEAR(d.Lugar().TZ, 1, 1e-12);

  // A Spanish name: the row shows it with the official name.
  d.Nombre()->setText("Londres");
  AlAbrirse([](QWidget* w) {
    auto* lista = w->findChild<QListWidget*>("lstOpciones");
    if (lista == nullptr) {
      ADD_FAILURE() << "sin lista";
      return qobject_cast<QDialog*>(w)->reject();
    }
    EXPECT_TRUE(w->grab().save(CAELUMETRA_CAPTURAS "/lista_atlas_londres.png"));
    const std::string primera = lista->count() > 0 ? lista->item(0)->text().toStdString() : "";
    w->findChild<QPushButton*>("btnCancelar")->click();
    EXPECT_EQ(primera, "Londres → London, Inglaterra, Reino Unido  (51°31' N, 0°08' W)");
  });
  d.findChild<QPushButton*>("btnAtlas")->click();
  EXPECT_EQ(d.Nombre()->text(), "Londres");
}

}  // namespace
}  // namespace caelumetra::database::ui
