// The rectification windows as a user works them: the assisted
// rectification on the known-answer case (candidates, consolidation,
// automatic groups and their significance, the result, the versions of the
// session and the sweep of the birth day with its Stop), the ARMC
// rectification dialog, the ascensional-transit prediction with natal and
// solar-return targets, and the tools reached from the main window without
// changing its chart. Screenshots go to build/capturas.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/ui/form_main.h"
#include "app/ui/glue_rectificacion.h"
#include "app/ui/pagina_cartas.h"
#include "base/fecha_hora.h"
#include "rectification/sesion_dp.h"
#include "rectification/ui/tarea_fondo.h"
#include "rectification/ui/form_prediccion_ta.h"
#include "rectification/ui/form_rectificacion_dp.h"
#include "rectification/ui/form_rectificacion_topo.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "tests/rectification/caso_sintetico.h"

namespace caelumetra::rectification::ui {
namespace {

using caelumetra::pruebas::CarpetaTemporal;
using caelumetra::pruebas::GrabadorDialogos;
using pruebas::CasoEinstein;

void Captura(QWidget* w, const char* nombre) {
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  w->resize(1100, 720);
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().save(QString(CAELUMETRA_CAPTURAS "/") + nombre));
}

template <typename T>
T* Hijo(QWidget* w, const char* nombre) {
  T* h = w->findChild<T*>(nombre);
  EXPECT_NE(h, nullptr) << nombre;
  return h;
}

QPushButton* Boton(QWidget* w, const QString& texto) {
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (b->text() == texto) return b;
  }
  ADD_FAILURE() << texto.toStdString();
  return nullptr;
}

TRectifDPSesion SesionDelCaso() {
  TRectifDPSesion s = NuevaSesionDP("Albert", "Einstein", CasoEinstein().provisional, {});
  s.Eventos = CasoEinstein().eventos;
  return s;
}

class VentanaDP : public ::testing::Test {
 protected:
  GrabadorDialogos dialogos;
  CarpetaTemporal carpeta;
};

TEST_F(VentanaDP, CandidatosGruposSignificanciaYResultado) {
  TFormRectificacionDP w(SesionDelCaso(), timing::LatitudEnDirecciones::ConLatitud, nullptr, 2);
  w.show();
  // Natal tab: the session's text.
  EXPECT_TRUE(Hijo<QPlainTextEdit>(&w, "txtNatal")->toPlainText().startsWith("Persona: Albert Einstein\nARMC natal provisoria: "));
  auto* eventos = Hijo<QTableWidget>(&w, "sgEventos");
  ASSERT_EQ(eventos->rowCount(), 10);
  EXPECT_EQ(eventos->item(0, 1)->text(), "Boda (para un hombre).");
  w.Pestanias()->setCurrentIndex(1);
  Captura(&w, "rectificacion_dp_eventos.png");

  // Wide orbs for a birth time 7 minutes off.
  Hijo<QLineEdit>(&w, "edtOrbeMax")->setText("150");
  Hijo<QLineEdit>(&w, "edtOrbeGlobal")->setText("2.5");
  Hijo<QComboBox>(&w, "cmbEvento")->setCurrentIndex(0);
  Hijo<QPushButton>(&w, "btnGenerar")->click();
  auto* candidatos = Hijo<QTableWidget>(&w, "sgCandidatos");
  ASSERT_GT(candidatos->rowCount(), 0);
  ASSERT_FALSE(w.Candidatos().empty());
  EXPECT_TRUE(w.Sesion().Eventos[0].Bloqueado);
  EXPECT_TRUE(eventos->item(0, 1)->text().endsWith("[bloqueado]"));
  // Rows by |dARMC|.
  double anterior = 0;
  for (int f = 0; f < candidatos->rowCount(); ++f) {
    const double d = std::fabs(candidatos->item(f, 5)->text().chopped(1).toDouble());
    EXPECT_GE(d + 0.05, anterior);
    anterior = d;
  }
  // "Sel" on the first two rows, then into the consolidated list.
  emit candidatos->cellClicked(0, 0);
  emit candidatos->cellClicked(1, 0);
  EXPECT_EQ(candidatos->item(0, 0)->text(), "[X]");
  Hijo<QPushButton>(&w, "btnVolcar")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Candidatos volcados al Consolidado.");
  EXPECT_EQ(w.Sesion().Consolidado.size(), 2u);
  // A display filter: direct only.
  Hijo<QComboBox>(&w, "cmbFiltroDC")->setCurrentIndex(1);
  Boton(&w, "Aplicar filtro")->click();
  for (int f = 0; f < candidatos->rowCount(); ++f) {
    if (candidatos->item(f, 4) != nullptr) {
      EXPECT_EQ(candidatos->item(f, 4)->text(), "Directa");
    }
  }
  w.Pestanias()->setCurrentIndex(2);
  Captura(&w, "rectificacion_dp_analisis.png");
  Boton(&w, "Quitar filtro")->click();

  // Automatic groups over every event, then the significance of the first.
  Hijo<QPushButton>(&w, "btnGruposAutomaticos")->click();
  ASSERT_FALSE(w.Sesion().Grupos.empty());
  const TDPPCGrupo& mejor = w.Sesion().Grupos.front();
  EXPECT_EQ(mejor.EventosDistintos, 10);
  const double error =
      static_cast<double>(base::DiaLineal(mejor.HoraMedia) - base::DiaLineal(CasoEinstein().verdadera.TiempoUniversal)) * 1440;
  EXPECT_LT(std::fabs(error), 1.0);
  auto* grupos = Hijo<QListWidget>(&w, "lstGrupos");
  EXPECT_EQ(grupos->currentRow(), 0);
  EXPECT_TRUE(grupos->item(0)->text().startsWith("Grupo 1: "));
  EXPECT_EQ(Hijo<QListWidget>(&w, "lstCandidatosGrupo")->count(), static_cast<int>(mejor.Candidatos.size()));
  Hijo<QSpinBox>(&w, "spnPermutaciones")->setValue(100);
  Hijo<QPushButton>(&w, "btnSignificancia")->click();
  w.EsperarBusquedas();
  ASSERT_TRUE(w.UltimaSignificancia().has_value());
  EXPECT_EQ(w.UltimaSignificancia()->hechas, 100);
  EXPECT_LT(w.UltimaSignificancia()->p, 0.05);
  EXPECT_TRUE(Hijo<QLabel>(&w, "lblSignificancia")->text().startsWith(QString::fromUtf8("Grupo 1: p \u2248 0.0")));
  w.Pestanias()->setCurrentIndex(3);
  Captura(&w, "rectificacion_dp_grupos.png");

  Hijo<QPushButton>(&w, "btnCalcularGrupo")->click();
  const QString resultado = Hijo<QPlainTextEdit>(&w, "txtResultado")->toPlainText();
  EXPECT_TRUE(resultado.contains("Hora natal rectificada (GMT): "));
  EXPECT_TRUE(resultado.contains(QString::fromUtf8("p \u2248")));
  EXPECT_EQ(w.Sesion().Estado, kEstadoResultado);
  EXPECT_EQ(Hijo<QTableWidget>(&w, "sgResultado")->rowCount(), static_cast<int>(mejor.Candidatos.size()));
  w.Pestanias()->setCurrentIndex(4);
  Captura(&w, "rectificacion_dp_resultado.png");
  // "Aplicar a la carta" only confirms.
  dialogos.respuestas = {true};
  Hijo<QPushButton>(&w, "btnAplicarCarta")->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("La hora rectificada ("));
  EXPECT_TRUE(dialogos.UltimoTexto().endsWith(" GMT) esta lista. La aplicacion a la carta se cablea desde el menu principal."));
}

TEST_F(VentanaDP, MensajesDeLosPasos) {
  TRectifDPSesion s = SesionDelCaso();
  s.Eventos.push_back({11, "Fiesta sorpresa", s.Eventos[0].Fecha, 0, false});
  TFormRectificacionDP w(std::move(s), timing::LatitudEnDirecciones::ConLatitud, nullptr, 2);
  Boton(&w, "Ninguno")->click();
  Hijo<QPushButton>(&w, "btnGenerar")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Marque al menos un aspecto (pestania Eventos).");
  Boton(&w, "Solo mayores")->click();
  Hijo<QComboBox>(&w, "cmbEvento")->setCurrentIndex(10);
  Hijo<QPushButton>(&w, "btnGenerar")->click();
  EXPECT_EQ(dialogos.UltimoTexto(),
            "No se pudo mapear el evento al catalogo Tesk/Orvane.\r\nDesactive \"Filtrar Tesk\" o use un nombre del "
            "catalogo (p.ej. \"Nacimiento de hijo.\").");
  Hijo<QPushButton>(&w, "btnFuerzaBruta")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "No hay candidatos en el Consolidado.");
  Hijo<QPushButton>(&w, "btnCalcularGrupo")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Seleccione un grupo en la pestania Consolidado / Grupos.");
  Hijo<QPushButton>(&w, "btnAplicarHora")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Seleccione una fila de la grilla de barrido primero.");
  // Events: a bad date, an edit, a locked event.
  Hijo<QLineEdit>(&w, "edtFecha")->setText("31/02/2001");
  Hijo<QLineEdit>(&w, "edtNombre")->setText("Mudanza");
  Hijo<QPushButton>(&w, "btnAgregar")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Fecha invalida. Use dd/mm/aaaa.");
  Hijo<QLineEdit>(&w, "edtFecha")->setText("01/02/1920");
  Hijo<QPushButton>(&w, "btnAgregar")->click();
  ASSERT_EQ(w.Sesion().Eventos.size(), 12u);
  EXPECT_EQ(w.Sesion().Eventos.back().Id, 12);
  auto* grilla = Hijo<QTableWidget>(&w, "sgEventos");
  grilla->setCurrentCell(11, 1);
  Boton(&w, "Editar")->click();
  EXPECT_EQ(Hijo<QPushButton>(&w, "btnAgregar")->text(), "Guardar cambios");
  Hijo<QLineEdit>(&w, "edtNombre")->setText("Cambio de domicilio");
  Hijo<QPushButton>(&w, "btnAgregar")->click();
  EXPECT_EQ(w.Sesion().Eventos.back().Nombre, "Cambio de domicilio");
  EXPECT_EQ(Hijo<QPushButton>(&w, "btnAgregar")->text(), "Agregar");
  Hijo<QComboBox>(&w, "cmbEvento")->setCurrentIndex(0);
  Hijo<QPushButton>(&w, "btnGenerar")->click();
  grilla->setCurrentCell(0, 1);
  Boton(&w, "Quitar")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Evento bloqueado (ya se analizo). Cargue la sesion guardada para modificar.");
  Boton(&w, "Configurar Orbe")->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("Orbe 1.00 grados ARMC = 4.0 minutos de tiempo civil."));
}

TEST_F(VentanaDP, VersionesDeLaSesion) {
  TFormRectificacionDP w(SesionDelCaso(), timing::LatitudEnDirecciones::ConLatitud, nullptr, 2);
  // First save: the file dialog proposes the person's name.
  dialogos.archivos = {QString::fromStdString((carpeta / "einstein").string())};
  dialogos.textos = {"antes"};
  Boton(&w, "Guardar Version")->click();
  ASSERT_FALSE(dialogos.peticiones.empty());
  EXPECT_EQ(dialogos.peticiones.back().nombre, "Albert Einstein.rdp");
  EXPECT_EQ(dialogos.peticiones.back().titulo, "Guardar sesion de rectificacion (primera vez)");
  EXPECT_EQ(dialogos.UltimoTexto(), "Version \"antes\" guardada.");
  EXPECT_TRUE(std::filesystem::exists(carpeta / "einstein.rdp"));
  EXPECT_TRUE(std::filesystem::exists(carpeta / "einstein.rdp.rdpv-antes"));
  // A hostile name is refused.
  dialogos.textos = {"../../fuera"};
  Boton(&w, "Guardar Version")->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("No se pudo guardar la version: Nombre de version invalido"));
  // Work on, then back to the version.
  Hijo<QLineEdit>(&w, "edtNombre")->setText("Viaje a Roma");
  Hijo<QLineEdit>(&w, "edtFecha")->setText("01/05/1930");
  Hijo<QPushButton>(&w, "btnAgregar")->click();
  EXPECT_EQ(w.Sesion().Eventos.size(), 11u);
  dialogos.textos = {"antes"};
  Boton(&w, "Recuperar Version")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "Version \"antes\" recuperada.");
  EXPECT_EQ(w.Sesion().Eventos.size(), 10u);
  EXPECT_EQ(Hijo<QTableWidget>(&w, "sgEventos")->rowCount(), 10);
}

TEST_F(VentanaDP, BarridoDelDiaConDetener) {
  TFormRectificacionDP w(SesionDelCaso(), timing::LatitudEnDirecciones::ConLatitud, nullptr, 2);
  w.show();
  Hijo<QLineEdit>(&w, "edtPaso")->setText("20");
  Hijo<QPushButton>(&w, "btnBarrer")->click();
  EXPECT_FALSE(Hijo<QPushButton>(&w, "btnBarrer")->isEnabled());
  w.EsperarBusquedas();
  EXPECT_TRUE(Hijo<QPushButton>(&w, "btnBarrer")->isEnabled());
  ASSERT_FALSE(w.Barrido().filas.empty());
  EXPECT_EQ(w.Barrido().instantes, 72);
  auto* grilla = Hijo<QTableWidget>(&w, "sgBarrido");
  EXPECT_EQ(grilla->rowCount(), static_cast<int>(w.Barrido().filas.size()));
  EXPECT_EQ(grilla->horizontalHeaderItem(6)->text(), "Score v");
  EXPECT_TRUE(Hijo<QLabel>(&w, "lblCaptionBarrido")->text().startsWith("10 de 10 eventos con firma Tesk usados en el barrido."));
  // A click on "Tipicos" sorts ascending, again descending.
  w.OrdenarBarrido(2);
  EXPECT_EQ(grilla->horizontalHeaderItem(2)->text(), "Tipicos ^");
  EXPECT_LE(w.Barrido().filas.front().N, w.Barrido().filas.back().N);
  w.OrdenarBarrido(2);
  EXPECT_EQ(grilla->horizontalHeaderItem(2)->text(), "Tipicos v");
  // The score again: ascending first (another column was sorted), then back
  // to the best first.
  w.OrdenarBarrido(6);
  w.OrdenarBarrido(6);
  EXPECT_EQ(grilla->horizontalHeaderItem(6)->text(), "Score v");
  w.Pestanias()->setCurrentIndex(5);
  grilla->setCurrentCell(0, 0);
  Captura(&w, "rectificacion_dp_barrido.png");
  dialogos.respuestas = {true};
  Hijo<QPushButton>(&w, "btnAplicarHora")->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith("Hora candidata ("));

  // One-minute steps, stopped at once: the instants swept are kept.
  Hijo<QLineEdit>(&w, "edtPaso")->setText("1");
  Hijo<QPushButton>(&w, "btnBarrer")->click();
  Hijo<QPushButton>(&w, "btnDetenerBarrido")->click();
  w.EsperarBusquedas();
  EXPECT_TRUE(w.Barrido().cancelado);
  EXPECT_LT(w.Barrido().instantesHechos, 1440);
}

TEST(VentanaTopo, DiferenciasYSugerencia) {
  GrabadorDialogos dialogos;
  database::TPersona p;
  database::TAgeLocationList lugares;
  lugares.Add({8, "Berna", "Suiza", 46.95, -7.45, 1, ""});
  lugares.Add({5, "Princeton", "USA", 40.35, 74.67, -5, ""});
  const auto suceso = [](const char* texto, int lugar, int a, int m, int d, int h) {
    database::TPersonaEvent e;
    e.Suceso = texto;
    e.Tipo = 1;
    e.Marca = 1;
    e.LocID = lugar;
    e.FechaHora = *base::CodificarFechaHora({a, m, d, h, 0, 0, 0});
    return e;
  };
  // Two events a sidereal day apart at one place: the slow bodies stand
  // where they stood, so their differences agree.
  database::TPersonaEvent siguiente = suceso("Boda, dia siguiente", 8, 1903, 1, 7, 10);
  siguiente.FechaHora = *base::CodificarFechaHora({1903, 1, 7, 10, 56, 4, 0});
  p.Sucesos = {suceso("Boda", 8, 1903, 1, 6, 11), siguiente, suceso("Muerte", 5, 1955, 4, 18, 1),
               suceso("Sin lugar", 99, 1930, 1, 1, 12)};
  TFormRectificacion d(CasoEinstein().provisional, p, lugares);
  EXPECT_TRUE(Hijo<QLabel>(&d, "lblARMC")->text().startsWith("ARMC provisoria: "));
  EXPECT_EQ(d.Sucesos()->count(), 4);
  EXPECT_FALSE(d.BotonCalcular()->isEnabled());
  d.Sucesos()->item(0)->setCheckState(Qt::Checked);
  d.Sucesos()->item(3)->setCheckState(Qt::Checked);
  EXPECT_TRUE(d.BotonCalcular()->isEnabled());
  d.BotonCalcular()->click();
  EXPECT_TRUE(dialogos.UltimoTexto().startsWith(
      "No se pudieron calcular al menos 2 de los sucesos elegidos (revise su lugar guardado)."));
  // Three events: no body agrees within 0.5 at all three.
  d.Sucesos()->item(1)->setCheckState(Qt::Checked);
  d.Sucesos()->item(2)->setCheckState(Qt::Checked);
  d.BotonCalcular()->click();
  EXPECT_EQ(d.Grilla()->rowCount(), 12);
  EXPECT_EQ(d.Grilla()->columnCount(), 4);  // "Punto" and the three events used
  EXPECT_EQ(d.Grilla()->horizontalHeaderItem(3)->text(), "Suceso 3");
  // The two events a sidereal day apart: a witness and a suggestion.
  d.Sucesos()->item(2)->setCheckState(Qt::Unchecked);
  d.Sucesos()->item(3)->setCheckState(Qt::Unchecked);
  d.BotonCalcular()->click();
  EXPECT_EQ(d.Grilla()->columnCount(), 3);
  ASSERT_TRUE(d.UltimoResultado().TieneSugerencia);
  const TRectifFila* testigo = nullptr;
  for (const TRectifFila& f : d.UltimoResultado().Filas) {
    if (f.Consistente && testigo == nullptr) testigo = &f;
  }
  ASSERT_NE(testigo, nullptr);
  EXPECT_TRUE(d.Grilla()->item(testigo->Cuerpo - 1, 0)->text().endsWith("  <--"));
  EXPECT_TRUE(d.Resultado()->text().startsWith("ARMC corregida sugerida: "));
  Captura(&d, "rectificacion_topocentrica.png");
}

TEST(VentanaPrediccion, NatalYRevolucionSolar) {
  GrabadorDialogos dialogos;
  const chart::TCartaData& natal = CasoEinstein().verdadera;
  database::TPersona persona;
  persona.Nombre = "Albert";
  persona.Apellidos = "Einstein";
  persona.Fecha = 1;
  database::TAgeLocationList lugares;
  lugares.Add({3, "Madrid", "España", 40.42, 3.70, 1, "Europe/Madrid"});
  lugares.Add({8, "Ulm", "Alemania", natal.Latitud, natal.Longitud, 1, "Europe/Berlin"});
  TFormPrediccionTA d(natal, persona, lugares, {2027, 3, 1});
  d.show();
  // The place of the natal chart is chosen; with the natal chart the
  // return's controls are off.
  EXPECT_EQ(d.Ubicacion()->currentText(), "Ulm, Alemania");
  EXPECT_FALSE(d.AnioRS()->isEnabled());
  EXPECT_FALSE(d.Planeta()->isEnabled());
  EXPECT_EQ(d.AnioRS()->value(), 2027);
  // A month and a day is too long a window for the natal chart.
  d.FijarHasta({2027, 4, 1});
  Boton(&d, "Buscar")->click();
  EXPECT_EQ(dialogos.UltimoTexto(), "La ventana no puede superar los 30 dias en modo Carta Natal.");
  d.Ubicacion()->setCurrentIndex(0);
  d.FijarHasta({2027, 3, 1});
  Boton(&d, "Buscar")->click();
  d.Tarea()->Esperar();
  // One day at Madrid, every body against every natal point.
  const int filas = d.Grilla()->rowCount();
  EXPECT_GT(filas, 400);
  EXPECT_EQ(d.Resultado()->text(), QString("%1 Transitos Ascensionales encontrados.").arg(filas));
  EXPECT_TRUE(d.Grilla()->item(0, 2)->text().startsWith("01-Mar-2027 00:"));
  Captura(&d, "prediccion_ta_natal.png");
  // The time heading clicked again: the latest first.
  d.Grilla()->horizontalHeader()->sectionClicked(2);
  EXPECT_TRUE(d.Grilla()->item(0, 2)->text().startsWith("01-Mar-2027 23:"));
  d.Grilla()->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(d.Grilla()->item(0, 0)->text(), "Fortuna");

  // The 2027 return at Madrid: its year is the window; the Moon over the
  // return's Sun about four times a day.
  d.RevolucionSolar()->setChecked(true);
  EXPECT_TRUE(d.AnioRS()->isEnabled());
  EXPECT_TRUE(d.Objetivo()->isEnabled());
  d.Planeta()->setCurrentIndex(1);
  d.Objetivo()->setCurrentIndex(0);
  Boton(&d, "Buscar")->click();
  d.Tarea()->Esperar();
  EXPECT_GT(d.Cruces().size(), 1300u);
  EXPECT_LT(d.Cruces().size(), 1500u);
  for (const TPrediccionCruce& c : d.Cruces()) {
    ASSERT_EQ(c.Planeta, 2);
    ASSERT_EQ(c.Objetivo, 1);
  }
  EXPECT_EQ(d.Grilla()->item(0, 0)->text(), "Luna");
  EXPECT_TRUE(d.Grilla()->item(0, 2)->text().contains("-Mar-2027 ")) << d.Grilla()->item(0, 2)->text().toStdString();
  Captura(&d, "prediccion_ta_revolucion_solar.png");
  // Without a place, no return.
  d.CartaNatal()->setChecked(true);
  d.Ubicacion()->setCurrentIndex(-1);
  d.RevolucionSolar()->setChecked(true);
  EXPECT_EQ(dialogos.UltimoTexto(), "Elija una ubicacion antes de elegir Revolucion Solar.");
}

TEST(VentanaPrincipal, HerramientasDeRectificacion) {
  GrabadorDialogos dialogos;
  CarpetaTemporal carpeta{true};
  carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
  std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", carpeta / "BaseDatosCaelumetra.clm");
  app::ui::TFormMain v;
  // Both entries exist and, as when the window starts, are hidden.
  for (const char* c :
       {"Rectificacion asistida (DP)...", "Rectificacion Topocentrica", "Prediccion - Transitos Ascensionales"}) {
    QAction* a = v.Accion(c);
    ASSERT_NE(a, nullptr) << c;
    EXPECT_FALSE(a->isVisible()) << c;
  }
  v.RectificacionDP()->Abrir();
  EXPECT_EQ(dialogos.UltimoTexto(), "Seleccione una carta (doble clic en la lista) antes de rectificar.");
  v.RectificacionTopo()->Abrir();
  EXPECT_EQ(dialogos.UltimoTexto(), "Seleccione una carta (doble clic en la lista) antes de rectificar.");
  v.Prediccion()->Abrir();
  EXPECT_EQ(dialogos.UltimoTexto(), "Seleccione una carta (doble clic en la lista) antes de buscar predicciones.");
  int id = -1;
  for (int i = 0; i < v.Cartas()->Lista()->count(); ++i) {
    if (v.Cartas()->Lista()->item(i)->text().contains("Einstein")) id = v.Cartas()->Lista()->item(i)->data(Qt::UserRole).toInt();
  }
  ASSERT_TRUE(v.LoadActiveChart(id));
  const double antes = v.Activa().Natal().TiempoUniversal;
  v.RectificacionDP()->Abrir();
  TFormRectificacionDP* w = v.RectificacionDP()->Ventana();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Sesion().Persona, "Albert Einstein");
  EXPECT_EQ(w->Sesion().Natal.TiempoUniversal, antes);
  // Opened again: the same window.
  v.RectificacionDP()->Abrir();
  EXPECT_EQ(v.RectificacionDP()->Ventana(), w);
  // The window's work leaves the main window's chart as it was.
  Hijo<QPushButton>(w, "btnGruposAutomaticos")->click();
  EXPECT_EQ(v.Activa().Natal().TiempoUniversal, antes);
  // The modal dialog of the ARMC rectification, closed at once.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TFormRectificacion*>(QApplication::activeModalWidget())) d->reject();
  });
  v.RectificacionTopo()->Abrir();
  EXPECT_EQ(v.Activa().Natal().TiempoUniversal, antes);
  // The prediction dialog of the active chart, at its birth place.
  QString lugar;
  QTimer::singleShot(0, [&lugar] {
    if (auto* d = qobject_cast<TFormPrediccionTA*>(QApplication::activeModalWidget())) {
      lugar = d->Ubicacion()->currentText();
      d->reject();
    }
  });
  v.Prediccion()->Abrir();
  EXPECT_TRUE(lugar.startsWith("Ulm")) << lugar.toStdString();
  EXPECT_EQ(v.Activa().Natal().TiempoUniversal, antes);
}

}  // namespace
}  // namespace caelumetra::rectification::ui
