/*
 * Runs batches of indexed tasks on a fixed set of worker threads. A caller of Ejecutar publishes
 * the task, token and count under estado_, wakes the workers and sleeps on loteTerminado_. Each
 * worker in Trabajar takes the next index under the lock, runs the task unlocked and signals once
 * no index is left and none is running. unLote_ makes batches from different callers take turns,
 * and a batch started with no workers, or from a worker of the same group, runs as a plain loop on
 * the calling thread. EjecutarPorBloques wraps Ejecutar over blocks of indices.
 */
#include "base/grupo_hilos.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace caelumetra::base {
namespace {

// The group whose worker this thread is, to recognise a batch started from
// inside one of its own tasks: waiting for workers that are all busy waiting
// would never end.
thread_local const GrupoHilos* grupoDelHilo = nullptr;

// Ceiling division that never forms a + b − 1, so it cannot overflow: 10 and 4 give 2 + 1 = 3.
std::size_t DivisionHaciaArriba(std::size_t a, std::size_t b) { return a / b + (a % b != 0 ? 1 : 0); }

}  // namespace

GrupoHilos::GrupoHilos(unsigned trabajadores) {
  if (trabajadores == 0) trabajadores = std::max(1u, std::thread::hardware_concurrency());
  hilos_.reserve(trabajadores);
  try {
    for (unsigned i = 0; i < trabajadores; ++i) hilos_.emplace_back(&GrupoHilos::Trabajar, this);
  } catch (const std::system_error&) {
    // Fewer workers, or none: batches still run, more slowly.
  }
}

GrupoHilos::~GrupoHilos() {
  {
    std::lock_guard<std::mutex> bloqueo(estado_);
    // parar_ is set under the lock, so a worker cannot test its predicate between the store and
    // its wait and then miss the notify.
    parar_ = true;
  }
  hayTareas_.notify_all();
  for (std::thread& hilo : hilos_) hilo.join();
}

void GrupoHilos::Trabajar() {
  grupoDelHilo = this;
  std::unique_lock<std::mutex> bloqueo(estado_);
  for (;;) {
    hayTareas_.wait(bloqueo, [this] { return parar_ || siguiente_ < cantidad_; });
    // With parar_ set, a worker still hands out the remaining indices of a running batch before it
    // leaves.
    if (siguiente_ >= cantidad_) return;  // stopping, and no batch is running
    if (Cancelado(cancelar_)) {
      omitidas_ = true;
      siguiente_ = cantidad_;
    } else {
      const std::size_t indice = siguiente_++;
      // tarea_ stays valid while the task runs unlocked, because Ejecutar clears it only after
      // enCurso_ is back to 0.
      const std::function<void(std::size_t)>& tarea = *tarea_;
      ++enCurso_;
      bloqueo.unlock();
      std::exception_ptr error;
      try {
        tarea(indice);
      } catch (...) {
        error = std::current_exception();
      }
      bloqueo.lock();
      --enCurso_;
      // Only the first exception is kept. Setting siguiente_ to cantidad_ stops further hand-outs,
      // so the batch ends when the running tasks return.
      if (error && !error_) {
        error_ = error;
        siguiente_ = cantidad_;
      }
    }
    // Tested after both branches, so the last worker to finish, or a worker that skipped on
    // cancel, wakes the caller.
    if (siguiente_ >= cantidad_ && enCurso_ == 0) loteTerminado_.notify_all();
  }
}

bool GrupoHilos::Ejecutar(std::size_t cantidad, const std::function<void(std::size_t)>& tarea,
                          const TokenCancelacion* cancelar) {
  if (cantidad == 0) return true;
  if (hilos_.empty() || grupoDelHilo == this) return EjecutarEnEsteHilo(cantidad, tarea, cancelar);

  std::lock_guard<std::mutex> esteLote(unLote_);
  std::unique_lock<std::mutex> bloqueo(estado_);
  tarea_ = &tarea;
  cancelar_ = cancelar;
  cantidad_ = cantidad;
  siguiente_ = 0;
  omitidas_ = false;
  hayTareas_.notify_all();
  loteTerminado_.wait(bloqueo, [this] { return siguiente_ >= cantidad_ && enCurso_ == 0; });
  const bool completo = !omitidas_;
  const std::exception_ptr error = std::exchange(error_, nullptr);
  tarea_ = nullptr;
  cancelar_ = nullptr;
  cantidad_ = 0;
  siguiente_ = 0;
  bloqueo.unlock();
  if (error) std::rethrow_exception(error);
  return completo;
}

bool GrupoHilos::EjecutarEnEsteHilo(std::size_t cantidad, const std::function<void(std::size_t)>& tarea,
                                    const TokenCancelacion* cancelar) {
  for (std::size_t i = 0; i < cantidad; ++i) {
    if (Cancelado(cancelar)) return false;
    tarea(i);
  }
  return true;
}

bool GrupoHilos::EjecutarPorBloques(std::size_t cantidad, std::size_t tamanoBloque,
                                    const std::function<void(std::size_t, std::size_t)>& tarea,
                                    const TokenCancelacion* cancelar) {
  if (cantidad == 0) return true;
  if (tamanoBloque == 0) {
    const std::size_t bloquesDeseados = 4 * std::max<std::size_t>(1, hilos_.size());
    tamanoBloque = DivisionHaciaArriba(cantidad, bloquesDeseados);
  }
  const std::size_t bloques = DivisionHaciaArriba(cantidad, tamanoBloque);
  return Ejecutar(
      bloques,
      [&](std::size_t bloque) {
        // Block b starts at b × size, and the last block is cut at cantidad: 10 items in blocks of
        // 3 give 4 blocks, the last one [9, 10).
        const std::size_t desde = bloque * tamanoBloque;
        tarea(desde, desde + std::min(tamanoBloque, cantidad - desde));
      },
      cancelar);
}

}  // namespace caelumetra::base
