// Groups of candidates: the chains of "Fuerza Bruta" and their figures, and
// the window search of the automatic analysis.

#include <gtest/gtest.h>

#include "base/fecha_hora.h"
#include "rectification/grupos_dp.h"

namespace caelumetra::rectification {
namespace {

TDPPCCandidato Candidato(double darmc, int evento, double hora = 30000.5) {
  TDPPCCandidato k;
  k.DARMC = darmc;
  k.EventoId = evento;
  k.Hora = hora;
  return k;
}

TEST(FuerzaBruta, CadenasDeDoceMinutos) {
  // 11' apart, then 11' again: one chain whose span is 22'; 30' further on,
  // a group of its own.
  const TCandidatoArray c = {Candidato(11, 2), Candidato(-30, 4), Candidato(0, 1), Candidato(22, 3)};
  const auto g = FormarGruposFuerzaBruta(c);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].Id, 1);
  ASSERT_EQ(g[0].Candidatos.size(), 1u);
  EXPECT_EQ(static_cast<double>(g[0].Candidatos[0].DARMC), -30);
  EXPECT_EQ(g[1].Id, 2);
  ASSERT_EQ(g[1].Candidatos.size(), 3u);
  EXPECT_EQ(static_cast<double>(g[1].Dispersion), 22);
  EXPECT_EQ(static_cast<double>(g[1].DARMCMedio), 11);
  for (const auto& k : g[1].Candidatos) EXPECT_EQ(k.Grupo, 2);
  // 3 of 4 events, span beyond the threshold: 45 + 0.
  EXPECT_EQ(g[1].Calidad, 45);
  EXPECT_TRUE(FormarGruposFuerzaBruta({}).empty());
}

TEST(FuerzaBruta, CalidadYHoraMedia) {
  // All candidates of one event among three events, dispersion 0: 20 + 40.
  const TCandidatoArray c = {Candidato(5, 1, 30000.25), Candidato(5, 1, 30000.75), Candidato(100, 2),
                             Candidato(200, 3)};
  const auto g = FormarGruposFuerzaBruta(c);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].Calidad, 60);
  EXPECT_EQ(g[0].EventosDistintos, 1);
  EXPECT_DOUBLE_EQ(g[0].HoraMedia, 30000.5);
  // The mean of two date-time values before 1900 (negative, time kept
  // positive): 29 Dec 1899 06:00 and 18:00 give 12:00.
  TDPPCGrupo antes;
  antes.Candidatos = {Candidato(0, 1, -1.25), Candidato(0, 1, -1.75)};
  CalcularFigurasGrupo(antes, 1);
  EXPECT_DOUBLE_EQ(antes.HoraMedia, -1.5);
  // Half to even: 2 of 4 events (30) and v = 0.5625 (22.5) give 52.5 -> 52.
  TDPPCGrupo medio;
  medio.Candidatos = {Candidato(0, 1), Candidato(5.25, 2)};
  CalcularFigurasGrupo(medio, 4);
  EXPECT_EQ(medio.Calidad, 52);
}

TEST(GruposPorVentana, LaVentanaConMasEventosPrimero) {
  // Events 1..4 agree near −100'; events 1, 2 also near +40' and closer
  // together; a lone candidate at 0.
  const TCandidatoArray c = {Candidato(-101, 1), Candidato(-99, 2), Candidato(-100.5, 3), Candidato(-95, 4),
                             Candidato(40, 1),   Candidato(40.1, 2), Candidato(0, 5)};
  const auto g = GruposPorVentana(c, 5);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].grupo.EventosDistintos, 4);
  EXPECT_NEAR(static_cast<double>(g[0].grupo.Dispersion), 6, 1e-12);
  EXPECT_NEAR(static_cast<double>(g[0].puntuacion), 4 + 0.5 * 0.5, 1e-12);
  EXPECT_EQ(g[1].grupo.EventosDistintos, 2);
  EXPECT_EQ(g[2].grupo.EventosDistintos, 1);
  EXPECT_NEAR(static_cast<double>(g[2].puntuacion), 1.5, 1e-12);
  EXPECT_EQ(static_cast<double>(MejorPuntuacionPorVentana(c)), static_cast<double>(g[0].puntuacion));
  // Two candidates of one event count once.
  const TCandidatoArray mismo = {Candidato(0, 1), Candidato(1, 1)};
  EXPECT_EQ(GruposPorVentana(mismo, 1).front().grupo.EventosDistintos, 1);
  // A stray candidate at the window's edge is left out when that is better.
  const TCandidatoArray borde = {Candidato(0, 1), Candidato(0.5, 2), Candidato(11.9, 1)};
  EXPECT_EQ(GruposPorVentana(borde, 2).front().grupo.Candidatos.size(), 2u);
  EXPECT_EQ(static_cast<double>(MejorPuntuacionPorVentana({})), 0);
}

TEST(GruposPorVentana, PuntuacionDeUnGrupoCualquiera) {
  TDPPCGrupo g;
  g.Candidatos = {Candidato(0, 1), Candidato(3, 2), Candidato(30, 3)};
  CalcularFigurasGrupo(g, 3);
  // 3 events, dispersion 30' beyond the width: no closeness.
  EXPECT_EQ(static_cast<double>(PuntuacionGrupo(g)), 3);
  EXPECT_EQ(static_cast<double>(PuntuacionGrupo(TDPPCGrupo{})), 0);
}

}  // namespace
}  // namespace caelumetra::rectification
