// A JPL file that lies in its header or holds a damaged block never serves
// instants it cannot compute: the probe refuses an absurd span, and a block
// with values that are not numbers leaves its instants to the analytical
// theories, which the engine then names.

#include <cmath>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "chart/registros_carta.h"
#include "engine/calcular_posiciones.h"
#include "engine/conjunto_efemerides.h"
#include "engine/efemerides_instaladas.h"
#include "engine/oblicuidad.h"
#include "engine/posiciones_analiticas.h"
#include "engine/sesion_efemerides.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/archivo_jpl_prueba.h"

namespace caelumetra::engine {
namespace {

using pruebas::CarpetaTemporal;

// Three 32-day blocks from 1999-12-23 whose coefficients are all 0 but the
// block bounds; `danado` gets a NaN in Mercury's first coefficient.
std::string Bytes(int danado) {
  pruebas::DisenoArchivoJPL d;
  return pruebas::BytesArchivoJPL(d, [&](int bloque, std::array<double, pruebas::kValoresRegistro>& r) {
    if (bloque == danado) r[pruebas::IndiceCoeficiente(d.items[kItemMercurio], 3, 0, 0, 0)] = std::nan("");
  });
}

TEST(CabeceraJPL, UnAlcanceDisparatadoNoPasaLaSonda) {
  CarpetaTemporal carpeta;
  struct Caso {
    const char* que;
    double inicio, fin, bloque;
  };
  for (const Caso& c : {Caso{"1e300 a cada lado", -1e300, 1e300, 1e300}, Caso{"fin 1e9", 2451536.5, 1e9, 32},
                        Caso{"inicio -2e8", -2e8, 2451632.5, 32}}) {
    std::string bytes = Bytes(-1);
    pruebas::PonerDouble(bytes, pruebas::kPosInicioJPL, c.inicio);
    pruebas::PonerDouble(bytes, pruebas::kPosFinJPL, c.fin);
    pruebas::PonerDouble(bytes, pruebas::kPosLongitudBloqueJPL, c.bloque);
    EXPECT_FALSE(SondearArchivoJPL(carpeta.Escribir("lnxp1999p2000.431", bytes))) << c.que;
  }
  EXPECT_TRUE(SondearArchivoJPL(carpeta.Escribir("lnxp1999p2000.431", Bytes(-1))));
}

TEST(CabeceraJPL, ArchivoSinAniosEnElNombreYAlcanceDisparatadoSeOmite) {
  // Named so that the years of the range would come from the header.
  CarpetaTemporal programa(true);
  std::filesystem::create_directory(programa.Ruta() / "jpl");
  std::string bytes = Bytes(-1);
  pruebas::PonerDouble(bytes, pruebas::kPosInicioJPL, -1e300);
  pruebas::PonerDouble(bytes, pruebas::kPosFinJPL, 1e300);
  pruebas::PonerDouble(bytes, pruebas::kPosLongitudBloqueJPL, 1e300);
  programa.Escribir("jpl/lnx.431", bytes);
  ConjuntoEfemerides conjunto;
  conjunto.CargarEfemerides();
  EXPECT_FALSE(conjunto.JPLActivo());
  EXPECT_EQ(conjunto.TextoRango(), "Motor analitico VSOP87 (instale JPL para maxima precision)");
}

TEST(BloqueDanado, SusInstantesLosCalculaLaTeoriaAnalitica) {
  CarpetaTemporal programa(true);
  std::filesystem::create_directory(programa.Ruta() / "jpl");
  programa.Escribir("jpl/lnxp1999p2000.431", Bytes(1));  // block 1: JD 2451568.5 .. 2451600.5
  ASSERT_TRUE(CargarEfemerides()->JPLActivo());
  TDE431Reader* lector = SesionDelHilo().LectorPara(2451580);
  ASSERT_NE(lector, nullptr);
  EXPECT_THROW(lector->EvaluarItem(kItemMercurio, 2451580), std::runtime_error);
  EXPECT_TRUE(lector->IntervaloLegible(2451540, 2451560));
  EXPECT_FALSE(lector->IntervaloLegible(2451540, 2451580));

  struct Caso {
    double jd;
    const char* motor;
  };
  // Light time reaches a day back and the retrograde test 9.7 days ahead.
  for (const Caso& c : {Caso{2451545, "JPL"}, Caso{2451560, "VSOP87"}, Caso{2451580, "VSOP87"},
                        Caso{2451601.6, "JPL"}}) {
    SCOPED_TRACE(c.jd);
    EXPECT_STREQ(MotorPara(c.jd), c.motor);
    PosicionesCuerpos cuerpos;
    CalcularPosiciones(cuerpos, Oblicuidad(c.jd), c.jd, 0.0);
    for (int k = chart::kSol; k <= chart::kNodo; ++k) {
      EXPECT_TRUE(std::isfinite(static_cast<double>(cuerpos[k].Longitud))) << k;
      EXPECT_TRUE(std::isfinite(static_cast<double>(cuerpos[k].AscensionRecta))) << k;
    }
    if (std::string(c.motor) == "VSOP87") {
      PosicionesCuerpos analiticas;
      PosicionesAnaliticas(analiticas, Oblicuidad(c.jd), c.jd, 0.0);
      for (int k = chart::kSol; k <= chart::kNodo; ++k) EXPECT_EQ(cuerpos[k].Longitud, analiticas[k].Longitud) << k;
    }
  }
  VaciarEfemerides();
}

}  // namespace
}  // namespace caelumetra::engine
