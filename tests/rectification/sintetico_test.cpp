// The assisted rectification against a known answer: Einstein's chart with
// its birth given 7 minutes late, and ten events on the days true primary
// directions of the true chart perfect (tests/rectification/
// caso_sintetico.cpp finds them with the directions of timing/). The
// candidates, the groups and the significance test must lead back to the
// true birth time, and the same events on shuffled dates must not.

#include <gtest/gtest.h>

#include <cmath>


#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "rectification/analisis_dp.h"
#include "rectification/aspectos_dp.h"
#include "rectification/barrido_metodo_b.h"
#include "rectification/catalogo_dp.h"
#include "tests/rectification/caso_sintetico.h"

namespace caelumetra::rectification {
namespace {

using pruebas::CasoEinstein;

constexpr int kPermutaciones = 200;

double MinutosDesdeVerdadera(double hora) {
  return static_cast<double>(base::DiaLineal(hora) - base::DiaLineal(CasoEinstein().verdadera.TiempoUniversal)) *
         1440;
}

// Wide enough for a birth time 7 minutes off (about 105' of ARMC).
OpcionesAnalisisDP Opciones() {
  OpcionesAnalisisDP o;
  o.aspectos = AspectosIniciales();
  o.orbeLimite = 150;
  o.orbeGlobal = 2.5;
  return o;
}

TEST(RectificacionSintetica, CadaDireccionVerdaderaDaUnCandidatoQueCorrigeLaHora) {
  const auto& caso = CasoEinstein();
  ASSERT_EQ(caso.eventos.size(), 10u);
  const CartasCandidatosDP cartas = PrepararCandidatos(caso.provisional);
  ASSERT_TRUE(cartas.Validas());
  for (std::size_t i = 0; i < caso.eventos.size(); ++i) {
    const auto& e = caso.eventos[i];
    const auto& d = caso.direcciones[i];
    SCOPED_TRACE(e.Nombre);
    const CandidatosEventoDP c = CandidatosDeEvento(cartas, e, Opciones());

    ASSERT_EQ(c.estado, EstadoEventoDP::Ok);
    bool hallado = false;
    for (const TDPPCCandidato& k : c.candidatos) {
      if (k.SignificadorEsCuerpo != 0 || k.SignificadorIndice != d.cuspide || k.PromisorEsCuerpo == 0 ||
          k.PromisorIndice != d.cuerpo || k.Aspecto != d.aspecto || (k.Conversa != 0) != d.conversa) {
        continue;
      }
      hallado = true;
      // The direction perfects on a whole day; a day of the Naibod arc is
      // 0.16' of ARMC, under a second of time. The straight line from two
      // charts two minutes apart carried over seven minutes stays well
      // within a minute.
      EXPECT_NEAR(MinutosDesdeVerdadera(k.Hora), 0.0, 0.5);
      EXPECT_NEAR(static_cast<double>(k.DARMC), -pruebas::kRetrasoMinutos * 15.04, 8.0);
      EXPECT_EQ(k.EventoId, e.Id);
    }
    EXPECT_TRUE(hallado);
  }
}

TEST(RectificacionSintetica, ElMejorGrupoDevuelveLaHoraVerdaderaConPPequena) {
  const auto& caso = CasoEinstein();
  const OpcionesAnalisisDP o = Opciones();
  const CartasCandidatosDP cartas = PrepararCandidatos(caso.provisional);
  const AnalisisDP a = AnalizarEventosDP(cartas, caso.eventos, o);
  EXPECT_EQ(a.usados.size(), 10u);
  EXPECT_TRUE(a.sinFirma.empty());
  ASSERT_FALSE(a.grupos.empty());
  const GrupoPuntuado& mejor = a.grupos.front();
  EXPECT_EQ(mejor.grupo.EventosDistintos, 10);
  EXPECT_NEAR(MinutosDesdeVerdadera(mejor.grupo.HoraMedia), 0.0, 1.0);
  EXPECT_LE(mejor.grupo.Dispersion, kUmbralGruposDP);
  EXPECT_GT(mejor.puntuacion, 10.0);

  base::GrupoHilos grupo(2);
  const ResultadoSignificancia s =
      SignificanciaDP(cartas, a.usados, o, mejor.puntuacion,
                      LapsoDeVida(caso.provisional, a.usados, kPermutaciones, kSemillaSignificancia), grupo);
  EXPECT_EQ(s.hechas, kPermutaciones);
  EXPECT_LT(s.p, 0.02) << s.igualesOMejores << " de " << s.hechas;
  EXPECT_FALSE(s.azarFrecuente);
  // Seeded: the same figures again.
  const ResultadoSignificancia otra =
      SignificanciaDP(cartas, a.usados, o, mejor.puntuacion,
                      LapsoDeVida(caso.provisional, a.usados, kPermutaciones, kSemillaSignificancia), grupo);
  EXPECT_EQ(otra.puntuaciones, s.puntuaciones);
}

TEST(RectificacionSintetica, LasMismasFechasBarajadasNoDanUnGrupoFuerte) {
  const auto& caso = CasoEinstein();
  const OpcionesAnalisisDP o = Opciones();
  const CartasCandidatosDP cartas = PrepararCandidatos(caso.provisional);
  // Each event takes the date of the event three places on: the same dates,
  // no longer on the days their directions perfect.
  std::vector<TRectifDPEvento> barajados = caso.eventos;
  for (std::size_t i = 0; i < barajados.size(); ++i) {
    barajados[i].Fecha = caso.eventos[(i + 3) % caso.eventos.size()].Fecha;
  }
  const AnalisisDP a = AnalizarEventosDP(cartas, barajados, o);
  ASSERT_FALSE(a.grupos.empty());
  const GrupoPuntuado& mejor = a.grupos.front();
  // With orbs this wide every event has candidates every few arcminutes, so
  // ten events can meet in 12' by chance; what chance does not give is ten
  // events within the 2.5' the true dates give.
  const GrupoPuntuado verdadero = AnalizarEventosDP(cartas, caso.eventos, o).grupos.front();
  EXPECT_LT(mejor.puntuacion, verdadero.puntuacion);
  EXPECT_GT(mejor.grupo.Dispersion, verdadero.grupo.Dispersion);
  base::GrupoHilos grupo(2);
  const ResultadoSignificancia s =
      SignificanciaDP(cartas, a.usados, o, mejor.puntuacion,
                      LapsoDeVida(caso.provisional, a.usados, kPermutaciones, kSemillaSignificancia), grupo);
  EXPECT_GT(s.p, 0.05) << "mejor grupo: " << mejor.grupo.EventosDistintos << " eventos";
  EXPECT_TRUE(s.azarFrecuente);
}

TEST(RectificacionSintetica, ElBarridoDelDiaDaLaHoraVerdadera) {
  // Only the day is known: at one-minute steps, the instant where all ten
  // true directions are exact together scores best.
  const auto& caso = CasoEinstein();
  std::vector<EventoBarridoB> eventos;
  for (const TRectifDPEvento& e : caso.eventos) {
    eventos.push_back({e.Id, e.Fecha, MascarasCatalogo(*MapearEventoCatalogo(e.Nombre), true)});
  }
  ParametrosBarridoB p;
  p.aspectos = AspectosIniciales();
  p.paso = 1;
  base::GrupoHilos grupo(2);
  const ResultadoBarridoB r = BarridoMetodoB(caso.provisional, eventos, p, grupo);
  EXPECT_EQ(r.instantes, 1440);
  ASSERT_FALSE(r.filas.empty());
  const TResultadoBarridoB& mejor = r.filas.front();
  EXPECT_NEAR(MinutosDesdeVerdadera(mejor.Instante), 0.0, 1.0);
  EXPECT_EQ(mejor.N, 10);
  EXPECT_EQ(mejor.N2, 10);
}

}  // namespace
}  // namespace caelumetra::rectification
