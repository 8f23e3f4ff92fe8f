// Saving keeps what the file is: its mode and owner, the link that leads to
// it, its other hard-linked names; it refuses a read-only file, a folder
// where the temporary file cannot be made and a file changed since it was
// read, and never follows a link planted where a temporary file would go.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/bloqueo_archivo.h"
#include "platform/archivo_ini.h"
#include "platform/escritura_atomica.h"
#include "platform/operaciones_archivo.h"
#include "tests/comun/archivos_de_carpeta.h"
#include "tests/comun/carpeta_temporal.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace caelumetra::platform {
namespace {

namespace fs = std::filesystem;
using pruebas::ArchivosDe;
using pruebas::CarpetaTemporal;

// An unprivileged account: an administrator may write in any folder.
constexpr uid_t kNadie = 65534;

struct stat Estado(const fs::path& ruta) {
  struct stat st {};
  EXPECT_EQ(::lstat(ruta.c_str(), &st), 0) << ruta;
  return st;
}

bool Contiene(const std::string& texto, const char* parte) { return texto.find(parte) != std::string::npos; }

TEST(GuardadoSeguro, ConservaElModoYElPropietario) {
  CarpetaTemporal carpeta;
  for (const mode_t modo : {0600, 0640, 0664, 0604}) {
    const auto ruta = carpeta.Escribir("privado.clm", "viejo");
    ASSERT_EQ(::chmod(ruta.c_str(), modo), 0);
    const bool administrador = ::geteuid() == 0;
    if (administrador) {
      ASSERT_EQ(::chown(ruta.c_str(), kNadie, kNadie), 0);
    }
    ASSERT_TRUE(EscribirArchivoAtomico(ruta, "nuevo").ok);
    const struct stat st = Estado(ruta);
    EXPECT_EQ(st.st_mode & 07777, modo) << std::oct << modo;
    if (administrador) {
      EXPECT_EQ(st.st_uid, kNadie);
      EXPECT_EQ(st.st_gid, kNadie);
    }
    EXPECT_EQ(carpeta.Leer("privado.clm"), "nuevo");
  }
  // A new file gets the usual mode of a new file, not the temporary's.
  const mode_t mascara = ::umask(022);
  ASSERT_TRUE(EscribirArchivoAtomico(carpeta / "nuevo.clm", "x").ok);
  ::umask(mascara);
  EXPECT_EQ(Estado(carpeta / "nuevo.clm").st_mode & 0777, 0644u);
}

// The settings file is saved the same way: a private file stays private and
// a settings file kept elsewhere behind a link stays there.
TEST(GuardadoSeguro, ElArchivoDeAjustesTambien) {
  CarpetaTemporal carpeta;
  fs::create_directory(carpeta / "compartida");
  const auto real = carpeta.Escribir("compartida/Caelumetra.ini", "[Archivos]\r\nData=a.clm\r\n");
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  fs::create_symlink(real, carpeta / "Caelumetra.ini");
  ArchivoIni ini(carpeta / "Caelumetra.ini");
  ini.EscribirTexto("Archivos", "Data", "b.clm");
  ASSERT_TRUE(ini.Guardar().ok);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(carpeta / "Caelumetra.ini")));
  EXPECT_EQ(carpeta.Leer("compartida/Caelumetra.ini"), "[Archivos]\r\nData=b.clm\r\n");
  EXPECT_EQ(Estado(real).st_mode & 0777, 0600u);
}

TEST(GuardadoSeguro, UnArchivoDeSoloLecturaNoSeReescribe) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("protegido.clm", "original");
  ASSERT_EQ(::chmod(ruta.c_str(), 0444), 0);
  const auto r = EscribirArchivoAtomico(ruta, "nuevo");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(Contiene(r.mensaje, "solo lectura")) << r.mensaje;
  EXPECT_EQ(carpeta.Leer("protegido.clm"), "original");
  EXPECT_EQ(Estado(ruta).st_mode & 0777, 0444u);
  EXPECT_EQ(ArchivosDe(carpeta.Ruta()), std::vector<std::string>{"protegido.clm"});
}

TEST(GuardadoSeguro, UnEnlaceSimbolicoSigueSiendoEnlaceYSuDestinoCambia) {
  CarpetaTemporal carpeta;
  fs::create_directory(carpeta / "real");
  fs::create_directory(carpeta / "accesos");
  const auto destino = carpeta.Escribir("real/datos.clm", "viejo");
  // One link by absolute path, one relative to the link's own folder, and a
  // link to that link.
  fs::create_symlink(destino, carpeta / "accesos" / "absoluto.clm");
  fs::create_symlink("../real/datos.clm", carpeta / "accesos" / "relativo.clm");
  fs::create_symlink("relativo.clm", carpeta / "accesos" / "cadena.clm");
  for (const char* enlace : {"absoluto.clm", "relativo.clm", "cadena.clm"}) {
    const std::string bytes = std::string("escrito por ") + enlace;
    ASSERT_TRUE(EscribirArchivoAtomico(carpeta / "accesos" / enlace, bytes).ok) << enlace;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(carpeta / "accesos" / enlace))) << enlace;
    EXPECT_EQ(carpeta.Leer("real/datos.clm"), bytes);
  }
  EXPECT_EQ(ArchivosDe(carpeta / "real"), std::vector<std::string>{"datos.clm"});
  EXPECT_EQ(ArchivosDe(carpeta / "accesos"), (std::vector<std::string>{"absoluto.clm", "cadena.clm", "relativo.clm"}));
  // A loop of links is refused, not followed forever.
  fs::create_symlink("bucle_b", carpeta / "bucle_a");
  fs::create_symlink("bucle_a", carpeta / "bucle_b");
  EXPECT_FALSE(EscribirArchivoAtomico(carpeta / "bucle_a", "x").ok);
}

TEST(GuardadoSeguro, LosEnlacesDurosVenElContenidoNuevo) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("datos.clm", "contenido viejo y largo");
  fs::create_hard_link(ruta, carpeta / "otro_nombre.clm");
  const ino_t nodo = Estado(ruta).st_ino;
  ASSERT_TRUE(EscribirArchivoAtomico(ruta, "corto").ok);
  EXPECT_EQ(carpeta.Leer("otro_nombre.clm"), "corto");
  EXPECT_EQ(Estado(ruta).st_ino, nodo);
  EXPECT_EQ(Estado(ruta).st_nlink, 2u);
  EXPECT_EQ(ArchivosDe(carpeta.Ruta()), (std::vector<std::string>{"datos.clm", "otro_nombre.clm"}));
}

// Runs `prueba` as an unprivileged user when the tests run as an
// administrator (who may write in any folder); its exit code is the result.
int ComoUsuarioSinPrivilegios(int (*prueba)(const fs::path&), const fs::path& carpeta) {
  if (::geteuid() != 0) return prueba(carpeta);
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    if (::setgid(kNadie) != 0 || ::setuid(kNadie) != 0) ::_exit(90);
    ::_exit(prueba(carpeta));
  }
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 99;
}

int GuardarEnCarpetaCerrada(const fs::path& carpeta) {
  const auto r = EscribirArchivoAtomico(carpeta / "datos.clm", "nuevo");
  if (r.ok) return 1;
  if (!Contiene(r.mensaje, "no permite crear archivos")) return 2;
  return LeerArchivoCompleto(carpeta / "datos.clm") == "original" ? 0 : 3;
}

TEST(GuardadoSeguro, UnaCarpetaSinPermisoDeEscrituraSeNombraYNadaSePierde) {
  CarpetaTemporal base;
  const fs::path carpeta = base / "cerrada";
  fs::create_directory(carpeta);
  const auto ruta = carpeta / "datos.clm";
  { std::ofstream(ruta, std::ios::binary) << "original"; }
  ASSERT_EQ(::chmod(ruta.c_str(), 0666), 0);  // the file itself is writable
  ASSERT_EQ(::chmod(base.Ruta().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(carpeta.c_str(), 0555), 0);
  EXPECT_EQ(ComoUsuarioSinPrivilegios(GuardarEnCarpetaCerrada, carpeta), 0);
  ::chmod(carpeta.c_str(), 0755);
  EXPECT_EQ(ArchivosDe(carpeta), std::vector<std::string>{"datos.clm"});
}

TEST(GuardadoSeguro, UnEnlacePlantadoComoTemporalNoSeSigue) {
  CarpetaTemporal carpeta;
  const auto victima = carpeta.Escribir("victima.txt", "no tocar");
  const auto ruta = carpeta.Escribir("datos.clm", "viejo");
  fs::create_symlink(victima, carpeta / "datos.clm.part");
  fs::create_symlink(victima, carpeta / "datos.clm.tmp");
  ASSERT_TRUE(EscribirArchivoAtomico(ruta, "nuevo").ok);
  EXPECT_EQ(carpeta.Leer("victima.txt"), "no tocar");
  EXPECT_EQ(carpeta.Leer("datos.clm"), "nuevo");
  EXPECT_EQ(ArchivosDe(carpeta.Ruta()),
            (std::vector<std::string>{"datos.clm", "datos.clm.part", "datos.clm.tmp", "victima.txt"}));
}

TEST(GuardadoSeguro, UnCambioHechoPorOtroProgramaNoSeSobrescribe) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("datos.clm", "leido");
  const auto leido = LeerArchivoConVersion(ruta);
  ASSERT_TRUE(leido.has_value());
  EXPECT_EQ(leido->bytes, "leido");
  // Another program saves meanwhile, by replacing the file or in place with
  // the same length.
  for (const char* ajeno : {"LEIDO", "cambiado por otro programa"}) {
    if (std::string(ajeno) == "LEIDO") {
      std::fstream(ruta, std::ios::in | std::ios::out | std::ios::binary) << ajeno;
    } else {
      ASSERT_TRUE(EscribirArchivoAtomico(ruta, ajeno).ok);
    }
    OpcionesEscritura opciones;
    opciones.version = leido->version;
    const auto r = EscribirArchivoAtomico(ruta, "mi cambio", opciones);
    EXPECT_FALSE(r.ok) << ajeno;
    EXPECT_TRUE(Contiene(r.mensaje, "cambió en el disco")) << r.mensaje;
    EXPECT_EQ(carpeta.Leer("datos.clm"), ajeno);
  }
  OpcionesEscritura actual;
  actual.version = LeerArchivoConVersion(ruta)->version;
  EXPECT_TRUE(EscribirArchivoAtomico(ruta, "mi cambio", actual).ok);
  EXPECT_EQ(ArchivosDe(carpeta.Ruta()), std::vector<std::string>{"datos.clm"});
}

TEST(GuardadoSeguro, UnArchivoNuevoNuncaReemplazaOtro) {
  CarpetaTemporal carpeta;
  OpcionesEscritura nuevo;
  nuevo.soloNuevo = true;
  ASSERT_TRUE(EscribirArchivoAtomico(carpeta / "a.clm", "primero", nuevo).ok);
  const auto r = EscribirArchivoAtomico(carpeta / "a.clm", "segundo", nuevo);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(Contiene(r.mensaje, "Ya existe")) << r.mensaje;
  EXPECT_EQ(carpeta.Leer("a.clm"), "primero");
  EXPECT_EQ(ArchivosDe(carpeta.Ruta()), std::vector<std::string>{"a.clm"});
}

// Another process holds the lock: the child finds it taken, and takes it
// once the holder has saved (moving the file to a new inode) and let go.
// The two pipes order the steps; no step depends on timing.
TEST(GuardadoSeguro, ElBloqueoExcluyeAOtroProcesoHastaQueSeSuelta) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("datos.clm", "x");
  int alHijo[2];
  int alPadre[2];
  ASSERT_EQ(::pipe(alHijo), 0);
  ASSERT_EQ(::pipe(alPadre), 0);
  const pid_t hijo = ::fork();  // before the lock, which a child would inherit
  if (hijo == 0) {
    char c;
    if (::read(alHijo[0], &c, 1) != 1) ::_exit(2);  // the parent holds the lock
    const bool ocupado = !BloqueoArchivo(ruta, std::chrono::milliseconds(50)).Tomado();
    if (::write(alPadre[1], "t", 1) != 1) ::_exit(2);
    if (::read(alHijo[0], &c, 1) != 1) ::_exit(2);  // the parent has let go
    const bool libre = BloqueoArchivo(ruta, std::chrono::seconds(20)).Tomado();
    ::_exit(ocupado && libre ? 0 : 1);
  }
  char c;
  {
    const BloqueoArchivo bloqueo(ruta);
    ASSERT_TRUE(bloqueo.Tomado());
    ASSERT_EQ(::write(alHijo[1], "b", 1), 1);
    ASSERT_EQ(::read(alPadre[0], &c, 1), 1);
    ASSERT_TRUE(EscribirArchivoAtomico(ruta, "y").ok);
  }
  ASSERT_EQ(::write(alHijo[1], "s", 1), 1);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}

// A writer killed in the middle of a save leaves its whole temporary copy
// beside the file. The next one to take the lock removes such copies: only
// names of the file's own pattern, only regular files, only written before
// the lock was taken, and never beside a file with other hard links (whose
// failed in-place rewrite keeps its content in such a copy on purpose).
TEST(GuardadoSeguro, ElSiguienteQueBloqueaBorraLasCopiasDeUnGuardadoMatado) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("datos.clm", "datos");
  const auto antes = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  const auto despues = fs::file_time_type::clock::now() + std::chrono::hours(1);
  // Real names of the pattern, as a save makes them.
  const auto copia = [&](const std::string& base, fs::file_time_type cuando) {
    ArchivoCreado t = CrearArchivoUnico(carpeta.Ruta(), base, true);
    EXPECT_TRUE(t.archivo.EscribirTodo("copia completa") && t.archivo.Cerrar());
    fs::last_write_time(t.ruta, cuando);
    return t.ruta.filename().string();
  };
  const std::string muerta1 = copia("datos.clm", antes);
  const std::string muerta2 = copia("datos.clm", antes);
  const std::string reciente = copia("datos.clm", despues);  // written after the lock: a save of its own
  const std::string ajena = copia("otros.clm", antes);
  struct Otro {
    std::string nombre;
    enum { Archivo, Carpeta, Enlace } tipo;
  };
  const Otro otros[] = {
      {"datos.clm.abc.tmp", Otro::Archivo},          // suffix too short
      {"datos.clm.ABCDEFGHIJ.tmp", Otro::Archivo},   // not the suffix's characters
      {"datos.clm.0123456789.tmp.bak", Otro::Archivo},
      {"xdatos.clm.0123456789.tmp", Otro::Archivo},
      {"datos.clm.0123456789.tmp", Otro::Carpeta},   // the pattern, but a folder
      {"datos.clm.abcdefghij.tmp", Otro::Enlace},    // the pattern, but a link
  };
  for (const Otro& o : otros) {
    if (o.tipo == Otro::Archivo) carpeta.Escribir(o.nombre, "otro");
    if (o.tipo == Otro::Carpeta) fs::create_directory(carpeta / o.nombre);
    if (o.tipo == Otro::Enlace) fs::create_symlink(ruta, carpeta / o.nombre);
    if (o.tipo != Otro::Enlace) fs::last_write_time(carpeta / o.nombre, antes);
  }
  std::vector<std::string> esperados = {"datos.clm", reciente, ajena};
  for (const Otro& o : otros) esperados.push_back(o.nombre);
  std::sort(esperados.begin(), esperados.end());

  // A file with another hard link keeps every copy.
  fs::create_hard_link(ruta, carpeta / "enlace.clm");
  { ASSERT_TRUE(BloqueoArchivo(ruta).Tomado()); }
  EXPECT_TRUE(fs::exists(carpeta / muerta1) && fs::exists(carpeta / muerta2));
  fs::remove(carpeta / "enlace.clm");

  {
    const BloqueoArchivo bloqueo(ruta);
    ASSERT_TRUE(bloqueo.Tomado());
    EXPECT_EQ(ArchivosDe(carpeta.Ruta()), esperados);
    // A save under the lock then works as ever.
    EXPECT_TRUE(EscribirArchivoAtomico(ruta, "nuevo").ok);
  }
  EXPECT_EQ(carpeta.Leer("datos.clm"), "nuevo");
  EXPECT_EQ(carpeta.Leer(reciente), "copia completa");
  EXPECT_EQ(ArchivosDe(carpeta.Ruta()), esperados);
}

// The same with a real writer killed in the middle of its save: the file is
// one whole version, and the next holder of the lock clears the copy left.
TEST(GuardadoSeguro, UnGuardadoMatadoNoDejaSuCopiaAlSiguiente) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("datos.clm", "antes");
  const std::string grande(64 << 20, 'x');
  const auto copias = [&] {
    std::vector<std::string> nombres;
    for (const std::string& n : ArchivosDe(carpeta.Ruta())) {
      if (EsNombreUnicoDe(n, "datos.clm")) nombres.push_back(n);
    }
    return nombres;
  };
  // A save may end before it is seen: a few tries until one is killed
  // with its copy on the disk.
  bool matado = false;
  for (int intento = 0; intento < 5 && !matado; ++intento) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
      const BloqueoArchivo bloqueo(ruta);
      ::_exit(EscribirArchivoAtomico(ruta, grande).ok ? 0 : 1);
    }
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (copias().empty() && std::chrono::steady_clock::now() < limite) {
    }
    ::kill(hijo, SIGKILL);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    matado = WIFSIGNALED(estado) && !copias().empty();
  }
  ASSERT_TRUE(matado);
  const std::string contenido = carpeta.Leer("datos.clm");
  EXPECT_TRUE(contenido == "antes" || contenido == grande) << contenido.size();
  {
    const BloqueoArchivo bloqueo(ruta);
    ASSERT_TRUE(bloqueo.Tomado());
    EXPECT_TRUE(copias().empty());
  }
  EXPECT_EQ(ArchivosDe(carpeta.Ruta()), std::vector<std::string>{"datos.clm"});
}

}  // namespace
}  // namespace caelumetra::platform
#endif
