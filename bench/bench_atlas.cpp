// Atlas search as the user types: short and longer prefixes, official and
// Spanish names, with and without a country, over the whole committed
// table; and reading the table.

#include <benchmark/benchmark.h>

#include "database/atlas_mundial.h"

namespace {

using caelumetra::database::AtlasDelPrograma;

void BuscarEnAtlas(benchmark::State& estado, const char* texto, const char* pais) {
  const auto carga = AtlasDelPrograma();
  if (!carga.atlas) {
    estado.SkipWithError(carga.mensaje.c_str());
    return;
  }
  for (auto _ : estado) benchmark::DoNotOptimize(carga.atlas->Buscar(texto, pais, 20));
}

BENCHMARK_CAPTURE(BuscarEnAtlas, una_letra, "s", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuscarEnAtlas, san, "San", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuscarEnAtlas, cordoba, "córdoba", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuscarEnAtlas, san_en_espana, "san", "España")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuscarEnAtlas, nombre_en_espanol, "Ciudad de México", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuscarEnAtlas, una_letra_en_argentina, "s", "AR")->Unit(benchmark::kMillisecond);

void CargarAtlas(benchmark::State& estado) {
  for (auto _ : estado) {
    benchmark::DoNotOptimize(caelumetra::database::AtlasMundial::Cargar(caelumetra::database::RutaAtlas()));
  }
}
BENCHMARK(CargarAtlas)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
