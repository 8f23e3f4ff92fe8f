// The person header of the reports: its ten lines for a natal chart (civil
// time before 1900, a negative date-time value) and for a transit chart.

#include "reports/encabezado_informe.h"

#include <gtest/gtest.h>

#include "base/fecha_hora.h"
#include "tests/reports/carta_prueba.h"

namespace caelumetra::reports {
namespace {

TEST(EncabezadoInforme, NatalYTransito) {
  // Ulm, 14 March 1879 at 11:30 local mean time (zone +0:39:56).
  // The offset rule marks the chart as in local mean time (the loader of
  // the data file does so for a place without zone before 1900).
  auto e = chart::CartaDeInstante({1879, 3, 14, 11, 30, 0}, 0.66584, 48.4011, -9.9876);
  ASSERT_TRUE(e.ok);
  e.carta.HoraMediaLocal = 1;
  chart::TCartaData c;
  ASSERT_TRUE(chart::CalcularCarta(e.carta, c).ok);
  DatosPersonaInforme d{"Einstein, Albert", " Albert Einstein ", false, &c, "Ulm", "Alemania", {},
                        *base::CodificarFecha(2024, 1, 1)};
  const auto h = ConstruirEncabezado(d);
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ((*h)[kNombreVisible], "Einstein, Albert");
  EXPECT_EQ((*h)[kClaseCarta], "Natal Ecliptica");
  EXPECT_EQ((*h)[kNombre], "Nombre: Albert Einstein");
  EXPECT_EQ((*h)[kEdad], "144 años, 9 meses, 18 días");
  EXPECT_EQ((*h)[kFecha], "Fecha: viernes, 14-mar-1879");
  EXPECT_EQ((*h)[kHora].substr(0, 25), "LMT: 11:30:00 am, TU: 10:");
  EXPECT_EQ((*h)[kLugar], "Ulm,\u00A0Alemania");
  EXPECT_EQ((*h)[kCoordenadas].substr(0, 20), "Lat: 48° 24' 03.960");
  EXPECT_EQ((*h)[kCartaEcliptica], "Carta ecliptica");
  EXPECT_EQ((*h)[kCasas], "Casas: Topocentricas");

  d.transito = true;
  d.lugar.clear();
  d.nombre.clear();
  d.nombreVisible.clear();
  const auto t = ConstruirEncabezado(d);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ((*t)[kNombreVisible], "Carta del Dia");
  EXPECT_EQ((*t)[kClaseCarta], "Transito Ecliptico");
  EXPECT_EQ((*t)[kNombre], "Nombre: (sin persona)");
  EXPECT_EQ((*t)[kLugar], "Greenwich");
  EXPECT_TRUE((*t)[kEdad].empty());
  d.carta = nullptr;
  EXPECT_FALSE(ConstruirEncabezado(d).has_value());
}

}  // namespace
}  // namespace caelumetra::reports
