// The offline atlas: the committed table searched the way users type, by
// official and Spanish names, and the reader's refusals of a damaged table.

#include "database/atlas_mundial.h"

#include <gtest/gtest.h>

#include "database/plegado_nombres.h"
#include "database/zona_historica.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

const AtlasMundial& Atlas() {
  static const CargaAtlas carga = AtlasDelPrograma();
  if (!carga.atlas) ADD_FAILURE() << carga.mensaje;
  return *carga.atlas;
}

TEST(PlegadoNombres, AcentosMayusculasGuionesYApostrofes) {
  const std::pair<const char*, const char*> casos[] = {
      {"CÓRDOBA", "cordoba"},         {"Ærøskøbing", "aeroskobing"}, {"Straße", "strasse"},
      {"Hà Nội", "ha noi"},           {"Saint-Étienne", "saint etienne"}, {"L'Aquila", "laquila"},
      {"Łódź", "lodz"},               {"Москва", "Москва"},
  };
  for (const auto& [nombre, plegado] : casos) EXPECT_EQ(PlegarNombre(nombre), plegado) << nombre;
}

TEST(AtlasMundial, TieneLasCiudadesDelMundo) {
  EXPECT_GT(Atlas().Cantidad(), 190000u);
}

// The name a result was found by, folded.
std::string NombreHallado(const CiudadAtlas& c) {
  return PlegarNombre(c.coincidencia.empty() ? c.nombre : c.coincidencia);
}

TEST(AtlasMundial, BuscaPorPrefijoSinAcentosNiMayusculasIgualesPrimeroYLaMayorPrimero) {
  const std::vector<CiudadAtlas> cordoba = Atlas().Buscar("cordoba");
  ASSERT_GE(cordoba.size(), 2u);
  EXPECT_EQ(cordoba[0].nombre, "Córdoba");
  EXPECT_EQ(cordoba[0].codigoPais, "AR");
  EXPECT_EQ(cordoba[0].zona, "America/Argentina/Cordoba");
  // Names equal to the text first, then the longer ones; each group by
  // population.
  for (std::size_t i = 1; i < cordoba.size(); ++i) {
    const bool igualAnterior = NombreHallado(cordoba[i - 1]) == "cordoba";
    const bool igual = NombreHallado(cordoba[i]) == "cordoba";
    EXPECT_TRUE(NombreHallado(cordoba[i]).starts_with("cordoba")) << cordoba[i].nombre;
    EXPECT_FALSE(igual && !igualAnterior) << cordoba[i].nombre;
    if (igual == igualAnterior) {
      EXPECT_GE(cordoba[i - 1].poblacion, cordoba[i].poblacion) << cordoba[i].nombre;
    }
  }

  const std::vector<CiudadAtlas> conAcento = Atlas().Buscar("  CÓRDOBA ");
  ASSERT_EQ(conAcento.size(), cordoba.size());
  EXPECT_EQ(conAcento[0].nombre, cordoba[0].nombre);

  const std::vector<CiudadAtlas> buenos = Atlas().Buscar("buenos ai", {}, 5);
  ASSERT_FALSE(buenos.empty());
  EXPECT_LE(buenos.size(), 5u);
  EXPECT_EQ(buenos[0].pais, "Argentina");
  // Buenos Aires lies at 34°36' S, 58°23' W; the file keeps west positive.
  EXPECT_NEAR(buenos[0].latitud, -34.61, 0.05);
  EXPECT_NEAR(buenos[0].longitud, 58.38, 0.05);
  EXPECT_EQ(buenos[0].coincidencia, "");

  // "Dili" is also the start of another name of a larger city (Blida,
  // "Dilida"); the city called Dili comes first.
  const std::vector<CiudadAtlas> dili = Atlas().Buscar("dili", {}, 3);
  ASSERT_FALSE(dili.empty());
  EXPECT_EQ(dili[0].nombre, "Dili");
  EXPECT_EQ(dili[0].codigoPais, "TL");
}

// Spanish names of cities whose official name is another: the right city
// first, the name that matched, and the city where the published
// coordinates put it (degrees, longitude east positive).
TEST(AtlasMundial, NombresEnEspanolDanLaCiudadCorrecta) {
  struct Caso {
    const char* buscado;
    const char* nombre;
    const char* pais;
    const char* coincidencia;
    double lat, lonEste;
  };
  const Caso casos[] = {
      {"Londres", "London", "GB", "Londres", 51.507, -0.128},
      {"Moscú", "Moscow", "RU", "Moscú", 55.756, 37.617},
      {"Pekín", "Beijing", "CN", "Pekín", 39.907, 116.397},
      {"Viena", "Vienna", "AT", "Viena", 48.208, 16.373},
      {"Nueva York", "New York City", "US", "Nueva York", 40.713, -74.006},
      {"Nueva Delhi", "New Delhi", "IN", "Nueva Delhi", 28.614, 77.209},
      {"Ciudad de México", "Mexico City", "MX", "Ciudad de México", 19.433, -99.133},
      {"Múnich", "Munich", "DE", "", 48.137, 11.575},
      {"moscu", "Moscow", "RU", "Moscú", 55.756, 37.617},
  };
  for (const Caso& c : casos) {
    const std::vector<CiudadAtlas> r = Atlas().Buscar(c.buscado, {}, 5);
    ASSERT_FALSE(r.empty()) << c.buscado;
    EXPECT_EQ(r[0].nombre, c.nombre) << c.buscado;
    EXPECT_EQ(r[0].codigoPais, c.pais) << c.buscado;
    EXPECT_EQ(r[0].coincidencia, c.coincidencia) << c.buscado;
    EXPECT_NEAR(r[0].latitud, c.lat, 0.1) << c.buscado;
    EXPECT_NEAR(r[0].longitud, -c.lonEste, 0.1) << c.buscado;
  }
  // The region in Spanish, where GeoNames has it.
  const std::vector<CiudadAtlas> londres = Atlas().Buscar("Londres", {}, 1);
  ASSERT_EQ(londres.size(), 1u);
  EXPECT_EQ(londres[0].division, "Inglaterra");
  EXPECT_EQ(londres[0].pais, "Reino Unido");
  EXPECT_EQ(Atlas().Buscar("Nueva York", {}, 1).at(0).division, "Nueva York");
}

TEST(AtlasMundial, FiltraPorPaisDeCodigoONombre) {
  for (const char* pais : {"ES", "es", "España", "espana"}) {
    const std::vector<CiudadAtlas> r = Atlas().Buscar("cordoba", pais);
    ASSERT_FALSE(r.empty()) << pais;
    for (const CiudadAtlas& c : r) EXPECT_EQ(c.codigoPais, "ES") << pais;
    EXPECT_EQ(r[0].zona, "Europe/Madrid");
    // Córdoba (Spain) is at 4°47' W.
    EXPECT_NEAR(r[0].longitud, 4.78, 0.05);
  }
  EXPECT_TRUE(Atlas().Buscar("cordoba", "Atlantida").empty());
  EXPECT_TRUE(Atlas().Buscar("   ").empty());
  // Ten cities of a search that matches tens of thousands of names.
  const std::vector<CiudadAtlas> s = Atlas().Buscar("s", "AR", 10);
  ASSERT_EQ(s.size(), 10u);
  for (const CiudadAtlas& c : s) EXPECT_EQ(c.codigoPais, "AR");
}

TEST(AtlasMundial, CiudadMasCercanaConDistancia) {
  // Tokyo Station, 35°40'52" N 139°46'01" E (east: negative here).
  const auto cercana = Atlas().CiudadMasCercana(35.681, -139.767);
  ASSERT_TRUE(cercana.has_value());
  EXPECT_EQ(cercana->ciudad.codigoPais, "JP");
  EXPECT_EQ(cercana->ciudad.zona, "Asia/Tokyo");
  EXPECT_LT(cercana->kilometros, 10);
}

// The zones of the table must all be known to the tz database the offsets
// are read from, or an atlas result could not be turned into an offset.
TEST(AtlasMundial, TodasSusZonasEstanEnLaBaseDeZonas) {
  for (const std::string& zona : Atlas().Zonas()) EXPECT_TRUE(ZonaExiste(zona)) << zona;
}

// A small table: Buenos Aires (also "Baires"), Córdoba of Spain (also
// "Cordoue", no region row), San Isidro and a village called San; each city
// row ends with the number of its official name among the names.
const std::string kCabecera =
    "# prueba\nP\tAR\tArgentina\nP\tES\tEspaña\nD\tAR.07\tCiudad de Buenos Aires\n"
    "Z\t0\tAmerica/Argentina/Buenos_Aires\nZ\t1\tEurope/Madrid\n";
const std::string kCiudades =
    "C\tAR.07\t-34.6\t-58.4\t0\t13000000\t1\nC\tES.51\t37.89\t-4.77\t1\t326000\t2\n"
    "C\tAR.01\t-34.47\t-58.5\t0\t290000\t5\nC\tES.58\t42.1\t-3.1\t1\t500\t4\n";
const std::string kNombres =
    "A\tBaires\t0\nO\tBuenos Aires\t0\nO\tCórdoba\t1\nA\tCordoue\t1\nO\tSan\t3\nO\tSan Isidro\t2\r\n";

TEST(AtlasMundial, TablaPequenaNombresRegionesYOrden) {
  pruebas::CarpetaTemporal carpeta;
  const CargaAtlas carga =
      AtlasMundial::Cargar(carpeta.Escribir("bien.tsv", "T\t4\t6\n" + kCabecera + kCiudades + kNombres + "F\t4\t6\n"));
  ASSERT_TRUE(carga.atlas) << carga.mensaje;
  const AtlasMundial& a = *carga.atlas;
  EXPECT_EQ(a.Cantidad(), 4u);

  std::vector<CiudadAtlas> r = a.Buscar("baires");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].nombre, "Buenos Aires");
  EXPECT_EQ(r[0].coincidencia, "Baires");
  EXPECT_EQ(r[0].division, "Ciudad de Buenos Aires");
  EXPECT_EQ(r[0].pais, "Argentina");
  EXPECT_DOUBLE_EQ(r[0].longitud, 58.4);
  EXPECT_EQ(r[0].poblacion, 13000000);

  r = a.Buscar("CORD");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].nombre, "Córdoba");
  EXPECT_EQ(r[0].coincidencia, "");
  EXPECT_EQ(r[0].division, "");
  EXPECT_EQ(r[0].zona, "Europe/Madrid");
  EXPECT_EQ(a.Buscar("cordoue").at(0).coincidencia, "Cordoue");

  // The village whose name is the text comes before the larger town whose
  // name only starts with it; a shorter text keeps the order of size.
  const auto nombres = [&](std::string_view texto, std::string_view pais, std::size_t maximo) {
    std::vector<std::string> n;
    for (const CiudadAtlas& c : a.Buscar(texto, pais, maximo)) n.push_back(c.nombre);
    return n;
  };
  EXPECT_EQ(nombres("san", {}, 20), (std::vector<std::string>{"San", "San Isidro"}));
  EXPECT_EQ(nombres("sa", {}, 20), (std::vector<std::string>{"San Isidro", "San"}));
  EXPECT_EQ(nombres("san", {}, 1), (std::vector<std::string>{"San"}));
  EXPECT_EQ(nombres("san", "AR", 20), (std::vector<std::string>{"San Isidro"}));
  EXPECT_EQ(nombres("b", {}, 20), (std::vector<std::string>{"Buenos Aires"}));
  EXPECT_TRUE(nombres("zz", {}, 20).empty());
  EXPECT_TRUE(nombres("a", {}, 20).empty());
}

TEST(AtlasMundial, TablaDanadaOAusenteEsMensaje) {
  pruebas::CarpetaTemporal carpeta;
  CargaAtlas carga = AtlasMundial::Cargar(carpeta / "no_existe.tsv");
  EXPECT_FALSE(carga.atlas);
  EXPECT_NE(carga.mensaje.find("No se encontro"), std::string::npos);

  const std::string fin = "F\t4\t6\n";
  const std::pair<std::string, std::string> casos[] = {
      // Latitude 91 on line 7.
      {kCabecera + "C\tAR.07\t91.0\t-58.4\t0\t1\t1\n" + kCiudades.substr(kCiudades.find('\n') + 1) + kNombres + fin,
       "linea 7"},
      {kCabecera + "C\tAR.07\t-34.6\t-58.4\t7\t1\t1\n" + kCiudades + kNombres + fin, "fuera de rango"},
      {kCabecera + "C\tZZ.07\t-34.6\t-58.4\t0\t1\t1\n" + kCiudades + kNombres + fin, "pais desconocido"},
      // A table cut short after a whole row lacks its last row.
      {kCabecera + kCiudades + kNombres.substr(0, kNombres.find("O\tC")), "incompleto"},
      {kCabecera + kCiudades + kNombres.substr(0, kNombres.find("O\tC") + 3), "nombre sin ciudad"},
      {kCabecera + kCiudades + kNombres + "F\t4\t5\n", "cantidades"},
      {kCabecera + kCiudades + kNombres + "A\tOtra\t9\n" + fin, "nombre sin ciudad"},
      {kCabecera + kCiudades + "O\tBuenos Aires\t0\nO\tCórdoba\t1\nO\tSan\t3\nF\t4\t3\n", "nombre oficial"},
      {kCabecera + "F\t0\t0\n", "no tiene ciudades"},
      {kCabecera + kCiudades + kNombres + fin + "C\tAR.07\t-34.6\t-58.4\t0\t1\t1\n", "despues del final"},
      {kCabecera + "X\tnada\n" + kCiudades + kNombres + fin, "fila desconocida"},
      {"T\t4\tseis\n" + kCabecera + kCiudades + kNombres + fin, "totales ilegibles"},
  };
  for (const auto& [tabla, motivo] : casos) {
    carga = AtlasMundial::Cargar(carpeta.Escribir("danada.tsv", tabla));
    EXPECT_FALSE(carga.atlas) << motivo;
    EXPECT_NE(carga.mensaje.find(motivo), std::string::npos) << carga.mensaje;
  }
}

}  // namespace
}  // namespace caelumetra::database
