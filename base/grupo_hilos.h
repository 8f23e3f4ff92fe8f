#pragma once
// GrupoHilos — the worker threads every search shares.
// A search splits its work into independent tasks (one chart instant, one
// place, one block of samples) and hands the batch to the group, which runs
// the tasks on its workers and returns when all are done. Each task must
// keep its mutable state to itself (its own ephemeris session, its own
// result slot); what the tasks share is read-only.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/cancelacion.h"

namespace caelumetra::base {

class GrupoHilos {
 public:
  // Given:  trabajadores  number of worker threads; 0 = one per hardware core
  //                       (at least one).
  // Notes:  If the system refuses to start some threads the group keeps the
  //         ones it got; with none at all, batches run on the calling thread.
  explicit GrupoHilos(unsigned trabajadores = 0);
  // Stops and joins every worker. No batch may be running.
  ~GrupoHilos();
  GrupoHilos(const GrupoHilos&) = delete;
  GrupoHilos& operator=(const GrupoHilos&) = delete;

  unsigned Trabajadores() const noexcept { return static_cast<unsigned>(hilos_.size()); }

  // Ejecutar — runs tarea(i) once for every i in [0, cantidad) and waits.
  // Given:     cantidad  number of tasks (0: returns at once)
  //            tarea     called from the workers, concurrently for different i
  //            cancelar  optional; once set, tasks not yet started are skipped
  // Returned:  true when every task ran, false when the token skipped some.
  // Notes:  1) Tasks are handed out one by one in index order to whichever
  //            worker is free, so uneven tasks still keep every core busy.
  //         2) The first exception a task throws is rethrown here once the
  //            tasks already running have finished; the tasks not yet
  //            started are skipped. The group stays usable.
  //         3) Batches from different threads run one after the other. A
  //            task that starts a batch on its own group runs that batch on
  //            its own thread (no deadlock, no extra parallelism).
  //         4) A long task should itself check the token between its steps.
  bool Ejecutar(std::size_t cantidad, const std::function<void(std::size_t)>& tarea,
                const TokenCancelacion* cancelar = nullptr);

  // EjecutarPorBloques — the same over an index range cut into blocks:
  // tarea(desde, hasta) for consecutive half-open blocks covering
  // [0, cantidad) exactly once. A block size of 0 chooses about four blocks
  // per worker; a task can then set up its per-block state once.
  bool EjecutarPorBloques(std::size_t cantidad, std::size_t tamanoBloque,
                          const std::function<void(std::size_t desde, std::size_t hasta)>& tarea,
                          const TokenCancelacion* cancelar = nullptr);

 private:
  void Trabajar();
  bool EjecutarEnEsteHilo(std::size_t cantidad, const std::function<void(std::size_t)>& tarea,
                          const TokenCancelacion* cancelar);

  std::mutex unLote_;  // held by the caller for the whole of its batch
  std::mutex estado_;  // guards everything below
  std::condition_variable hayTareas_;
  std::condition_variable loteTerminado_;
  const std::function<void(std::size_t)>* tarea_ = nullptr;
  const TokenCancelacion* cancelar_ = nullptr;
  std::size_t cantidad_ = 0;
  std::size_t siguiente_ = 0;  // next index to hand out
  std::size_t enCurso_ = 0;    // tasks handed out and not finished
  bool omitidas_ = false;      // the token skipped tasks of this batch
  std::exception_ptr error_;
  bool parar_ = false;
  std::vector<std::thread> hilos_;
};

}  // namespace caelumetra::base
