// A program built without the map picker (CAELUMETRA_MAPA=OFF, as with a
// Qt for Windows that has no WebEngine): "Ir a Mapa" of the menu, of the
// events panel and of the place dialog say that the map is not there, and
// nothing else changes.

#ifndef CAELUMETRA_CON_MAPA

#include <QAction>
#include <QPushButton>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/ui/controlador_entrada.h"
#include "app/ui/form_main.h"
#include "database/ui/dialogo_lugar.h"
#include "database/ui/mapa_no_disponible.h"
#include "database/ui/panel_sucesos.h"
#include "database/ui/servicios_lugar_programa.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"

namespace caelumetra::app::ui {
namespace {

TEST(MapaNoDisponible, IrAMapaLoDiceEnElMenuElPanelYElDialogoDeLugar) {
  pruebas::CarpetaTemporal carpeta(true);
  carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
  const std::filesystem::path muestra = carpeta / "muestra.clm";
  std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", muestra);
  pruebas::GrabadorDialogos dialogos;

  TFormMain v(muestra);
  QAction* accion = v.Accion("Ir a Mapa");
  ASSERT_NE(accion, nullptr);
  database::ui::TSucesosPanel* panel = v.Entrada()->Panel();
  const double lat = panel->PanelLatitude();
  const double lon = panel->PanelLongitude();
  accion->trigger();
  ASSERT_EQ(dialogos.mensajes.size(), 1u);
  EXPECT_EQ(dialogos.mensajes[0].tipo, "aviso");
  EXPECT_EQ(dialogos.mensajes[0].titulo, "Mapa no disponible");
  EXPECT_EQ(dialogos.mensajes[0].texto, database::ui::kMapaNoDisponible);
  EXPECT_EQ(panel->PanelLatitude(), lat);
  EXPECT_EQ(panel->PanelLongitude(), lon);

  database::ui::TFormLugarGeo lugar(nullptr, muestra, &database::ui::ServiciosLugarDelPrograma());
  auto* boton = lugar.findChild<QPushButton*>("btnMapa");
  ASSERT_NE(boton, nullptr);
  EXPECT_FALSE(boton->isHidden());
  boton->click();
  ASSERT_EQ(dialogos.mensajes.size(), 2u);
  EXPECT_EQ(dialogos.mensajes[1].texto, database::ui::kMapaNoDisponible);
}

}  // namespace
}  // namespace caelumetra::app::ui

#endif  // CAELUMETRA_CON_MAPA
