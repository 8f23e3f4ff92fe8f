#include "platform/operaciones_archivo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <cstdio>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace caelumetra::platform {
namespace {

namespace fs = std::filesystem;

// Long enough for any real chain of links, short enough to stop a loop.
constexpr int kEnlacesMaximos = 40;
constexpr int kIntentosNombreUnico = 100;

constexpr std::size_t kLongitudSufijo = 10;
constexpr std::string_view kDigitosSufijo = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kExtensionUnica = ".tmp";

std::string SufijoAzar() {
  static std::atomic<unsigned> contador{0};
  std::random_device azar;
  const auto ahora = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::uint64_t valor = (static_cast<std::uint64_t>(azar()) << 32) ^ static_cast<std::uint64_t>(ahora) ^
                              (static_cast<std::uint64_t>(contador++) << 48);
  std::string s;
  std::uint64_t v = valor;
  for (std::size_t i = 0; i < kLongitudSufijo; ++i) {
    s += kDigitosSufijo[v % kDigitosSufijo.size()];
    v /= kDigitosSufijo.size();
  }
  return s;
}

FalloApertura FalloDeErrno(int error) {
  if (error == EEXIST) return FalloApertura::Existe;
  if (error == EACCES || error == EPERM || error == EROFS) return FalloApertura::SinPermiso;
  return FalloApertura::Otro;
}

#ifdef _WIN32
int AbrirCreando(const fs::path& ruta, bool privado) {
  // Windows files carry no permission bits: the folder's access list
  // decides who reads a new file.
  (void)privado;
  int fd = -1;
  if (_wsopen_s(&fd, ruta.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYWR,
                _S_IREAD | _S_IWRITE) != 0) {
    return -1;
  }
  return fd;
}
#else
int AbrirCreando(const fs::path& ruta, bool privado) {
  return ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, privado ? 0600 : 0666);
}
#endif

}  // namespace

std::optional<EstadoArchivo> EstadoDe(const fs::path& ruta) {
#ifdef _WIN32
  std::error_code ec;
  const fs::file_status st = fs::status(ruta, ec);
  if (ec || !fs::exists(st)) return std::nullopt;
  EstadoArchivo e;
  e.regular = fs::is_regular_file(st);
  if (e.regular) e.tamano = fs::file_size(ruta, ec);
  const auto hora = fs::last_write_time(ruta, ec);
  e.modificacionNs = std::chrono::duration_cast<std::chrono::nanoseconds>(hora.time_since_epoch()).count();
  e.modo = static_cast<std::uint32_t>(st.permissions()) & 0777u;
  e.enlaces = fs::hard_link_count(ruta, ec);
  if (ec) e.enlaces = 1;
  return e;
#else
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return std::nullopt;
  EstadoArchivo e;
  e.tamano = static_cast<std::uintmax_t>(st.st_size);
  e.modificacionNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  e.dispositivo = static_cast<std::uint64_t>(st.st_dev);
  e.nodo = static_cast<std::uint64_t>(st.st_ino);
  e.enlaces = static_cast<std::uint64_t>(st.st_nlink);
  e.modo = static_cast<std::uint32_t>(st.st_mode & 07777);
  e.propietario = static_cast<std::uint32_t>(st.st_uid);
  e.grupo = static_cast<std::uint32_t>(st.st_gid);
  e.regular = S_ISREG(st.st_mode);
  return e;
#endif
}

bool MismaVersion(const EstadoArchivo& a, const EstadoArchivo& b) {
  return a.tamano == b.tamano && a.modificacionNs == b.modificacionNs && a.dispositivo == b.dispositivo &&
         a.nodo == b.nodo;
}

bool EsSoloLectura(const EstadoArchivo& estado) { return (estado.modo & 0222u) == 0; }

std::optional<fs::path> ResolverEnlaces(const fs::path& ruta) {
  fs::path actual = ruta;
  for (int i = 0; i < kEnlacesMaximos; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(actual, ec))) return actual;
    const fs::path destino = fs::read_symlink(actual, ec);
    if (ec) return std::nullopt;
    actual = destino.is_absolute() ? destino : (actual.parent_path() / destino).lexically_normal();
  }
  return std::nullopt;
}

ArchivoEscritura::~ArchivoEscritura() { Cerrar(); }

ArchivoEscritura::ArchivoEscritura(ArchivoEscritura&& otro) noexcept
    : descriptor_(std::exchange(otro.descriptor_, -1)) {}

ArchivoEscritura& ArchivoEscritura::operator=(ArchivoEscritura&& otro) noexcept {
  if (this != &otro) {
    Cerrar();
    descriptor_ = std::exchange(otro.descriptor_, -1);
  }
  return *this;
}

bool ArchivoEscritura::EscribirTodo(std::string_view bytes) {
  while (!bytes.empty()) {
#ifdef _WIN32
    const unsigned trozo = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
    const int escritos = _write(descriptor_, bytes.data(), trozo);
#else
    const ssize_t escritos = ::write(descriptor_, bytes.data(), bytes.size());
    if (escritos < 0 && errno == EINTR) continue;
#endif
    if (escritos <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(escritos));
  }
  return true;
}

bool ArchivoEscritura::Truncar(std::uintmax_t tamano) {
#ifdef _WIN32
  return _chsize_s(descriptor_, static_cast<long long>(tamano)) == 0;
#else
  return ::ftruncate(descriptor_, static_cast<off_t>(tamano)) == 0;
#endif
}

bool ArchivoEscritura::Sincronizar() {
#ifdef _WIN32
  return _commit(descriptor_) == 0;
#else
  return ::fsync(descriptor_) == 0;
#endif
}

bool ArchivoEscritura::CopiarPermisos(const EstadoArchivo& modelo) {
#ifdef _WIN32
  // The C runtime knows only the read-only attribute, and a file that is
  // saved is not read-only; owners are kept by the folder's inheritance.
  (void)modelo;
  return true;
#else
  // The group first: a user may give a file any group he belongs to even
  // when he may not give it another owner.
  if (::fchown(descriptor_, modelo.propietario, modelo.grupo) != 0) {
    (void)::fchown(descriptor_, static_cast<uid_t>(-1), modelo.grupo);
  }
  // After fchown, which may clear the set-id bits.
  return ::fchmod(descriptor_, static_cast<mode_t>(modelo.modo)) == 0;
#endif
}

bool ArchivoEscritura::Cerrar() {
  if (descriptor_ < 0) return true;
#ifdef _WIN32
  const bool ok = _close(descriptor_) == 0;
#else
  const bool ok = ::close(descriptor_) == 0;
#endif
  descriptor_ = -1;
  return ok;
}

ArchivoCreado CrearArchivoUnico(const fs::path& carpeta, const fs::path& base, bool privado) {
  ArchivoCreado r;
  for (int intento = 0; intento < kIntentosNombreUnico; ++intento) {
    fs::path ruta = carpeta / base;
    ruta += "." + SufijoAzar() + std::string(kExtensionUnica);
    const int fd = AbrirCreando(ruta, privado);
    if (fd >= 0) {
      r.archivo = ArchivoEscritura(fd);
      r.ruta = std::move(ruta);
      r.fallo = FalloApertura::Ninguno;
      return r;
    }
    r.fallo = FalloDeErrno(errno);
    if (r.fallo != FalloApertura::Existe) return r;
  }
  return r;
}

bool EsNombreUnicoDe(std::string_view nombre, std::string_view base) {
  if (nombre.size() != base.size() + 1 + kLongitudSufijo + kExtensionUnica.size()) return false;
  if (!nombre.starts_with(base) || nombre[base.size()] != '.' || !nombre.ends_with(kExtensionUnica)) return false;
  const std::string_view sufijo = nombre.substr(base.size() + 1, kLongitudSufijo);
  return sufijo.find_first_not_of(kDigitosSufijo) == std::string_view::npos;
}

ArchivoEscritura AbrirParaReescribir(const fs::path& ruta) {
#ifdef _WIN32
  int fd = -1;
  if (_wsopen_s(&fd, ruta.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0) != 0) return {};
  return ArchivoEscritura(fd);
#else
  return ArchivoEscritura(::open(ruta.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
#endif
}

bool Reemplazar(const fs::path& origen, const fs::path& destino) {
  std::error_code ec;
  fs::rename(origen, destino, ec);
  return !ec;
}

FalloApertura MoverSinReemplazar(const fs::path& origen, const fs::path& destino) {
#ifdef _WIN32
  // Unlike std::filesystem::rename, _wrename never replaces an existing file.
  if (_wrename(origen.c_str(), destino.c_str()) == 0) return FalloApertura::Ninguno;
  std::error_code ec;
  return fs::exists(destino, ec) ? FalloApertura::Existe : FalloDeErrno(errno);
#else
  // link() fails when the name is taken; the temporary name goes after.
  if (::link(origen.c_str(), destino.c_str()) != 0) return FalloDeErrno(errno);
  ::unlink(origen.c_str());
  return FalloApertura::Ninguno;
#endif
}

bool SincronizarCarpeta(const fs::path& carpeta) {
#ifdef _WIN32
  (void)carpeta;
  return true;
#else
  const int fd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
#endif
}

}  // namespace caelumetra::platform
