#include "platform/bloqueo_archivo.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>

#include "platform/escritura_atomica.h"
#include "platform/operaciones_archivo.h"
#include "platform/rutas.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace caelumetra::platform {
namespace {

constexpr auto kPausa = std::chrono::milliseconds(5);

// The files whose lock this process holds, with how many holders: a change
// made under a lock the caller already holds (reading a chart, then
// rewriting it) must not wait for itself.
std::mutex g_mutex;
std::map<std::string, int>& Tomados() {
  static std::map<std::string, int> tomados;
  return tomados;
}

std::string Clave(const std::filesystem::path& real) {
  std::error_code ec;
  const auto canonica = std::filesystem::weakly_canonical(real, ec);
  return (ec ? real : canonica).string();
}

#ifdef _WIN32
// Windows cannot rename over a file another handle holds open, so the lock
// is a companion file "<name>.bloqueo" opened with no sharing at all: while
// one program has it open, the others' opening fails. It is left in place
// after use, since removing it would let two programs hold two files.
int IntentarBloqueo(const std::filesystem::path& archivo, bool& reintentar) {
  std::filesystem::path companero = archivo;
  companero += ".bloqueo";
  int fd = -1;
  if (_wsopen_s(&fd, companero.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                _S_IREAD | _S_IWRITE) == 0) {
    return fd;
  }
  reintentar = errno == EACCES;
  return -1;
}

void Soltar(int fd) { _close(fd); }
#else
// flock on the data file itself. The lock belongs to the file's inode, and
// saving puts a new inode in its place: once the lock is held the path must
// still name the locked inode, or the lock is taken again on the new one.
int IntentarBloqueo(const std::filesystem::path& archivo, bool& reintentar) {
  reintentar = false;
  const int fd = ::open(archivo.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    reintentar = errno == EWOULDBLOCK || errno == EINTR;
    ::close(fd);
    return -1;
  }
  struct stat abierto {};
  struct stat actual {};
  if (::fstat(fd, &abierto) != 0 || ::stat(archivo.c_str(), &actual) != 0 || abierto.st_dev != actual.st_dev ||
      abierto.st_ino != actual.st_ino) {
    ::close(fd);
    reintentar = true;
    return -1;
  }
  return fd;
}

void Soltar(int fd) { ::close(fd); }
#endif

}  // namespace

BloqueoArchivo::BloqueoArchivo(const std::filesystem::path& archivo, std::chrono::milliseconds espera) {
  const auto real = ResolverEnlaces(archivo);
  if (!real) {
    mensaje_ = "El archivo " + TextoRuta(archivo) + " es una cadena de enlaces simbólicos que no termina.";
    return;
  }
  std::error_code ec;
  if (!std::filesystem::exists(*real, ec)) {
    tomado_ = true;
    return;
  }
  clave_ = Clave(*real);
  {
    const std::lock_guard<std::mutex> guardia(g_mutex);
    const auto tomado = Tomados().find(clave_);
    if (tomado != Tomados().end()) {
      ++tomado->second;
      tomado_ = true;
      return;
    }
  }
  const auto limite = std::chrono::steady_clock::now() + espera;
  for (;;) {
    bool reintentar = false;
    descriptor_ = IntentarBloqueo(*real, reintentar);
    if (descriptor_ >= 0) {
      tomado_ = true;
      // Whoever saved before us has finished or died: what its killed save
      // left beside the file is nobody's now.
      BorrarCopiasAbandonadas(*real, std::filesystem::file_time_type::clock::now());
      break;
    }
    if (!reintentar) {
      // No way to open it (the read that follows says why), or a file
      // system without locks: the save goes on unlocked, and its version
      // check still keeps it from overwriting a change made meanwhile.
      tomado_ = true;
      break;
    }
    if (std::chrono::steady_clock::now() >= limite) {
      mensaje_ = "El archivo " + TextoRuta(archivo) +
                 " lo está guardando otro programa desde hace demasiado tiempo; vuelva a intentarlo.";
      return;
    }
    std::this_thread::sleep_for(kPausa);
  }
  const std::lock_guard<std::mutex> guardia(g_mutex);
  ++Tomados()[clave_];
}

BloqueoArchivo::~BloqueoArchivo() {
  if (!tomado_ || clave_.empty()) return;
  const std::lock_guard<std::mutex> guardia(g_mutex);
  const auto tomado = Tomados().find(clave_);
  if (tomado != Tomados().end() && --tomado->second == 0) Tomados().erase(tomado);
  if (descriptor_ >= 0) Soltar(descriptor_);
}

}  // namespace caelumetra::platform
