// The agenda window with a host of the test's own: its controls follow the
// mode, the pair kind and the focus; "Calcular" runs the sweep behind the
// progress window and fills the grid and the timeline; "Detener" keeps
// what was found and says how far the sweep got; the exports write their
// files; the screenshots show each part.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "chart/tipos_vector.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "timing/ui/anfitrion_agenda.h"
#include "timing/ui/form_agenda.h"
#include "timing/ui/linea_tiempo_agenda.h"
#include "timing/ui/progreso_agenda.h"
#include "timing/ui/rejilla_agenda.h"

namespace caelumetra::timing::ui {
namespace {

const QString kCapturas = CAELUMETRA_CAPTURAS;

double Fecha(int anio, int mes, int dia) { return *base::CodificarFecha(anio, mes, dia); }

class AnfitrionPrueba : public AnfitrionAgenda {
 public:
  AnfitrionPrueba() {
    const auto r = chart::CartaDeInstante({1990, 5, 5, 12, 0, 0}, 2, 52.52, -13.40);
    chart::CalcularCarta(r.carta, natal);
    lugar = {52.52, -13.40, "Berl\u00edn"};
  }
  const chart::TCartaData* CartaActiva() const override { return conCarta ? &natal : nullptr; }
  std::string NombreCarta() const override { return "Jos\u00e9 Mu\u00f1oz"; }
  std::string LugarNacimiento() const override { return "Berl\u00edn, Alemania"; }
  InterruptoresAgenda Interruptores() const override { return interruptores; }
  void FijarInterruptores(const InterruptoresAgenda& i) override {
    interruptores = i;
    ++fijados;
  }
  LugarSucesoAgenda LugarSuceso() const override { return lugar; }
  std::optional<SucesoInforme> Suceso() const override { return SucesoInforme{Fecha(2024, 3, 1) + 0.5, "Berl\u00edn", 52.52, -13.4}; }
  double DesfaseHoras() const override { return 1; }
  chart::OpcionesGlifos Glifos() const override { return {}; }
  chart::TColores Colores() const override { return {}; }
  chart::RecTolerancias Tolerancias() const override { return chart::ToleranciasPorDefecto(); }
  LatitudEnDirecciones Direcciones() const override { return LatitudEnDirecciones::ConLatitud; }

  chart::TCartaData natal;
  bool conCarta = true;
  InterruptoresAgenda interruptores;
  LugarSucesoAgenda lugar;
  int fijados = 0;
};

void Guardar(QWidget& w, const QString& nombre) {
  std::filesystem::create_directories(kCapturas.toStdString());
  EXPECT_TRUE(w.grab().save(kCapturas + "/" + nombre));
}

TEST(FormAgenda, LosControlesSiguenAlModoYAlFoco) {
  pruebas::GrabadorDialogos dialogos;
  AnfitrionPrueba anfitrion;
  TFormAgendaAstrologica f;
  f.FijarAnfitrion(&anfitrion);
  EXPECT_EQ(f.windowTitle(), "Agenda Astrologica - Jos\u00e9 Mu\u00f1oz");
  EXPECT_EQ(f.RadioPares(ParesAgenda::PlanetaPlaneta)->text(), "Planeta [Transito] - Planeta [Foco]");
  // TE: only 30'; the related planets ticked, cusps cleared.
  EXPECT_TRUE(f.RadioOrbeDe(RadioOrbe::R30)->isChecked());
  EXPECT_FALSE(f.RadioOrbeDe(RadioOrbe::R60)->isEnabled());
  EXPECT_TRUE(anfitrion.interruptores.planetas.test(1));
  EXPECT_TRUE(anfitrion.interruptores.cuspides.none());

  // TA: 1°, and only the conjunction and the opposition.
  f.Progresion()->setCurrentIndex(static_cast<int>(ModoAgenda::TA));
  EXPECT_TRUE(f.RadioOrbeDe(RadioOrbe::R60)->isChecked());
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(anfitrion.interruptores.aspectos[static_cast<std::size_t>(k)], k == 0 || k == 12);

  // DPD with a cusp pair: captions, 59'08" by default, cusps ticked.
  f.Progresion()->setCurrentIndex(static_cast<int>(ModoAgenda::DPD));
  f.RadioPares(ParesAgenda::PlanetaCasa)->setChecked(true);
  EXPECT_EQ(f.RadioPares(ParesAgenda::CasaPlaneta)->text(), "Casa [DPD] - Planeta [Foco]");
  EXPECT_EQ(f.EtiquetaFoco()->text(), "Planeta en Movimiento");
  EXPECT_TRUE(f.RadioOrbeDe(RadioOrbe::R5908)->isChecked());
  EXPECT_TRUE(f.RadioOrbeDe(RadioOrbe::R0300)->isEnabled());
  EXPECT_TRUE(anfitrion.interruptores.planetas.none());
  EXPECT_FALSE(anfitrion.interruptores.cuspides.none());

  // AS shows the focus' own orb: Saturn's 30'; "Usar otras tolerancias"
  // opens every radio.
  f.Progresion()->setCurrentIndex(static_cast<int>(ModoAgenda::AS));
  f.FocoPlaneta()->setCurrentIndex(chart::kSaturno - 1);
  EXPECT_TRUE(f.RadioOrbeDe(RadioOrbe::R30)->isChecked());
  EXPECT_FALSE(f.RadioOrbeDe(RadioOrbe::R30)->isEnabled());
  f.ElegirOrbe()->setChecked(true);
  EXPECT_TRUE(f.RadioOrbeDe(RadioOrbe::R0200)->isEnabled());

  // "Usar Rango Final": Hasta follows Desde plus the span.
  f.FijarDesde(Fecha(2024, 1, 31));
  f.UsarRangoFinal()->setChecked(true);
  EXPECT_FALSE(f.DiaHasta()->isEnabled());
  f.RadioRango(RangoFinal::Mes)->setChecked(true);
  EXPECT_EQ(f.DiaHasta()->value(), 29);
  EXPECT_EQ(*f.FinDelRango(), Fecha(2024, 2, 29));
}

TEST(FormAgenda, CalcularLlenaRejillaYLineaDeTiempo) {
  pruebas::GrabadorDialogos dialogos;
  AnfitrionPrueba anfitrion;
  TFormAgendaAstrologica f;
  f.resize(1500, 820);
  f.FijarAnfitrion(&anfitrion);
  f.FocoPlaneta()->setCurrentIndex(chart::kVenus - 1);
  f.FijarDesde(Fecha(2024, 1, 1));
  f.FijarHasta(Fecha(2024, 12, 31));
  f.show();
  dialogos.respuestas.push_back(true);  // the event place, should Fortuna move
  QObject::connect(&f, &TFormAgendaAstrologica::ProgresoAbierto, &f, [](QWidget* progreso) {
    // The progress window as it runs.
    QTimer::singleShot(0, progreso, [progreso] { Guardar(*progreso, "agenda_progreso.png"); });
  });
  f.Calcular();
  ASSERT_TRUE(f.HayResultado());
  const ResultadoAgenda& r = f.Resultado();
  ASSERT_FALSE(r.eventos.empty());
  EXPECT_FALSE(r.truncado.has_value());
  EXPECT_TRUE(f.EtiquetaResultado()->text().startsWith(QString("Eventos: %1   Busqueda: ").arg(r.eventos.size())));
  ASSERT_FALSE(dialogos.mensajes.empty());
  const auto& resumen = dialogos.mensajes.back();
  EXPECT_EQ(resumen.titulo, "Transitos eclipticos");
  EXPECT_TRUE(resumen.texto.startsWith(QString("Transitos eclipticos\r\nTr\u00e1nsitos encontrados: %1\r\nDuraci\u00f3n de b\u00fasqueda: ")
                                           .arg(r.eventos.size())))
      << resumen.texto.toStdString();
  // The grid: a row per event, its columns' titles, local times.
  RejillaAgenda* rejilla = f.Rejilla();
  EXPECT_EQ(rejilla->model()->rowCount(), static_cast<int>(r.eventos.size()));
  EXPECT_EQ(rejilla->model()->headerData(0, Qt::Horizontal).toString(), "Transito");
  EXPECT_EQ(rejilla->model()->headerData(3, Qt::Horizontal).toString(), "Partil [Fecha/Hora]");
  EXPECT_FALSE(rejilla->model()->data(rejilla->model()->index(0, 3)).toString().isEmpty());
  Guardar(f, "agenda_ventana.png");
  Guardar(*rejilla, "agenda_rejilla.png");
  f.Paginas()->setCurrentIndex(1);
  EXPECT_GT(f.LineaTiempo()->Linea().filas.size(), 5u);
  Guardar(f, "agenda_linea_tiempo.png");
  f.LineaTiempo()->Acercar();
  f.LineaTiempo()->Acercar();
  EXPECT_EQ(f.LineaTiempo()->Zoom(), 4);
  EXPECT_NEAR(f.LineaTiempo()->HastaVisible() - f.LineaTiempo()->DesdeVisible(), 366.0 / 4, 1e-6);  // 2024 has 366 days
  Guardar(*f.LineaTiempo(), "agenda_linea_tiempo_zoom.png");
}

TEST(FormAgenda, DetenerConservaLoHalladoYLoDice) {
  pruebas::GrabadorDialogos dialogos;
  AnfitrionPrueba anfitrion;
  TFormAgendaAstrologica f;
  f.FijarAnfitrion(&anfitrion);
  f.FijarDesde(Fecha(1950, 1, 1));
  f.FijarHasta(Fecha(2049, 12, 31));
  anfitrion.interruptores.planetas.set().reset(0);
  dialogos.respuestas.push_back(true);  // Fortuna moves: the event place is right
  QLabel* titulo = nullptr;
  QObject::connect(&f, &TFormAgendaAstrologica::ProgresoAbierto, &f, [&titulo](QWidget* w) {
    auto* progreso = static_cast<TFormAgendaCalcProgress*>(w);
    titulo = progreso->Titulo();
    QTimer::singleShot(40, progreso, [progreso] {
      progreso->BotonDetener()->click();
      EXPECT_EQ(progreso->Titulo()->text(), "Deteniendo...");
      EXPECT_FALSE(progreso->BotonDetener()->isEnabled());
      Guardar(*progreso, "agenda_progreso_deteniendo.png");
    });
  });
  f.Calcular();
  ASSERT_NE(titulo, nullptr);
  ASSERT_TRUE(f.HayResultado());
  const ResultadoAgenda& r = f.Resultado();
  ASSERT_TRUE(r.detenido);
  ASSERT_TRUE(r.truncado.has_value());
  EXPECT_LT(*r.truncado, Fecha(2049, 12, 31));
  EXPECT_TRUE(f.EtiquetaResultado()->text().contains("detenido: completo hasta")) << f.EtiquetaResultado()->text().toStdString();
  EXPECT_TRUE(dialogos.mensajes.back().texto.contains("Barrido detenido: los resultados est\u00e1n completos hasta"));
  for (const TEventoAgenda& e : r.eventos) EXPECT_LE(e.Inicio, *r.truncado + 1e-9);
}

TEST(FormAgenda, ExportacionesYSusMensajes) {
  pruebas::GrabadorDialogos dialogos;
  pruebas::CarpetaTemporal carpeta;
  AnfitrionPrueba anfitrion;
  TFormAgendaAstrologica f;
  f.FijarAnfitrion(&anfitrion);
  f.ExportarRtf();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay eventos. Pulse Calcular primero.");
  f.ExportarICalendar();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay eventos. Pulse Calcular primero.");

  f.FijarDesde(Fecha(2024, 1, 1));
  f.FijarHasta(Fecha(2024, 3, 31));
  dialogos.respuestas.push_back(true);
  f.Calcular();
  ASSERT_FALSE(f.Resultado().eventos.empty());
  const QString rtf = QString::fromStdU16String((carpeta / "agenda.rtf").u16string());
  dialogos.archivos.push_back(rtf);
  f.ExportarRtf();
  ASSERT_FALSE(dialogos.peticiones.empty());
  EXPECT_EQ(dialogos.peticiones.back().titulo, "Exportar agenda a RTF (Word)");
  EXPECT_EQ(dialogos.peticiones.back().nombre, "Jos\u00e9 Mu\u00f1oz - Agenda TE.rtf");
  EXPECT_EQ(dialogos.UltimoTexto(), "Agenda exportada:\r\n" + rtf);
  const std::string contenido = carpeta.Leer("agenda.rtf");
  EXPECT_EQ(contenido.rfind("{\\rtf1", 0), 0u);
  EXPECT_EQ(contenido.substr(contenido.size() - 3), "}\r\n");
  EXPECT_NE(contenido.find("Jos\\u233? Mu\\u241?oz"), std::string::npos);
  // The timeline goes with the report as a picture.
  EXPECT_NE(contenido.find("{\\pict\\pngblip"), std::string::npos);
  EXPECT_NE(contenido.find("Berl\\u237?n"), std::string::npos);

  const QString ics = QString::fromStdU16String((carpeta / "agenda.ics").u16string());
  dialogos.archivos.push_back(ics);
  f.ExportarICalendar();
  EXPECT_EQ(dialogos.peticiones.back().nombre, "Jos\u00e9 Mu\u00f1oz - Agenda TE.ics");
  EXPECT_EQ(dialogos.UltimoTexto(), "Calendario exportado:\r\n" + ics);
  EXPECT_EQ(carpeta.Leer("agenda.ics").rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
}

TEST(FormAgenda, ElLugarDelSucesoSeConfirmaYSinCartaNoHayBusqueda) {
  pruebas::GrabadorDialogos dialogos;
  AnfitrionPrueba anfitrion;
  TFormAgendaAstrologica f;
  f.FijarAnfitrion(&anfitrion);
  f.FijarDesde(Fecha(2024, 1, 1));
  f.FijarHasta(Fecha(2024, 1, 10));
  f.Progresion()->setCurrentIndex(static_cast<int>(ModoAgenda::TA));
  // "No" to the place: no search.
  f.Calcular();
  EXPECT_FALSE(f.HayResultado());
  ASSERT_FALSE(dialogos.mensajes.empty());
  EXPECT_EQ(dialogos.mensajes.back().tipo, "confirmar");
  EXPECT_TRUE(dialogos.mensajes.back().texto.startsWith(
      "El calculo usa el LUGAR del suceso:\r\n\r\n  Berl\u00edn\r\n  Lat: 52\u00b0 31' 12.000\" N   Lon: 13\u00b0 24' "
      "00.000\" E\r\n\r\nEs el lugar correcto?"))
      << dialogos.mensajes.back().texto.toStdString();
  // "Yes": the search runs.
  dialogos.respuestas.push_back(true);
  f.Calcular();
  EXPECT_TRUE(f.HayResultado());
  anfitrion.conCarta = false;
  f.Calcular();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay carta activa.");
}

}  // namespace
}  // namespace caelumetra::timing::ui
