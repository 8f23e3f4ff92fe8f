// A data file with lines no reader can use opens with a message naming
// them: the sample file cut in the middle of its last chart line, a damaged
// id, a place whose numbers are out of range.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/lineas_ilegibles.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/database/ayuda_datos.h"

namespace caelumetra::database {
namespace {

std::string Muestra() {
  std::ifstream f(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(LineasIlegibles, LaMuestraEnteraNoTieneNinguna) {
  const LecturaDatos lectura = LeerArchivoDatos(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm");
  ASSERT_TRUE(lectura.ok);
  EXPECT_FALSE(lectura.finSinSalto);
  EXPECT_TRUE(LineasIlegibles(lectura).empty());
  EXPECT_EQ(TextoLineasIlegibles({}), "");
}

// A copy cut short: the last chart line ends after a few fields and without
// its line end. The other charts are listed; the cut one is named.
TEST(LineasIlegibles, UltimaLineaCortada) {
  caelumetra::pruebas::CarpetaTemporal carpeta;
  const std::string entera = Muestra();
  const std::size_t inicioUltima = entera.rfind("\r\nI") + 2;
  struct Caso {
    const char* que;
    std::size_t bytes;  // of the last line that survive
    bool listada;       // still in the chart list (four fields or more)
  };
  for (const Caso& c : {Caso{"cortada tras el id", 4, false}, Caso{"cortada en la fecha", 40, true}}) {
    SCOPED_TRACE(c.que);
    const std::filesystem::path archivo = carpeta.Escribir("cortado.clm", entera.substr(0, inicioUltima + c.bytes));
    const LecturaDatos lectura = LeerArchivoDatos(archivo);
    ASSERT_TRUE(lectura.ok);
    EXPECT_TRUE(lectura.finSinSalto);
    const std::vector<LineaIlegible> ilegibles = LineasIlegibles(lectura);
    ASSERT_EQ(ilegibles.size(), 1u);
    EXPECT_EQ(ilegibles[0].numero, lectura.lineas.size());
    EXPECT_NE(ilegibles[0].motivo.find("cort"), std::string::npos) << ilegibles[0].motivo;
    const std::string texto = TextoLineasIlegibles(ilegibles);
    EXPECT_NE(texto.find("Línea " + std::to_string(lectura.lineas.size()) + ": "), std::string::npos) << texto;
    EXPECT_EQ(ListaDeCartas(lectura.lineas, "").size(), c.listada ? 12u : 11u);
  }
}

TEST(LineasIlegibles, IdNoNumericoYNumerosFueraDeRango) {
  caelumetra::pruebas::CarpetaTemporal carpeta;
  using pruebas::Linea;
  const std::filesystem::path archivo = carpeta.Escribir(
      "danado.clm", pruebas::Archivo({Linea({"P", "1", "Espana"}, true),
                                      Linea({"L", "1", "Madrid", "1", "0", "1", "40,4", "3,7", ""}, true),
                                      Linea({"L", "x2", "Toledo", "1", "0", "1", "39,8", "4,0", ""}, true),
                                      Linea({"L", "3", "Polo", "1", "0", "1", "95", "4,0", ""}, true),
                                      Linea({"I", "1", "Ana", "Perez", "1", "1", "1", "36526", "0", "0", "", "", "",
                                             "", ""})}));
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  ASSERT_TRUE(lectura.ok);
  const std::vector<LineaIlegible> ilegibles = LineasIlegibles(lectura);
  ASSERT_EQ(ilegibles.size(), 2u);
  EXPECT_EQ(ilegibles[0].numero, 3u);
  EXPECT_NE(ilegibles[0].motivo.find("identificación"), std::string::npos) << ilegibles[0].motivo;
  EXPECT_EQ(ilegibles[1].numero, 4u);
  EXPECT_NE(ilegibles[1].motivo.find("latitud"), std::string::npos) << ilegibles[1].motivo;
}

}  // namespace
}  // namespace caelumetra::database
