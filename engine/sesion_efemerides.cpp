/*
 * Keeps one thread's ephemeris state: the installed set, Delta T table, readers opened on demand
 * in slots parallel to the set's entries, and flags for entries dropped from this session. A chart
 * asks MotorPara, which picks a covering entry with an open reader and then checks that the
 * interval is readable. Entries are chosen by the set from the flags, opened lazily, checked for a
 * coherent header and marked when opening fails. SesionDelHilo creates the thread's session on
 * first use and renews it whenever the installation generation differs from the one it holds.
 */
#include "engine/sesion_efemerides.h"

#include <exception>
#include <utility>

#include "engine/efemerides_instaladas.h"
#include "engine/retrogradacion.h"

namespace caelumetra::engine {
namespace {

// Light time of the farthest body (Pluto) is under half a day.
constexpr Extended kMargenTiempoLuz = 1.0L;

}  // namespace

SesionEfemerides::SesionEfemerides(std::shared_ptr<const ConjuntoEfemerides> conjunto,
                                   std::shared_ptr<const TablaDeltaT> deltaT, std::uint64_t generacion)
    : series_(std::make_unique<FuenteRapidaVSOP87>()) {
  Renovar(std::move(conjunto), std::move(deltaT), generacion);
}

void SesionEfemerides::Renovar(std::shared_ptr<const ConjuntoEfemerides> conjunto,
                               std::shared_ptr<const TablaDeltaT> deltaT, std::uint64_t generacion) {
  // A null set or table is replaced by an empty one, so Conjunto() and DeltaT() always have an
  // object behind them.
  conjunto_ = conjunto ? std::move(conjunto) : std::make_shared<const ConjuntoEfemerides>();
  deltaT_ = deltaT ? std::move(deltaT) : std::make_shared<const TablaDeltaT>();
  generacion_ = generacion;
  // Clearing before resizing closes every old reader; the slots and flags are then sized to the
  // new set's entries.
  lectores_.clear();
  lectores_.resize(conjunto_->Entradas().size());
  descartadas_.assign(conjunto_->Entradas().size(), false);
}

TDE431Reader* SesionEfemerides::LectorPara(Extended jd) { return LectorParaIntervalo(jd, jd); }

TDE431Reader* SesionEfemerides::LectorParaIntervalo(Extended desde, Extended hasta) {
  const int i = EntradaAbierta(desde, hasta);
  return i < 0 ? nullptr : lectores_[i].get();
}

int SesionEfemerides::EntradaAbierta(Extended desde, Extended hasta) {
  // Each failed entry is marked in descartadas_, and those marks go back into the set's choice on
  // the next pass.
  for (;;) {
    const int i = conjunto_->EntradaParaIntervalo(desde, hasta, descartadas_);
    if (i < 0 || lectores_[i]) return i;
    // An exception while opening is treated like an incoherent header: the entry is marked and the
    // search goes on.
    try {
      auto lector = std::make_unique<TDE431Reader>(conjunto_->Entradas()[i].ruta);
      if (lector->CabeceraCoherente()) {
        lectores_[i] = std::move(lector);
        return i;
      }
    } catch (const std::exception&) {
    }
    descartadas_[i] = true;
  }
}

MotorElegido SesionEfemerides::MotorLegible(Extended desde, Extended hasta) {
  const int i = EntradaAbierta(desde, hasta);
  // A damaged block leaves the instant to the analytical theories; the rest
  // of the file still serves.
  if (i < 0 || !lectores_[i]->IntervaloLegible(desde, hasta)) return {};
  return {lectores_[i].get(), conjunto_->Entradas()[i].nombre};
}

MotorElegido SesionEfemerides::MotorPara(Extended jd) {
  // E.g. jd 2451545 asks for 2451544 .. 2451554.70833, so one file serves the light time and
  // Pluto's retrograde step too.
  return MotorLegible(jd - kMargenTiempoLuz, jd + kPasoRetrogradacionMaximo);
}

MotorElegido SesionEfemerides::MotorEnInstante(Extended jd) { return MotorLegible(jd, jd); }

void SesionEfemerides::Descartar(const TDE431Reader* lector) {
  for (std::size_t i = 0; i < lectores_.size(); ++i) {
    // A null reader never matches, so discarding nullptr leaves every slot as it is.
    if (lectores_[i].get() == lector && lector != nullptr) {
      lectores_[i].reset();
      descartadas_[i] = true;
    }
  }
}

SesionEfemerides& SesionDelHilo() {
  // thread_local gives each thread its own session; the generation is read on every call to detect
  // a new installation.
  thread_local std::unique_ptr<SesionEfemerides> sesion;
  const std::uint64_t generacion = GeneracionEfemerides();
  if (!sesion) {
    sesion = std::make_unique<SesionEfemerides>(EfemeridesInstaladas(), TablaDeltaTInstalada(), generacion);
  } else if (sesion->Generacion() != generacion) {
    sesion->Renovar(EfemeridesInstaladas(), TablaDeltaTInstalada(), generacion);
  }
  return *sesion;
}

}  // namespace caelumetra::engine
