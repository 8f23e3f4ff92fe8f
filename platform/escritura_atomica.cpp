#include "platform/escritura_atomica.h"

#include <fstream>
#include <iterator>
#include <vector>
#include <system_error>

#include "platform/rutas.h"

namespace caelumetra::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kIntentosLectura = 5;

ResultadoEscritura Fallo(std::string mensaje) { return {false, std::move(mensaje)}; }

std::string NoSePudoEscribir(const fs::path& destino) {
  return "No se pudo escribir el archivo " + TextoRuta(destino) +
         " (disco lleno, sin permiso o carpeta inexistente).";
}

void Borrar(const fs::path& ruta) {
  std::error_code ec;
  fs::remove(ruta, ec);
}

// The temporary file holds exactly the bytes: what a full disk or a failing
// device may have left in it is caught before the original is touched.
bool CopiaVerificada(const fs::path& temporal, std::string_view bytes) {
  const auto leidos = LeerArchivoCompleto(temporal);
  return leidos && *leidos == bytes;
}

// The refusal when the file on disk is no longer the version read, or when
// something has taken a name that must be new.
std::optional<std::string> CambioEnDisco(const fs::path& destino, const std::optional<EstadoArchivo>& actual,
                                         const OpcionesEscritura& opciones) {
  if (!opciones.version) return std::nullopt;
  if (actual && MismaVersion(*actual, *opciones.version)) return std::nullopt;
  return "El archivo " + TextoRuta(destino) +
         " cambió en el disco desde que se leyó (lo modificó otro programa); no se guarda para no perder ese "
         "cambio. Vuelva a intentarlo.";
}

// Every name of a hard-linked file keeps showing the new content only if
// the file is rewritten where it is.
ResultadoEscritura ReescribirEnSuSitio(const fs::path& destino, const fs::path& temporal, std::string_view bytes) {
  ArchivoEscritura archivo = AbrirParaReescribir(destino);
  bool ok = archivo.Abierto() && archivo.EscribirTodo(bytes) && archivo.Truncar(bytes.size()) &&
            archivo.Sincronizar();
  ok = archivo.Cerrar() && ok;
  if (!ok) {
    return Fallo("No se pudo reescribir el archivo " + TextoRuta(destino) +
                 "; su contenido nuevo completo quedó en " + TextoRuta(temporal) + ".");
  }
  Borrar(temporal);
  return {true, {}};
}

std::string YaExiste(const fs::path& destino) {
  return "Ya existe el archivo " + TextoRuta(destino) + "; no se sobrescribe.";
}

// Why the file may not be written at all; nullopt when it may.
std::optional<std::string> RechazoPrevio(const fs::path& destino, const std::optional<EstadoArchivo>& actual,
                                         const OpcionesEscritura& opciones) {
  if (!actual) return std::nullopt;
  if (opciones.soloNuevo) return YaExiste(destino);
  if (!actual->regular) return TextoRuta(destino) + " no es un archivo normal; no se reemplaza.";
  if (EsSoloLectura(*actual)) {
    return "El archivo " + TextoRuta(destino) +
           " es de solo lectura; no se modifica. Quítele la protección contra escritura para guardar en él.";
  }
  return CambioEnDisco(destino, actual, opciones);
}

struct CopiaTemporal {
  bool ok = false;
  std::string mensaje;
  fs::path ruta;
};

// The complete new content in a temporary file next to the file, with the
// file's mode and owner, flushed and read back.
CopiaTemporal EscribirCopiaTemporal(const fs::path& destino, const fs::path& real,
                                    const std::optional<EstadoArchivo>& actual, std::string_view bytes) {
  const fs::path carpeta = real.parent_path();
  ArchivoCreado temporal = CrearArchivoUnico(carpeta, real.filename(), actual.has_value());
  if (!temporal.archivo.Abierto()) {
    if (temporal.fallo == FalloApertura::SinPermiso && actual) {
      return {false,
              "No se puede guardar " + TextoRuta(destino) + ": la carpeta " + TextoRuta(carpeta) +
                  " no permite crear archivos, y guardar sin una copia completa al lado podría dejar el archivo "
                  "a medias. Pida permiso de escritura en la carpeta o guarde una copia en otra.",
              {}};
    }
    return {false, NoSePudoEscribir(destino), {}};
  }
  bool ok = temporal.archivo.EscribirTodo(bytes) && temporal.archivo.Sincronizar();
  if (ok && actual) ok = temporal.archivo.CopiarPermisos(*actual);
  ok = temporal.archivo.Cerrar() && ok && CopiaVerificada(temporal.ruta, bytes);
  if (!ok) {
    Borrar(temporal.ruta);
    return {false, NoSePudoEscribir(destino), {}};
  }
  return {true, {}, temporal.ruta};
}

// Puts the temporary copy in the file's place: renamed over it, moved to a
// name that must be new, or copied into a hard-linked file.
ResultadoEscritura Colocar(const fs::path& destino, const fs::path& real, const fs::path& temporal,
                           std::string_view bytes, const OpcionesEscritura& opciones) {
  // Checked again at the last moment: writing took time.
  const auto ahora = EstadoDe(real);
  std::optional<std::string> rechazo = CambioEnDisco(destino, ahora, opciones);
  if (!rechazo && opciones.soloNuevo && ahora) rechazo = YaExiste(destino);
  if (rechazo) {
    Borrar(temporal);
    return Fallo(*rechazo);
  }
  if (ahora && ahora->enlaces > 1) return ReescribirEnSuSitio(real, temporal, bytes);
  if (opciones.soloNuevo) {
    const FalloApertura movido = MoverSinReemplazar(temporal, real);
    if (movido == FalloApertura::Ninguno) return {true, {}};
    Borrar(temporal);
    return Fallo(movido == FalloApertura::Existe ? YaExiste(destino) : NoSePudoEscribir(destino));
  }
  if (Reemplazar(temporal, real)) return {true, {}};
  Borrar(temporal);
  return Fallo("No se pudo reemplazar el archivo " + TextoRuta(destino) + ".");
}

}  // namespace

ResultadoEscritura EscribirArchivoAtomico(const fs::path& destino, std::string_view bytes,
                                          const OpcionesEscritura& opciones) {
  const auto real = ResolverEnlaces(destino);
  if (!real) {
    return Fallo("El archivo " + TextoRuta(destino) + " es una cadena de enlaces simbólicos que no termina.");
  }
  const auto actual = EstadoDe(*real);
  if (auto rechazo = RechazoPrevio(destino, actual, opciones)) return Fallo(*rechazo);
  const CopiaTemporal copia = EscribirCopiaTemporal(destino, *real, actual, bytes);
  if (!copia.ok) return Fallo(copia.mensaje);
  const ResultadoEscritura r = Colocar(destino, *real, copia.ruta, bytes, opciones);
  if (r.ok) {
    // The file is in place; a folder that cannot be flushed does not undo it.
    SincronizarCarpeta(real->parent_path());
  }
  return r;
}

int BorrarCopiasAbandonadas(const fs::path& archivo, fs::file_time_type antesDe) {
  const auto estado = EstadoDe(archivo);
  if (!estado || estado->enlaces > 1) return 0;
  const std::string base = TextoRuta(archivo.filename());
  std::error_code ec;
  std::vector<fs::path> abandonadas;
  for (fs::directory_iterator it(archivo.parent_path().empty() ? fs::path(".") : archivo.parent_path(), ec), fin;
       !ec && it != fin; it.increment(ec)) {
    const fs::path& ruta = it->path();
    if (!EsNombreUnicoDe(TextoRuta(ruta.filename()), base)) continue;
    // A link, a folder or a file written since the lock was taken is not ours.
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(ruta, error)) || error) continue;
    const auto escrito = fs::last_write_time(ruta, error);
    if (!error && escrito < antesDe) abandonadas.push_back(ruta);
  }
  int borradas = 0;
  for (const fs::path& ruta : abandonadas) borradas += fs::remove(ruta, ec) ? 1 : 0;
  return borradas;
}

std::optional<std::string> LeerArchivoCompleto(const fs::path& ruta) {
  std::error_code ec;
  if (!fs::is_regular_file(ruta, ec)) return std::nullopt;
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::string contenido((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  if (entrada.bad()) return std::nullopt;
  return contenido;
}

std::optional<ContenidoArchivo> LeerArchivoConVersion(const fs::path& ruta) {
  for (int intento = 0; intento < kIntentosLectura; ++intento) {
    const auto antes = EstadoDe(ruta);
    if (!antes) return std::nullopt;
    auto bytes = LeerArchivoCompleto(ruta);
    if (!bytes) return std::nullopt;
    const auto despues = EstadoDe(ruta);
    if (despues && MismaVersion(*antes, *despues)) return ContenidoArchivo{std::move(*bytes), *antes};
  }
  return std::nullopt;
}

}  // namespace caelumetra::platform
