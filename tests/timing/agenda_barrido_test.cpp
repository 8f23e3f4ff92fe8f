// The agenda sweep against independent computations: the exact moments of
// transits found by a root finder written here on the engine's whole-chart
// positions, transit cusps from charts cast at the moments found, directed
// and progressed frames recomputed at each exact moment.

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "chart/tipos_vector.h"
#include "engine/calcular_posiciones.h"
#include "engine/delta_t.h"
#include "engine/oblicuidad.h"
#include "tests/timing/cartas_prueba.h"
#include "timing/agenda_barrido.h"
#include "timing/agenda_preparacion.h"
#include "timing/direcciones_agenda.h"

namespace caelumetra::timing {
namespace {

using pruebas::FechaHoraUT;

constexpr Extended kSegundo = 1.0L / 86400;

Extended Diferencia(Extended a, Extended b) {
  Extended d = std::fmod(a - b, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A natal chart of 1990 (52 N, 13 E) whose aspect points keep clear of
// the stations of Mars in 2024, so that each hit has one exact moment.
const chart::TCartaData& Natal() {
  static const chart::TCartaData c = pruebas::CartaUT("1990-05-05T10:00:00", 52.0, -13.0);
  return c;
}

// The longitude of a body at a Julian day of universal time from the
// engine's whole-chart positions (CalcularPosiciones), with Delta T: the
// path a chart takes, not the one-body path the agenda uses.
Extended LongitudDeCarta(int cuerpo, Extended jdUT) {
  const Extended tt = jdUT + engine::DeltaTDeDiaJuliano(jdUT) / 86400.0L;
  engine::PosicionesCuerpos p(chart::kTamanoArreglo);
  engine::CalcularPosiciones(p, engine::Oblicuidad(tt), tt, 0.0);
  return p[static_cast<std::size_t>(cuerpo)].Longitud;
}

// The body's longitude every hour over [desde, hasta] (Julian days).
struct Muestreo {
  int cuerpo = 0;
  Extended desde = 0;
  std::vector<Extended> longitudes;
};
Muestreo Muestrear(int cuerpo, Extended desde, Extended hasta) {
  Muestreo m{cuerpo, desde, {}};
  for (Extended t = desde; t <= hasta + 1e-9L; t += 1.0L / 24) m.longitudes.push_back(LongitudDeCarta(cuerpo, t));
  return m;
}

// Every instant of the sampled stretch at which the body stands at
// `grado`: a sign change of the folded difference between two hourly
// samples, then bisection to a millisecond.
std::vector<Extended> Raices(const Muestreo& m, Extended grado) {
  std::vector<Extended> raices;
  const auto f = [&](Extended t) { return Diferencia(LongitudDeCarta(m.cuerpo, t), grado); };
  for (std::size_t i = 1; i < m.longitudes.size(); ++i) {
    const Extended f0 = Diferencia(m.longitudes[i - 1], grado), f1 = Diferencia(m.longitudes[i], grado);
    if (!((f0 < 0 && f1 >= 0) || (f0 > 0 && f1 <= 0)) || std::fabs(f1 - f0) >= 180) continue;
    Extended a = m.desde + (i - 1) / 24.0L, b = m.desde + i / 24.0L;
    while (b - a > 1e-3L * kSegundo) {
      const Extended medio = (a + b) / 2;
      ((f(medio) < 0) == (f0 < 0) ? a : b) = medio;
    }
    raices.push_back((a + b) / 2);
  }
  return raices;
}

// The degrees at aspect k from a target at q: one for the conjunction and
// the opposition, two for the others.
std::vector<Extended> Centros(Extended q, int k) {
  const Extended a = 15.0L * k;
  if (k == 0 || k == 12) return {q + a};
  return {q + a, q - a};
}

SolicitudAgenda TransitosTE(const std::vector<int>& moviles, int foco, double desde, double hasta) {
  SolicitudAgenda s;
  s.contexto.modo = ModoAgenda::TE;
  s.contexto.natal = Natal();
  s.contexto.latitud = 52.0;
  s.contexto.longitud = -13.0;
  TBlancoAgenda blanco;
  blanco.Indice = foco;
  blanco.Posicion = Natal().Planetas[static_cast<std::size_t>(foco)].Longitud;
  for (const int m : moviles) s.moviles.push_back({{m, CoordenadaAgenda::Longitud}, {blanco}});
  s.aspectos.fill(true);
  s.orbe = 0.5L;
  s.desde = desde;
  s.hasta = hasta;
  return s;
}

base::GrupoHilos& Grupo() {
  static base::GrupoHilos grupo(2);
  return grupo;
}

TEST(AgendaBarrido, TransitosDelSolLaLunaYMarteEnUnAnio) {
  const double desde = FechaHoraUT("2024-01-01T00:00:00"), hasta = FechaHoraUT("2025-01-01T00:00:00");
  const int foco = chart::kVenus;
  const ResultadoAgenda r =
      BarrerAgenda(TransitosTE({chart::kSol, chart::kLuna, chart::kMarte}, foco, desde, hasta), Grupo());
  ASSERT_FALSE(r.truncado.has_value());
  const Extended q = Natal().Planetas[foco].Longitud;
  const Extended jd0 = JulianoAgenda(desde), jd1 = JulianoAgenda(hasta);
  std::size_t raicesTotales = 0;
  for (const int cuerpo : {chart::kSol, chart::kLuna, chart::kMarte}) {
    const Muestreo muestreo = Muestrear(cuerpo, jd0, jd1);
    for (int k = 0; k <= 12; ++k) {
      for (const Extended centro : Centros(q, k)) {
        SCOPED_TRACE(testing::Message() << "cuerpo " << cuerpo << " aspecto " << k << " centro "
                                        << static_cast<double>(base::NormalizaAngulo(centro)));
        // The independent moments, and the agenda's hits of this point: each
        // partile within a second of one root, each root inside one hit.
        const std::vector<Extended> raices = Raices(muestreo, base::NormalizaAngulo(centro));
        std::vector<const TEventoAgenda*> hits;
        for (const TEventoAgenda& e : r.eventos) {
          if (e.IndiceMovil != cuerpo || e.Aspecto != k) continue;
          if (std::fabs(Diferencia(e.PosicionPartil, centro)) > 0.5 + 1e-5) continue;
          hits.push_back(&e);
        }
        // Every root lies inside one hit, whose exact moment is the first
        // root inside it (Mars may turn round within an orb and be exact
        // again on the way back).
        for (const Extended t : raices) {
          const TEventoAgenda* dueno = nullptr;
          for (const TEventoAgenda* e : hits) {
            if (JulianoAgenda(e->Inicio) <= t && t <= JulianoAgenda(e->Fin)) dueno = e;
          }
          ASSERT_NE(dueno, nullptr) << "raiz sin hit en " << static_cast<double>(t);
          Extended primera = t;
          for (const Extended u : raices) {
            if (u >= JulianoAgenda(dueno->Inicio) && u < primera) primera = u;
          }
          EXPECT_LT(static_cast<double>(std::fabs(JulianoAgenda(dueno->Partil) - primera) / kSegundo), 1.0);
        }
        // Every hit is either exact at a root or, without one inside, the
        // closest approach of a body that turned round in orb.
        for (const TEventoAgenda* e : hits) {
          const Extended partil = JulianoAgenda(e->Partil);
          if (partil < jd0 || partil > jd1) continue;
          Extended mejor = 1e9;
          for (const Extended t : raices) mejor = std::min(mejor, std::fabs(t - partil));
          if (mejor < kSegundo) {
            EXPECT_NEAR(static_cast<double>(Diferencia(e->PosicionPartil, centro)), 0, 1e-5);
          } else {
            for (const Extended t : raices) EXPECT_FALSE(t >= JulianoAgenda(e->Inicio) && t <= JulianoAgenda(e->Fin));
            const Extended cerca = std::fabs(Diferencia(e->PosicionPartil, centro));
            EXPECT_LT(cerca, std::fabs(Diferencia(LongitudDeCarta(cuerpo, partil - 1), centro)));
            EXPECT_LT(cerca, std::fabs(Diferencia(LongitudDeCarta(cuerpo, partil + 1), centro)));
          }
          // At entry the body stands at the orb's edge.
          EXPECT_NEAR(std::fabs(static_cast<double>(Diferencia(LongitudDeCarta(cuerpo, JulianoAgenda(e->Inicio)),
                                                               centro))),
                      0.5, 2e-5);
        }
        raicesTotales += raices.size();
      }
    }
  }
  // A year of the Moon against 24 aspect points: some 320 hits.
  EXPECT_GT(raicesTotales, 300u);
}

TEST(AgendaBarrido, LaLunaPrimeroYPlutonUltimoNoPierdeNada) {
  // Each moving point keeps its own step: Pluto's weeks do not hide the
  // Moon's hours.
  const double desde = FechaHoraUT("2024-03-01T00:00:00"), hasta = FechaHoraUT("2024-05-01T00:00:00");
  const ResultadoAgenda sola = BarrerAgenda(TransitosTE({chart::kLuna}, chart::kSol, desde, hasta), Grupo());
  std::vector<int> todos;
  for (int m = chart::kLuna; m <= chart::kPluton; ++m) todos.push_back(m);
  const ResultadoAgenda juntos = BarrerAgenda(TransitosTE(todos, chart::kSol, desde, hasta), Grupo());
  std::vector<const TEventoAgenda*> luna;
  for (const TEventoAgenda& e : juntos.eventos) {
    if (e.IndiceMovil == chart::kLuna) luna.push_back(&e);
  }
  // Two months of the Moon: 2.2 revolutions past 24 aspect points.
  ASSERT_GE(sola.eventos.size(), 50u);
  ASSERT_EQ(luna.size(), sola.eventos.size());
  for (std::size_t i = 0; i < luna.size(); ++i) {
    EXPECT_EQ(luna[i]->Partil, sola.eventos[i].Partil);
    EXPECT_EQ(luna[i]->Inicio, sola.eventos[i].Inicio);
    EXPECT_EQ(luna[i]->Fin, sola.eventos[i].Fin);
  }
  // Ordered by exact moment.
  for (std::size_t i = 1; i < juntos.eventos.size(); ++i) {
    EXPECT_LE(juntos.eventos[i - 1].Partil, juntos.eventos[i].Partil);
  }
}

TEST(AgendaBarrido, UnPasoCortoDentroDeUnaMuestraSeEncuentra) {
  // An orb of 3' lets the Moon in for about 11 minutes, far less than its
  // 12-hour step: every pass is found all the same.
  const double desde = FechaHoraUT("2024-03-01T00:00:00"), hasta = FechaHoraUT("2024-04-01T00:00:00");
  SolicitudAgenda s = TransitosTE({chart::kLuna}, chart::kSol, desde, hasta);
  s.orbe = 0.05L;
  const ResultadoAgenda r = BarrerAgenda(s, Grupo());
  const Extended q = Natal().Planetas[chart::kSol].Longitud;
  const Muestreo luna = Muestrear(chart::kLuna, JulianoAgenda(desde), JulianoAgenda(hasta));
  std::size_t raices = 0;
  for (int k = 0; k <= 12; ++k) {
    for (const Extended c : Centros(q, k)) {
      raices += Raices(luna, base::NormalizaAngulo(c)).size();
    }
  }
  EXPECT_EQ(r.eventos.size(), raices);
}

TEST(AgendaBarrido, CuspidesDeTransitoContraCartasEnElPartil) {
  // Every transit cusp crosses every degree once a sidereal day: over two
  // days each (cusp, aspect point) has two hits, and at each exact moment a
  // chart cast there has the cusp on the aspect's degree.
  const double desde = FechaHoraUT("2024-06-10T00:00:00"), hasta = FechaHoraUT("2024-06-12T00:00:00");
  SolicitudAgenda s;
  s.contexto.modo = ModoAgenda::TE;
  s.contexto.natal = Natal();
  s.contexto.latitud = 40.4;
  s.contexto.longitud = 3.7;
  TBlancoAgenda sol;
  sol.Indice = chart::kSol;
  sol.Posicion = Natal().Planetas[chart::kSol].Longitud;
  for (int n = 1; n <= 12; ++n) s.moviles.push_back({{n, CoordenadaAgenda::CuspideEcliptica}, {sol}});
  s.aspectos.fill(false);
  s.aspectos[0] = s.aspectos[4] = s.aspectos[12] = true;  // 0°, 60° (two points), 180°
  s.orbe = 0.5L;
  s.desde = desde;
  s.hasta = hasta;
  const ResultadoAgenda r = BarrerAgenda(s, Grupo());
  ASSERT_FALSE(r.truncado.has_value());
  std::map<std::tuple<int, int, long>, int> porPunto;
  for (const TEventoAgenda& e : r.eventos) {
    const Extended centro = e.PosicionPartil;
    porPunto[{e.IndiceMovil, e.Aspecto, std::lround(static_cast<double>(base::NormalizaAngulo(centro)))}]++;
    if (e.Partil < desde || e.Partil > hasta) continue;
    const chart::TCartaData carta = chart::CartaDeTiempoUniversal(e.Partil, 40.4, 3.7);
    chart::TCartaData calculada;
    ASSERT_TRUE(chart::CalcularCarta(carta, calculada).ok);
    const Extended cuspide = calculada.CasasEclipticas[static_cast<std::size_t>(e.IndiceMovil)].Longitud;
    const Extended angulo = chart::AnguloVector(e.Aspecto);
    const Extended sep = std::fabs(Diferencia(cuspide, sol.Posicion));
    // The chart's cusps are single precision (0.1"), its instant a date-time
    // value (about a microsecond): within 1".
    EXPECT_NEAR(static_cast<double>(sep - angulo), 0, 1.0 / 3600) << e.IndiceMovil << " " << e.Aspecto;
  }
  // 12 cusps x 4 aspect points x 2 days, one hit a day each (a hit cut by
  // the window's edge is followed beyond it and still counted once).
  EXPECT_EQ(porPunto.size(), 12u * 4u);
  for (const auto& [punto, hits] : porPunto) {
    EXPECT_GE(hits, 2);
    EXPECT_LE(hits, 3);
  }
}

TEST(AgendaBarrido, DireccionesCoincidenConSusMarcosEnElPartil) {
  // DPD, DS and AS: at each exact moment the frame of timing/ has the
  // moving point on the target plus or minus the aspect within 0.5".
  const chart::TCartaData& natal = pruebas::CartaEinstein();
  for (const ModoAgenda modo : {ModoAgenda::DPD, ModoAgenda::DPC, ModoAgenda::DS, ModoAgenda::AS}) {
    for (const ParesAgenda pares : {ParesAgenda::PlanetaPlaneta, ParesAgenda::PlanetaCasa, ParesAgenda::CasaPlaneta}) {
      SCOPED_TRACE(EtiquetaModo(modo) + " " + LeyendaPares(modo, pares));
      EntradaAgenda e;
      e.modo = modo;
      e.pares = pares;
      e.foco = chart::kSol;
      e.desde = FechaHoraUT("1900-01-01T00:00:00");
      e.hasta = FechaHoraUT("1920-01-01T00:00:00");
      e.planetas.set().reset(0);
      e.cuspides.set().reset(0);
      e.aspectos.fill(true);
      e.orbe = 0.98555555555555555557L;
      const PreparacionAgenda p = PrepararAgenda(natal, e);
      ASSERT_TRUE(p.ok) << p.mensaje;
      const ResultadoAgenda r = BarrerAgenda(p.solicitud, Grupo());
      EXPECT_GT(r.eventos.size(), 3u);
      const NacimientoAgenda nacimiento = NacimientoDeAgenda(natal);
      for (const TEventoAgenda& ev : r.eventos) {
        MarcoDirigido m;
        if (modo == ModoAgenda::DPD) m = PrimariaDirectaAgenda(natal, ev.Partil, nacimiento);
        if (modo == ModoAgenda::DPC) m = PrimariaConversaAgenda(natal, ev.Partil, nacimiento);
        if (modo == ModoAgenda::DS) m = SecundariaAgenda(natal, ev.Partil, nacimiento);
        if (modo == ModoAgenda::AS) m = ArcoSolarAgenda(natal, ev.Partil, nacimiento);
        ASSERT_FALSE(m.Planetas.empty());
        const auto i = static_cast<std::size_t>(ev.IndiceMovil);
        const Extended dirigido = ev.MovilEsCuspide ? Extended(m.CasasEclipticas[i].Longitud) : m.Planetas[i].Longitud;
        const Extended sep = std::fabs(Diferencia(dirigido, ev.PosicionBlanco));
        const Extended angulo = chart::AnguloVector(ev.Aspecto);
        if (std::fabs(sep - angulo) * 3600 > 0.5) {
          // Not exact: a progressed planet that turned round in orb, at its
          // closest approach.
          const auto lejos = [&](double dias) {
            const MarcoDirigido otro = modo == ModoAgenda::DS ? SecundariaAgenda(natal, ev.Partil + dias, nacimiento)
                                                              : ArcoSolarAgenda(natal, ev.Partil + dias, nacimiento);
            return std::fabs(std::fabs(Diferencia(otro.Planetas[i].Longitud, ev.PosicionBlanco)) - angulo);
          };
          ASSERT_TRUE(modo == ModoAgenda::DS && !ev.MovilEsCuspide) << ev.IndiceMovil << " " << ev.Aspecto;
          EXPECT_LT(std::fabs(sep - angulo), lejos(-30));
          EXPECT_LT(std::fabs(sep - angulo), lejos(30));
        }
        // Only what overlaps the range is kept.
        EXPECT_GE(ev.Fin, e.desde - 1e-6);
        EXPECT_LE(ev.Inicio, e.hasta + 1e-6);
      }
    }
  }
}

TEST(AgendaBarrido, UnLimiteDeMuestrasLoDiceEnTruncado) {
  // A sweep cut by its sample limit says up to where it is complete and
  // keeps what it found before.
  const double desde = FechaHoraUT("2024-01-01T00:00:00"), hasta = FechaHoraUT("2024-03-01T00:00:00");
  SolicitudAgenda s = TransitosTE({chart::kLuna, chart::kSol}, chart::kVenus, desde, hasta);
  const ResultadoAgenda completo = BarrerAgenda(s, Grupo());
  ASSERT_FALSE(completo.truncado.has_value());
  s.limiteMuestras = 40;  // the Moon's 12-hour step: 20 days; the Sun's 2 days: 80
  const ResultadoAgenda cortado = BarrerAgenda(s, Grupo());
  ASSERT_TRUE(cortado.truncado.has_value());
  EXPECT_FALSE(cortado.detenido);
  EXPECT_NEAR(*cortado.truncado - desde, 20, 1e-6);
  // Every hit that ended before the cut is there, and nothing after it.
  std::size_t antes = 0;
  for (const TEventoAgenda& e : completo.eventos) {
    if (e.Fin < *cortado.truncado) ++antes;
  }
  std::size_t conservados = 0;
  for (const TEventoAgenda& e : cortado.eventos) {
    EXPECT_LE(e.Inicio, *cortado.truncado + 1e-9);
    if (e.Fin < *cortado.truncado) ++conservados;
  }
  EXPECT_EQ(conservados, antes);
}

TEST(AgendaBarrido, DetenerConservaLoHalladoHastaElCorte) {
  // A long sweep stopped from another thread while it runs: it ends at once,
  // says where it stopped, and keeps every hit completed before that point.
  const double desde = FechaHoraUT("2000-01-01T00:00:00"), hasta = FechaHoraUT("2030-01-01T00:00:00");
  SolicitudAgenda s = TransitosTE({chart::kLuna, chart::kSol, chart::kMercurio}, chart::kVenus, desde, hasta);
  base::TokenCancelacion token;
  base::Progreso progreso;
  std::thread detener([&] {
    while (progreso.Fraccion() < 0.2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    token.Cancelar();
  });
  const ResultadoAgenda r = BarrerAgenda(s, Grupo(), &progreso, &token);
  detener.join();
  ASSERT_TRUE(r.detenido);
  ASSERT_TRUE(r.truncado.has_value());
  EXPECT_GT(*r.truncado, desde);
  EXPECT_LT(*r.truncado, hasta);
  EXPECT_FALSE(r.eventos.empty());
  // What ended before the cut is what an uninterrupted sweep finds there.
  s.hasta = *r.truncado;
  const ResultadoAgenda hastaElCorte = BarrerAgenda(s, Grupo());
  std::vector<double> a, b;
  for (const TEventoAgenda& e : r.eventos) {
    if (e.Fin < *r.truncado - 1) a.push_back(e.Partil);
  }
  for (const TEventoAgenda& e : hastaElCorte.eventos) {
    if (e.Fin < *r.truncado - 1) b.push_back(e.Partil);
  }
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-7) << i;
}

TEST(AgendaBarrido, EnOrbeEnLosBordesSeSigueFueraDeLaVentana) {
  // A hit in orb at Desde starts before it, one in orb at Hasta ends after
  // it: windows that start or end in the middle of Saturn's longest hits
  // give those hits whole.
  const ResultadoAgenda largo = BarrerAgenda(TransitosTE({chart::kSaturno}, chart::kVenus,
                                                         FechaHoraUT("2020-01-01T00:00:00"),
                                                         FechaHoraUT("2030-01-01T00:00:00")),
                                             Grupo());
  std::vector<const TEventoAgenda*> largos;
  for (const TEventoAgenda& e : largo.eventos) {
    if (e.Fin - e.Inicio > 20 && e.Inicio > FechaHoraUT("2020-06-01T00:00:00")) largos.push_back(&e);
  }
  ASSERT_GE(largos.size(), 2u);
  for (const TEventoAgenda* e : largos) {
    const double medio = (e->Inicio + e->Fin) / 2;
    for (const bool alInicio : {true, false}) {
      const ResultadoAgenda corto =
          BarrerAgenda(TransitosTE({chart::kSaturno}, chart::kVenus, alInicio ? medio : medio - 100,
                                   alInicio ? medio + 100 : medio),
                       Grupo());
      bool igual = false;
      for (const TEventoAgenda& c : corto.eventos) {
        igual = igual || (c.Aspecto == e->Aspecto && std::fabs(c.Inicio - e->Inicio) < 3e-6 &&
                          std::fabs(c.Fin - e->Fin) < 3e-6 && std::fabs(c.Partil - e->Partil) < 3e-6);
      }
      EXPECT_TRUE(igual) << e->Aspecto << " " << e->Inicio << " " << e->Fin << (alInicio ? " inicio" : " fin");
    }
  }
}

TEST(AgendaBarrido, SinCartaOSinVentanaNoHayNada) {
  SolicitudAgenda s = TransitosTE({chart::kSol}, chart::kSol, 45000, 45000);
  EXPECT_TRUE(BarrerAgenda(s, Grupo()).eventos.empty());
  s.hasta = 45100;
  s.contexto.natal = {};
  EXPECT_TRUE(BarrerAgenda(s, Grupo()).eventos.empty());
}

}  // namespace
}  // namespace caelumetra::timing
