// The built-in ephemeris against the Swiss Ephemeris with its DE431 files:
// one chart's bodies at random instants (a single chart) and at instants one
// hour apart (the inner step of the searches). The Swiss Ephemeris side
// computes the 11 bodies with speeds (its way to the retrograde flag) and
// the topocentric houses; it is linked only into this benchmark. The JPL
// path runs on a realistic DE file fitted to the Swiss Ephemeris by the
// tests' fixture writer.

#include <benchmark/benchmark.h>

#include <swephexp.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/grupo_hilos.h"
#include "chart/calculo_carta.h"
#include "base/fecha_hora.h"
#include "chart/registros_carta.h"
#include "engine/cache_series.h"
#include "engine/calcular_posiciones.h"
#include "engine/efemerides_instaladas.h"
#include "engine/oblicuidad.h"
#include "engine/posiciones_analiticas.h"
#include "engine/retrogradacion.h"
#include "tests/engine/efemeride_referencia.h"

namespace {

using caelumetra::Extended;

constexpr double kInicio = 2305447.5;  // 1600-01-01
constexpr double kFin = 2488069.5;     // 2100-01-01
constexpr double kBarrido = 2451545.0;
constexpr double kHora = 1.0 / 24.0;

// A new random instant for every chart, so that nothing one chart computed
// serves the next.
class InstantesAleatorios {
 public:
  double Siguiente() { return reparto_(azar_); }

 private:
  std::mt19937_64 azar_{20240601};
  std::uniform_real_distribution<double> reparto_{kInicio, kFin};
};

using FuncionPosiciones = caelumetra::engine::ResultadoPosiciones (*)(caelumetra::engine::PosicionesCuerpos&, Extended,
                                                                       Extended, double);

void Posiciones(double jd, caelumetra::engine::PosicionesCuerpos& cuerpos,
                FuncionPosiciones calcular = caelumetra::engine::PosicionesAnaliticas) {
  const Extended oblicuidad = caelumetra::engine::Oblicuidad(jd);
  benchmark::DoNotOptimize(calcular(cuerpos, oblicuidad, jd, 0.0));
  benchmark::ClobberMemory();
}

void BM_PosicionesAnaliticas_Aleatorio(benchmark::State& estado) {
  caelumetra::engine::CacheSeriesVSOP87().Vaciar();
  caelumetra::engine::PosicionesCuerpos cuerpos;
  InstantesAleatorios instantes;
  for (auto _ : estado) Posiciones(instantes.Siguiente(), cuerpos);
}
BENCHMARK(BM_PosicionesAnaliticas_Aleatorio)->Unit(benchmark::kMicrosecond);

void BM_PosicionesAnaliticas_Barrido(benchmark::State& estado) {
  caelumetra::engine::CacheSeriesVSOP87().Vaciar();
  caelumetra::engine::PosicionesCuerpos cuerpos;
  double jd = kBarrido;
  for (auto _ : estado) {
    Posiciones(jd, cuerpos);
    jd += kHora;
  }
}
BENCHMARK(BM_PosicionesAnaliticas_Barrido)->Unit(benchmark::kMicrosecond);

// A DE430-layout file of 120 blocks of 32 days from 1999-12-23 (TT),
// written once into a temporary folder that goes at exit.
class ArchivoJPLTemporal {
 public:
  static constexpr double kInicio = 2451536.5;
  static constexpr int kBloques = 120;
  static constexpr double kFin = kInicio + 32.0 * kBloques;

  ArchivoJPLTemporal() {
    carpeta_ = std::filesystem::temp_directory_path() / ("caelumetra_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(carpeta_);
    ruta_ = carpeta_ / "lnxp1999p2010.431";
    const std::string bytes = caelumetra::pruebas::ArchivoJPLDeReferencia(kInicio, kBloques);
    std::ofstream(ruta_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~ArchivoJPLTemporal() {
    std::error_code error;
    std::filesystem::remove_all(carpeta_, error);
  }
  const std::filesystem::path& Ruta() const { return ruta_; }

 private:
  std::filesystem::path carpeta_;
  std::filesystem::path ruta_;
};

// The positions of the searches' inner step from a JPL file: one hour
// apart, from the first instant the file serves, back to it before the
// retrograde step would leave the file. The file is the program's set only
// while this runs, so that the analytical benchmarks stay analytical.
void BM_PosicionesJPL_Barrido(benchmark::State& estado) {
  static const ArchivoJPLTemporal archivo;
  const std::u8string ruta = archivo.Ruta().u8string();  // the setting's text is UTF-8
  caelumetra::engine::CargarEfemerides(std::string(ruta.begin(), ruta.end()));
  constexpr double kPrimero = ArchivoJPLTemporal::kInicio + 1;
  constexpr double kUltimo = ArchivoJPLTemporal::kFin - double(caelumetra::engine::kPasoRetrogradacionMaximo) - 1;
  if (std::string(caelumetra::engine::MotorPara(kPrimero)) != "JPL") {
    estado.SkipWithError("el archivo JPL del banco no sirve sus instantes");
    caelumetra::engine::VaciarEfemerides();
    return;
  }
  caelumetra::engine::PosicionesCuerpos cuerpos;
  double jd = kPrimero;
  for (auto _ : estado) {
    Posiciones(jd, cuerpos, caelumetra::engine::CalcularPosiciones);
    jd += kHora;
    if (jd > kUltimo) jd = kPrimero;
  }
  caelumetra::engine::VaciarEfemerides();
}
BENCHMARK(BM_PosicionesJPL_Barrido)->Unit(benchmark::kMicrosecond);

void CartaSwiss(double jdUT) {
  static const bool preparada = [] {
    char ruta[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(ruta);
    return true;
  }();
  (void)preparada;
  static constexpr int kCuerpos[11] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS,  SE_MARS,     SE_JUPITER,
                                       SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE};
  double x[6];
  char error[AS_MAXCH];
  for (const int c : kCuerpos) {
    benchmark::DoNotOptimize(swe_calc_ut(jdUT, c, SEFLG_SWIEPH | SEFLG_SPEED, x, error));
  }
  double cuspides[13], angulos[10];
  benchmark::DoNotOptimize(swe_houses(jdUT, 40.4, -3.7, 'T', cuspides, angulos));
  benchmark::ClobberMemory();
}

void BM_SwissEphemeris_Aleatorio(benchmark::State& estado) {
  InstantesAleatorios instantes;
  for (auto _ : estado) CartaSwiss(instantes.Siguiente());
}
BENCHMARK(BM_SwissEphemeris_Aleatorio)->Unit(benchmark::kMicrosecond);

void BM_SwissEphemeris_Barrido(benchmark::State& estado) {
  double jd = kBarrido;
  for (auto _ : estado) {
    CartaSwiss(jd);
    jd += kHora;
  }
}
BENCHMARK(BM_SwissEphemeris_Barrido)->Unit(benchmark::kMicrosecond);

// Full charts (both frames, speculum, Fortuna) at Madrid, the instant given
// as universal time, as the searches step through it.
void Carta(double jdUT, caelumetra::chart::TCartaData& carta) {
  caelumetra::chart::TCartaData entrada;
  entrada.TiempoUniversal = jdUT - 2415018.5;  // date-time value of the instant
  entrada.Latitud = 40.4;
  entrada.Longitud = 3.7;
  caelumetra::chart::CalcularCarta(entrada, carta);
  benchmark::DoNotOptimize(carta.Planetas.data());
  benchmark::ClobberMemory();
}

void BM_CalcularCarta_Aleatorio(benchmark::State& estado) {
  caelumetra::engine::CacheSeriesVSOP87().Vaciar();
  caelumetra::chart::TCartaData carta;
  InstantesAleatorios instantes;
  for (auto _ : estado) Carta(instantes.Siguiente(), carta);
}
BENCHMARK(BM_CalcularCarta_Aleatorio)->Unit(benchmark::kMicrosecond);

void BM_CalcularCarta_Barrido(benchmark::State& estado) {
  caelumetra::engine::CacheSeriesVSOP87().Vaciar();
  caelumetra::chart::TCartaData carta;
  double jd = kBarrido;
  for (auto _ : estado) {
    Carta(jd, carta);
    jd += kHora;
  }
}
BENCHMARK(BM_CalcularCarta_Barrido)->Unit(benchmark::kMicrosecond);

// The same sweep on four threads, each with its own ephemeris session, as a
// search hands a stretch of consecutive instants to the worker pool: every
// iteration computes the next 64 hours in four blocks of 16. The counter
// por_carta is the wall time per chart (1 / items_per_second), to set beside
// the single thread's time; it depends on how many cores the machine has.
void BM_CalcularCarta_Barrido_4Hilos(benchmark::State& estado) {
  constexpr std::size_t kHilos = 4, kCartasPorLote = 64;
  caelumetra::base::GrupoHilos grupo(kHilos);
  std::array<caelumetra::chart::TCartaData, kHilos> cartas;
  double jd = kBarrido;
  for (auto _ : estado) {
    grupo.EjecutarPorBloques(kCartasPorLote, kCartasPorLote / kHilos, [&](std::size_t desde, std::size_t hasta) {
      for (std::size_t i = desde; i < hasta; ++i) Carta(jd + static_cast<double>(i) * kHora, cartas[desde / (kCartasPorLote / kHilos)]);
    });
    jd += kCartasPorLote * kHora;
  }
  estado.SetItemsProcessed(estado.iterations() * kCartasPorLote);
  estado.counters["por_carta"] =
      benchmark::Counter(kCartasPorLote, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalcularCarta_Barrido_4Hilos)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One body at one instant, the evaluation the searches' root finders repeat
// (LongitudAparenteDe through the thread's session): the Sun, the Moon, Mars
// and Pluto, at random instants and one hour apart.
void UnCuerpo(caelumetra::engine::SesionEfemerides& sesion, int cuerpo, double jd) {
  benchmark::DoNotOptimize(caelumetra::engine::LongitudAparenteDe(sesion, cuerpo, jd));
}

void BM_PosicionUnCuerpo_Aleatorio(benchmark::State& estado) {
  caelumetra::engine::SesionEfemerides& sesion = caelumetra::engine::SesionDelHilo();
  sesion.Series().Vaciar();
  const int cuerpo = static_cast<int>(estado.range(0));
  InstantesAleatorios instantes;
  for (auto _ : estado) UnCuerpo(sesion, cuerpo, instantes.Siguiente());
}
BENCHMARK(BM_PosicionUnCuerpo_Aleatorio)
    ->Arg(caelumetra::engine::kSol)
    ->Arg(caelumetra::engine::kLuna)
    ->Arg(caelumetra::engine::kMarte)
    ->Arg(caelumetra::engine::kPluton)
    ->Unit(benchmark::kMicrosecond);

void BM_PosicionUnCuerpo_Barrido(benchmark::State& estado) {
  caelumetra::engine::SesionEfemerides& sesion = caelumetra::engine::SesionDelHilo();
  sesion.Series().Vaciar();
  const int cuerpo = static_cast<int>(estado.range(0));
  double jd = kBarrido;
  for (auto _ : estado) {
    UnCuerpo(sesion, cuerpo, jd);
    jd += kHora;
  }
}
BENCHMARK(BM_PosicionUnCuerpo_Barrido)
    ->Arg(caelumetra::engine::kSol)
    ->Arg(caelumetra::engine::kLuna)
    ->Arg(caelumetra::engine::kMarte)
    ->Arg(caelumetra::engine::kPluton)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
