#pragma once
// Progreso — how far a running search is, for a window that polls it.
// The workers count their steps and their findings; the window reads the
// counts from a timer. Plain counters: a reading may mix the counts of two
// moments a few steps apart, which a progress bar does not mind.

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace caelumetra::base {

class Progreso {
 public:
  // Before the workers start: the number of steps the search will take.
  void Iniciar(std::uint64_t total) noexcept {
    total_.store(total);
    hechos_.store(0);
    hallados_.store(0);
  }
  void Avanzar(std::uint64_t pasos = 1) noexcept { hechos_.fetch_add(pasos); }
  // Results found so far (events, roots), shown beside the bar.
  void AnotarHallados(std::uint64_t cantidad = 1) noexcept { hallados_.fetch_add(cantidad); }

  std::uint64_t Total() const noexcept { return total_.load(); }
  std::uint64_t Hechos() const noexcept { return hechos_.load(); }
  std::uint64_t Hallados() const noexcept { return hallados_.load(); }
  // Steps done over the total, within [0, 1]; 0 while no total is set.
  double Fraccion() const noexcept {
    const std::uint64_t total = Total();
    if (total == 0) return 0.0;
    return std::min(1.0, static_cast<double>(Hechos()) / static_cast<double>(total));
  }

 private:
  std::atomic<std::uint64_t> total_{0};
  std::atomic<std::uint64_t> hechos_{0};
  std::atomic<std::uint64_t> hallados_{0};
};

}  // namespace caelumetra::base
