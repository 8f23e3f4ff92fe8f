// The vector table against the vector search of the chart engine, the
// cross table of two charts, its orbs and filter, and the detail of a cell.

#include "reports/tabla_vectores.h"

#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "reports/detalle_vector.h"
#include "tests/reports/carta_prueba.h"

namespace caelumetra::reports {
namespace {

chart::FiltroVector Todo() {
  chart::FiltroVector f;
  f.fill(true);
  return f;
}

int Punto(std::uint8_t tipo, std::uint8_t indice) { return tipo == 0 ? indice : indice + 12; }

TEST(TablaVectores, SimpleEsLaBusquedaDeVectoresDeLaCarta) {
  const chart::TCartaData c = pruebas::CartaCalculada(1917, 5, 29, 20, 0, 42.33, 71.12);
  const chart::RecTolerancias orbes = chart::ToleranciasPorDefecto();
  for (bool ascensional : {false, true}) {
    EntradaTablaVectores e;
    e.A = &c;
    e.tipoA = ascensional ? 1 : 0;
    e.orbes = orbes;
    e.filtro = Todo();
    const TablaVectores t = ConstruirTablaVectores(e);
    ASSERT_TRUE(t.valida);
    const chart::TVectores vectores = chart::CalcularVectoresTodos(c.Planetas, c.CasasEclipticas,
                                                                  c.CasasAscensionales, orbes, c.SinPosicion);
    int esperados = 0;
    for (const chart::RecVector& v : vectores) {
      if (v.Marco != (ascensional ? 1 : 0)) continue;
      ++esperados;
      const int a = Punto(v.Tipo1, v.Indice1), b = Punto(v.Tipo2, v.Indice2);
      for (auto [f, k] : {std::pair{a, b}, std::pair{b, a}}) {
        EXPECT_EQ(t.celdas[f][k].Tipo, v.Aspecto) << f << "," << k;
        EXPECT_FLOAT_EQ(t.celdas[f][k].Desviacion, v.Desviacion);
        EXPECT_EQ(t.celdas[f][k].Origen, 2);
      }
    }
    EXPECT_EQ(ContarVectoresTabla(t, kSinFiltroOrbe), esperados);
    for (int n = 1; n <= kNumPuntosTabla; ++n) EXPECT_EQ(t.celdas[n][n].Tipo, -1);
  }
}

TEST(TablaVectores, DobleNatalConSigoMismaYFiltroDeOrbe) {
  const chart::TCartaData a = pruebas::CartaCalculada(1948, 11, 14, 21, 14, 51.5, 0.13);
  EntradaTablaVectores e;
  e.A = e.B = &a;
  e.doble = true;
  e.orbes = chart::ToleranciasPorDefecto();
  e.filtro = Todo();
  const TablaVectores t = ConstruirTablaVectores(e);
  ASSERT_TRUE(t.dobleValida);
  EXPECT_TRUE(t.cruzadaNatal);
  // Each body faces itself with a conjunction of deviation 0; cusps never.
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(t.celdas[n][n].Tipo, 0);
    EXPECT_FLOAT_EQ(t.celdas[n][n].Desviacion, 0);
  }
  for (int n = 13; n <= 24; ++n) EXPECT_EQ(t.celdas[n][n].Tipo, -1);

  // A transit chart an hour later: the movement filter hides cross cells
  // beyond its orb, in the grid and in the count.
  const chart::TCartaData b = pruebas::CartaCalculada(1948, 11, 14, 22, 14, 51.5, 0.13);
  e.B = &b;
  e.tipoB = 2;
  const TablaVectores m = ConstruirTablaVectores(e);
  EXPECT_TRUE(m.movimiento);
  int dentro = 0, todas = 0;
  for (int i = 1; i <= 24; ++i) {
    for (int j = 1; j <= 24; ++j) {
      if (m.celdas[i][j].Tipo < 0) continue;
      ++todas;
      dentro += m.celdas[i][j].Desviacion <= 0.5f ? 1 : 0;
      EXPECT_EQ(CeldaVisible(m, i, j, 0.5f), m.celdas[i][j].Desviacion <= 0.5f);
    }
  }
  EXPECT_EQ(ContarVectoresTabla(m, kSinFiltroOrbe), todas);
  EXPECT_EQ(ContarVectoresTabla(m, 0.5f), dentro);
  EXPECT_LT(dentro, todas);
}

TEST(TablaVectores, OrbesCruzadosSegunMarcosYCuspides) {
  chart::RecTolerancias t;
  t.TPE.fill(7);
  t.TCE.fill(3);
  t.TPA.fill(2);
  // Body-Ascendant in frames ecliptic (A) and ascensional (B): TPE.
  EXPECT_EQ(ToleranciasCruzadas(t, false, true, 1, 13)[0], 7);
  // Both ecliptic: ToleranciasPara(ecliptic, 1), also TPE.
  EXPECT_EQ(ToleranciasCruzadas(t, false, false, 1, 13)[0], 7);
  // Body-cusp 2 with B ascensional: ToleranciasPara(ascensional, 2), TPA.
  EXPECT_EQ(ToleranciasCruzadas(t, false, true, 1, 14)[0], 2);
  // Cusp-cusp: TCE unless both frames are ascensional.
  EXPECT_EQ(ToleranciasCruzadas(t, false, true, 14, 15)[0], 3);
  EXPECT_EQ(ToleranciasCruzadas(t, true, true, 14, 15)[0], 2);
  EXPECT_EQ(ToleranciasCruzadas(t, true, true, 1, 2)[0], 2);
}

TEST(TablaVectores, VectorMasCercanoSoloDentroDeSuOrbe) {
  chart::RecTolerancias t;
  t.TPE[2] = 1;
  t.TPE[3] = 1;
  EXPECT_FALSE(VectorMasCercano(t, 1, 2, 37.5).encontrado);
  t.TPE[2] = 8;
  t.TPE[3] = 8;
  const VectorCercano v = VectorMasCercano(t, 1, 2, 37.5);
  ASSERT_TRUE(v.encontrado);
  EXPECT_EQ(v.aspecto, 2);  // equally close: the later kind must be strictly closer
  EXPECT_NEAR(static_cast<double>(v.desviacion), 7.5, 1e-12);
}

TEST(DetalleVector, CeldaDeLaTablaExplicadaEnAmbosMarcosYEnSinergia) {
  const double l[12] = {12, 250, 160, 200, 45, 290, 102, 330, 75, 135, 225, 350};
  const double o[12] = {10, 250, 160, 200, 14, 290, 132, 330, 75, 135, 225, 350};
  const chart::TCartaData c = pruebas::CartaAMano(l, o);
  EntradaTablaVectores e;
  e.A = &c;
  e.orbes = pruebas::Orbes(3, 3, 2.5);
  e.filtro = Todo();
  const TablaVectores t = ConstruirTablaVectores(e);
  EntradaDetalle en{&e, &c, "A", "B", kSinFiltroOrbe};
  const DetalleVector d = CalcularDetalle(t, en, 1, 7);  // Sol - Saturno
  ASSERT_TRUE(d.ecliptico.mostrar);
  EXPECT_EQ(d.ecliptico.aspecto, 6);
  EXPECT_EQ(d.ecliptico.separacion, "90° 00' 00\"");
  EXPECT_EQ(d.ecliptico.extremo1.RegidasEcliptica, "5");
  // The ascensional trine of Sol and Saturno themselves (122°).
  ASSERT_TRUE(d.ascensional.mostrar);
  EXPECT_EQ(d.ascensional.aspecto, 8);
  EXPECT_FALSE(d.ascensional.porDispositor);
  EXPECT_EQ(d.titulos[1], "Natal Ascensional");

  // Synergy: the lists of both points replace the natal blocks.
  EntradaTablaVectores s = e;
  const chart::TCartaData b = pruebas::CartaAMano(o, l);
  s.B = &b;
  s.doble = true;
  s.tipoB = 2;
  s.sinergia = ModoSinergia::Orbe2;
  const TablaVectores ts = ConstruirTablaVectores(s);
  EXPECT_TRUE(ts.movimiento);
  EntradaDetalle es{&s, &c, "A", "B", kSinFiltroOrbe};
  const DetalleVector ds = CalcularDetalle(ts, es, 1, 1);
  EXPECT_EQ(ds.titulos[0], "Sinergia");
  EXPECT_TRUE(ds.movimiento.mostrar);  // Sol at 12° and 10°: conjunction within the fixed 2° orb
  EXPECT_EQ(ds.movimiento.aspecto, 0);
  EXPECT_FALSE(ds.listaA.empty());
  for (std::size_t i = 1; i < ds.listaA.size(); ++i) EXPECT_LT(ds.listaA[i - 1].otro, ds.listaA[i].otro);
}

// Dignities and rulers by the traditional table: Sun at home in Leo and in
// exile in Aquarius, Moon exalted in Taurus, Jupiter fallen in Capricorn;
// the rulership table of the system gives Virgo two rulers (Mercurio and
// Fortuna), Scorpio one (Pluton) and Sagittarius two (Jupiter and Nodo).
TEST(DetalleVector, DignidadYRegentesDeCadaExtremo) {
  const double l[12] = {130, 45, 160, 200, 215, 290, 102, 330, 75, 135, 225, 350};
  const double o[12] = {310, 45, 160, 200, 215, 290, 102, 330, 75, 135, 225, 350};
  const chart::TCartaData c = pruebas::CartaAMano(l, o);
  const chart::RecTolerancias t = pruebas::Orbes(3, 3, 2.5);
  struct Caso {
    int punto, dignidadEcliptica, dignidadAscensional, regentes, primero, segundo;
  };
  const Caso casos[] = {
      {1, 1, 3, 1, 1, 0},    // Sol: Leo, Acuario by ascension
      {2, 2, 2, 1, 4, 0},    // Luna en Tauro, which Venus rules
      {3, 1, 1, 2, 3, 12},   // Mercurio en Virgo
      {5, 2, 2, 1, 10, 0},   // Marte en Escorpio
      {6, 4, 4, 1, 7, 0},    // Jupiter en Capricornio
      {11, 0, 0, 1, 10, 0},  // Nodo en Escorpio: no dignity there
      {21, 0, 0, 2, 6, 11},  // cusp 9 at 240: Sagitario; a cusp has no dignity
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.punto);
    const TDetExtremo e = ExtremoDetalle(c, k.punto, t);
    EXPECT_EQ(e.DignidadEcliptica, k.dignidadEcliptica);
    EXPECT_EQ(e.DignidadAscensional, k.dignidadAscensional);
    EXPECT_EQ(e.RegentesEclipticos.cantidad, k.regentes);
    EXPECT_EQ(e.RegentesEclipticos.primero, k.primero);
    EXPECT_EQ(e.RegentesEclipticos.segundo, k.segundo);
  }

  // Each frame shows its own sign, dignity and houses.
  const TDetExtremo sol = ExtremoDetalle(c, 1, t);
  const ExtremoEnMarco ecl = VistaEnMarco(sol, false);
  const ExtremoEnMarco asc = VistaEnMarco(sol, true);
  EXPECT_EQ(ecl.signo, 4);
  EXPECT_EQ(asc.signo, 10);
  EXPECT_EQ(ecl.dignidad, 1);
  EXPECT_EQ(asc.dignidad, 3);
  EXPECT_EQ(ecl.ocupada, 5);   // 130 in the house of the cusp at 120
  EXPECT_EQ(asc.ocupada, 11);  // 310 in the house of the cusp at 300
  EXPECT_EQ(ecl.regidas, sol.RegidasEcliptica);

  // Every item of a point's list names that point as its own.
  const TDetVectorCortoArr lista = ListaVectoresDePunto(c, 21, t);
  ASSERT_FALSE(lista.empty());
  for (const TDetVectorCorto& v : lista) EXPECT_EQ(v.propio, 21);
}

}  // namespace
}  // namespace caelumetra::reports
