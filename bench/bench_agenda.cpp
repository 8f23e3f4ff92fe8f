// The agenda sweep on a natal chart of 1990: a year of planetary transits
// against each of the twelve natal points in turn (with and without Fortuna
// among the movers), ten years of primary directions of every planet
// against every natal planet and cusp, and a year of transiting house cusps
// against the natal Sun, complete. One full chart per hour
// (BM_CalcularCarta_Barrido) runs in the same program for scale. The
// searches use every core, as the program does.

#include <benchmark/benchmark.h>

#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "engine/cache_series.h"
#include "timing/agenda_barrido.h"
#include "timing/agenda_preparacion.h"

namespace {

using namespace caelumetra;

constexpr double kLatitud = 40.4, kLongitud = 3.7;  // Madrid, west positive

double FechaHoraUT(const char* iso) {
  return chart::CartaDeInstante(*base::LeerInstanteIso(iso).instante, 0, 0, 0).carta.TiempoUniversal;
}

const chart::TCartaData& Natal() {
  static const chart::TCartaData natal = [] {
    const auto r = chart::CartaDeInstante(*base::LeerInstanteIso("1990-05-05T10:00:00").instante, 0, kLatitud, kLongitud);
    chart::TCartaData c;
    chart::CalcularCarta(r.carta, c);
    return c;
  }();
  return natal;
}

base::GrupoHilos& Grupo() {
  static base::GrupoHilos grupo;
  return grupo;
}

timing::EntradaAgenda Entrada(timing::ModoAgenda modo, timing::ParesAgenda pares, int foco, const char* desde,
                              const char* hasta) {
  timing::EntradaAgenda e;
  e.modo = modo;
  e.pares = pares;
  e.foco = foco;
  e.desde = FechaHoraUT(desde);
  e.hasta = FechaHoraUT(hasta);
  e.aspectos.fill(true);
  e.latitudSuceso = kLatitud;
  e.longitudSuceso = kLongitud;
  return e;
}

void Barrer(benchmark::State& estado, const timing::SolicitudAgenda& s, std::size_t& eventos) {
  const timing::ResultadoAgenda r = timing::BarrerAgenda(s, Grupo());
  if (r.truncado) estado.SkipWithError("el barrido quedo incompleto");
  eventos += r.eventos.size();
  benchmark::DoNotOptimize(r.eventos.data());
}

// The transiting bodies moving against one natal point, for each of the
// twelve points in turn: 13 aspects, orb 30', 2024.
void TransitosDeUnAnio(benchmark::State& estado, bool conFortuna) {
  std::vector<timing::SolicitudAgenda> solicitudes;
  for (int foco = 1; foco <= 12; ++foco) {
    timing::EntradaAgenda e = Entrada(timing::ModoAgenda::TE, timing::ParesAgenda::PlanetaPlaneta, foco,
                                      "2024-01-01T00:00:00", "2025-01-01T00:00:00");
    e.planetas.set().reset(0);
    if (!conFortuna) e.planetas.reset(12);
    e.orbe = 0.5L;
    solicitudes.push_back(timing::PrepararAgenda(Natal(), e).solicitud);
  }
  std::size_t eventos = 0;
  for (auto _ : estado) {
    for (const timing::SolicitudAgenda& s : solicitudes) Barrer(estado, s, eventos);
  }
  estado.counters["eventos"] = benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kAvgIterations);
}

// The eleven bodies from the Sun to the node.
void BM_Agenda_TE_UnAnio(benchmark::State& estado) { TransitosDeUnAnio(estado, false); }
BENCHMARK(BM_Agenda_TE_UnAnio)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with Fortuna moving too: it follows the Ascendant, so it passes
// every aspect's degree once a day like a house cusp.
void BM_Agenda_TE_UnAnioConFortuna(benchmark::State& estado) { TransitosDeUnAnio(estado, true); }
BENCHMARK(BM_Agenda_TE_UnAnioConFortuna)->Unit(benchmark::kMillisecond)->UseRealTime();

// Primary directions direct of the twelve points against every natal point
// and cusp, 13 aspects, orb 59'08", 2020 to 2030 (the window widened by 800
// days on each side).
void BM_Agenda_DPD_DiezAnios(benchmark::State& estado) {
  timing::EntradaAgenda e = Entrada(timing::ModoAgenda::DPD, timing::ParesAgenda::PlanetaPlaneta, 1,
                                    "2020-01-01T00:00:00", "2030-01-01T00:00:00");
  e.planetas.set().reset(0);
  e.orbe = 0.98555555555555555557L;
  timing::SolicitudAgenda s = timing::PrepararAgenda(Natal(), e).solicitud;
  timing::TArrBlancos blancos;
  for (int i = 1; i <= 12; ++i) {
    timing::TBlancoAgenda planeta, cuspide;
    planeta.Indice = cuspide.Indice = i;
    planeta.Posicion = Natal().Planetas[static_cast<std::size_t>(i)].Longitud;
    cuspide.EsCuspide = 1;
    cuspide.Posicion = Natal().CasasEclipticas[static_cast<std::size_t>(i)].Longitud;
    blancos.push_back(planeta);
    blancos.push_back(cuspide);
  }
  for (timing::MovilAgenda& m : s.moviles) m.blancos = blancos;
  std::size_t eventos = 0;
  for (auto _ : estado) Barrer(estado, s, eventos);
  estado.counters["eventos"] = benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Agenda_DPD_DiezAnios)->Unit(benchmark::kMillisecond)->UseRealTime();

// The twelve transiting cusps at Madrid against the natal Sun, 13 aspects,
// orb 30', 2024: every cusp passes every aspect's degree once a day.
void BM_Agenda_TE_CasasUnAnio(benchmark::State& estado) {
  timing::EntradaAgenda e = Entrada(timing::ModoAgenda::TE, timing::ParesAgenda::CasaPlaneta, 1,
                                    "2024-01-01T00:00:00", "2025-01-01T00:00:00");
  e.cuspides.set().reset(0);
  e.orbe = 0.5L;
  const timing::SolicitudAgenda s = timing::PrepararAgenda(Natal(), e).solicitud;
  std::size_t eventos = 0;
  for (auto _ : estado) Barrer(estado, s, eventos);
  estado.counters["eventos"] = benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Agenda_TE_CasasUnAnio)->Unit(benchmark::kMillisecond)->UseRealTime();

// For scale: one full chart (both frames, speculum, Fortuna) per hour at
// Madrid, as bench_motor measures it.
void BM_CalcularCarta_Barrido(benchmark::State& estado) {
  engine::CacheSeriesVSOP87().Vaciar();
  chart::TCartaData carta;
  double jd = 2451545.0;
  for (auto _ : estado) {
    chart::TCartaData entrada;
    entrada.TiempoUniversal = jd - 2415018.5;
    entrada.Latitud = kLatitud;
    entrada.Longitud = kLongitud;
    chart::CalcularCarta(entrada, carta);
    benchmark::DoNotOptimize(carta.Planetas.data());
    jd += 1.0 / 24;
  }
}
BENCHMARK(BM_CalcularCarta_Barrido)->Unit(benchmark::kMicrosecond);

}  // namespace
