/*
 * Loads a whole file read-only, mapping it where the system allows and otherwise reading it into
 * an owned buffer. mapeado_ records which, so Liberar unmaps a mapping or frees the buffer. Moves
 * hand over the pointer, length, flag and buffer and empty the source, so only one object releases
 * them.
 */
#include "platform/archivo_en_memoria.h"

#include <fstream>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace caelumetra::platform {

namespace {

// The mapping of the whole file, or nullptr (the caller then reads it).
const char* Mapear(const std::filesystem::path& archivo, std::size_t& largo) {
#ifdef _WIN32
  const HANDLE h = CreateFileW(archivo.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER tamano{};
  const char* datos = nullptr;
  // A zero-length file is not mapped: datos stays null and Abrir falls back to reading it.
  if (GetFileSizeEx(h, &tamano) && tamano.QuadPart > 0) {
    const HANDLE mapa = CreateFileMappingW(h, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapa != nullptr) {
      datos = static_cast<const char*>(MapViewOfFile(mapa, FILE_MAP_READ, 0, 0, 0));
      // The view keeps the mapping alive.
      CloseHandle(mapa);
      // largo is written only on success, so a failed view leaves the caller's length untouched.
      if (datos != nullptr) largo = static_cast<std::size_t>(tamano.QuadPart);
    }
  }
  CloseHandle(h);
  return datos;
#else
  const int fd = ::open(archivo.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat estado {};
  void* datos = MAP_FAILED;
  // Only regular, non-empty files are mapped; anything else returns null.
  if (::fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode) && estado.st_size > 0) {
    int opciones = MAP_PRIVATE;
#ifdef MAP_POPULATE
    // All pages at once: one call instead of a fault per page.
    opciones |= MAP_POPULATE;
#endif
    datos = ::mmap(nullptr, static_cast<std::size_t>(estado.st_size), PROT_READ, opciones, fd, 0);
    if (datos != MAP_FAILED) largo = static_cast<std::size_t>(estado.st_size);
  }
  ::close(fd);
  return datos == MAP_FAILED ? nullptr : static_cast<const char*>(datos);
#endif
}

}  // namespace

std::optional<ArchivoEnMemoria> ArchivoEnMemoria::Abrir(const std::filesystem::path& archivo) {
  ArchivoEnMemoria r;
  // Mapear writes the length straight into r.largo_. On success the pointer is a mapping, flagged
  // so that Liberar unmaps it rather than freeing it.
  if (const char* datos = Mapear(archivo, r.largo_)) {
    r.datos_ = datos;
    r.mapeado_ = true;
    return r;
  }
  // An empty file cannot be mapped; other systems may refuse as well.
  std::error_code error;
  // Reached for empty files and whenever mapping failed. A directory or other non-regular path
  // gives nullopt, and an empty file ends with a zero-length buffer, so Bytes() is empty.
  if (!std::filesystem::is_regular_file(archivo, error)) return std::nullopt;
  std::ifstream entrada(archivo, std::ios::binary | std::ios::ate);
  if (!entrada) return std::nullopt;
  // Opened at the end (ate), so tellg gives the size; seekg(0) returns to the start before the
  // read.
  const std::streamoff tamano = entrada.tellg();
  if (tamano < 0) return std::nullopt;
  r.largo_ = static_cast<std::size_t>(tamano);
  r.copia_ = std::make_unique_for_overwrite<char[]>(r.largo_);
  entrada.seekg(0);
  if (!entrada.read(r.copia_.get(), static_cast<std::streamsize>(r.largo_))) return std::nullopt;
  r.datos_ = r.copia_.get();
  return r;
}

ArchivoEnMemoria::ArchivoEnMemoria(ArchivoEnMemoria&& otro) noexcept
    : datos_(std::exchange(otro.datos_, nullptr)), largo_(std::exchange(otro.largo_, 0)),
      mapeado_(std::exchange(otro.mapeado_, false)), copia_(std::move(otro.copia_)) {}

// Releases its own mapping or buffer before taking the other's. Self-assignment is skipped because
// Liberar would free what is about to be taken.
ArchivoEnMemoria& ArchivoEnMemoria::operator=(ArchivoEnMemoria&& otro) noexcept {
  if (this != &otro) {
    Liberar();
    datos_ = std::exchange(otro.datos_, nullptr);
    largo_ = std::exchange(otro.largo_, 0);
    mapeado_ = std::exchange(otro.mapeado_, false);
    copia_ = std::move(otro.copia_);
  }
  return *this;
}

ArchivoEnMemoria::~ArchivoEnMemoria() { Liberar(); }

// Every field is reset, so the destructor of a moved-from or already released object does nothing.
void ArchivoEnMemoria::Liberar() noexcept {
  if (mapeado_) {
#ifdef _WIN32
    UnmapViewOfFile(datos_);
#else
    ::munmap(const_cast<char*>(datos_), largo_);
#endif
  }
  mapeado_ = false;
  datos_ = nullptr;
  largo_ = 0;
  copia_.reset();
}

}  // namespace caelumetra::platform
