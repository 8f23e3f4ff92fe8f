#include "chart/vectores.h"

#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "chart/tolerancias.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::chart {
namespace {

TEST(Vectores, BuscarVectorEnLosLimites) {
  const RecTolerancias t = ToleranciasPorDefecto();
  const MascaraAspectos todos = TodosLosAspectos();
  const VectorEncontrado oposicion = BuscarVector(t.TPE, todos, 10, 191);  // 181 apart
  ASSERT_TRUE(oposicion.encontrado);
  EXPECT_EQ(oposicion.aspecto, 12);
  EXPECT_FLOAT_EQ(oposicion.desviacion, 1);
  EXPECT_NEAR(oposicion.fuerza, (1 - 1.0 / 7) * 100, 1e-4);

  OrbesAspecto orbes{};
  orbes[0] = 7;
  orbes[1] = 1;
  EXPECT_FALSE(BuscarVector(orbes, todos, 0, 7.5L).encontrado);  // 7.5 from both 0 and 15
  const VectorEncontrado justo = BuscarVector(orbes, todos, 353, 0);
  ASSERT_TRUE(justo.encontrado);
  EXPECT_EQ(justo.aspecto, 0);
  EXPECT_FLOAT_EQ(justo.fuerza, 0);

  MascaraAspectos sinConjuncion = todos;
  sinConjuncion[0] = false;
  EXPECT_FALSE(BuscarVector(t.TPE, sinConjuncion, 100, 101).encontrado);
  EXPECT_FALSE(BuscarVector(t.TPE, todos, 1e9L, 0).encontrado);
  // Equidistant from two enabled kinds: the lower kind wins.
  OrbesAspecto anchos{};
  anchos.fill(10);
  EXPECT_EQ(BuscarVector(anchos, todos, 0, 22.5L).aspecto, 1);
  // A wide orb on the wrong kind does not beat a closer one.
  EXPECT_EQ(BuscarVector(anchos, todos, -720, 61).aspecto, 4);
}

TEST(Vectores, TablaSegunMarcoYCuspide) {
  const RecTolerancias t = ToleranciasPorDefecto();
  EXPECT_EQ(&ToleranciasPara(t, false, 1), &t.TPE);
  EXPECT_EQ(&ToleranciasPara(t, false, 10), &t.TPE);
  EXPECT_EQ(&ToleranciasPara(t, false, 2), &t.TCE);
  EXPECT_EQ(&ToleranciasPara(t, true, 1), &t.TPA);
}

// A chart-like fixture: bodies and cusps at chosen positions.
struct Fixture {
  InfoPlanetas cuerpos = InfoPlanetas(13);
  InfoCasas ecl = InfoCasas(13), asc = InfoCasas(13);
  Fixture() {
    for (int i = 1; i <= 12; ++i) {
      cuerpos[i].Longitud = 1000 + 0.1L * i;  // far from everything: no aspects
      cuerpos[i].AscensionOblicua = 5.3L * i;
      ecl[i].Longitud = 0;
      asc[i].Longitud = static_cast<float>(30 * (i - 1));
    }
  }
};

TEST(Vectores, CalcularVectoresPorMarcos) {
  Fixture f;
  for (int i = 1; i <= 12; ++i) f.cuerpos[i].Longitud = 7 + 0.37L * i * i * i;  // scattered
  f.cuerpos[1].Longitud = 100;
  f.cuerpos[2].Longitud = 280.5L;  // opposition Sun-Moon, 0.5 off
  for (int i = 1; i <= 12; ++i) f.ecl[i].Longitud = static_cast<float>(300 + 0.01 * i);
  f.ecl[2].Longitud = 100.5f;  // Sun near cusp 2: TCE conjunction orb 3
  const TVectores v = CalcularVectoresTodos(f.cuerpos, f.ecl, f.asc, ToleranciasPorDefecto());
  bool solLuna = false, solCasa2 = false;
  std::size_t primerAscensional = v.size();
  for (std::size_t k = 0; k < v.size(); ++k) {
    const RecVector& r = v[k];
    if (r.Marco == 1 && primerAscensional == v.size()) primerAscensional = k;
    if (k > primerAscensional) {
      EXPECT_EQ(r.Marco, 1) << "ecliptic vectors come first";
    }
    if (r.Marco == 0 && r.Tipo1 == 0 && r.Indice1 == 1 && r.Tipo2 == 0 && r.Indice2 == 2) {
      solLuna = true;
      EXPECT_EQ(r.Aspecto, 12);
    }
    if (r.Marco == 0 && r.Tipo1 == 0 && r.Indice1 == 1 && r.Tipo2 == 1 && r.Indice2 == 2) solCasa2 = true;
  }
  EXPECT_TRUE(solLuna);
  EXPECT_TRUE(solCasa2);
  // The ascensional cusps are 30 degrees apart: every pair is reported,
  // 66 of them, with a strength of practically 100.
  int paresCuspides = 0;
  for (const RecVector& r : v) {
    if (r.Marco == 1 && r.Tipo1 == 1 && r.Tipo2 == 1) {
      ++paresCuspides;
      EXPECT_GT(r.Fuerza, 99.99f);
    }
  }
  EXPECT_EQ(paresCuspides, 66);
  // A short chart counts positions as 0 instead of failing.
  EXPECT_NO_THROW(CalcularVectoresTodos(InfoPlanetas(3), InfoCasas(), InfoCasas(), ToleranciasPorDefecto()));
}

TEST(Vectores, FiltroDeVisualizacion) {
  FiltroVector f{};
  f[kFiltroAspecto + 0] = true;
  const RecVector cc{0, 1, 0, 2, 0, 0, 100, 0};
  EXPECT_FALSE(VectorVisible(cc, f));  // body-body off
  f[kFiltroCuerpoCuerpo] = true;
  EXPECT_FALSE(VectorVisible(cc, f));  // neither body shown
  f[kFiltroCuerpo + 1] = true;         // Moon shown
  EXPECT_TRUE(VectorVisible(cc, f));
  EXPECT_FALSE(VectorVisible(RecVector{0, 1, 0, 2, 13, 0, 100, 0}, f));

  const RecVector cuerpoCasa{0, 3, 1, 5, 0, 0, 100, 0};
  f[kFiltroCuspide + 4] = true;  // cusp 5 shown
  EXPECT_FALSE(VectorVisible(cuerpoCasa, f));
  f[kFiltroCuerpoCuspideVisible] = true;
  EXPECT_FALSE(VectorVisible(cuerpoCasa, f));  // Mercury not shown
  f[kFiltroCuerpo + 2] = true;
  EXPECT_TRUE(VectorVisible(cuerpoCasa, f));
  EXPECT_TRUE(VectorVisible(RecVector{1, 5, 0, 3, 0, 0, 100, 0}, f));  // either order
  f[kFiltroCuerpo + 2] = false;
  f[kFiltroCuerpoCuspideTodos] = true;
  EXPECT_TRUE(VectorVisible(cuerpoCasa, f));
  f[kFiltroCuspide + 4] = false;
  EXPECT_FALSE(VectorVisible(cuerpoCasa, f));

  const RecVector casaCasa{1, 1, 1, 7, 0, 0, 100, 0};
  f[kFiltroCuspide + 6] = true;
  EXPECT_FALSE(VectorVisible(casaCasa, f));
  f[kFiltroCuspideCuspide] = true;
  EXPECT_TRUE(VectorVisible(casaCasa, f));
}

TEST(Tolerancias, PersistenciaConSeccionesAntiguas) {
  pruebas::CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("Caelumetra.ini", "[OPE]\n1=6\n5=2,5\n[TPE]\n1=8\n[OPA]\n13=5\n");
  platform::ArchivoIni ini(ruta);
  ini.UsarSeparadorDecimal(',');
  RecTolerancias t = ToleranciasPorDefecto();
  CargarTolerancias(ini, t);
  EXPECT_EQ(t.TPE[0], 8);      // the new section wins
  EXPECT_EQ(t.TPE[4], 2.5L);   // missing in TPE: the older OPE
  EXPECT_EQ(t.TPA[12], 5);
  EXPECT_EQ(t.TCE[0], 3);      // missing everywhere: default kept
  GuardarTolerancias(ini, t);
  ASSERT_TRUE(ini.Guardar().ok);
  platform::ArchivoIni releida(ruta);
  releida.UsarSeparadorDecimal(',');
  EXPECT_EQ(releida.LeerTexto("TPE", "5", ""), "2,5");
  EXPECT_EQ(releida.LeerTexto("TCE", "13", ""), "3");
  RecTolerancias otra = ToleranciasPorDefecto();
  CargarTolerancias(releida, otra);
  EXPECT_EQ(otra.TPE, t.TPE);
  EXPECT_EQ(otra.TCE, t.TCE);
  EXPECT_EQ(otra.TPA, t.TPA);
  EXPECT_EQ(LimitarOrbe(20), 15);
  EXPECT_EQ(LimitarOrbe(-2), 0);
  EXPECT_EQ(LimitarOrbe(4.5L), 4.5L);
}

}  // namespace
}  // namespace caelumetra::chart
