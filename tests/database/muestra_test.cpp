// The sample data file that ships in samples/ and opens on a fresh machine.

#include <gtest/gtest.h>

#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"
#include "database/paises.h"
#include "database/zona_horaria.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

const std::filesystem::path kMuestra = std::filesystem::path(CAELUMETRA_MUESTRAS) / "BaseDatosCaelumetra.clm";

TEST(Muestra, TieneLosPaisesLugaresYCartasDescritos) {
  std::vector<std::string> paises;
  ASSERT_TRUE(ListCountryNames(kMuestra, paises).ok);
  EXPECT_EQ(paises.size(), 12u);
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(kMuestra, lugares).ok);
  EXPECT_EQ(lugares.Count(), 40);
  std::vector<EntradaListaCartas> cartas;
  ASSERT_TRUE(ListCharts(kMuestra, "", cartas).ok);
  ASSERT_EQ(cartas.size(), 12u);
  for (const auto& c : cartas) {
    TPersona p;
    ASSERT_TRUE(ReadChart(kMuestra, c.Id, lugares, p).ok) << c.Nombre;
    EXPECT_TRUE(p.HasBirthData()) << c.Nombre;
    EXPECT_FALSE(p.Lugar.empty()) << c.Nombre;
  }
}

TEST(Muestra, EinsteinNaceEnUlmConTiempoMedioLocal) {
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(kMuestra, lugares).ok);
  std::vector<EntradaListaCartas> cartas;
  ASSERT_TRUE(ListCharts(kMuestra, "einstein", cartas).ok);
  ASSERT_EQ(cartas.size(), 1u);
  TPersona p;
  ASSERT_TRUE(ReadChart(kMuestra, cartas[0].Id, lugares, p).ok);
  const base::FechaHora n = NacimientoDePersona(p);
  EXPECT_EQ(n.anio, 1879);
  EXPECT_EQ(n.mes, 3);
  EXPECT_EQ(n.dia, 14);
  EXPECT_EQ(n.hora, 11);
  EXPECT_EQ(n.minuto, 30);
  EXPECT_EQ(p.Lugar, "Ulm");
  TAgeLocation ulm;
  ASSERT_TRUE(lugares.FindPlaceById(p.LocID, ulm));
  const OffsetResuelto zona = ResolveChartOffset(p, ulm);
  EXPECT_TRUE(zona.tiempoMedioLocal);
  EXPECT_NEAR(zona.horas - 9.9876 / 15, 0.0, 1e-12);  // 9°59'15" E
  ASSERT_EQ(p.Sucesos.size(), 1u);
  EXPECT_EQ(p.Sucesos[0].Suceso, "Fallecimiento");
}

TEST(Muestra, ReescribirCadaCartaNoCambiaNingunByte) {
  caelumetra::pruebas::CarpetaTemporal carpeta;
  const auto original = LeerArchivoDatos(kMuestra);
  ASSERT_TRUE(original.ok);
  const auto copia = carpeta / "muestra.clm";
  ASSERT_TRUE(SaveDataFile(copia, original.lineas).ok);
  const std::string bytes = carpeta.Leer("muestra.clm");
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(copia, lugares).ok);
  std::vector<EntradaListaCartas> cartas;
  ASSERT_TRUE(ListCharts(copia, "", cartas).ok);
  // The charts were written by their last update (the event commands), so
  // reading and rewriting them changes nothing.
  for (const auto& c : cartas) {
    TPersona p;
    ASSERT_TRUE(ReadChart(copia, c.Id, lugares, p).ok);
    if (p.Sucesos.empty()) continue;
    ASSERT_TRUE(UpdateChart(copia, c.Id, p).ok);
    EXPECT_EQ(carpeta.Leer("muestra.clm"), bytes) << c.Nombre;
  }
}

}  // namespace
}  // namespace caelumetra::database
