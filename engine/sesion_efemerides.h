#pragma once
// The ephemeris state of one thread: the installed set and Delta T table it
// computes with, its own open JPL readers (each with its file handle and
// block cache) and its own cache of the analytical series. Nothing in a
// session is shared, so charts computed on several threads never meet; the
// shared set and table are immutable.
//
// A session keeps the values it was built with until it is renewed, which
// SesionDelHilo does only when it is asked for again after an installation:
// a chart takes its session once, at its start, and hands it down.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/extended.h"
#include "engine/cache_series.h"
#include "engine/conjunto_efemerides.h"
#include "engine/delta_t.h"
#include "engine/lector_jpl.h"

namespace caelumetra::engine {

// The ephemeris chosen for one chart: a JPL reader of the session, or none
// for the analytical theories.
struct MotorElegido {
  TDE431Reader* lector = nullptr;
  std::string archivo;  // file name of the reader, empty for the analytical theories

  bool EsJPL() const { return lector != nullptr; }
  // "JPL" or "VSOP87", the names the program shows.
  const char* Nombre() const { return lector != nullptr ? "JPL" : "VSOP87"; }
};

class SesionEfemerides {
 public:
  SesionEfemerides(std::shared_ptr<const ConjuntoEfemerides> conjunto, std::shared_ptr<const TablaDeltaT> deltaT,
                   std::uint64_t generacion = 0);
  SesionEfemerides(const SesionEfemerides&) = delete;
  SesionEfemerides& operator=(const SesionEfemerides&) = delete;

  const ConjuntoEfemerides& Conjunto() const { return *conjunto_; }
  const TablaDeltaT& DeltaT() const { return *deltaT_; }
  std::uint64_t Generacion() const { return generacion_; }
  FuenteRapidaVSOP87& Series() { return *series_; }

  // The covering file with the smallest span, its reader opened on first use
  // and kept; nullptr when no file covers the instant or interval. A file
  // that can no longer be opened (removed or replaced since the set was
  // loaded) drops out of this session's choice.
  TDE431Reader* LectorPara(Extended jd);
  TDE431Reader* LectorParaIntervalo(Extended desde, Extended hasta);

  // The ephemeris of a chart at `jd` (TT): a file that covers not only the
  // instant but also the light time before it and the retrograde test after
  // it, else the analytical theories. Every quantity of the chart (positions,
  // nutation, obliquity) comes from this one choice.
  MotorElegido MotorPara(Extended jd);
  // The file that covers the instant alone (or none): for the time scales
  // and orientation of an instant that no chart's positions need.
  MotorElegido MotorEnInstante(Extended jd);

  // Whether entry `i` of the set has its reader open in this session.
  bool LectorAbierto(std::size_t i) const { return i < lectores_.size() && lectores_[i] != nullptr; }

  // A reader that failed in use (a damaged block) is not chosen again.
  void Descartar(const TDE431Reader* lector);

  // Takes the set and table installed now, closing every reader; the
  // analytical series' cache stays (it does not depend on them).
  void Renovar(std::shared_ptr<const ConjuntoEfemerides> conjunto, std::shared_ptr<const TablaDeltaT> deltaT,
               std::uint64_t generacion);

 private:
  // The covering entry with its reader open, or -1.
  int EntradaAbierta(Extended desde, Extended hasta);
  MotorElegido MotorLegible(Extended desde, Extended hasta);

  std::shared_ptr<const ConjuntoEfemerides> conjunto_;
  std::shared_ptr<const TablaDeltaT> deltaT_;
  std::uint64_t generacion_ = 0;
  std::vector<std::unique_ptr<TDE431Reader>> lectores_;  // one slot per entry of the set
  std::vector<bool> descartadas_;
  std::unique_ptr<FuenteRapidaVSOP87> series_;
};

// The session of the calling thread, created on first use with what is
// installed (efemerides_instaladas.h) and renewed when that changed.
SesionEfemerides& SesionDelHilo();

}  // namespace caelumetra::engine
