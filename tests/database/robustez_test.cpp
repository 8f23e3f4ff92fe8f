// Files of random lines made of the grammar's own bytes: every operation
// must neither crash nor disturb the lines it does not handle.

#include <gtest/gtest.h>

#include <random>

#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/lineas_por_tipo.h"
#include "database/lugares.h"
#include "database/paises.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

// Lines of random bytes, and lines of a kind with random fields made of the
// bytes that structure the event fields, the payloads and the numbers.
std::string ArchivoAlAzar(std::mt19937& azar) {
  static const std::string kBytes = std::string("PLIiAX\xE2\xDF\xEA\x1E\x01\x02\x1F") + "0123456789-,.E \r\n\tab\xC1\x81";
  static const std::string kCampo = std::string("\xDF\xEA\xEA\xEA\x1E\x01\x02\x1F") + "0123456789--,, Eab\xC1";
  std::uniform_int_distribution<int> dado(0, 99);
  auto texto = [&](const std::string& alfabeto, int largo) {
    std::string t;
    for (int i = 0; i < largo; ++i) t += alfabeto[static_cast<std::size_t>(dado(azar)) % alfabeto.size()];
    return t;
  };
  std::string archivo;
  const int lineas = dado(azar) % 12;
  for (int l = 0; l < lineas; ++l) {
    if (dado(azar) < 30) {
      archivo += texto(kBytes, dado(azar) % 40);
    } else {
      archivo += std::string(1, "PLIIi"[dado(azar) % 5]) + "\xE2" + (dado(azar) < 90 ? std::to_string(dado(azar) % 6) : "x");
      const int campos = dado(azar) % 18;
      for (int c = 0; c < campos; ++c) archivo += "\xE2" + texto(kCampo, dado(azar) % 25);
    }
    archivo += std::string(dado(azar) < 80 ? "\r\n" : (dado(azar) < 50 ? "\n" : "\r"));
  }
  return archivo;
}

TEST(Robustez, LineasAlAzarNiRompenNiSeAlteran) {
  caelumetra::pruebas::CarpetaTemporal carpeta;
  std::mt19937 azar(31415);
  for (int vuelta = 0; vuelta < 400; ++vuelta) {
    const std::string bytes = ArchivoAlAzar(azar);
    const auto ruta = carpeta.Escribir("azar.age", bytes);
    const LineasDatos antes = DividirLineas(bytes);
    TAgeLocationList lugares;
    LoadPlaces(ruta, lugares);
    std::vector<EntradaListaCartas> cartas;
    ListCharts(ruta, "", cartas);
    std::vector<std::string> usan;
    ChartsUsingPlace(ruta, 1, usan);

    if (!AddCountry(ruta, "Chile").ok) {
      EXPECT_EQ(carpeta.Leer("azar.age"), bytes);
      continue;
    }
    // Exactly one line more, every other line as it was.
    LineasDatos despues = DividirLineas(carpeta.Leer("azar.age"));
    ASSERT_EQ(despues.size(), antes.size() + 1);
    despues.erase(despues.begin() + static_cast<std::ptrdiff_t>(PosicionNuevaLinea(antes, 'P')));
    EXPECT_EQ(despues, antes);

    // Whatever a chart line holds can be written back.
    for (const auto& c : cartas) {
      TPersona p;
      if (ReadChart(ruta, c.Id, lugares, p).ok) {
        EXPECT_TRUE(UpdateChart(ruta, c.Id, p).ok) << vuelta;
      }
    }
  }
}

}  // namespace
}  // namespace caelumetra::database
