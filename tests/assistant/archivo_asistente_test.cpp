// The method's data file: what reading takes from a file, what writing
// gives back, and the store that keeps it on disk.

#include <gtest/gtest.h>

#include <filesystem>

#include "assistant/almacen_asistente.h"
#include "assistant/formato_asistente.h"
#include "platform/codificacion.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::assistant {
namespace {

using pruebas::CarpetaTemporal;

// One record of every kind, every category table, multi-line texts, an
// accented name and a dignity left empty.
ContenidoAsistente ContenidoCompleto() {
  ContenidoAsistente c;
  c.Planetas.push_back({"Sol", 1, "Leo", "Oro", "Amarillo", "Corazón", "Primera línea\r\n\r\nTercera línea",
                        "Alegría\r\nOrgullo"});
  c.Planetas.push_back({"Júpiter", 6, "Sagitario, Piscis", "Estaño", "Azul", "Hígado", "", ""});
  c.PlanetasSignos.push_back({"Sol", "Leo", 5, "Domicilio", "El Sol en su casa."});
  c.PlanetasSignos.push_back({"Luna", "Géminis", 0, "", "Sin dignidad."});
  int orden = 1;
  for (std::string_view tabla : kTablasCategoria) {
    c.Categorias.push_back({std::string(tabla), "Entrada de " + std::string(tabla), orden++, "Texto\r\nde dos líneas"});
  }
  return c;
}

TEST(FormatoAsistente, CadaClaseDeRegistroVuelveIgualDeSuTexto) {
  const ContenidoAsistente c = ContenidoCompleto();
  EXPECT_EQ(LeerContenidoAsistente(TextoAsistente(c)), c);
}

TEST(FormatoAsistente, UnaLineaIgualAUnMarcadorSobreviveGuardarYLeer) {
  ContenidoAsistente c;
  // Each marker, and the escaped forms themselves, inside both blocks.
  const std::string texto = "antes\r\nDESC_END\r\nEMO_END\r\nDESC_BEGIN\r\nEMO_BEGIN\r\n\\DESC_END\r\n\\\\EMO_END\r\n###\r\ndespués";
  c.Planetas.push_back({"Luna", 2, "Cáncer", "Plata", "Blanco", "Páncreas", texto, texto});
  c.PlanetasSignos.push_back({"Luna", "Tauro", 0, "Exaltación", texto});
  c.Categorias.push_back({"Casa", "1", 1, texto});
  const std::string escrito = TextoAsistente(c);
  EXPECT_NE(escrito.find("\r\n\\DESC_END\r\n"), std::string::npos);
  EXPECT_NE(escrito.find("\r\n\\\\DESC_END\r\n"), std::string::npos);
  EXPECT_EQ(LeerContenidoAsistente(escrito), c);
}

// Reading trims each block, so a text whose first line is blank or starts
// with blanks is written with a backslash in front of that line, and a first
// line of backslashes that would read like that escape gets one more.
TEST(FormatoAsistente, UnTextoQueEmpiezaEnBlancoLoConserva) {
  const std::string textos[] = {
      "\r\nTras una línea en blanco",
      "\r\n\r\nTras dos líneas en blanco",
      "   Con sangría\r\nsegunda",
      "\t\r\nTras un tabulador",
      "\\\r\nUna barra sola delante",
      "\\ barra y espacio",
      "\\\\\r\nDos barras",
      "\r\nDESC_END\r\nmarcador tras la línea en blanco",
  };
  for (const std::string& texto : textos) {
    SCOPED_TRACE(texto);
    ContenidoAsistente c;
    c.Planetas.push_back({"Luna", 2, "Cáncer", "Plata", "Blanco", "Páncreas", texto, texto});
    c.PlanetasSignos.push_back({"Luna", "Tauro", 0, "Exaltación", texto});
    c.Categorias.push_back({"Casa", "1", 1, texto});
    const ContenidoAsistente leido = LeerContenidoAsistente(TextoAsistente(c));
    EXPECT_EQ(leido, c);
    // And again: a second save writes the same text.
    EXPECT_EQ(TextoAsistente(leido), TextoAsistente(c));
  }
}

TEST(FormatoAsistente, UnArchivoAntiguoSeLeeComoSiempre) {
  // As written by hand before markers were escaped: backslashes that do not
  // stand before a marker, markers of the other block, comments, blanks.
  const std::string antiguo =
      "### Datos del metodo\r\n"
      "TABLA=Planeta\r\nNOMBRE=Marte\r\nORDEN=5\r\nRIGE=Aries\r\nMETAL=Hierro\r\nCOLOR=Rojo\r\nGLANDULA=Suprarrenales\r\n"
      "DESC_BEGIN\r\n  Ruta C:\\datos\\texto  \r\nEMO_END\r\n\\n literal\r\nDESC_END\r\n"
      "EMO_BEGIN\r\nIra\r\nDESC_END\r\nEMO_END\r\n"
      "###\r\n"
      "TABLA=PlanetaSigno\r\nPLANETA=Marte\r\nSIGNO=Aries\r\nORDEN=1\r\nDIGNIDAD=Domicilio\r\n"
      "DESC_BEGIN\r\nfuerte\r\nDESC_END\r\n###\r\n";
  ContenidoAsistente esperado;
  esperado.Planetas.push_back(
      {"Marte", 5, "Aries", "Hierro", "Rojo", "Suprarrenales", "Ruta C:\\datos\\texto  \r\nEMO_END\r\n\\n literal",
       "Ira\r\nDESC_END"});
  esperado.PlanetasSignos.push_back({"Marte", "Aries", 1, "Domicilio", "fuerte"});
  const ContenidoAsistente leido = LeerContenidoAsistente(antiguo);
  EXPECT_EQ(leido, esperado);
  // Written again and read back, nothing changes.
  EXPECT_EQ(LeerContenidoAsistente(TextoAsistente(leido)), esperado);
}

TEST(FormatoAsistente, CasosDeLectura) {
  struct Caso {
    const char* nombre;
    const char* texto;
    std::size_t categorias;
    std::int32_t orden;          // of the first category
    const char* descripcion;     // of the first category
  };
  const Caso casos[] = {
      {"sin TABLA se descarta", "NOMBRE=x\r\n###\r\nTABLA=Casa\r\nNOMBRE=1\r\nORDEN=3\r\n###\r\n", 1, 3, ""},
      {"tabla desconocida se descarta", "TABLA=Otra\r\nNOMBRE=x\r\n###\r\nTABLA=Casa\r\nNOMBRE=1\r\n###", 1, 0, ""},
      {"tabla con otra capitalizacion", "TABLA=casa\r\nNOMBRE=x\r\n###\r\n", 0, 0, ""},
      {"ORDEN no numerico es 0", "TABLA=Casa\r\nNOMBRE=1\r\nORDEN=doce\r\n###\r\n", 1, 0, ""},
      {"### con texto es comentario", "TABLA=Casa\r\nNOMBRE=1\r\n### nota\r\nORDEN=2\r\n###\r\n", 1, 2, ""},
      {"ultimo registro sin ###", "TABLA=Casa\r\nNOMBRE=1\r\nORDEN=4", 1, 4, ""},
      {"lineas sin = se ignoran", "TABLA=Casa\r\nbasura\r\nNOMBRE=1\r\nX=2\r\n###\r\n", 1, 0, ""},
      {"fin de linea LF", "TABLA=Casa\nNOMBRE=1\nDESC_BEGIN\nuno\ndos\nDESC_END\n###\n", 1, 0, "uno\r\ndos"},
      {"cada registro lleva su TABLA", "TABLA=Casa\r\nNOMBRE=1\r\n###\r\nNOMBRE=2\r\n###\r\n", 1, 0, ""},
  };
  for (const Caso& caso : casos) {
    const ContenidoAsistente c = LeerContenidoAsistente(caso.texto);
    ASSERT_EQ(c.Categorias.size(), caso.categorias) << caso.nombre;
    if (caso.categorias == 0) continue;
    EXPECT_EQ(c.Categorias[0].Orden, caso.orden) << caso.nombre;
    EXPECT_EQ(c.Categorias[0].Descripcion, caso.descripcion) << caso.nombre;
  }
}

TEST(FormatoAsistente, UnBloqueSinCerrarTomaHastaElFinal) {
  const ContenidoAsistente c = LeerContenidoAsistente(
      "TABLA=PlanetaSigno\r\nPLANETA=Sol\r\nSIGNO=Aries\r\nDESC_BEGIN\r\nuno\r\n###\r\nTABLA=Casa\r\nNOMBRE=1\r\n");
  ASSERT_EQ(c.PlanetasSignos.size(), 1u);
  EXPECT_TRUE(c.Categorias.empty());
  EXPECT_EQ(c.PlanetasSignos[0].Descripcion, "uno\r\n###\r\nTABLA=Casa\r\nNOMBRE=1");
}

TEST(FormatoAsistente, EscrituraConElFormatoDelArchivo) {
  ContenidoAsistente c;
  c.PlanetasSignos.push_back({"Sol", "Aries", 1, "", "  "});
  c.Categorias.push_back({"TipoSuceso", "Centrífugo", 2, "a"});
  EXPECT_EQ(TextoAsistente(c),
            "### Asistente Astrologico - Sistema ZK (guardado desde el editor)\r\n"
            "TABLA=PlanetaSigno\r\nPLANETA=Sol\r\nSIGNO=Aries\r\nORDEN=1\r\n###\r\n"
            "TABLA=TipoSuceso\r\nNOMBRE=Centrífugo\r\nORDEN=2\r\nDESC_BEGIN\r\na\r\nDESC_END\r\n###\r\n");
}

TEST(AlmacenAsistente, GuardaEnWindows1252YLeeLoMismo) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "AsistenteZK.dat";
  TAlmacenAsistente almacen(ruta);
  EXPECT_EQ(almacen.ContarPlanetas(), 0);  // a missing file is an empty store
  EXPECT_EQ(almacen.ErrorDeLectura(), "");
  const ContenidoAsistente c = ContenidoCompleto();
  for (const auto& p : c.Planetas) almacen.AgregarPlaneta(p);
  for (const auto& p : c.PlanetasSignos) almacen.AgregarPlanetaSigno(p);
  for (const auto& k : c.Categorias) EXPECT_EQ(almacen.AgregarCategoria(k), 0);
  ASSERT_TRUE(almacen.Guardar().ok);

  const std::string bytes = carpeta.Leer("AsistenteZK.dat");
  EXPECT_NE(bytes.find("NOMBRE=J\xFApiter\r\n"), std::string::npos);  // ú as one Windows-1252 byte
  TAlmacenAsistente otro(ruta);
  EXPECT_EQ(otro.Contenido(), c);
  EXPECT_EQ(otro.BuscarPlaneta("JÚPITER"), 1);
  EXPECT_EQ(otro.BuscarPlanetaSigno("luna", "GÉMINIS"), 1);
  EXPECT_EQ(otro.BuscarCategoria("Casa", "entrada de casa"), 0);
  EXPECT_EQ(otro.BuscarCategoria("casa", "Entrada de Casa"), -1);
  EXPECT_EQ(otro.Categoria("Dignidad", 0).Orden, 4);
  EXPECT_EQ(otro.Planeta(7).Nombre, "");
  EXPECT_EQ(otro.Categoria("Casa", 3).Nombre, "");
}

TEST(AlmacenAsistente, TextoQueWindows1252NoAdmiteSeRechazaSinTocarElArchivo) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("AsistenteZK.dat", "TABLA=Casa\r\nNOMBRE=1\r\nDESC_BEGIN\r\nuno\r\nDESC_END\r\n###\r\n");
  const std::string antes = carpeta.Leer("AsistenteZK.dat");
  TAlmacenAsistente almacen(ruta);
  TAsistenteCategoria k = almacen.Categoria("Casa", 0);
  k.Descripcion = "Příbor";  // ř has no Windows-1252 byte
  almacen.ReemplazarCategoria("Casa", 0, k);
  const ResultadoAsistente r = almacen.Guardar();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("Windows-1252"), std::string::npos) << r.mensaje;
  EXPECT_EQ(carpeta.Leer("AsistenteZK.dat"), antes);
  // Memory goes back to what the file holds.
  EXPECT_EQ(almacen.Categoria("Casa", 0).Descripcion, "uno");

  TAsistentePlaneta p;
  p.Nombre = "Sol\nLuna";
  almacen.AgregarPlaneta(p);
  EXPECT_EQ(almacen.Guardar().mensaje, "El campo NOMBRE del planeta \"Sol\nLuna\" no puede tener saltos de línea.");
  EXPECT_EQ(almacen.ContarPlanetas(), 0);
}

TEST(AlmacenAsistente, UnArchivoGuardadoEnUtf8SeLeeBienYVuelveAWindows1252) {
  CarpetaTemporal carpeta;
  for (const std::string marca : {"", "\xEF\xBB\xBF"}) {
    const auto ruta = carpeta.Escribir("AsistenteZK.dat", marca + "TABLA=Casa\r\nNOMBRE=1\r\nDESC_BEGIN\r\nVida, él\r\nDESC_END\r\n###\r\n");
    TAlmacenAsistente almacen(ruta);
    EXPECT_EQ(almacen.Categoria("Casa", 0).Descripcion, "Vida, él");
    ASSERT_TRUE(almacen.Guardar().ok);
    EXPECT_NE(carpeta.Leer("AsistenteZK.dat").find("Vida, \xE9l\r\n"), std::string::npos);
  }
  // Windows-1252 bytes that are not UTF-8 stay Windows-1252.
  const auto ruta = carpeta.Escribir("AsistenteZK.dat", "TABLA=Casa\r\nNOMBRE=Cami\xF3n\r\n###\r\n");
  EXPECT_EQ(TAlmacenAsistente(ruta).Categoria("Casa", 0).Nombre, "Camión");
}

TEST(AlmacenAsistente, NoPisaUnArchivoCambiadoPorOtroProgramaDesdeQueSeLeyo) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("AsistenteZK.dat", "TABLA=Casa\r\nNOMBRE=1\r\n###\r\n");
  TAlmacenAsistente almacen(ruta);
  ASSERT_EQ(almacen.ContarCategorias("Casa"), 1);
  const std::string ajeno = "TABLA=Casa\r\nNOMBRE=1\r\n###\r\nTABLA=Casa\r\nNOMBRE=2\r\n###\r\nTABLA=Casa\r\nNOMBRE=3\r\n###\r\n";
  carpeta.Escribir("AsistenteZK.dat", ajeno);
  almacen.AgregarCategoria({"Casa", "4", 4, ""});
  EXPECT_FALSE(almacen.Guardar().ok);
  EXPECT_EQ(carpeta.Leer("AsistenteZK.dat"), ajeno);
}

}  // namespace
}  // namespace caelumetra::assistant
