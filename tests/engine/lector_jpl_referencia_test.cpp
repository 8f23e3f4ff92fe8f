// The reader's apparent positions on a realistic DE file: thirty years of
// 32-day blocks fitted to libswe (Swiss Ephemeris files compressed from JPL
// DE431), compared with libswe's own positions of date without annual
// aberration and light deflection. What separates the two is the models,
// not the file: mean obliquity IAU 1980 here and IAU 2006 there (0.042" in
// latitude), precession IAU 1976 here and Vondrak 2011 there, and the ICRS
// frame bias; over 1985-2015 that stays near 0.05" for every body.

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/efemerides_instaladas.h"
#include "engine/lector_jpl.h"
#include "engine/oblicuidad.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::engine {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::DiferenciaSegundos;

using pruebas::kBloques;
using pruebas::kFin;
using pruebas::kInicio;

class LectorJPLReferencia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpeta_ = new CarpetaTemporal;
    ruta_ = carpeta_->Escribir("lnxp1985p2015.430", pruebas::ArchivoJPLDeReferencia(kInicio, kBloques));
  }
  static void TearDownTestSuite() {
    delete carpeta_;
    carpeta_ = nullptr;
  }
  static inline CarpetaTemporal* carpeta_ = nullptr;
  static inline std::filesystem::path ruta_;
};

TEST_F(LectorJPLReferencia, PosicionesAparentesSinAberracion) {
  TDE431Reader lector(ruta_);
  ASSERT_TRUE(lector.CabeceraCoherente());
  // Tolerances: 0.1" for the Sun and planets, 0.5" for the Moon; the
  // distance to a part in 10^8 (the fit's own precision).
  // Random instants, a block boundary and the file's last instant.
  std::mt19937_64 azar(20240611);
  std::uniform_real_distribution<double> reparto(kInicio + 1, kFin);
  std::vector<double> instantes = {kInicio + 32.0 * 100, kFin};
  for (int i = 0; i < 400; ++i) instantes.push_back(reparto(azar));
  for (const double jd : instantes) {
    for (int cuerpo = 0; cuerpo < 10; ++cuerpo) {
      const PosicionEclipticaJPL p = lector.PosicionAparente(cuerpo, jd);
      const pruebas::PosicionReferencia r = pruebas::PosicionSinAberracion(cuerpo, jd);
      const double tolerancia = cuerpo == 1 ? 0.5 : 0.1;
      const double dl = DiferenciaSegundos(p.longitud, r.longitud) * std::cos(r.latitud * kGradosARadianes);
      ASSERT_NEAR(dl, 0, tolerancia) << "cuerpo " << cuerpo << " JD " << jd;
      ASSERT_NEAR((double(p.latitud) - r.latitud) * 3600, 0, tolerancia) << "cuerpo " << cuerpo << " JD " << jd;
      ASSERT_NEAR((double(p.distancia) - r.distancia) / r.distancia, 0, 1e-8) << "cuerpo " << cuerpo << " JD " << jd;
    }
  }
}

TEST_F(LectorJPLReferencia, NutacionYOblicuidadDelArchivo) {
  struct VaciarAlSalir {
    ~VaciarAlSalir() { VaciarEfemerides(); }
  } vaciar;
  ASSERT_TRUE(CargarEfemerides(ruta_.string())->JPLActivo());
  for (const double jd : {kInicio, 2451545.0, 2455000.25, kFin}) {
    const pruebas::NutacionReferencia r = pruebas::NutacionDeReferencia(jd);
    // The file carries libswe's nutation: only the fit separates them.
    EXPECT_NEAR((double(NutacionLongitud(jd)) - r.nutacionLongitud) * 3600, 0, 1e-4) << jd;
    // Mean obliquity IAU 1980 here, IAU 2006 in libswe: 0.042" apart at
    // J2000, a little more away from it.
    EXPECT_NEAR((double(Oblicuidad(jd)) - r.oblicuidadVerdadera) * 3600, 0.042, 0.01) << jd;
  }
}

}  // namespace
}  // namespace caelumetra::engine
