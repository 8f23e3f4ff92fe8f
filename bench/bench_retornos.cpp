// The return searches on the built-in ephemeris: a solar return (its
// iteration and chart), a year of lunar returns (13 instants and charts on
// the worker pool), and the favourable places of a solar return (the return
// and its twelve relocations).

#include <benchmark/benchmark.h>

#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "engine/cuerpos.h"
#include "engine/efemerides_instaladas.h"
#include "returns/busqueda_retorno.h"
#include "returns/lugar_favorable.h"
#include "returns/revolucion_solar.h"

namespace {

using namespace caelumetra;

const chart::TCartaData& Natal() {
  static const chart::TCartaData natal = [] {
    engine::VaciarEfemerides();
    const auto entrada =
        chart::CartaDeInstante(*base::LeerInstanteIso("1974-03-01T22:00:00").instante, -3, -34.6, 58.45);
    chart::TCartaData c;
    chart::CalcularCarta(entrada.carta, c);
    return c;
  }();
  return natal;
}

const returns::LugarRetorno kLugar{-34.6, 58.45};

// A different year at every iteration, so that no instant repeats.
void BM_RetornoSolar(benchmark::State& estado) {
  const returns::DatosRetorno datos = returns::DatosRetornoDeCarta(Natal());
  int anio = 1950;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(returns::CalcularRevolucionSolar(datos, nullptr, anio, Natal(), kLugar));
    if (++anio > 2100) anio = 1950;
  }
}
BENCHMARK(BM_RetornoSolar)->Unit(benchmark::kMillisecond);

void BM_RetornosLunaresUnAnio(benchmark::State& estado) {
  const returns::DatosRetorno datos = returns::DatosRetornoDeCarta(Natal());
  base::GrupoHilos grupo;
  Extended desde = base::DiaJulianoDeInstante(*base::LeerInstanteIso("1990-01-01T00:00:00").instante);
  for (auto _ : estado) {
    const returns::ResultadoRetornos r =
        returns::RetornosDesde(engine::kLuna, datos, Natal(), desde, 13, kLugar, {&grupo, nullptr, nullptr});
    if (r.retornos.size() != 13) estado.SkipWithError("no se hallaron 13 retornos lunares");
    benchmark::DoNotOptimize(r);
    desde += 365.25L;
  }
}
BENCHMARK(BM_RetornosLunaresUnAnio)->Unit(benchmark::kMillisecond);

void BM_LugaresFavorables(benchmark::State& estado) {
  const returns::DatosRetorno datos = returns::DatosRetornoDeCarta(Natal());
  base::GrupoHilos grupo;
  int anio = 1950;
  for (auto _ : estado) {
    const returns::ResultadoRevolucionSolar rs =
        returns::CalcularRevolucionSolar(datos, nullptr, anio, Natal(), kLugar, {&grupo, nullptr, nullptr});
    benchmark::DoNotOptimize(returns::LugaresFavorables({1, 2, 13}, Natal(), rs, 45.0, {&grupo, nullptr, nullptr}));
    if (++anio > 2100) anio = 1950;
  }
}
BENCHMARK(BM_LugaresFavorables)->Unit(benchmark::kMillisecond);

}  // namespace
