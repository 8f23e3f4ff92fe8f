// The agenda in the main window: the tools menu and the speed button open
// it in a page of the views once a chart is active, its choices set the
// filter switches of "Filtro", and a search runs from there.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/ui/form_main.h"
#include "app/ui/glue_agenda.h"
#include "app/ui/pagina_cartas.h"
#include "app/ui/ventana_filtro.h"
#include "base/fecha_hora.h"
#include "chart/vectores.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "timing/agenda_relaciones.h"
#include "timing/ui/form_agenda.h"

namespace caelumetra::app::ui {
namespace {

TEST(AgendaVentanaPrincipal, SeAbreConCartaYFijaLosInterruptores) {
  pruebas::CarpetaTemporal carpeta{true};
  carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
  const auto muestra = carpeta / "muestra.clm";
  std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", muestra);
  pruebas::GrabadorDialogos dialogos;
  TFormMain v(muestra);
  v.resize(1600, 1000);

  // Without an active chart: a message, no page.
  const int paginas = v.Vistas()->count();
  v.Accion("Agenda Astrologica")->trigger();
  EXPECT_EQ(dialogos.UltimoTexto(), "Seleccione una carta (doble clic en la lista) antes de abrir la agenda.");
  EXPECT_EQ(v.Vistas()->count(), paginas);
  EXPECT_EQ(v.Agenda()->Ventana(), nullptr);

  ASSERT_TRUE(v.LoadActiveChart(1));
  ASSERT_TRUE(v.Boton("sbsAgenda")->isEnabled());
  v.Boton("sbsAgenda")->click();
  timing::ui::TFormAgendaAstrologica* agenda = v.Agenda()->Ventana();
  ASSERT_NE(agenda, nullptr);
  EXPECT_EQ(v.Vistas()->count(), paginas + 1);
  EXPECT_EQ(v.Vistas()->currentWidget(), agenda);
  EXPECT_TRUE(v.Vistas()->tabText(v.Vistas()->indexOf(agenda)).startsWith("Agenda Astrologica - "));

  // TE planet-planet with the Sun as focus: the planets related to it are
  // ticked, every cusp cleared and disabled.
  const timing::PuntosAgenda relacionados =
      timing::PlanetasRelacionados(v.Activa().Natal(), 1, false, v.Tolerancias());
  TWFiltro* filtro = v.Filtro();
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(filtro->Casilla(chart::kFiltroCuerpo + i - 1)->isChecked(), relacionados.test(static_cast<std::size_t>(i)))
        << i;
    EXPECT_FALSE(filtro->Casilla(chart::kFiltroCuspide + i - 1)->isEnabled()) << i;
  }
  // TA: only the conjunction and the opposition stay ticked and enabled.
  agenda->Progresion()->setCurrentIndex(static_cast<int>(timing::ModoAgenda::TA));
  for (int k = 0; k <= 12; ++k) {
    QCheckBox* c = filtro->Casilla(chart::kFiltroAspecto + k);
    EXPECT_EQ(c->isChecked(), k == 0 || k == 12) << k;
    EXPECT_EQ(c->isEnabled(), k == 0 || k == 12) << k;
  }
  // A month of ecliptic transits from the window's own controls.
  agenda->Progresion()->setCurrentIndex(static_cast<int>(timing::ModoAgenda::TE));
  agenda->FijarDesde(*base::CodificarFecha(1955, 1, 1));
  agenda->FijarHasta(*base::CodificarFecha(1955, 1, 31));
  dialogos.respuestas.push_back(true);  // the event place, should Fortuna move
  agenda->Calcular();
  ASSERT_TRUE(agenda->HayResultado());
  EXPECT_FALSE(agenda->Resultado().eventos.empty());
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  EXPECT_TRUE(v.grab().save(CAELUMETRA_CAPTURAS "/agenda_principal.png"));

  // Reopening reuses the page.
  v.Accion("Agenda Astrologica")->trigger();
  EXPECT_EQ(v.Vistas()->count(), paginas + 1);
  EXPECT_EQ(v.Agenda()->Ventana(), agenda);
}

}  // namespace
}  // namespace caelumetra::app::ui
