// One body at one instant (the searches' evaluation) against the whole set
// of positions a chart computes at the same instant, with the analytical
// theories and with a JPL file fitted to libswe: the same ephemeris must
// answer and give the same place, so that a search finds the instant at
// which the chart cast there shows the searched angle.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/angulos.h"
#include "engine/calcular_posiciones.h"
#include "engine/efemerides_instaladas.h"
#include "engine/oblicuidad.h"
#include "engine/sesion_efemerides.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::engine {
namespace {

// Signed difference of two longitudes, degrees.
Extended Diferencia(Extended a, Extended b) { return std::remainder(a - b, 360.0L); }

void CompararConElConjunto(Extended jd, const char* motorEsperado) {
  SesionEfemerides& sesion = SesionDelHilo();
  PosicionesCuerpos todos;
  const Extended oblicuidad = Oblicuidad(jd);
  CalcularPosiciones(todos, oblicuidad, jd, 0.0);
  for (int c = kSol; c <= kNodo; ++c) {
    SCOPED_TRACE(testing::Message() << "jd " << static_cast<double>(jd) << " cuerpo " << c);
    const PosicionDeUnCuerpo uno = PosicionAparenteDe(sesion, c, jd, true);
    ASSERT_TRUE(uno.ok);
    EXPECT_STREQ(uno.motor, motorEsperado);
    EXPECT_NEAR(static_cast<double>(Diferencia(uno.posicion.Longitud, todos[c].Longitud)), 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(uno.posicion.Latitud - todos[c].Latitud), 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(Diferencia(uno.posicion.AscensionRecta, todos[c].AscensionRecta)), 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(uno.posicion.Declinacion - todos[c].Declinacion), 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(Diferencia(LongitudAparenteDe(sesion, c, jd), todos[c].Longitud)), 0.0, 1e-9);
  }
}

TEST(PosicionDeUnCuerpo, ComoElConjuntoConLasTeorias) {
  // From antiquity to the far future, where the series cache has its
  // blocks, its Taylor developments and its direct evaluation.
  for (const Extended jd : {1000000.5L, 2299160.5L, 2433282.4L, 2451545.0L, 2460000.25L, 2816787.5L}) {
    CompararConElConjunto(jd, "VSOP87");
  }
}

TEST(PosicionDeUnCuerpo, ComoElConjuntoConUnArchivoJPL) {
  pruebas::CarpetaTemporal programa(true);
  std::filesystem::create_directory(programa.Ruta() / "jpl");
  programa.Escribir("jpl/lnxp1985p2015.431", pruebas::ArchivoJPLDeReferencia(pruebas::kInicio, pruebas::kBloques));
  CargarEfemerides();
  ASSERT_TRUE(EfemeridesInstaladas()->JPLActivo());
  for (const Extended jd : {pruebas::kInicio + 40.3L, pruebas::kInicio + 5000.7L, pruebas::kFin - 30.1L}) {
    CompararConElConjunto(jd, "JPL");
  }
  VaciarEfemerides();
}

TEST(PosicionDeUnCuerpo, SinPosicionNoEsUnNumero) {
  SesionEfemerides& sesion = SesionDelHilo();
  // Pluto's tables end in 5399 AD; index 0 and the Part of Fortune are not
  // bodies of the engine; an instant that is not a number has no place.
  EXPECT_FALSE(PosicionAparenteDe(sesion, kPluton, 4000000.5L).ok);
  EXPECT_TRUE(std::isnan(LongitudAparenteDe(sesion, kPluton, 4000000.5L)));
  EXPECT_FALSE(PosicionAparenteDe(sesion, 0, 2451545.0L).ok);
  EXPECT_FALSE(PosicionAparenteDe(sesion, kFortuna, 2451545.0L).ok);
  EXPECT_FALSE(PosicionAparenteDe(sesion, kSol, std::nanl("")).ok);
  EXPECT_TRUE(PosicionAparenteDe(sesion, kSol, 4000000.5L).ok);
}

}  // namespace
}  // namespace caelumetra::engine
