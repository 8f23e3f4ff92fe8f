// The reader on a small DE file whose coefficients the test writes itself:
// three 32-day blocks in the DE430 layout, every coefficient a distinct
// number, so that each evaluation can be checked against the polynomial
// written into the file (evaluated here as cos(j acos x), independently of
// the reader's recurrence).

#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/lector_jpl.h"
#include "engine/nutacion.h"
#include "engine/oblicuidad.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/archivo_jpl_prueba.h"

namespace caelumetra::engine {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::DisenoArchivoJPL;
using pruebas::kUbicacionesDE430;

constexpr double kInicio = 2451536.5;
constexpr int kBloques = 3;
constexpr double kFin = kInicio + 32.0 * kBloques;
constexpr double kUA = 149597870.7;

int Componentes(int item) { return item == kItemNutaciones ? 2 : 3; }

// Coefficient j of component c, sub-interval k, of one item in one block.
double Coeficiente(int bloque, int item, int c, int k, int j) {
  return (1000.0 * (bloque + 1) + 100.0 * item + 10.0 * c + k) * (j % 2 == 0 ? 1 : -1) / (j + 1);
}

std::string BytesExactos(const DisenoArchivoJPL& d = {}) {
  return pruebas::BytesArchivoJPL(d, [&](int b, std::array<double, pruebas::kValoresRegistro>& registro) {
    for (int item = 0; item < kItemsEvaluables; ++item) {
      const UbicacionItemJPL& u = d.items[item];
      for (int k = 0; k < u.subintervalos; ++k)
        for (int c = 0; c < Componentes(item); ++c)
          for (int j = 0; j < u.coeficientes; ++j) {
            // A spoilt layout may point past the record: nothing is written there.
            const int i = pruebas::IndiceCoeficiente(u, Componentes(item), k, c, j);
            if (i < pruebas::kValoresRegistro) registro[i] = Coeficiente(b, item, c, k, j);
          }
    }
  });
}

// The written polynomial at a Julian day: block and sub-interval by the
// file's layout, the last instant belonging to the last block.
Extended Escrito(int item, int c, Extended jd) {
  const UbicacionItemJPL& u = kUbicacionesDE430[item];
  const int bloque = std::min(static_cast<int>(std::floor((jd - kInicio) / 32)), kBloques - 1);
  const Extended t = (jd - (kInicio + 32.0L * bloque)) / 32;
  const int k = std::min(static_cast<int>(std::floor(t * u.subintervalos)), u.subintervalos - 1);
  const Extended x = 2 * (t * u.subintervalos - k) - 1;
  Extended suma = 0;
  for (int j = 0; j < u.coeficientes; ++j) suma += Coeficiente(bloque, item, c, k, j) * std::cos(j * std::acos(x));
  return item == kItemNutaciones ? suma : suma / kUA;
}

class LectorJPLExacto : public ::testing::Test {
 protected:
  CarpetaTemporal carpeta_;
  std::filesystem::path ruta_ = carpeta_.Escribir("lnxp2000p2000.430", BytesExactos());
};

TEST_F(LectorJPLExacto, CabeceraYConstantes) {
  const TDE431Reader lector(ruta_);
  const CabeceraJPL& c = lector.Cabecera();
  EXPECT_EQ(c.inicio, kInicio);
  EXPECT_EQ(c.fin, kFin);
  EXPECT_EQ(c.longitudBloque, 32);
  EXPECT_EQ(c.numeroConstantes, 3);
  EXPECT_EQ(c.unidadAstronomica, kUA);
  EXPECT_EQ(c.razonTierraLuna, DisenoArchivoJPL{}.razonTierraLuna);
  EXPECT_EQ(c.numeroDE, 430);
  for (int item = 0; item < 13; ++item) {
    EXPECT_EQ(c.items[item].primerCoeficiente, kUbicacionesDE430[item].primerCoeficiente);
    EXPECT_EQ(c.items[item].coeficientes, kUbicacionesDE430[item].coeficientes);
    EXPECT_EQ(c.items[item].subintervalos, kUbicacionesDE430[item].subintervalos);
  }
  EXPECT_EQ(lector.Constantes(), (std::vector<double>{430, 2451536.5, 149597870.7}));
  EXPECT_TRUE(lector.CabeceraCoherente());
  EXPECT_TRUE(lector.TieneNutaciones());
}

TEST_F(LectorJPLExacto, EvaluaLosPolinomiosEscritos) {
  TDE431Reader lector(ruta_);
  // Both file ends, sub-interval and block boundaries, points inside; the
  // order jumps between blocks so the cache is reloaded.
  for (const double jd : {kInicio + 50.123, kInicio, kInicio + 0.3, kInicio + 8, kInicio + 31.999, kInicio + 32,
                          kFin - 1e-3, kInicio + 4.0001, kFin, kInicio + 64}) {
    for (int item = 0; item < kItemsEvaluables; ++item) {
      const base::Vector3 v = lector.EvaluarItem(item, jd);
      for (int c = 0; c < Componentes(item); ++c) {
        const Extended esperado = Escrito(item, c, jd);
        EXPECT_NEAR(double(v[c]), double(esperado), 1e-13 * std::fabs(double(esperado)) + 1e-18)
            << "item " << item << " c " << c << " JD " << jd;
      }
      if (item == kItemNutaciones) {
        EXPECT_EQ(v[2], 0);
      }
    }
  }
}

TEST_F(LectorJPLExacto, LosExtremosDelArchivo) {
  // At the start x = -1 in the first sub-interval of block 0: the sum of the
  // coefficients with alternating signs. At the end (an accepted instant,
  // one past the last block by the division) x = 1 in the last
  // sub-interval of the last block: the plain sum. The file holds exactly
  // three blocks, so a reader that went one block further would fail.
  TDE431Reader lector(ruta_);
  for (int item = 0; item < kItemsEvaluables; ++item) {
    const UbicacionItemJPL& u = kUbicacionesDE430[item];
    const double escala = item == kItemNutaciones ? 1 : kUA;
    const base::Vector3 inicio = lector.EvaluarItem(item, kInicio);
    const base::Vector3 fin = lector.EvaluarItem(item, kFin);
    for (int c = 0; c < Componentes(item); ++c) {
      Extended alterna = 0, suma = 0;
      for (int j = 0; j < u.coeficientes; ++j) {
        alterna += Coeficiente(0, item, c, 0, j) * (j % 2 == 0 ? 1 : -1);
        suma += Coeficiente(kBloques - 1, item, c, u.subintervalos - 1, j);
      }
      EXPECT_NEAR(double(inicio[c] * escala), double(alterna), 1e-9) << item;
      EXPECT_NEAR(double(fin[c] * escala), double(suma), 1e-9) << item;
    }
  }
}

TEST_F(LectorJPLExacto, TierraLunaYCuerpos) {
  TDE431Reader lector(ruta_);
  const double jd = kInicio + 40.7;
  const base::Vector3 baricentro = lector.EvaluarItem(kItemBaricentroTierraLuna, jd);
  const base::Vector3 luna = lector.EvaluarItem(kItemLunaGeocentrica, jd);
  const Extended emrat = DisenoArchivoJPL{}.razonTierraLuna;
  const base::Vector3 tierra = lector.PosicionTierra(jd);
  const base::Vector3 lunaBaricentrica = lector.PosicionBaricentrica(1, jd);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(double(tierra[c]), double(baricentro[c] - luna[c] / (1 + emrat)), 1e-15);
    EXPECT_NEAR(double(lunaBaricentrica[c]), double(tierra[c] + luna[c]), 1e-15);
  }
  // Chart order minus one -> item: Sun 10, Mercury 0, Venus 1, Mars 3 ...
  // Pluto 8 (the Earth-Moon barycentre, 2, is no body of the chart).
  const int itemDeCuerpo[10] = {10, -1, 0, 1, 3, 4, 5, 6, 7, 8};
  for (int cuerpo = 0; cuerpo < 10; ++cuerpo) {
    if (cuerpo == 1) continue;
    EXPECT_EQ(lector.PosicionBaricentrica(cuerpo, jd), lector.EvaluarItem(itemDeCuerpo[cuerpo], jd)) << cuerpo;
  }
  EXPECT_THROW(lector.PosicionBaricentrica(10, jd), std::out_of_range);
  EXPECT_THROW(lector.EvaluarItem(12, jd), std::out_of_range);
}

TEST_F(LectorJPLExacto, NutacionYOblicuidadDelArchivo) {
  TDE431Reader lector(ruta_);
  const double jd = kInicio + 70.2;
  const base::Vector3 n = lector.EvaluarItem(kItemNutaciones, jd);
  EXPECT_NEAR(double(lector.NutacionJPL(jd)), double(n[0] * kRadianesAGrados), 1e-12);
  EXPECT_NEAR(double(lector.OblicuidadJPL(jd)), double(OblicuidadMediaRigurosa(jd) + n[1] * kRadianesAGrados),
              1e-12);

  // No nutation coefficients: the analytical nutation and mean obliquity,
  // the set the chart's obliquity then comes from, so that positions and
  // obliquity share one equator.
  DisenoArchivoJPL sin;
  sin.items[kItemNutaciones] = {0, 0, 0};
  TDE431Reader sinNutaciones(carpeta_.Escribir("lnxsin.430", BytesExactos(sin)));
  EXPECT_TRUE(sinNutaciones.CabeceraCoherente());
  EXPECT_FALSE(sinNutaciones.TieneNutaciones());
  EXPECT_EQ(sinNutaciones.NutacionJPL(jd), NutacionSimple(jd).longitud);
  EXPECT_EQ(sinNutaciones.OblicuidadJPL(jd), OblicuidadMedia(jd) + NutacionSimple(jd).oblicuidad);
  EXPECT_NE(sinNutaciones.NutacionJPL(jd), 0);
}

std::string Mensaje(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(sin error)";
}

TEST_F(LectorJPLExacto, Errores) {
  TDE431Reader lector(ruta_);
  EXPECT_EQ(Mensaje([&] { lector.EvaluarItem(0, kInicio - 0.5); }),
            "DE431: JD 2451536.00 fuera del rango cubierto [2451536.50, 2451632.50]");
  EXPECT_EQ(Mensaje([&] { lector.EvaluarItem(3, kFin + 0.01); }),
            "DE431: JD 2451632.51 fuera del rango cubierto [2451536.50, 2451632.50]");
  EXPECT_THROW(lector.EvaluarItem(3, std::nan("")), std::runtime_error);

  // More than 32 coefficients: the probe refuses the file, and a reader
  // opened on it all the same raises the error for that item only.
  DisenoArchivoJPL largo;
  largo.items[kItemMercurio] = {3, 33, 1};
  TDE431Reader conLargo(carpeta_.Escribir("lnxlargo.430", BytesExactos(largo)));
  EXPECT_FALSE(conLargo.CabeceraCoherente());
  EXPECT_EQ(Mensaje([&] { conLargo.EvaluarItem(kItemMercurio, kInicio + 1); }), "DE431: NC=33 demasiado grande");
  EXPECT_NO_THROW(conLargo.EvaluarItem(kItemVenus, kInicio + 1));

  // Coefficients past the end of a record are never read.
  DisenoArchivoJPL fuera;
  fuera.items[kItemMarte] = {1000, 11, 1};
  TDE431Reader conFuera(carpeta_.Escribir("lnxfuera.430", BytesExactos(fuera)));
  EXPECT_FALSE(conFuera.CabeceraCoherente());
  EXPECT_THROW(conFuera.EvaluarItem(kItemMarte, kInicio + 1), std::runtime_error);

  EXPECT_THROW(TDE431Reader(carpeta_ / "no_existe.430"), std::runtime_error);
  EXPECT_THROW(TDE431Reader(carpeta_.Escribir("lnxcorto.430", std::string(9000, '\1'))), std::runtime_error);
  EXPECT_THROW(TDE431Reader(carpeta_.Ruta()), std::runtime_error);
}

TEST_F(LectorJPLExacto, BloquesDanadosOPerdidos) {
  // A block whose own bounds do not hold the instant is damage, not data.
  std::string bytes = BytesExactos();
  pruebas::PonerDouble(bytes, 3 * pruebas::kBytesRegistro + 8, kInicio + 32);  // block 1 ends where it starts
  TDE431Reader danado(carpeta_.Escribir("lnxdanado.430", bytes));
  EXPECT_NO_THROW(danado.EvaluarItem(kItemSolJPL, kInicio + 10));
  EXPECT_EQ(Mensaje([&] { danado.EvaluarItem(kItemSolJPL, kInicio + 40); }).rfind("DE431: el bloque 1 de ", 0), 0u);

  // The file shrinks after the reader opened it: the lost block is an
  // error, the blocks still there keep working.
  TDE431Reader lector(ruta_);
  EXPECT_NO_THROW(lector.EvaluarItem(kItemSolJPL, kInicio + 80));
  std::filesystem::resize_file(ruta_, 3 * pruebas::kBytesRegistro);
  EXPECT_EQ(Mensaje([&] { lector.EvaluarItem(kItemSolJPL, kInicio + 40); }).rfind("DE431: no se pudo leer el bloque 1", 0),
            0u);
  EXPECT_NEAR(double(lector.EvaluarItem(kItemSolJPL, kInicio + 10)[0]), double(Escrito(kItemSolJPL, 0, kInicio + 10)),
              1e-12);
}

}  // namespace
}  // namespace caelumetra::engine
