// The offset rule per chart: what reading the zone's history at the
// chart's own local time costs a search that loads many charts or events,
// beside the old single offset of a place without zone.

#include <benchmark/benchmark.h>

#include "database/zona_horaria.h"

namespace {

using caelumetra::database::DatosDesfase;
using caelumetra::database::ResolveChartOffset;

DatosDesfase Londres(const char* zona) {
  DatosDesfase d;
  d.local = {1950, 12, 13, 12, 0, 0, 0};
  d.latLugar = 51.5074;
  d.lonLugar = 0.1278;
  d.tzLugar = 0;
  d.zonaIana = zona;
  return d;
}

void DesfaseConZona(benchmark::State& estado) {
  DatosDesfase d = Londres("Europe/London");
  int minuto = 0;
  for (auto _ : estado) {
    d.local.minuto = minuto++ % 60;  // another moment each time
    benchmark::DoNotOptimize(ResolveChartOffset(d));
  }
}
BENCHMARK(DesfaseConZona)->Unit(benchmark::kMicrosecond);

void DesfaseSinZona(benchmark::State& estado) {
  const DatosDesfase d = Londres("");
  for (auto _ : estado) benchmark::DoNotOptimize(ResolveChartOffset(d));
}
BENCHMARK(DesfaseSinZona)->Unit(benchmark::kMicrosecond);

}  // namespace
