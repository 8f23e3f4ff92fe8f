#include "engine/efemerides_instaladas.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/carpeta_programa.h"

namespace caelumetra::engine {
namespace {

// The values are swapped under a mutex; readers copy the shared pointers
// under it, so a value lives for as long as any session still uses it. The
// generation lets a session see a change without taking the mutex.
struct Instalacion {
  std::mutex mutex;
  std::shared_ptr<const ConjuntoEfemerides> conjunto = std::make_shared<const ConjuntoEfemerides>();
  std::shared_ptr<const TablaDeltaT> deltaT;
  std::atomic<std::uint64_t> generacion{1};
};

Instalacion& Estado() {
  static Instalacion estado;
  return estado;
}

}  // namespace

std::shared_ptr<const ConjuntoEfemerides> EfemeridesInstaladas() {
  Instalacion& e = Estado();
  std::lock_guard bloqueo(e.mutex);
  return e.conjunto;
}

void InstalarEfemerides(std::shared_ptr<const ConjuntoEfemerides> conjunto) {
  if (!conjunto) conjunto = std::make_shared<const ConjuntoEfemerides>();
  Instalacion& e = Estado();
  std::lock_guard bloqueo(e.mutex);
  e.conjunto = std::move(conjunto);
  e.generacion.fetch_add(1, std::memory_order_release);
}

std::shared_ptr<const ConjuntoEfemerides> CargarEfemerides(std::string_view ajuste) {
  auto conjunto = std::make_shared<ConjuntoEfemerides>();
  conjunto->CargarEfemerides(ajuste);
  InstalarEfemerides(conjunto);
  return conjunto;
}

void VaciarEfemerides() { InstalarEfemerides(nullptr); }

std::shared_ptr<const TablaDeltaT> TablaDeltaTInstalada() {
  Instalacion& e = Estado();
  std::lock_guard bloqueo(e.mutex);
  if (!e.deltaT) {
    e.deltaT = std::make_shared<const TablaDeltaT>(TablaDeltaT::DesdeCarpeta(platform::CarpetaPrograma()));
  }
  return e.deltaT;
}

void InstalarTablaDeltaT(std::shared_ptr<const TablaDeltaT> tabla) {
  Instalacion& e = Estado();
  std::lock_guard bloqueo(e.mutex);
  e.deltaT = std::move(tabla);
  e.generacion.fetch_add(1, std::memory_order_release);
}

void RecargarTablaDeltaT() {
  InstalarTablaDeltaT(std::make_shared<const TablaDeltaT>(TablaDeltaT::DesdeCarpeta(platform::CarpetaPrograma())));
}

std::uint64_t GeneracionEfemerides() { return Estado().generacion.load(std::memory_order_acquire); }

}  // namespace caelumetra::engine
