// Several programs changing one data file at the same time: each change is
// made on the file as the previous one left it, so none is lost.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/linea_datos.h"
#include "platform/bloqueo_archivo.h"
#include "platform/escritura_atomica.h"
#include "tests/comun/archivos_de_carpeta.h"
#include "tests/comun/carpeta_temporal.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

namespace caelumetra::database {
namespace {

using caelumetra::pruebas::CarpetaTemporal;

constexpr int kEscritores = 4;
constexpr int kRondas = 50;

// One writer: its charts, one after the other; the exit code counts the
// refused ones.
int Escritor(const std::filesystem::path& archivo, int escritor) {
  int fallos = 0;
  for (int ronda = 0; ronda < kRondas; ++ronda) {
    TPersona p;
    p.Nombre = "Escritor" + std::to_string(escritor);
    p.Apellidos = "Ronda" + std::to_string(ronda);
    p.Fecha = 30000 + ronda;
    if (!CreateChart(archivo, p).ok) ++fallos;
  }
  return fallos;
}

TEST(EscritoresConcurrentes, NingunaCartaGuardadaSePierde) {
  CarpetaTemporal carpeta;
  const auto archivo = carpeta / "compartido.clm";
  ASSERT_TRUE(CrearArchivoDatos(archivo).ok);
  std::vector<pid_t> hijos;
  for (int e = 0; e < kEscritores; ++e) {
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(Escritor(archivo, e));
    hijos.push_back(hijo);
  }
  for (const pid_t hijo : hijos) {
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "cartas rechazadas por un escritor";
  }
  // Every chart once, with an id of its own.
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  ASSERT_TRUE(lectura.ok) << lectura.mensaje;
  std::set<std::string> nombres;
  std::set<std::int32_t> ids;
  int cartas = 0;
  for (const auto& linea : lectura.lineas) {
    if (!EsLineaDeTipo(linea, 'I')) continue;
    const auto campos = CamposDeLinea(linea);
    ++cartas;
    ids.insert(LeerEntero(campos[1], -1));
    nombres.insert(campos[2] + " " + campos[3]);
  }
  EXPECT_EQ(cartas, kEscritores * kRondas);
  EXPECT_EQ(nombres.size(), static_cast<std::size_t>(kEscritores * kRondas));
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kEscritores * kRondas));
  EXPECT_EQ(caelumetra::pruebas::ArchivosDe(carpeta.Ruta()), std::vector<std::string>{"compartido.clm"});
}

// A change made while the caller already holds the file's lock (reading a
// chart, then writing it back) goes through at once instead of waiting for
// its own caller.
TEST(EscritoresConcurrentes, UnCambioBajoElBloqueoPropioNoSeEsperaASiMismo) {
  CarpetaTemporal carpeta;
  const auto archivo = carpeta.Escribir("datos.age", "P\xE2" "1\xE2" "Peru\xE2\r\n");
  const platform::BloqueoArchivo bloqueo(archivo, std::chrono::milliseconds(100));
  ASSERT_TRUE(bloqueo.Tomado());
  const platform::BloqueoArchivo anidado(archivo, std::chrono::milliseconds(100));
  EXPECT_TRUE(anidado.Tomado());
  const ResultadoDatos r = ModificarArchivoDatos(archivo, [](LineasDatos& lineas) -> ResultadoDatos {
    lineas.push_back("P\xE2" "2\xE2" "Chile\xE2");
    return {true, {}, 2};
  });
  EXPECT_TRUE(r.ok) << r.mensaje;
}

// A program that takes no lock (a text editor) saves while a change is
// being made: the change is refused and the editor's save stays.
TEST(EscritoresConcurrentes, UnCambioAjenoDuranteLaModificacionSeRespeta) {
  CarpetaTemporal carpeta;
  const std::string delEditor = "P\xE2" "1\xE2" "Chile\xE2\r\n";
  const auto archivo = carpeta.Escribir("datos.age", "P\xE2" "1\xE2" "Peru\xE2\r\n");
  const ResultadoDatos r = ModificarArchivoDatos(archivo, [&](LineasDatos& lineas) -> ResultadoDatos {
    EXPECT_TRUE(platform::EscribirArchivoAtomico(archivo, delEditor).ok);
    lineas.push_back("P\xE2" "2\xE2" "Bolivia\xE2");
    return {true, {}, 2};
  });
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("cambió en el disco"), std::string::npos) << r.mensaje;
  EXPECT_EQ(carpeta.Leer("datos.age"), delEditor);
}

}  // namespace
}  // namespace caelumetra::database
#endif
