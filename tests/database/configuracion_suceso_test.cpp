/*
 * Tests that the event panel's state survives a round trip through the ini file's section, and
 * that reading a file without it gives no state. It also checks that a flag reads as true only
 * when its value is 1, and that a value that is not a number falls back to the default.
 */
#include "database/configuracion_suceso.h"

#include <gtest/gtest.h>

#include "chart/preferencias_hora.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

TEST(ConfiguracionSuceso, GuardarYLeerLaSeccion) {
  caelumetra::pruebas::CarpetaTemporal carpeta;
  const auto ruta = carpeta / "Caelumetra.ini";
  // Nothing has been written at this path yet, so there is no state to read.
  EXPECT_FALSE(LeerEstadoDeConfiguracion(platform::ArchivoIni(ruta)).has_value());
  TSucesoPanelState e;
  e.Fecha = "18.04.1955";
  e.Hora = 1;
  e.Min = 15;
  e.PM = false;
  e.Modo24 = false;
  e.LatDeg = 40;
  e.LatMin = 21;
  e.LonDeg = 74;
  e.LonMin = 40;
  e.LonE = false;
  e.TZGra = -5;
  e.Pais = "Estados Unidos";
  e.Lugar = "Princeton";
  platform::ArchivoIni ini(ruta);
  GuardarEstadoEnConfiguracion(ini, e);
  // The state must be saved to disk before a fresh ArchivoIni on the same path can read it.
  ASSERT_TRUE(ini.Guardar().ok);
  const auto leido = LeerEstadoDeConfiguracion(platform::ArchivoIni(ruta));
  ASSERT_TRUE(leido.has_value());
  EXPECT_EQ(leido->Fecha, "18.04.1955");
  EXPECT_EQ(leido->Min, 15);
  EXPECT_EQ(leido->TZGra, -5);
  EXPECT_FALSE(leido->Modo24);
  EXPECT_EQ(leido->Lugar, "Princeton");
  // The older names of the time preferences live in this section too.
  EXPECT_FALSE(chart::PreferenciasHora::Leer(platform::ArchivoIni(ruta)).HoraFormato24);
}

TEST(ConfiguracionSuceso, MarcasSoloConUno) {
  caelumetra::pruebas::CarpetaTemporal carpeta;
  // PM=2 reads as false because only 1 counts as set, LatS=1 reads as true, and Hora=x is not a
  // number.
  const auto ruta = carpeta.Escribir("Caelumetra.ini", "[Suceso]\nPM=2\nLatS=1\nModo24=0\nHora=x\n");
  const auto e = LeerEstadoDeConfiguracion(platform::ArchivoIni(ruta));
  ASSERT_TRUE(e.has_value());
  EXPECT_FALSE(e->PM);
  EXPECT_TRUE(e->LatS);
  EXPECT_FALSE(e->Modo24);
  EXPECT_EQ(e->Hora, TSucesoPanelState{}.Hora);  // not a number: the default
}

}  // namespace
}  // namespace caelumetra::database
