// "Metodo B": the instants it tries (the local civil day of birth), its rows
// against a direct computation of one instant, the same rows with one or two
// workers, a stop, and the column sort.

#include <gtest/gtest.h>

#include <cmath>

#include "base/fecha_hora.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "rectification/analisis_dp.h"
#include "rectification/barrido_metodo_b.h"
#include "rectification/catalogo_dp.h"

namespace caelumetra::rectification {
namespace {

// Born 4 May 1990 at 21:00 local time, offset −5 (New York): 02:00 UT on
// 5 May.
chart::TCartaData Natal() {
  const auto i = base::LeerInstanteIso("1990-05-04T21:00:00");
  const auto r = chart::CartaDeInstante(*i.instante, -5, 40.71, 74.0);
  EXPECT_TRUE(r.ok);
  chart::TCartaData c;
  EXPECT_TRUE(chart::CalcularCarta(r.carta, c).ok);
  return c;
}

double FechaUT(const char* iso) {
  const auto i = base::LeerInstanteIso(iso);
  return *base::CodificarFechaHora(
      {i.instante->anio, i.instante->mes, i.instante->dia, i.instante->hora, i.instante->minuto, 0, 0});
}

std::vector<EventoBarridoB> Eventos() {
  const MascarasDP todas{0x1FFE, 0x1FFE};
  return {{1, FechaUT("2005-06-11T00:00:00"), MascarasCatalogo(7, true)},
          {2, FechaUT("2010-01-20T00:00:00"), todas},
          {3, FechaUT("2016-09-02T00:00:00"), MascarasCatalogo(22, true)}};
}

ParametrosBarridoB Parametros(int paso) {
  ParametrosBarridoB p;
  p.aspectos = AspectosIniciales();
  p.paso = paso;
  return p;
}

TEST(BarridoMetodoB, RecorreElDiaCivilLocal) {
  const chart::TCartaData natal = Natal();
  // Local 00:00 of 4 May is 05:00 UT.
  EXPECT_NEAR(InicioDiaLocalUT(natal), FechaUT("1990-05-04T05:00:00"), 1e-9);
  base::GrupoHilos grupo(2);
  const ResultadoBarridoB r = BarridoMetodoB(natal, Eventos(), Parametros(60), grupo);
  EXPECT_EQ(r.instantes, 24);
  EXPECT_EQ(r.instantesHechos, 24);
  bool tarde = false;
  for (const TResultadoBarridoB& f : r.filas) {
    EXPECT_EQ(f.Minuto % 60, 0);
    EXPECT_NEAR(f.Instante, r.inicioDiaUT + f.Minuto / 1440.0, 1e-9);
    // Local 19:00 to 24:00 are the first hours of 5 May in UT.
    tarde = tarde || f.Minuto >= 19 * 60;
  }
  EXPECT_TRUE(tarde);
  // Sorted by score, best first.
  for (std::size_t i = 1; i < r.filas.size(); ++i) EXPECT_GE(r.filas[i - 1].Puntuacion, r.filas[i].Puntuacion);
}

TEST(BarridoMetodoB, PasoDeMilMinutosPruebaDosInstantes) {
  base::GrupoHilos grupo(2);
  const ResultadoBarridoB r = BarridoMetodoB(Natal(), Eventos(), Parametros(1000), grupo);
  EXPECT_EQ(r.instantes, 2);
  for (const TResultadoBarridoB& f : r.filas) EXPECT_TRUE(f.Minuto == 0 || f.Minuto == 1000);
}

TEST(BarridoMetodoB, CadaFilaComoUnInstanteCalculadoAparte) {
  const chart::TCartaData natal = Natal();
  base::GrupoHilos uno(1);
  base::GrupoHilos dos(2);
  const ResultadoBarridoB a = BarridoMetodoB(natal, Eventos(), Parametros(45), uno);
  const ResultadoBarridoB b = BarridoMetodoB(natal, Eventos(), Parametros(45), dos);
  // Each worker computes with its own ephemeris session, whose series
  // cache may move the last digits of a position: the same rows, the same
  // scores to far below their display (0.1).
  ASSERT_EQ(a.filas.size(), b.filas.size());
  ASSERT_FALSE(a.filas.empty());
  auto porMinuto = [](std::vector<TResultadoBarridoB> f) {
    OrdenarBarridoB(f, ColumnaBarridoB::Instante, true);
    return f;
  };
  const auto x = porMinuto(a.filas);
  const auto y = porMinuto(b.filas);
  for (std::size_t i = 0; i < x.size(); ++i) {
    EXPECT_EQ(x[i].Minuto, y[i].Minuto);
    EXPECT_EQ(x[i].N, y[i].N);
    EXPECT_NEAR(static_cast<double>(x[i].Puntuacion), static_cast<double>(y[i].Puntuacion), 1e-3);
  }
  // The best row again from charts cast here at its instant and two minutes
  // later: the most exact typical candidate of each event.
  const TResultadoBarridoB& f = a.filas.front();
  chart::TCartaData s0, s2;
  ASSERT_TRUE(chart::CalcularCarta(chart::CartaDeTiempoUniversal(f.Instante, natal.Latitud, natal.Longitud), s0).ok);
  ASSERT_TRUE(chart::CalcularCarta(
                  chart::CartaDeTiempoUniversal(base::SumarHoras(2.0L / 60, f.Instante), natal.Latitud, natal.Longitud),
                  s2)
                  .ok);
  EXPECT_NEAR(static_cast<double>(f.ARMC), s0.ARMC, 1e-9);
  int n = 0;
  int n2 = 0;
  double suma = 0;
  for (const EventoBarridoB& e : Eventos()) {
    OpcionesCandidatosDP o;
    o.aspectos = AspectosIniciales();
    o.eventoId = e.id;
    o.fechaEvento = e.fecha;
    double menor = 1e30;
    for (const TDPPCCandidato& k : GenerarCandidatos(s0, s2, f.Instante, o)) {
      if (PasaMascara(e.mascaras, k.SignificadorEsCuerpo != 0, k.SignificadorIndice) &&
          PasaMascara(e.mascaras, k.PromisorEsCuerpo != 0, k.PromisorIndice)) {
        menor = std::min(menor, static_cast<double>(k.Desviacion));
      }
    }
    if (menor > 1e29) continue;
    ++n;
    n2 += menor <= 2.5;
    suma += menor;
  }
  EXPECT_EQ(f.N, n);
  EXPECT_EQ(f.N2, n2);
  EXPECT_NEAR(static_cast<double>(f.OrbeMedio), suma / n, 1e-9);
  EXPECT_NEAR(static_cast<double>(f.Puntuacion),
              n * 1000 + n2 * 100 - suma / n * 10 - static_cast<double>(f.Dispersion) * 20, 1e-9);
}

TEST(BarridoMetodoB, DetenidoConservaLoHecho) {
  base::GrupoHilos grupo(2);
  base::TokenCancelacion token;
  token.Cancelar();
  base::Progreso progreso;
  const ResultadoBarridoB r = BarridoMetodoB(Natal(), Eventos(), Parametros(15), grupo, &progreso, &token);
  EXPECT_TRUE(r.cancelado);
  EXPECT_EQ(r.instantesHechos, 0);
  EXPECT_TRUE(r.filas.empty());
  EXPECT_EQ(progreso.Total(), 192u + 96u);  // two charts and one task per instant
}

TEST(BarridoMetodoB, OrdenPorColumnaEstable) {
  std::vector<TResultadoBarridoB> f(4);
  const int n[] = {2, 1, 2, 1};
  for (int i = 0; i < 4; ++i) {
    f[static_cast<std::size_t>(i)].Minuto = i;
    f[static_cast<std::size_t>(i)].N = n[i];
  }
  OrdenarBarridoB(f, ColumnaBarridoB::N, true);
  EXPECT_EQ(f[0].Minuto, 1);
  EXPECT_EQ(f[1].Minuto, 3);
  EXPECT_EQ(f[2].Minuto, 0);
  OrdenarBarridoB(f, ColumnaBarridoB::N, false);
  EXPECT_EQ(f[0].Minuto, 0);
  EXPECT_EQ(f[1].Minuto, 2);
}

}  // namespace
}  // namespace caelumetra::rectification
