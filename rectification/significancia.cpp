/*
 * Runs the permutation test. Each run draws its own random event dates with FechasAlAzar and
 * scores them through the caller's search on the worker pool. The completed runs are then counted
 * against the real score to give p. Each run writes only its own slot, and its dates depend only
 * on the seed and the run index, so results do not depend on thread order.
 */
#include "rectification/significancia.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace caelumetra::rectification {
namespace {

// A small tolerance so that the real configuration found again by chance
// counts as "as good".
constexpr Extended kEmpate = 1e-9L;

std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

std::vector<double> FechasAlAzar(std::size_t n, double desde, double hasta, std::uint64_t semilla, int corrida) {
  std::mt19937_64 azar(SplitMix64(semilla ^ SplitMix64(static_cast<std::uint64_t>(corrida))));
  const double inicio = std::trunc(desde);
  // This is at least one day even when hasta precedes desde; in that case every date falls on
  // desde's day.
  const auto dias = static_cast<std::uint64_t>(std::max(0.0, std::trunc(hasta) - inicio)) + 1;
  std::vector<double> fechas(n);
  for (double& f : fechas) {
    // The top 53 bits as a fraction of [0,1), times the days: uniform enough
    // for spans of a life (the bias is below 1e-11).
    const double u = static_cast<double>(azar() >> 11) * 0x1.0p-53;
    // The min pulls u × days back to the last day when rounding brings the product up to days.
    f = inicio + static_cast<double>(std::min<std::uint64_t>(dias - 1, static_cast<std::uint64_t>(u * dias)));
  }
  return fechas;
}

ResultadoSignificancia PruebaDeSignificancia(const PuntuarFechas& puntuar, Extended real, std::size_t numEventos,
                                             const ParametrosSignificancia& p, base::GrupoHilos& grupo,
                                             base::Progreso* progreso, const base::TokenCancelacion* cancelar) {
  ResultadoSignificancia r;
  r.puntuacionReal = real;
  const std::size_t corridas = static_cast<std::size_t>(std::max(0, p.permutaciones));
  std::vector<Extended> puntuaciones(corridas, 0);
  // Marks the runs actually made, so that runs skipped after a stop stay out of the counts below.
  std::vector<char> hecha(corridas, 0);
  if (progreso != nullptr) progreso->Iniciar(corridas);
  grupo.Ejecutar(
      corridas,
      [&](std::size_t i) {
        if (!base::Cancelado(cancelar)) {
          const auto fechas = FechasAlAzar(numEventos, p.desde, p.hasta, p.semilla, static_cast<int>(i));
          puntuaciones[i] = puntuar(fechas);
          hecha[i] = 1;
          // Progress counts a hit as it happens; the result's counts are made again from the
          // stored scores.
          if (progreso != nullptr && puntuaciones[i] >= real - kEmpate) progreso->AnotarHallados();
        }
        // Cancelled runs still advance the progress so that it reaches its total.
        if (progreso != nullptr) progreso->Avanzar();
      },
      cancelar);
  for (std::size_t i = 0; i < corridas; ++i) {
    if (hecha[i] == 0) continue;
    ++r.hechas;
    r.puntuaciones.push_back(puntuaciones[i]);
    if (puntuaciones[i] >= real - kEmpate) ++r.igualesOMejores;
  }
  r.cancelado = base::Cancelado(cancelar);
  // Example: 4 of 200 runs as good give p = 5/201, about 0.025, below the 0.05 threshold.
  r.p = r.hechas > 0 ? static_cast<double>(r.igualesOMejores + 1) / (r.hechas + 1)
                     : std::numeric_limits<double>::quiet_NaN();
  r.azarFrecuente = r.hechas > 0 && r.p > kUmbralAzarFrecuente;
  return r;
}

}  // namespace caelumetra::rectification
