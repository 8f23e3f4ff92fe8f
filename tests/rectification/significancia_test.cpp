// The permutation test: its random dates (reproducible, whole days within
// the span) and its count against a scorer whose answers are known.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "rectification/significancia.h"

namespace caelumetra::rectification {
namespace {

TEST(Significancia, FechasAlAzarReproduciblesYEnElLapso) {
  const auto a = FechasAlAzar(500, 10000, 10100, 5, 3);
  EXPECT_EQ(a, FechasAlAzar(500, 10000, 10100, 5, 3));
  EXPECT_NE(a, FechasAlAzar(500, 10000, 10100, 5, 4));
  EXPECT_NE(a, FechasAlAzar(500, 10000, 10100, 6, 3));
  std::set<double> distintas;
  for (const double f : a) {
    EXPECT_GE(f, 10000);
    EXPECT_LE(f, 10100);
    EXPECT_EQ(f, std::trunc(f));
    distintas.insert(f);
  }
  // 500 draws from 101 days reach both ends and most days between.
  EXPECT_TRUE(distintas.count(10000) && distintas.count(10100));
  EXPECT_GT(distintas.size(), 90u);
}

TEST(Significancia, CuentaYP) {
  // The score of a run: its first date's place in the span, 0..1.
  const ParametrosSignificancia p{300, 11, 20000, 20999};
  const PuntuarFechas puntuar = [](const std::vector<double>& f) { return (f[0] - 20000) / 1000; };
  int esperados = 0;
  for (int i = 0; i < p.permutaciones; ++i) {
    esperados += (FechasAlAzar(2, p.desde, p.hasta, p.semilla, i)[0] - 20000) / 1000 >= 0.9;
  }
  base::GrupoHilos grupo(2);
  const ResultadoSignificancia r = PruebaDeSignificancia(puntuar, 0.9, 2, p, grupo);
  EXPECT_EQ(r.hechas, 300);
  EXPECT_EQ(r.igualesOMejores, esperados);
  EXPECT_DOUBLE_EQ(r.p, (esperados + 1.0) / 301.0);
  EXPECT_TRUE(r.azarFrecuente);
  EXPECT_EQ(r.puntuaciones.size(), 300u);
  // Nothing reaches 2: p = 1/301, not chance.
  const ResultadoSignificancia fuerte = PruebaDeSignificancia(puntuar, 2, 2, p, grupo);
  EXPECT_EQ(fuerte.igualesOMejores, 0);
  EXPECT_DOUBLE_EQ(fuerte.p, 1.0 / 301.0);
  EXPECT_FALSE(fuerte.azarFrecuente);
}

TEST(Significancia, DetenidaAntesDeEmpezar) {
  base::GrupoHilos grupo(2);
  base::TokenCancelacion token;
  token.Cancelar();
  const ResultadoSignificancia r = PruebaDeSignificancia([](const std::vector<double>&) { return 0.0L; }, 1, 3,
                                                         {50, 1, 0, 10}, grupo, nullptr, &token);
  EXPECT_TRUE(r.cancelado);
  EXPECT_EQ(r.hechas, 0);
  EXPECT_TRUE(std::isnan(r.p));
  EXPECT_FALSE(r.azarFrecuente);
}

}  // namespace
}  // namespace caelumetra::rectification
