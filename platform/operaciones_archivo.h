#pragma once
// The system calls that saving a file safely needs, behind one portable
// interface: what a file is (its version, mode, owner and links), a file
// created exclusively without following links, writing all of a buffer,
// flushing to the disk, copying mode and owner, renaming without replacing,
// and flushing a folder's entries. POSIX calls on Linux; on Windows the same
// interface over the C runtime, with the limits said at each function.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace caelumetra::platform {

// What identifies one version of a file on disk, and what saving must keep.
struct EstadoArchivo {
  std::uintmax_t tamano = 0;
  std::int64_t modificacionNs = 0;  // last modification, nanoseconds
  std::uint64_t dispositivo = 0;
  std::uint64_t nodo = 0;           // inode (0 where the system has none)
  std::uint64_t enlaces = 1;        // hard links
  std::uint32_t modo = 0;           // permission bits
  std::uint32_t propietario = 0;
  std::uint32_t grupo = 0;
  bool regular = false;
};

// The state of the file the path names (links followed); nullopt when there
// is none.
std::optional<EstadoArchivo> EstadoDe(const std::filesystem::path& ruta);

// True when both describe the same version of the same file.
bool MismaVersion(const EstadoArchivo& a, const EstadoArchivo& b);

// True when nobody may write the file: no write permission bit at all (on
// Windows: the read-only attribute). The bits are what the user set, so an
// administrator's account respects them too.
bool EsSoloLectura(const EstadoArchivo& estado);

// The final file a path names once every symbolic link on its last part is
// followed (relative links from the link's folder); the path itself when it
// is no link. nullopt for a loop or too long a chain.
std::optional<std::filesystem::path> ResolverEnlaces(const std::filesystem::path& ruta);

// An open file for writing; closed when it goes.
class ArchivoEscritura {
 public:
  ArchivoEscritura() = default;
  // Takes charge of a descriptor already open for writing (-1: none).
  explicit ArchivoEscritura(int descriptor) : descriptor_(descriptor) {}
  ~ArchivoEscritura();
  ArchivoEscritura(ArchivoEscritura&& otro) noexcept;
  ArchivoEscritura& operator=(ArchivoEscritura&& otro) noexcept;
  ArchivoEscritura(const ArchivoEscritura&) = delete;
  ArchivoEscritura& operator=(const ArchivoEscritura&) = delete;

  bool Abierto() const { return descriptor_ >= 0; }
  // Writes every byte (retrying short writes); false on the first error.
  bool EscribirTodo(std::string_view bytes);
  // Cuts the file at `tamano` bytes.
  bool Truncar(std::uintmax_t tamano);
  // Waits until the bytes are on the disk.
  bool Sincronizar();
  // Gives the file the mode of `modelo`, and its owner and group where the
  // system lets this user do so (an owner it may not give is left as is).
  bool CopiarPermisos(const EstadoArchivo& modelo);
  bool Cerrar();

 private:
  int descriptor_ = -1;
};

// Why a file could not be opened or created.
enum class FalloApertura { Ninguno, Existe, SinPermiso, Otro };

struct ArchivoCreado {
  ArchivoEscritura archivo;
  std::filesystem::path ruta;
  FalloApertura fallo = FalloApertura::Ninguno;
};

// A new file in `carpeta` with a name of its own, starting with the name
// `base` and ending in ".tmp", created exclusively (never an existing file,
// never through a link). Readable by its owner only when `privado`, else
// with the usual permissions of a new file.
ArchivoCreado CrearArchivoUnico(const std::filesystem::path& carpeta, const std::filesystem::path& base,
                                bool privado);

// True when `nombre` is one CrearArchivoUnico gives for `base`: `base`, a
// dot, ten of its suffix characters (digits and lower-case letters) and
// ".tmp". Names only, compared byte for byte.
bool EsNombreUnicoDe(std::string_view nombre, std::string_view base);

// An existing regular file opened to be rewritten in place (not through a
// link, not truncated).
ArchivoEscritura AbrirParaReescribir(const std::filesystem::path& ruta);

// Puts `origen` at `destino`, replacing it, in one step.
bool Reemplazar(const std::filesystem::path& origen, const std::filesystem::path& destino);

// Puts `origen` at `destino` only when nothing is there (never replaces);
// FalloApertura::Existe when something is.
FalloApertura MoverSinReemplazar(const std::filesystem::path& origen, const std::filesystem::path& destino);

// Makes the folder's entries (a rename just done) durable. On Windows the
// system offers no such call for folders; NTFS journals the rename itself.
bool SincronizarCarpeta(const std::filesystem::path& carpeta);

}  // namespace caelumetra::platform
