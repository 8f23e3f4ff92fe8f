#pragma once
// The sampling of a search split over the worker pool. Every search of the
// returns and lunations is the root finder of base/raices_angulares.h over
// one interval; here its samples are cut into consecutive blocks, each
// block searched by one task through its own thread's ephemeris session,
// and the roots merged.

#include <cstdint>
#include <functional>

#include "base/extended.h"
#include "base/grupo_hilos.h"
#include "base/progreso.h"
#include "base/raices_angulares.h"
#include "engine/sesion_efemerides.h"

namespace caelumetra::returns {

// How a search runs. Each member may be left empty: without a pool the
// search runs on the calling thread; without progress nothing is counted;
// without a token it runs to its end.
struct OpcionesBusqueda {
  base::GrupoHilos* grupo = nullptr;
  base::Progreso* progreso = nullptr;
  const base::TokenCancelacion* cancelar = nullptr;
};

// The difference of one task, built on the session of the thread that runs
// it (engine::SesionDelHilo of a worker).
using FabricaDiferencia = std::function<base::FuncionAngular(engine::SesionEfemerides& sesion)>;

// Pairs of consecutive samples in the interval: trunc((hasta − desde) /
// paso + 0.999999); 0 for an interval that cannot be searched.
std::uint64_t ParesDeMuestras(const base::IntervaloBusqueda& intervalo);

// BuscarRaicesEnParalelo — every root of the interval.
// Given:     fabrica    the difference, built once per task
//            intervalo  as for base::BuscarRaicesAngulares
//            opciones   pool, progress (Avanzar by the pairs of samples a
//                       block examined, when it is done) and token
// Returned:  the roots in time order, the same that one
//            BuscarRaicesAngulares over the interval gives: the samples are
//            desde + k × paso (the last clamped to hasta) and every pair of
//            consecutive samples belongs to exactly one block; a root on a
//            sample shared by two blocks is reported once. Cancelled: the
//            roots of the blocks that finished or were stopped, in order.
//            An interval that cannot be searched: no roots and its message.
base::ResultadoRaices BuscarRaicesEnParalelo(const FabricaDiferencia& fabrica, const base::IntervaloBusqueda& intervalo,
                                             const OpcionesBusqueda& opciones);

}  // namespace caelumetra::returns
