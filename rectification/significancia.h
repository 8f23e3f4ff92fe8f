#pragma once
// How strong is a rectification's suggestion? A permutation test: the same
// search is run again many times with the events moved to random dates of
// the person's life, and the share of those runs that score at least as
// well as the real one says how often chance alone matches it.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/cancelacion.h"
#include "base/extended.h"
#include "base/grupo_hilos.h"
#include "base/progreso.h"

namespace caelumetra::rectification {

// Above this p a group is one chance matches often.
inline constexpr double kUmbralAzarFrecuente = 0.05;
inline constexpr std::uint64_t kSemillaSignificancia = 20240601;

struct ParametrosSignificancia {
  int permutaciones = 200;
  std::uint64_t semilla = kSemillaSignificancia;
  double desde = 0;  // first day an event may fall on (date-time value, whole day)
  double hasta = 0;  // last day, inclusive
};

struct ResultadoSignificancia {
  Extended puntuacionReal = 0;
  int hechas = 0;           // shuffled runs completed (all of them unless stopped)
  int igualesOMejores = 0;  // of them, scoring at least the real score
  // (igualesOMejores + 1) / (hechas + 1): the share of runs as good as the
  // real one, counting the real run itself, so never 0 from a finite test;
  // NaN when no run was made.
  double p = 0;
  bool azarFrecuente = false;  // p > kUmbralAzarFrecuente
  bool cancelado = false;
  std::vector<Extended> puntuaciones;  // of the runs made, in run order
};

// FechasAlAzar — the dates of run `corrida`: each of `n` events on a whole
// day drawn uniformly from [desde, hasta]. The same seed and run give the
// same dates on every platform and with any number of threads (a 64-bit
// Mersenne Twister seeded per run through SplitMix64; no distribution of
// the standard library, whose results differ between implementations).
std::vector<double> FechasAlAzar(std::size_t n, double desde, double hasta, std::uint64_t semilla, int corrida);

// The score of the search for the events at these dates (same order).
using PuntuarFechas = std::function<Extended(const std::vector<double>& fechas)>;

// PruebaDeSignificancia — the permutation test.
// Given:     puntuar     the search, run on the worker threads (must only
//                        read shared data)
//            real        the real run's score
//            numEventos  how many events move
//            p           runs, seed and the life span
//            grupo, progreso, cancelar  as every search
// Returned:  the counts and p above; a stop keeps the runs made.
ResultadoSignificancia PruebaDeSignificancia(const PuntuarFechas& puntuar, Extended real, std::size_t numEventos,
                                             const ParametrosSignificancia& p, base::GrupoHilos& grupo,
                                             base::Progreso* progreso = nullptr,
                                             const base::TokenCancelacion* cancelar = nullptr);

}  // namespace caelumetra::rectification
