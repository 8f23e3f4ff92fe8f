// What "Calcular" checks and chooses before the sweep: the refusals and
// their messages, the moving points and targets of each mode and pair kind,
// the widened window of the directions, the range's end, the related points
// and the orb radios of each mode.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chart/dignidades.h"
#include "chart/posicion_casas.h"
#include "chart/tipos_vector.h"
#include "chart/vectores.h"
#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "tests/timing/cartas_prueba.h"
#include "timing/agenda_modos.h"
#include "timing/agenda_orbes.h"
#include "timing/agenda_preparacion.h"

namespace caelumetra::timing {
namespace {

using pruebas::CartaEinstein;
using pruebas::FechaHoraUT;

// Builds an entry that PrepararAgenda accepts for the sample chart, so each refusal case below can
// break exactly one field. The focus is the Sun, the range is one year (1905 to 1906), every
// planet and cusp switch is on except index 0, every aspect is on, and the tolerances are the
// defaults.
EntradaAgenda Valida(ModoAgenda modo, ParesAgenda pares) {
  EntradaAgenda e;
  e.modo = modo;
  e.pares = pares;
  e.foco = chart::kSol;
  e.desde = FechaHoraUT("1905-01-01T00:00:00");
  e.hasta = FechaHoraUT("1906-01-01T00:00:00");
  // set() turns every bit on and reset(0) turns index 0 off again, because points and cusps are
  // counted from 1 (the loops below run 1..12).
  e.planetas.set().reset(0);
  e.cuspides.set().reset(0);
  e.aspectos.fill(true);
  e.latitudSuceso = 48.4;
  e.longitudSuceso = -10.0;
  e.tolerancias = chart::ToleranciasPorDefecto();
  return e;
}

TEST(AgendaPreparacion, RechazosConSusMensajes) {
  const chart::TCartaData& natal = CartaEinstein();
  // Each row names the case for the trace, picks a mode and a pair kind, applies one change to the
  // valid entry, and gives the exact message expected back.
  struct Caso {
    const char* que;
    ModoAgenda modo;
    ParesAgenda pares;
    // A plain function pointer, so the table can only hold lambdas that capture nothing.
    void (*cambiar)(EntradaAgenda&);
    const char* mensaje;
  };
  // The paired rows differ only in which side the cusps are on. With Casa-Planeta the cusps move,
  // so the message speaks of transit cusps. With Planeta-Casa they are the target. In TA an empty
  // cusp set surfaces as "no related cusp", not as "no cusps ticked".
  const Caso casos[] = {
      {"sin foco", ModoAgenda::TE, ParesAgenda::PlanetaPlaneta, [](EntradaAgenda& e) { e.foco = 0; },
       "Elija un planeta foco."},
      {"rango vacio", ModoAgenda::TE, ParesAgenda::PlanetaPlaneta, [](EntradaAgenda& e) { e.hasta = e.desde; },
       "Indique fechas validas en Desde/Hasta."},
      {"sin angulos", ModoAgenda::TE, ParesAgenda::PlanetaPlaneta, [](EntradaAgenda& e) { e.aspectos.fill(false); },
       "Marque al menos un angulo en Vectores (CBTA)."},
      {"TA sin 0 ni 180", ModoAgenda::TA, ParesAgenda::PlanetaPlaneta,
       [](EntradaAgenda& e) { e.aspectos[0] = e.aspectos[12] = false; },
       "TA: marque Conjuncion (0\u00b0) u Oposicion (180\u00b0) en Vectores (CBTA)."},
      {"TE sin planetas", ModoAgenda::TE, ParesAgenda::PlanetaPlaneta, [](EntradaAgenda& e) { e.planetas.reset(); },
       "No hay planetas en transito habilitados."},
      {"TE sin cuspides moviles", ModoAgenda::TE, ParesAgenda::CasaPlaneta, [](EntradaAgenda& e) { e.cuspides.reset(); },
       "No hay cuspides habilitadas en transito."},
      {"TE sin cuspides blanco", ModoAgenda::TE, ParesAgenda::PlanetaCasa, [](EntradaAgenda& e) { e.cuspides.reset(); },
       "No hay cuspides habilitadas para el blanco."},
      {"TA casa-planeta sin relacion", ModoAgenda::TA, ParesAgenda::CasaPlaneta,
       [](EntradaAgenda& e) { e.cuspides.reset(); },
       "TA Casa-Planeta: ninguna cuspide CBC cumple vector natal ascensional, regencia Rig u ocupacion del "
       "planeta foco en la casa."},
      {"TA planeta-casa sin relacion", ModoAgenda::TA, ParesAgenda::PlanetaCasa,
       [](EntradaAgenda& e) { e.cuspides.reset(); },
       "TA Planeta-Casa: ninguna casa CBC cumple vector natal ascensional, regencia Rig, u ocupacion del planeta "
       "foco en la casa."},
      {"AS sin cuspides", ModoAgenda::AS, ParesAgenda::CasaPlaneta, [](EntradaAgenda& e) { e.cuspides.reset(); },
       "Marque al menos una cuspide de arco solar (CBC) relacionada con el planeta foco."},
      {"DS sin cuspides", ModoAgenda::DS, ParesAgenda::CasaPlaneta, [](EntradaAgenda& e) { e.cuspides.reset(); },
       "Marque al menos una cuspide secundaria (CBC) relacionada con el planeta foco."},
      {"DPC sin cuspides", ModoAgenda::DPC, ParesAgenda::CasaPlaneta, [](EntradaAgenda& e) { e.cuspides.reset(); },
       "Marque al menos una cuspide dirigida (CBC) relacionada con el planeta foco."},
      {"DPD sin cuspides blanco", ModoAgenda::DPD, ParesAgenda::PlanetaCasa,
       [](EntradaAgenda& e) { e.cuspides.reset(); },
       "Marque al menos una cuspide (CBC) relacionada con el planeta foco."},
      {"DS de mas de 12000 dias", ModoAgenda::DS, ParesAgenda::PlanetaPlaneta,
       [](EntradaAgenda& e) { e.hasta = e.desde + 12000 - 1600; },
       "El barrido DP ampliado supera 12000 dias (~32 a\u00f1os).\r\nAcorte Desde/Hasta."},
  };
  // Each case starts from a fresh valid entry, so a change never leaks into the next case.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaAgenda e = Valida(c.modo, c.pares);
    c.cambiar(e);
    const PreparacionAgenda p = PrepararAgenda(natal, e);
    EXPECT_FALSE(p.ok);
    // The comparison is exact, so the accents, degree signs and \r\n line breaks in the messages
    // must stay as they are.
    EXPECT_EQ(p.mensaje, c.mensaje);
  }
  // A default-constructed chart is refused with its own message, even with an otherwise valid
  // entry.
  EXPECT_EQ(PrepararAgenda(chart::TCartaData{}, Valida(ModoAgenda::TE, ParesAgenda::PlanetaPlaneta)).mensaje,
            "No hay carta activa.");
  // One day less than the limit passes.
  EntradaAgenda e = Valida(ModoAgenda::DS, ParesAgenda::PlanetaPlaneta);
  // hasta is 10400 days after desde in the case refused above, and one day shorter here, so the
  // pair fixes the boundary of the DS limit at exactly that day.
  e.hasta = e.desde + 12000 - 1601;
  EXPECT_TRUE(PrepararAgenda(natal, e).ok);
}

// DPD with the valid entry: the sweep runs on a window 800 days wider on each side, while the
// range shown stays the one asked for.
TEST(AgendaPreparacion, VentanaDeLasDireccionesYAvisoAntesDelNacimiento) {
  const chart::TCartaData& natal = CartaEinstein();
  EntradaAgenda e = Valida(ModoAgenda::DPD, ParesAgenda::PlanetaPlaneta);
  PreparacionAgenda p = PrepararAgenda(natal, e);
  ASSERT_TRUE(p.ok) << p.mensaje;
  EXPECT_EQ(p.solicitud.desde, e.desde - 800);
  EXPECT_EQ(p.solicitud.hasta, e.hasta + 800);
  EXPECT_EQ(p.solicitud.mostrarDesde, e.desde);
  EXPECT_EQ(p.solicitud.mostrarHasta, e.hasta);
  // The range starts well after the birth in 1879, so there is no warning.
  EXPECT_TRUE(p.advertencia.empty());
  // The focus moves with every planet switched on, each against the focus.
  EXPECT_EQ(p.solicitud.moviles.size(), 12u);
  // The first moving point's first target is the natal longitude of the focus, the Sun.
  EXPECT_EQ(p.solicitud.moviles[0].blancos[0].Posicion, natal.Planetas[chart::kSol].Longitud);

  // Starting before birth: never before the day of birth, and a question.
  e.desde = FechaHoraUT("1879-01-01T00:00:00");
  p = PrepararAgenda(natal, e);
  ASSERT_TRUE(p.ok);
  const NacimientoAgenda n = NacimientoDeAgenda(natal);
  // The sweep is clamped to the whole day of birth (the truncated birth moment), not to the
  // widened start, and the same value becomes the lower limit.
  EXPECT_EQ(p.solicitud.desde, std::trunc(n.Momento));
  EXPECT_EQ(p.solicitud.limiteAnterior, std::trunc(n.Momento));
  // The warning is a question for the user. The request is still ok, so it is up to the caller
  // whether to go on. Dates appear as day/month/year.
  EXPECT_EQ(p.advertencia,
            "La fecha Desde (01/01/1879) es anterior al nacimiento (14/03/1879).\r\n\r\nEn Planeta [DPD] - Planeta "
            "[Foco] el barrido no puede ir antes del nacimiento;\r\nel informe en ese rango probablemente no mostrara "
            "eventos.\r\n\r\nDesea continuar igualmente?");
  // The birth of 1879 reaches the directions as universal time plus zone
  // (the civil moment is kept only after 1900).
  EXPECT_NEAR(n.Momento, base::SumarHoras(natal.Zona, natal.TiempoUniversal), 1e-9);
  EXPECT_EQ(n.Zona, natal.Zona);
}

// Transits: which points move, what they aim at and which frame they use. No window is widened.
TEST(AgendaPreparacion, MovilesYBlancosDeLosTransitos) {
  const chart::TCartaData& natal = CartaEinstein();
  // TE Planeta-Casa: the focus alone moves, against every ticked cusp.
  EntradaAgenda e = Valida(ModoAgenda::TE, ParesAgenda::PlanetaCasa);
  e.cuspides.reset();
  // Only cusps 1 and 10 stay on, so the focus gets exactly two targets.
  e.cuspides.set(1).set(10);
  PreparacionAgenda p = PrepararAgenda(natal, e);
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.solicitud.moviles.size(), 1u);
  EXPECT_EQ(p.solicitud.moviles[0].punto.indice, chart::kSol);
  ASSERT_EQ(p.solicitud.moviles[0].blancos.size(), 2u);
  // Targets follow cusp order: index 1 is cusp 10, taken as its ecliptic longitude.
  EXPECT_EQ(p.solicitud.moviles[0].blancos[1].Posicion, natal.CasasEclipticas[10].Longitud);
  // Transits do not widen the range the way the directions do.
  EXPECT_EQ(p.solicitud.desde, e.desde);
  EXPECT_EQ(p.solicitud.hasta, e.hasta);

  // TA Planeta-Planeta: oblique ascensions against the focus' own, with
  // its side as the target's label.
  e = Valida(ModoAgenda::TA, ParesAgenda::PlanetaPlaneta);
  p = PrepararAgenda(natal, e);
  ASSERT_TRUE(p.ok);
  // In TA Planeta-Planeta the mover is compared by oblique ascension, not by longitude.
  EXPECT_EQ(p.solicitud.moviles[0].punto.coordenada, CoordenadaAgenda::AscensionOblicua);
  EXPECT_EQ(p.solicitud.moviles[0].blancos[0].Posicion, natal.Planetas[chart::kSol].AscensionOblicua);
  EXPECT_EQ(p.solicitud.moviles[0].blancos[0].Etiqueta, natal.Planetas[chart::kSol].LadoOblicuo);

  // TA Planeta-Casa: only related cusps, each in the frame of its relation.
  e = Valida(ModoAgenda::TA, ParesAgenda::PlanetaCasa);
  p = PrepararAgenda(natal, e);
  ASSERT_TRUE(p.ok);
  // The loop does not fix which cusps appear. It only checks that every target that does appear
  // passes RelacionTA for the Sun, and that its frame matches the relation.
  for (const MovilAgenda& m : p.solicitud.moviles) {
    for (const TBlancoAgenda& b : m.blancos) {
      const RelacionCuspideTA r = RelacionTA(natal, chart::kSol, b.Indice, e.tolerancias);
      EXPECT_TRUE(r.relacionada) << b.Indice;
      // BlancoEcliptico is nonzero exactly when the relation is ecliptic.
      EXPECT_EQ(b.BlancoEcliptico != 0, r.ecliptica) << b.Indice;
      // The mover's coordinate is checked once per target, so all targets of a mover must share
      // one frame: longitude for ecliptic relations, right ascension otherwise.
      EXPECT_EQ(m.punto.coordenada, r.ecliptica ? CoordenadaAgenda::Longitud : CoordenadaAgenda::AscensionRecta);
      const auto i = static_cast<std::size_t>(b.Indice);
      // The position is the cusp's longitude from the ecliptic or the ascensional house set,
      // widened to Extended so that the comparison is exact.
      EXPECT_EQ(b.Posicion, r.ecliptica ? Extended(natal.CasasEclipticas[i].Longitud)
                                        : Extended(natal.CasasAscensionales[i].Longitud));
    }
  }
}

TEST(AgendaPreparacion, RelacionesDelFoco) {
  const chart::TCartaData& natal = CartaEinstein();
  const chart::RecTolerancias orbes = chart::ToleranciasPorDefecto();
  // Every planet index from 1 to 12 is tried in turn as the focus.
  for (int foco = 1; foco <= 12; ++foco) {
    SCOPED_TRACE(foco);
    const PuntosAgenda planetas = PlanetasRelacionados(natal, foco, false, orbes);
    // The focus is always related to itself.
    EXPECT_TRUE(planetas.test(static_cast<std::size_t>(foco)));
    // The rulers of the focus' sign are related.
    const chart::Regentes r = chart::RegentesDeSigno(base::SignoDeLongitud(natal.Planetas[foco].Longitud));
    // Only the first ruler of the sign is checked.
    EXPECT_TRUE(planetas.test(static_cast<std::size_t>(r.primero)));
    // Every planet in aspect (ecliptic, planet-planet) is related.
    for (int otro = 1; otro <= 12; ++otro) {
      if (otro == foco) continue;
      // A planet counts as in aspect when BuscarVector finds any aspect within the TPE orbs
      // between the two natal longitudes.
      const chart::VectorEncontrado v = chart::BuscarVector(orbes.TPE, chart::TodosLosAspectos(),
                                                            natal.Planetas[foco].Longitud, natal.Planetas[otro].Longitud);
      if (v.encontrado) {
        EXPECT_TRUE(planetas.test(static_cast<std::size_t>(otro))) << otro;
      }
    }
    // The house it occupies and the cusps in its signs.
    const PuntosAgenda cuspides = CuspidesRelacionadas(natal, foco, false, orbes);
    // The house the focus occupies is found among the ecliptic cusps with the same orbs.
    EXPECT_TRUE(cuspides.test(static_cast<std::size_t>(
        chart::CasaDePunto(natal.CasasEclipticas, orbes, false, natal.Planetas[foco].Longitud))));
    for (int n = 1; n <= 12; ++n) {
      // Every cusp that falls in a sign ruled by the focus is related.
      if (chart::EsDomicilio(foco, base::SignoDeLongitud(natal.CasasEclipticas[n].Longitud))) {
        EXPECT_TRUE(cuspides.test(static_cast<std::size_t>(n))) << n;
      }
    }
  }
  // The switches: planets for planet pairs, cusps otherwise; TA only 0 and 180.
  const InterruptoresAgenda te = InterruptoresSugeridos(natal, ModoAgenda::TE, ParesAgenda::PlanetaPlaneta, 5, orbes);
  EXPECT_TRUE(te.cuspides.none());
  EXPECT_TRUE(te.cuspidesHabilitadas.none());
  EXPECT_EQ(te.planetasHabilitados.count(), 12u);
  EXPECT_TRUE(te.aspectos[6] && te.aspectosHabilitados[6]);
  // Casa-Planeta turns it the other way round: no planet switches, all 12 cusps enabled.
  const InterruptoresAgenda ta = InterruptoresSugeridos(natal, ModoAgenda::TA, ParesAgenda::CasaPlaneta, 5, orbes);
  EXPECT_TRUE(ta.planetas.none() && ta.planetasHabilitados.none());
  EXPECT_EQ(ta.cuspidesHabilitadas.count(), 12u);
  // TA sets and enables only the two ends, index 0 (conjunction) and 12 (opposition), as the TA
  // refusal message above names them.
  for (int k = 0; k <= 12; ++k) {
    const bool extremo = k == 0 || k == 12;
    EXPECT_EQ(ta.aspectos[static_cast<std::size_t>(k)], extremo) << k;
    EXPECT_EQ(ta.aspectosHabilitados[static_cast<std::size_t>(k)], extremo) << k;
  }
}

TEST(AgendaPreparacion, FinDelRango) {
  const double enero31 = FechaHoraUT("2024-01-31T00:00:00");
  // Date values count days, so one day is +1 and one week +7.
  EXPECT_EQ(FinDeRango(enero31, RangoFinal::Dia), enero31 + 1);
  EXPECT_EQ(FinDeRango(enero31, RangoFinal::Semana), enero31 + 7);
  // A month's end is kept: 31 January + 1 month is 29 February 2024.
  EXPECT_EQ(FinDeRango(enero31, RangoFinal::Mes), FechaHoraUT("2024-02-29T00:00:00"));
  // Without a chosen range, the end is one month on.
  EXPECT_EQ(FinDeRango(enero31, std::nullopt), FechaHoraUT("2024-02-29T00:00:00"));
  // Six months from 31 January lands on 31 July, which exists, so the day is kept.
  EXPECT_EQ(FinDeRango(enero31, RangoFinal::SeisMeses), FechaHoraUT("2024-07-31T00:00:00"));
  EXPECT_EQ(FinDeRango(enero31, RangoFinal::DosAnios), FechaHoraUT("2026-01-31T00:00:00"));
  // A year from 29 February lands on 28 February, because 2025 has no 29 February.
  EXPECT_EQ(FinDeRango(FechaHoraUT("2024-02-29T00:00:00"), RangoFinal::Anio), FechaHoraUT("2025-02-28T00:00:00"));
  EXPECT_EQ(FinDeRango(enero31, RangoFinal::DiezAnios), FechaHoraUT("2034-01-31T00:00:00"));
  // FinDeHasta gives the day after the value it is passed.
  EXPECT_EQ(FinDeHasta(enero31), enero31 + 1);
  EXPECT_EQ(LeyendaRango(RangoFinal::CincoAnios), "5 a\u00f1os");
}

TEST(AgendaOrbes, RadiosPorModoYOrbesProgresados) {
  // TE offers 30' only; TA 1°; DP keeps 3' or takes 59'08"; DS and AS show
  // the focus planet's own orb.
  struct Caso {
    ModoAgenda modo;
    RadioOrbe actual;
    int foco;
    RadioOrbe elegido;
    int habilitados;
  };
  // Rows show the radio asked for being replaced or kept. TE turns 2° into 30', TA turns 30' into
  // 1°, DPD keeps 3', and DPC turns 1° into 59'08".
  const Caso casos[] = {
      {ModoAgenda::TE, RadioOrbe::R0200, 1, RadioOrbe::R30, 1},
      {ModoAgenda::TA, RadioOrbe::R30, 1, RadioOrbe::R60, 1},
      {ModoAgenda::DPD, RadioOrbe::R0300, 1, RadioOrbe::R0300, 2},
      {ModoAgenda::DPC, RadioOrbe::R60, 1, RadioOrbe::R5908, 2},
      {ModoAgenda::DS, RadioOrbe::R30, 1, RadioOrbe::R60, 0},
      {ModoAgenda::AS, RadioOrbe::R30, 9, RadioOrbe::R0800, 0},
      {ModoAgenda::DS, RadioOrbe::R60, 7, RadioOrbe::R30, 0},
      {ModoAgenda::AS, RadioOrbe::R0300, 1, RadioOrbe::R0300, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(EtiquetaModo(c.modo));
    const EstadoRadiosOrbe e = RadiosOrbeDeModo(c.modo, c.actual, false, c.foco);
    EXPECT_EQ(e.elegido, c.elegido);
    int n = 0;
    for (const bool h : e.habilitado) n += h ? 1 : 0;
    EXPECT_EQ(n, c.habilitados);
  }
  // With the third argument true, the asked-for radio is kept even in TE, which otherwise forces
  // 30'.
  const EstadoRadiosOrbe libre = RadiosOrbeDeModo(ModoAgenda::TE, RadioOrbe::R0200, true, 1);
  EXPECT_EQ(libre.elegido, RadioOrbe::R0200);
  EXPECT_EQ(LeyendaRadio(RadioOrbe::R5908), "00\u00b0 59' 08\"");
  // 59'08" is 59/60 + 8/3600 degrees, about 0.98556.
  EXPECT_NEAR(static_cast<double>(GradosDeRadio(RadioOrbe::R5908)), 59.0 / 60 + 8.0 / 3600, 1e-15);
  // A progressed cusp takes the orb of its sign's first ruler: Cancer the
  // Moon (1°), Sagittarius Jupiter (30'), Aquarius Uranus (8'); a value that
  // is no position counts as Jupiter.
  EXPECT_EQ(OrbeAgendaCuspide(95), 1);
  EXPECT_EQ(OrbeAgendaCuspide(245), 0.5L);
  EXPECT_EQ(OrbeAgendaCuspide(305), OrbeAgendaPlaneta(8));
  // 1e10 is no longitude at all, yet it still gets 0.5 rather than an error.
  EXPECT_EQ(OrbeAgendaCuspide(1e10L), 0.5L);
}

TEST(AgendaModos, LeyendasYTitulos) {
  EXPECT_EQ(LeyendaPares(ModoAgenda::TA, ParesAgenda::CasaPlaneta), "Casa [Transito] - Planeta [Foco]");
  EXPECT_EQ(TituloModo(ModoAgenda::TE, ParesAgenda::PlanetaCasa), "Planeta [Transito Ecliptico] - Casa [Foco]");
  EXPECT_EQ(TituloModo(ModoAgenda::DPC, ParesAgenda::PlanetaPlaneta), "Planeta [DPC] - Planeta [Foco]");
  EXPECT_EQ(CabeceraMovil(ModoAgenda::TE, ParesAgenda::PlanetaPlaneta), "Transito");
  EXPECT_EQ(CabeceraMovil(ModoAgenda::TA, ParesAgenda::CasaPlaneta), "Casa [TA] - Planeta [Foco]");
  EXPECT_EQ(CabeceraMovil(ModoAgenda::AS, ParesAgenda::PlanetaCasa), "Planeta [AS] - Casa [Foco]");
  EXPECT_EQ(LeyendaResumen(ModoAgenda::DPD, ParesAgenda::CasaPlaneta), "DP directas C-P");
  EXPECT_EQ(LeyendaResumen(ModoAgenda::TA, ParesAgenda::PlanetaCasa), "Transitos ascensionales");
  // The lower-case label "dpc" is accepted for DPC. An unknown label gives an empty optional, not
  // a default mode.
  EXPECT_EQ(ModoDeEtiqueta("dpc"), ModoAgenda::DPC);
  EXPECT_FALSE(ModoDeEtiqueta("XX").has_value());
}

}  // namespace
}  // namespace caelumetra::timing
