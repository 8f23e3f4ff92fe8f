// Synergy in the main window, as the user works it: the chart list's
// "Sinergia" toggle, B chosen by double-click (never A itself), the list's
// colours, the wheel lists on both sides of the comparison, the vector
// page's radios, and leaving it.

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/ui/form_main.h"
#include "app/ui/pagina_cartas.h"
#include "app/ui/rueda_principal.h"
#include "reports/ui/cuaderno_informes.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/ui/grabador_dialogos.h"
#include "wheel/ui/vista_rueda.h"

namespace caelumetra::app::ui {
namespace {

constexpr int kEinstein = 1;
constexpr int kObama = 11;

// The colour in the middle of the left edge of the list item of chart `id`.
QColor ColorDeItem(QListWidget& lista, int id) {
  const QImage imagen = lista.viewport()->grab().toImage();
  for (int i = 0; i < lista.count(); ++i) {
    if (lista.item(i)->data(Qt::UserRole).toInt() != id) continue;
    const QRect r = lista.visualItemRect(lista.item(i));
    return imagen.pixelColor(r.left() + 1, r.center().y());
  }
  return {};
}

TEST(SinergiaVentana, AContraBDesdeElListado) {
  pruebas::CarpetaTemporal carpeta{true};
  pruebas::GrabadorDialogos dialogos;
  carpeta.Escribir("Caelumetra.ini", "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n");
  std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", carpeta / "muestra.clm");
  TFormMain v(carpeta / "muestra.clm");
  v.resize(1400, 900);
  TCartasCrud& cartas = *v.Cartas();
  QPushButton& boton = *cartas.BotonSinergia();
  reports::ui::CuadernoInformes& cuaderno = *v.Informes();
  EXPECT_EQ(boton.toolTip(), "Sinergia: comparar dos cartas natales (2° A”B)");

  // Without A there is nothing to compare.
  boton.click();
  ASSERT_EQ(dialogos.mensajes.size(), 1u);
  EXPECT_TRUE(dialogos.mensajes.back().texto.startsWith("Seleccione la carta principal (A) en el listado"));
  EXPECT_FALSE(boton.isChecked());

  emit cartas.CartaActivada(kEinstein);
  ASSERT_EQ(v.Activa().Carta().Id, kEinstein);
  boton.click();
  EXPECT_TRUE(boton.isChecked());
  EXPECT_TRUE(v.Rueda()->Vista()->Doble());
  EXPECT_EQ(v.RuedaExterna()->currentIndex(), 2);
  EXPECT_EQ(boton.toolTip(), "Sinergia: elija B en el listado (doble-clic; Sinergia para salir)");
  EXPECT_FALSE(cuaderno.PanelSinergia()->isHidden());
  EXPECT_FALSE(cuaderno.PanelSinergia()->isEnabled());

  // A's own item is refused as B, and stays A.
  emit cartas.CartaActivada(kEinstein);
  ASSERT_EQ(dialogos.mensajes.size(), 2u);
  EXPECT_TRUE(dialogos.mensajes.back().texto.startsWith("Seleccione otra carta distinta de la principal (A)."));
  EXPECT_FALSE(v.Sesion().Sinergia().ConB());

  // Another chart becomes B, not the loaded chart.
  emit cartas.CartaActivada(kObama);
  EXPECT_EQ(dialogos.mensajes.size(), 2u);
  EXPECT_EQ(v.Activa().Carta().Id, kEinstein);
  ASSERT_TRUE(v.Sesion().Sinergia().ConB());
  const chart::TCartaData& b = v.Sesion().Sinergia().B()->calculo.Natal;
  EXPECT_EQ(boton.toolTip(), QString::fromStdString("Sinergia: B = " + v.Sesion().Sinergia().B()->nombre +
                                                    " (Sinergia para salir)"));
  EXPECT_EQ(v.Sesion().CartaDeMarco(timing::MarcoDeIndice(v.RuedaExterna()->currentIndex())), &b);
  EXPECT_TRUE(cuaderno.PanelSinergia()->isEnabled());
  EXPECT_TRUE(cuaderno.Vectores().dobleValida);
  EXPECT_DOUBLE_EQ(static_cast<double>(cuaderno.Vectores().puntosB[1].posicion),
                   static_cast<double>(b.Planetas[1].Longitud));
  EXPECT_TRUE(cuaderno.CuentaVectores()->text().startsWith("A: "));
  EXPECT_EQ(cartas.IdSeleccionada(), kObama);
  EXPECT_EQ(ColorDeItem(*cartas.Lista(), kObama), QColor(184, 216, 255));
  EXPECT_EQ(ColorDeItem(*cartas.Lista(), kEinstein), QColor(255, 235, 205));

  QDir().mkpath(CAELUMETRA_CAPTURAS);
  QCoreApplication::processEvents();
  v.grab().save(CAELUMETRA_CAPTURAS "/ventana_sinergia_rueda.png");
  v.Vistas()->setCurrentWidget(&cuaderno);
  cuaderno.MostrarPagina(reports::ui::CuadernoInformes::kVectores);
  cuaderno.SeleccionarVector(0, 2);
  QCoreApplication::processEvents();
  v.grab().save(CAELUMETRA_CAPTURAS "/ventana_sinergia_tabla.png");

  // The wheel lists stay on the two sides, and the radios say the frame.
  v.RuedaInterna()->setCurrentIndex(1);
  EXPECT_EQ(v.RuedaExterna()->currentIndex(), 3);
  EXPECT_TRUE(cuaderno.SinergiaAscensional()->isChecked());
  cuaderno.SinergiaEcliptica()->click();
  EXPECT_EQ(v.RuedaInterna()->currentIndex(), 0);
  EXPECT_EQ(v.RuedaExterna()->currentIndex(), 2);
  v.RuedaExterna()->setCurrentIndex(3);
  EXPECT_EQ(v.RuedaInterna()->currentIndex(), 1);

  // Leaving: single wheel, the transit chart back in the transit frames.
  boton.click();
  EXPECT_FALSE(boton.isChecked());
  EXPECT_FALSE(v.Rueda()->Vista()->Doble());
  EXPECT_EQ(v.Sesion().CartaDeMarco(timing::MarcoDeIndice(2)), &v.Activa().Transito());
  EXPECT_TRUE(cuaderno.PanelSinergia()->isHidden());
  EXPECT_EQ(cartas.IdSeleccionada(), kEinstein);
  // A double-click loads charts again.
  emit cartas.CartaActivada(kObama);
  EXPECT_EQ(v.Activa().Carta().Id, kObama);

  // Deleting A ends the comparison, and the double wheel with it.
  boton.click();
  ASSERT_TRUE(v.Rueda()->Vista()->Doble());
  cartas.Seleccionar(kObama);
  dialogos.respuestas.push_back(true);
  v.EliminarCarta();
  EXPECT_FALSE(v.Sesion().Sinergia().Activa());
  EXPECT_FALSE(boton.isChecked());
  EXPECT_FALSE(v.Rueda()->Vista()->Doble());
}

}  // namespace
}  // namespace caelumetra::app::ui
