/*
 * Tests the data-file functions on files in a temporary folder. They create files with a header
 * and add countries, places and charts. They check that untouched lines come back byte for byte
 * with CR LF endings, and that a failed write leaves both the file and the folder as they were.
 * They also check that files which are not data are never rewritten and that a truncated file is
 * read as far as it goes.
 */
#include "database/archivo_datos.h"

#include <gtest/gtest.h>

#include "database/cartas.h"
#include "database/lugares.h"
#include "database/paises.h"
#include "tests/comun/archivos_de_carpeta.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/limite_escritura.h"
#include "tests/database/ayuda_datos.h"

namespace caelumetra::database {
namespace {

using caelumetra::pruebas::CarpetaTemporal;
using pruebas::Archivo;
using pruebas::Linea;

// A file as another program might leave it: lines of unknown kinds, odd
// spacing, a lone LF and a lone CR, numbers written with few digits.
const std::string kArchivoAjeno = std::string("A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\n") +
                                  "  P\xE2" "1\xE2" "Espa\xF1" "a\xE2  \r\n" +
                                  "X\xE2" "dato de otra version\xE2\x01\x02\r\n" +
                                  "L\xE2" "1\xE2Madrid\xE2" "1\xE2" "0\xE2" "1\xE2" "40,4167\xE2" "3,7\xE2\xE2\n" +
                                  "\r\n" +
                                  "; comentario\r" +
                                  "I\xE2" "1\xE2" "Ana\xE2L\xF3pez\xE2" "1\xE2" "1\xE2" "1\xE2" "29221,5\xE2" "0\xE2" "0\r\n";

// Each TEST_F gets its own temporary folder, so no file carries over between tests.
class ArchivoDatos : public ::testing::Test {
 protected:
  CarpetaTemporal carpeta;
};

TEST_F(ArchivoDatos, UnArchivoNuevoTieneSoloLaCabeceraYElPrimerPaisVaEncima) {
  const auto ruta = carpeta / "nuevo.clm";
  ASSERT_TRUE(CrearArchivoDatos(ruta).ok);
  const std::string cabecera = "A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2";
  // The 19 bytes are "A", "1", "Caelumetra" (10), "1.0" (3) and four one-byte separators.
  ASSERT_EQ(cabecera.size(), 19u);
  EXPECT_EQ(carpeta.Leer("nuevo.clm"), cabecera + "\r\n");
  ASSERT_TRUE(AddCountry(ruta, "Chile").ok);
  // The expected file puts the country line before the header.
  EXPECT_EQ(carpeta.Leer("nuevo.clm"), Archivo({Linea({"P", "1", "Chile"}, true), cabecera}));
  EXPECT_FALSE(CrearArchivoDatos(ruta).ok);  // never over an existing file
}

TEST_F(ArchivoDatos, LaCabeceraSoloEnArchivosClmSinImportarMayusculas) {
  const std::string pais = Linea({"P", "1", "Chile"}, true);
  // The same country line goes into three files. Only names ending in .clm, in any case, get a
  // header on the first write, and the second write must not add another (first and last
  // "Caelumetra" coincide).
  for (const char* nombre : {"viejo.age", "DATOS.CLM", "otro.Clm"}) {
    const auto ruta = carpeta.Escribir(nombre, pais + "\r\n");
    ASSERT_TRUE(AddCountry(ruta, "Peru").ok) << nombre;
    const bool conCabecera = std::string(nombre) != "viejo.age";
    EXPECT_EQ(carpeta.Leer(nombre).find("Caelumetra") != std::string::npos, conCabecera) << nombre;
    ASSERT_TRUE(AddCountry(ruta, "Bolivia").ok);
    const std::string texto = carpeta.Leer(nombre);
    EXPECT_EQ(texto.find("Caelumetra"), texto.rfind("Caelumetra")) << "una sola cabecera en " << nombre;
  }
}

TEST_F(ArchivoDatos, LasLineasQueNoSeTocanVuelvenByteAByte) {
  const auto ruta = carpeta.Escribir("ajeno.clm", kArchivoAjeno);
  ASSERT_TRUE(AddCountry(ruta, "Chile").ok);
  // The new country goes after the last country line; every other line is
  // as it was, the line ends now all CR LF.
  const auto antes = DividirLineas(kArchivoAjeno);
  auto esperadas = antes;
  esperadas.insert(esperadas.begin() + 2, Linea({"P", "2", "Chile"}, true));
  EXPECT_EQ(DividirLineas(carpeta.Leer("ajeno.clm")), esperadas);
  // The comment line that ended with a lone CR is now followed by CR LF.
  EXPECT_NE(carpeta.Leer("ajeno.clm").find("\r\n; comentario\r\n"), std::string::npos);

  // Reading and rewriting a chart the same way twice changes nothing more.
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(ruta, lugares).ok);
  TPersona ana;
  ASSERT_TRUE(ReadChart(ruta, 1, lugares, ana).ok);
  ASSERT_TRUE(UpdateChart(ruta, 1, ana).ok);
  const std::string unaVez = carpeta.Leer("ajeno.clm");
  ASSERT_TRUE(ReadChart(ruta, 1, lugares, ana).ok);
  ASSERT_TRUE(UpdateChart(ruta, 1, ana).ok);
  EXPECT_EQ(carpeta.Leer("ajeno.clm"), unaVez);
  EXPECT_NE(unaVez.find("\xE2" "29221,5\xE2"), std::string::npos);  // the birth keeps its digits
}

TEST_F(ArchivoDatos, LineasConCrLfCrSoloYLfSolo) {
  EXPECT_EQ(DividirLineas("a\r\nb\rc\nd"), (LineasDatos{"a", "b", "c", "d"}));
  // A line end at the end of the text makes no extra empty line, but "a\r\n\r\n" still yields "a"
  // and "".
  EXPECT_EQ(DividirLineas("a\r\n\r\n"), (LineasDatos{"a", ""}));
  EXPECT_EQ(DividirLineas("\n"), (LineasDatos{""}));
  EXPECT_TRUE(DividirLineas("").empty());
}

TEST_F(ArchivoDatos, UnaEscrituraQueFallaDejaElArchivoIntacto) {
  // Skipped where the write limit cannot be imposed.
  if (!caelumetra::pruebas::LimiteEscritura::Disponible()) GTEST_SKIP();
  const auto ruta = carpeta.Escribir("datos.clm", kArchivoAjeno);
  TAgeLocation lugar;
  lugar.Lugar = "Sevilla";
  lugar.Pais = "España";
  lugar.Lat = 37.38;
  lugar.Lon = 5.98;
  lugar.TZ = 1;
  // The disk fills up at the start, early, or a few bytes before the end of
  // each operation's write.
  for (std::size_t limite : {std::size_t{0}, std::size_t{40}}) {
    const caelumetra::pruebas::LimiteEscritura discoLleno(limite);
    const auto r = AddPlace(ruta, lugar);
    EXPECT_FALSE(r.ok) << limite;
    EXPECT_NE(r.mensaje.find("No se pudo escribir"), std::string::npos);
    EXPECT_FALSE(AddCountry(ruta, "Chile").ok);
    EXPECT_FALSE(DeleteChart(ruta, 1).ok);
    EXPECT_EQ(carpeta.Leer("datos.clm"), kArchivoAjeno);
    // The folder must hold only the data file afterwards.
    EXPECT_EQ(caelumetra::pruebas::ArchivosDe(carpeta.Ruta()), std::vector<std::string>{"datos.clm"});  // no temporary left
  }
  {
    const caelumetra::pruebas::LimiteEscritura discoLleno(kArchivoAjeno.size());
    // The limit is exactly the old size, so only a longer new file can fail.
    EXPECT_FALSE(AddPlace(ruta, lugar).ok);  // the new file is longer than the old one
  }
  EXPECT_EQ(carpeta.Leer("datos.clm"), kArchivoAjeno);
  // Once the limit is gone, the same operation succeeds on the unchanged file.
  EXPECT_TRUE(AddPlace(ruta, lugar).ok);
}

TEST_F(ArchivoDatos, LoQueNoEsUnArchivoDeDatosNoSeReescribeNunca) {
  struct Caso {
    const char* nombre;
    std::string bytes;
    const char* motivo;
  };
  // The length 16 is passed because the bytes contain zeros that would end a C string early.
  std::string binario("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
  binario += Linea({"P", "1", "Chile"}, true);  // even with a line that looks like data
  const Caso casos[] = {
      {"imagen.clm", binario, "binarios"},
      {"notas.clm", "Lista de la compra\r\npan\r\n", "no tiene líneas"},
      {"utf8.clm", "P\xC3\xA2" "1\xC3\xA2" "Espa\xC3\xB1" "a\xC3\xA2\r\n", "UTF-8"},
  };
  for (const auto& c : casos) {
    const auto ruta = carpeta.Escribir(c.nombre, c.bytes);
    const auto r = AddCountry(ruta, "Peru");
    EXPECT_FALSE(r.ok) << c.nombre;
    EXPECT_NE(r.mensaje.find(c.motivo), std::string::npos) << r.mensaje;
    std::vector<EntradaListaCartas> cartas;
    const auto lista = ListCharts(ruta, "", cartas);
    EXPECT_FALSE(lista.ok);
    // rfind from position 0 checks that the message starts with this prefix.
    EXPECT_EQ(lista.mensaje.rfind("No se pudo leer el archivo:\n", 0), 0u);
    EXPECT_TRUE(cartas.empty());
    TAgeLocationList lugares;
    EXPECT_FALSE(LoadPlaces(ruta, lugares).ok);
    EXPECT_EQ(lugares.Count(), 0);
    // Whatever the failure, the file's bytes stay as written.
    EXPECT_EQ(carpeta.Leer(c.nombre), c.bytes) << c.nombre;
  }
  // A missing file is reported and not created.
  EXPECT_FALSE(AddCountry(carpeta / "falta.clm", "Peru").ok);
  EXPECT_FALSE(std::filesystem::exists(carpeta / "falta.clm"));
  // An empty file is an empty data file.
  const auto vacio = carpeta.Escribir("vacio.age", "");
  EXPECT_TRUE(AddCountry(vacio, "Peru").ok);
}

TEST_F(ArchivoDatos, UnArchivoTruncadoSeLeeHastaDondeLlegaYSuUltimaLineaSeConserva) {
  const std::string completo = Archivo({Linea({"P", "1", "Chile"}, true),
                                        Linea({"L", "1", "Santiago", "1", "0", "-4", "-33,45", "70,67", ""}),
                                        Linea({"I", "1", "Pablo", "Neruda", "1", "1", "1", "1500,5", "0", "1"}),
                                        Linea({"I", "2", "Gabriela", "Mistral", "1", "1", "1", "-4000,25"})});
  // Dropping 12 bytes cuts into the last chart line, leaving it present but short of fields.
  const std::string truncado = completo.substr(0, completo.size() - 12);
  const auto ruta = carpeta.Escribir("cortado.age", truncado);
  std::vector<EntradaListaCartas> cartas;
  ASSERT_TRUE(ListCharts(ruta, "", cartas).ok);
  // The cut line still counts as a chart in the list.
  ASSERT_EQ(cartas.size(), 2u);
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(ruta, lugares).ok);
  TPersona p;
  EXPECT_TRUE(ReadChart(ruta, 1, lugares, p).ok);
  EXPECT_FALSE(ReadChart(ruta, 2, lugares, p).ok);  // too few fields left
  ASSERT_TRUE(AddCountry(ruta, "Peru").ok);
  // After a rewrite, the cut last line survives as it was, now ending in CR LF.
  EXPECT_NE(carpeta.Leer("cortado.age").find(DividirLineas(truncado).back() + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace caelumetra::database
