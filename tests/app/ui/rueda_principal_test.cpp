// The wheel in the main window: "Ajustes Generales" changes the open wheel
// while the dialog is up, writes section "Rueda" when it closes, and
// "Exportar Rueda…" saves what the view shows.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/ui/form_main.h"
#include "app/ui/rueda_principal.h"
#include "platform/archivo_ini.h"
#include "platform/configuracion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "wheel/ui/dialogo_rueda.h"
#include "wheel/ui/pintar_rueda.h"
#include "wheel/ui/vista_rueda.h"

namespace caelumetra::app::ui {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::GrabadorDialogos;

// How many of the twelve sign sectors show `color` in the middle of the
// band, somewhere between the cusps' labels drawn on it.
int SectoresDeColor(const QImage& imagen, const wheel::DisenoRueda& d, const QColor& color) {
  int n = 0;
  for (const wheel::SectorSigno& s : d.sectores) {
    for (double grado = 2.5; grado < 30; grado += 5) {
      const wheel::Punto p = wheel::PuntoRueda(d.centro, (d.bandaExterior + d.bandaInterior) / 2, s.desde + grado);
      const QColor c = imagen.pixelColor(static_cast<int>(p.x), static_cast<int>(p.y));
      if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue()) <
          12) {
        ++n;
        break;
      }
    }
  }
  return n;
}

TEST(RuedaPrincipal, AjustesEnVivoSeGuardanYSeExporta) {
  CarpetaTemporal carpeta{true};
  GrabadorDialogos dialogos;
  carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n[Rueda]\nClaveFutura=1\n");
  const auto muestra = carpeta / "muestra.clm";
  std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", muestra);
  TFormMain v(muestra);
  ASSERT_TRUE(v.LoadActiveChart(1));
  // Large enough for the wheel to be larger than its least side, where
  // the settings' proportions show.
  v.resize(1900, 1200);
  v.RuedaDoble();
  wheel::ui::TVistaRueda* vista = v.Rueda()->Vista();
  EXPECT_TRUE(vista->Doble());
  QImage antes = vista->grab().toImage();
  ASSERT_EQ(vista->UltimoDiseno().pilas.size(), 24u);
  const double centroAntes = vista->UltimoDiseno().radios.centro;
  const QColor banda = wheel::ui::ColorQt(v.Rueda()->Config().BandaColor);
  EXPECT_EQ(SectoresDeColor(antes, vista->UltimoDiseno(), banda), 0);
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  v.grab().save(CAELUMETRA_CAPTURAS "/ventana_rueda_doble.png");

  QImage durante;
  bool visto = false;
  QTimer::singleShot(0, [&] {
    auto* dialogo = qobject_cast<wheel::ui::TRuedaSetupForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    visto = true;
    dialogo->findChild<QRadioButton*>("rbUnicolor")->click();
    dialogo->Posicion("PosCentro")->setValue(260);
    durante = vista->grab().toImage();
    dialogo->findChild<QPushButton*>("btnAceptar")->click();
  });
  v.Accion("Ajustes Generales")->trigger();
  ASSERT_TRUE(visto);
  // The wheel behind the dialog already had the single-colour band.
  durante.save(CAELUMETRA_CAPTURAS "/rueda_ajustes_en_vivo.png");
  EXPECT_GE(SectoresDeColor(durante, vista->UltimoDiseno(), banda), 8);

  const platform::ArchivoIni ini = platform::AbrirConfiguracion();
  EXPECT_EQ(ini.LeerEntero("Rueda", "SignRingMode", -1), 0);
  EXPECT_EQ(ini.LeerEntero("Rueda", "PosCentro", -1), 260);
  EXPECT_EQ(ini.LeerEntero("Rueda", "PlanetColor1", -1), 2066931);
  EXPECT_EQ(ini.LeerTexto("Rueda", "ClaveFutura", ""), "1");
  EXPECT_EQ(ini.LeerEntero("Startup", "ShowSplash", -1), 0);
  const QImage despues = vista->grab().toImage();
  EXPECT_GE(SectoresDeColor(despues, vista->UltimoDiseno(), banda), 8);
  // The vector circle takes the larger share the setting gives it.
  EXPECT_GT(vista->UltimoDiseno().radios.centro, centroAntes + 5);

  // Exportar Rueda…: the file the user names, then a confirmation.
  const auto svg = carpeta / "einstein.svg";
  dialogos.archivos.push_back(QString::fromStdString(svg.string()));
  v.Accion("Exportar Rueda…")->trigger();
  EXPECT_TRUE(std::filesystem::file_size(svg) > 1000);
  EXPECT_EQ(dialogos.UltimoTexto(), "Rueda exportada: " + QString::fromStdString(svg.string()));
  EXPECT_EQ(dialogos.peticiones.back().titulo, "Exportar Rueda");
}

}  // namespace
}  // namespace caelumetra::app::ui
