// Time scales and Earth orientation: the per-instant cost that every chart
// and every search step pays.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/delta_t.h"
#include "engine/precesion.h"
#include "engine/tiempo_sideral.h"

namespace {

using caelumetra::Extended;

// Random Julian days 1600-2100, fixed seed.
std::vector<Extended> Instantes() {
  std::mt19937_64 azar(12345);
  std::uniform_real_distribution<double> reparto(2305447.5, 2488069.5);
  std::vector<Extended> jd(4096);
  for (auto& x : jd) x = reparto(azar);
  return jd;
}

void BM_DeltaT(benchmark::State& estado) {
  const auto jd = Instantes();
  std::size_t i = 0;
  for (auto _ : estado) benchmark::DoNotOptimize(caelumetra::engine::DeltaTDeDiaJuliano(jd[i++ & 4095]));
}
BENCHMARK(BM_DeltaT);

void BM_TiempoSideral(benchmark::State& estado) {
  const auto jd = Instantes();
  std::size_t i = 0;
  for (auto _ : estado) benchmark::DoNotOptimize(caelumetra::engine::TiempoSideral(23.44L, jd[i++ & 4095]));
}
BENCHMARK(BM_TiempoSideral);

void BM_MatrizPrecesionVondrak(benchmark::State& estado) {
  const auto jd = Instantes();
  std::size_t i = 0;
  for (auto _ : estado) benchmark::DoNotOptimize(caelumetra::engine::MatrizPrecesionVondrak(jd[i++ & 4095]));
}
BENCHMARK(BM_MatrizPrecesionVondrak);

}  // namespace
