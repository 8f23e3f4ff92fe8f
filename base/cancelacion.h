#pragma once
// TokenCancelacion — the Stop button of a search.
// The window that started a search sets it; the workers read it between two
// steps (one chart, one sample, one bisection halving) and stop there,
// keeping what they had found. Nothing else is shared between the two sides,
// so no worker ever calls back into the window.

#include <atomic>

namespace caelumetra::base {

class TokenCancelacion {
 public:
  // Any thread, any number of times.
  void Cancelar() noexcept { cancelado_.store(true); }
  // Only while no search is reading the token, before reusing it for the next one.
  void Rearmar() noexcept { cancelado_.store(false); }
  bool Cancelado() const noexcept { return cancelado_.load(); }

 private:
  std::atomic<bool> cancelado_{false};
};

// A search called without a token runs to its end.
inline bool Cancelado(const TokenCancelacion* token) noexcept { return token != nullptr && token->Cancelado(); }

}  // namespace caelumetra::base
