#pragma once
// A disk that fills up: while an object lives, no file of the process can
// grow beyond the given size. The system itself refuses the write (EFBIG),
// as it refuses one on a full disk, so the program's own error paths run
// and the program needs no hook of its own for it. POSIX only.

#include <cstddef>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace caelumetra::pruebas {

class LimiteEscritura {
 public:
  explicit LimiteEscritura(std::size_t bytes) {
#ifndef _WIN32
    // Without this the system would end the process instead of failing the write.
    anterior_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &limite_);
    rlimit nuevo = limite_;
    nuevo.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &nuevo);
#else
    (void)bytes;
#endif
  }
  ~LimiteEscritura() {
#ifndef _WIN32
    setrlimit(RLIMIT_FSIZE, &limite_);
    std::signal(SIGXFSZ, anterior_);
#endif
  }
  LimiteEscritura(const LimiteEscritura&) = delete;
  LimiteEscritura& operator=(const LimiteEscritura&) = delete;

  // False where the system offers no such limit; the test is then skipped.
  static constexpr bool Disponible() {
#ifndef _WIN32
    return true;
#else
    return false;
#endif
  }

 private:
#ifndef _WIN32
  rlimit limite_{};
  void (*anterior_)(int) = SIG_DFL;
#endif
};

}  // namespace caelumetra::pruebas
