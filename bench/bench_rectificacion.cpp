// The rectification's searches on a natal chart with ten dated events: the
// candidates of every event grouped (method A), the sweep of the birth day
// at one-minute steps (method B), and the significance test with 200
// shuffled runs; the ascensional transits of one body over one point of a
// solar return through a whole year at one place. The searches use the
// worker pool (one worker per core).

#include <benchmark/benchmark.h>

#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "rectification/analisis_dp.h"
#include "rectification/barrido_metodo_b.h"
#include "rectification/catalogo_dp.h"
#include "rectification/objetivos_prediccion.h"
#include "rectification/prediccion_ta.h"
#include "rectification/sesion_dp.h"

namespace {

using namespace caelumetra;
using namespace caelumetra::rectification;

chart::TCartaData Natal() {
  const auto i = base::LeerInstanteIso("1952-07-23T14:35:00");
  const auto r = chart::CartaDeInstante(*i.instante, 2, 48.85, -2.35);
  chart::TCartaData c;
  chart::CalcularCarta(r.carta, c);
  return c;
}

// Ten events named after the catalogue, spread over fifty years.
std::vector<TRectifDPEvento> Eventos() {
  const char* kNombres[] = {"Boda (para un hombre).", "Nacimiento de hijo.", "Fallecimiento del padre o abuelo.",
                            "Trabajo o empleo.", "Cambio de domicilio.", "Accidente.", "Viaje (positivo).",
                            "Fallecimiento de la madre o la abuela.", "Graduación o publicación.",
                            "Divorcio o separación."};
  std::vector<TRectifDPEvento> e;
  for (int i = 0; i < 10; ++i) {
    const double fecha = *base::CodificarFecha(1970 + 5 * i, 1 + i, 3 + 2 * i);
    e.push_back({i + 1, kNombres[i], fecha, 0, false});
  }
  return e;
}

OpcionesAnalisisDP Opciones() {
  OpcionesAnalisisDP o;
  o.aspectos = AspectosIniciales();
  o.orbeLimite = 150;
  o.orbeGlobal = 2.5;
  return o;
}

void BM_RectificacionCandidatos(benchmark::State& estado) {
  const chart::TCartaData natal = Natal();
  const std::vector<TRectifDPEvento> eventos = Eventos();
  for (auto _ : estado) {
    const CartasCandidatosDP cartas = PrepararCandidatos(natal);
    const AnalisisDP a = AnalizarEventosDP(cartas, eventos, Opciones());
    benchmark::DoNotOptimize(a.grupos.data());
  }
}
BENCHMARK(BM_RectificacionCandidatos)->Unit(benchmark::kMillisecond);

void BM_RectificacionMetodoB(benchmark::State& estado) {
  const chart::TCartaData natal = Natal();
  std::vector<EventoBarridoB> eventos;
  for (const TRectifDPEvento& e : Eventos()) {
    eventos.push_back({e.Id, e.Fecha, MascarasCatalogo(*MapearEventoCatalogo(e.Nombre), true)});
  }
  ParametrosBarridoB p;
  p.aspectos = AspectosIniciales();
  p.paso = 1;
  base::GrupoHilos grupo;
  for (auto _ : estado) {
    const ResultadoBarridoB r = BarridoMetodoB(natal, eventos, p, grupo);
    benchmark::DoNotOptimize(r.filas.data());
  }
}
BENCHMARK(BM_RectificacionMetodoB)->Unit(benchmark::kMillisecond);

void BM_RectificacionSignificancia200(benchmark::State& estado) {
  const chart::TCartaData natal = Natal();
  const std::vector<TRectifDPEvento> eventos = Eventos();
  const CartasCandidatosDP cartas = PrepararCandidatos(natal);
  const AnalisisDP a = AnalizarEventosDP(cartas, eventos, Opciones());
  const Extended real = a.grupos.empty() ? 0 : a.grupos.front().puntuacion;
  base::GrupoHilos grupo;
  for (auto _ : estado) {
    const ResultadoSignificancia s =
        SignificanciaDP(cartas, a.usados, Opciones(), real, LapsoDeVida(natal, a.usados, 200, 1), grupo);
    benchmark::DoNotOptimize(s.p);
  }
}
BENCHMARK(BM_RectificacionSignificancia200)->Unit(benchmark::kMillisecond);

// The year of the 2027 solar return at Madrid: the Moon in transit over the
// return's Sun (one pair, as the window searches a return's year), about
// 8 800 hourly charts and 1 400 hits.
void BM_PrediccionTA(benchmark::State& estado) {
  const chart::TCartaData natal = Natal();
  const ObjetivosRS rs = ObjetivosRevolucionSolar(natal, nullptr, 2027, 40.42, 3.70);
  const VentanaPrediccion v = VentanaDeFechas(rs.desde, rs.hasta, false);
  ParametrosPrediccionTA p;
  p.objetivos = rs.objetivos;
  p.filtroPlaneta = 2;
  p.filtroObjetivo = 1;
  p.latitud = 40.42;
  p.longitudEste = -3.70;
  p.desde = v.desde;
  p.hasta = v.hasta;
  base::GrupoHilos grupo;
  std::size_t cruces = 0;
  for (auto _ : estado) {
    const ResultadoPrediccionTA r = BuscarCrucesTA(p, grupo);
    cruces = r.cruces.size();
    benchmark::DoNotOptimize(r.cruces.data());
  }
  estado.counters["cruces"] = static_cast<double>(cruces);
}
BENCHMARK(BM_PrediccionTA)->Unit(benchmark::kMillisecond);

}  // namespace
