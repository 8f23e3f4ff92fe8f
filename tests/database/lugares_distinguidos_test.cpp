// Two places of one name told apart, a city of the atlas made a place of
// the file once, and the places the settings remember.

#include <gtest/gtest.h>

#include "database/lugar_de_atlas.h"
#include "database/lugares.h"
#include "database/lugares_distinguidos.h"
#include "database/lugares_recordados.h"
#include "database/paises.h"
#include "database/zona_historica.h"
#include "platform/archivo_ini.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

TAgeLocation Lugar(std::int32_t id, const char* nombre, const char* pais, double lat, double lon, double tz,
                   const char* zona) {
  TAgeLocation l;
  l.LocID = id;
  l.Lugar = nombre;
  l.Pais = pais;
  l.Lat = lat;
  l.Lon = lon;
  l.TZ = tz;
  l.ZonaIana = zona;
  return l;
}

// The "Buenos Aires" of an older chart (one offset, -3) and the one the
// atlas added (with its zone) must not look the same in any list.
TEST(LugaresDistinguidos, MismoNombreConCoordenadasYZona) {
  const std::vector<TAgeLocation> lugares = {
      Lugar(1, "Buenos Aires", "Argentina", -34.6, 58.45, -3, ""),
      Lugar(7, "Buenos Aires", "Argentina", -34.61315, 58.37723, -3, "America/Argentina/Buenos_Aires"),
      Lugar(3, "Córdoba", "Argentina", -31.4135, 64.18105, -3, ""),
      Lugar(4, "Córdoba", "España", 37.89155, 4.77275, 1, ""),
      Lugar(5, "Rosario", "Argentina", -32.95, 60.65, -3, ""),
      Lugar(6, "Rosario", "Argentina", -32.95, 60.65, -3, ""),
  };
  const std::vector<std::string> sinPais = NombresDistinguidos(lugares);
  EXPECT_EQ(sinPais[0], "Buenos Aires (34° 36' 00\" S, 58° 27' 00\" W, huso -3:00)");
  EXPECT_EQ(sinPais[1], "Buenos Aires (34° 36' 47\" S, 58° 22' 38\" W, America/Argentina/Buenos_Aires)");
  // Two Córdobas of two countries differ by their country only when it is shown.
  EXPECT_NE(sinPais[2].find("("), std::string::npos);
  const std::vector<std::string> conPais = NombresDistinguidos(lugares, " - ");
  EXPECT_EQ(conPais[2], "Córdoba - Argentina");
  EXPECT_EQ(conPais[3], "Córdoba - España");
  // Twins in everything keep their ids apart.
  EXPECT_EQ(sinPais[4], "Rosario (32° 57' 00\" S, 60° 39' 00\" W, huso -3:00) #5");
  EXPECT_EQ(sinPais[5], "Rosario (32° 57' 00\" S, 60° 39' 00\" W, huso -3:00) #6");
}

// A city of the atlas becomes a place with its zone, the zone's standard
// time as its single offset, and its country added; choosing it again
// gives the same place back.
TEST(LugarDeAtlas, UnaVezYConSuZona) {
  pruebas::CarpetaTemporal carpeta;
  const std::filesystem::path archivo = carpeta / "atlas.clm";
  ASSERT_TRUE(CrearArchivoDatos(archivo).ok);
  const TAgeLocation dublin = Lugar(0, "Dublín", "Irlanda", 53.34399, 6.26719, 0, "Europe/Dublin");
  const ResultadoDatos primera = AsentarCiudadDeAtlas(archivo, dublin, 2024);
  ASSERT_TRUE(primera.ok) << primera.mensaje;
  EXPECT_GE(FindCountryId(archivo, "Irlanda"), 0);
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(archivo, lugares).ok);
  TAgeLocation guardado;
  ASSERT_TRUE(lugares.FindPlaceById(primera.id, guardado));
  EXPECT_EQ(guardado.ZonaIana, "Europe/Dublin");
  EXPECT_EQ(guardado.TZ, 0);  // GMT, Ireland's winter: its standard as users know it
  EXPECT_EQ(AsentarCiudadDeAtlas(archivo, dublin, 2024).id, primera.id);
  TAgeLocation otra = dublin;
  otra.Lat += 0.5;
  EXPECT_NE(AsentarCiudadDeAtlas(archivo, otra, 2024).id, primera.id);
  TAgeLocation polo = dublin;
  polo.Lat = 90;
  EXPECT_FALSE(AsentarCiudadDeAtlas(archivo, polo, 2024).ok);
}

TEST(LugaresRecordados, UltimoLugarYLugarActual) {
  pruebas::CarpetaTemporal carpeta;
  platform::ArchivoIni ini(carpeta / "Caelumetra.ini");
  TAgeLocationList lugares;
  lugares.Add(Lugar(4, "Ulm", "Alemania", 48.4, -9.99, 1, ""));
  EXPECT_FALSE(UltimoLugarEn(ini, lugares));
  GuardarUltimoLugar(ini, lugares.Get(0));
  ASSERT_TRUE(UltimoLugarEn(ini, lugares));
  EXPECT_EQ(UltimoLugarEn(ini, lugares)->LocID, 4);
  // Another data file whose place 4 is another place: not taken for it.
  TAgeLocationList otros;
  otros.Add(Lugar(4, "Lima", "Perú", -12.05, 77.04, -5, ""));
  EXPECT_FALSE(UltimoLugarEn(ini, otros));

  EXPECT_FALSE(LeerLugarActual(ini));
  GuardarLugarActual(ini, Lugar(-1, "Sevilla", "España", 37.3891, 5.9845, 1, "Europe/Madrid"));
  const auto actual = LeerLugarActual(ini);
  ASSERT_TRUE(actual);
  EXPECT_EQ(actual->Lugar, "Sevilla");
  EXPECT_NEAR(actual->Lon, 5.9845, 1e-12);
  EXPECT_EQ(actual->ZonaIana, "Europe/Madrid");
  BorrarLugarActual(ini);
  EXPECT_FALSE(LeerLugarActual(ini));
}

}  // namespace
}  // namespace caelumetra::database
