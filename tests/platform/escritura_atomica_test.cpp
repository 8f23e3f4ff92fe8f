/*
 * Checks EscribirArchivoAtomico and LeerArchivoCompleto, plus the settings built on ArchivoIni. A
 * write that fails midway, simulated by LimiteEscritura capping the bytes that may be written,
 * leaves the old content and no extra file. Writing into a missing folder fails, and reads return
 * the exact bytes or nothing. The settings tests make a temporary folder the program folder, then
 * check the defaults without Caelumetra.ini and values read from and saved to it.
 */
#include "platform/escritura_atomica.h"

#include <gtest/gtest.h>

#include "platform/archivo_ini.h"
#include "platform/carpeta_programa.h"
#include "platform/configuracion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/comun/limite_escritura.h"
#include "tests/comun/archivos_de_carpeta.h"

namespace caelumetra::platform {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::LimiteEscritura;

TEST(EscrituraAtomica, UnaEscrituraFallidaDejaElOriginalIntacto) {
  // LimiteEscritura may be unavailable, and then the test is skipped rather than failed.
  if (!LimiteEscritura::Disponible()) GTEST_SKIP();
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("datos.clm", "contenido original");
  ResultadoEscritura r;
  {
    // The limit lasts only while this object lives, so the block ends it before the file is read
    // back.
    const LimiteEscritura discoLleno(5);  // the disk fills up after 5 bytes
    r = EscribirArchivoAtomico(ruta, "contenido nuevo y mas largo");
  }
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("No se pudo escribir"), std::string::npos);
  EXPECT_EQ(carpeta.Leer("datos.clm"), "contenido original");
  // Only the original name remains in the folder, so no temporary copy survived the failure.
  EXPECT_EQ(pruebas::ArchivosDe(carpeta.Ruta()), (std::vector<std::string>{"datos.clm"}));  // no temporary left
}

TEST(EscrituraAtomica, EscrituraEnCarpetaInexistenteFalla) {
  CarpetaTemporal carpeta;
  EXPECT_FALSE(EscribirArchivoAtomico(carpeta / "no" / "existe.txt", "x").ok);
}

TEST(EscrituraAtomica, ReemplazaYLeeCompleto) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("a.bin", "viejo");
  // The string is built with an explicit length so the leading NUL is kept; the mixed bytes check
  // that nothing, line endings included, is translated.
  const std::string bytes("\0\xFF\r\n\x80", 5);
  ASSERT_TRUE(EscribirArchivoAtomico(ruta, bytes).ok);
  EXPECT_EQ(LeerArchivoCompleto(ruta), bytes);
  EXPECT_FALSE(LeerArchivoCompleto(carpeta / "falta").has_value());
  EXPECT_FALSE(LeerArchivoCompleto(carpeta.Ruta()).has_value());  // a folder is not a file
}

TEST(EscrituraAtomica, IniQueNoSePuedeGuardarNoSeEstropea) {
  if (!LimiteEscritura::Disponible()) GTEST_SKIP();
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("Caelumetra.ini", "[Archivos]\r\nData=a.clm\r\n");
  ArchivoIni ini(ruta);
  ini.EscribirTexto("Archivos", "Data", "b.clm");
  {
    const LimiteEscritura discoLleno(3);
    // The ini keeps its pending change in memory, but the copy on disk must stay the old one.
    EXPECT_FALSE(ini.Guardar().ok);
  }
  EXPECT_EQ(carpeta.Leer("Caelumetra.ini"), "[Archivos]\r\nData=a.clm\r\n");
  EXPECT_EQ(pruebas::ArchivosDe(carpeta.Ruta()), (std::vector<std::string>{"Caelumetra.ini"}));
}

TEST(CarpetaPrograma, LaVariableDeEntornoManda) {
  // Built with true, the temporary folder is what CarpetaPrograma returns, and the settings file
  // is Caelumetra.ini inside it.
  CarpetaTemporal carpeta(true);
  EXPECT_EQ(CarpetaPrograma(), carpeta.Ruta());
  EXPECT_EQ(RutaConfiguracion(), carpeta / "Caelumetra.ini");
}

TEST(Configuracion, ValoresPorDefectoSinArchivo) {
  CarpetaTemporal carpeta(true);
  const ArchivoIni ini = AbrirConfiguracion();
  EXPECT_EQ(ConfiguracionArchivos::Leer(ini), "");
  EXPECT_TRUE(ConfiguracionInicio::MostrarPresentacion(ini));
  EXPECT_TRUE(ConfiguracionInicio::ComprobarActualizacion(ini));
  // Only the scheme prefix and the path endings of the default manifest URLs are checked.
  EXPECT_EQ(ConfiguracionDescargas::ManifiestoJpl(ini).substr(0, 8), "https://");
  EXPECT_NE(ConfiguracionDescargas::ManifiestoJpl(ini).find("/jpl/manifest.json"), std::string::npos);
  EXPECT_NE(ConfiguracionDescargas::ManifiestoActualizacion(ini).find("/update/manifest.json"), std::string::npos);
}

TEST(Configuracion, ValoresDelArchivo) {
  CarpetaTemporal carpeta(true);
  carpeta.Escribir("Caelumetra.ini",
                   "[Startup]\nShowSplash=0\nCheckUpdateOnStartup=0\n"
                   "[AppUpdate]\nManifestUrl=  http://127.0.0.1:8080/m.json \n[JplDownload]\nManifestUrl=\n");
  ArchivoIni ini = AbrirConfiguracion();
  EXPECT_FALSE(ConfiguracionInicio::MostrarPresentacion(ini));
  EXPECT_FALSE(ConfiguracionInicio::ComprobarActualizacion(ini));
  // The spaces around the update manifest URL are trimmed.
  EXPECT_EQ(ConfiguracionDescargas::ManifiestoActualizacion(ini), "http://127.0.0.1:8080/m.json");
  // An empty ManifestUrl in [JplDownload] still yields the default URL.
  EXPECT_NE(ConfiguracionDescargas::ManifiestoJpl(ini).find("/jpl/manifest.json"), std::string::npos);
  ConfiguracionArchivos::Escribir(ini, "/datos/base.clm");
  ConfiguracionDescargas::EscribirUltimaSeleccionJpl(ini, "lnxm1300p3000.431,de440.441");
  ASSERT_TRUE(ini.Guardar().ok);
  // Reopened from disk to show that Guardar stored both values.
  const ArchivoIni releida = AbrirConfiguracion();
  EXPECT_EQ(ConfiguracionArchivos::Leer(releida), "/datos/base.clm");
  EXPECT_EQ(ConfiguracionDescargas::UltimaSeleccionJpl(releida), "lnxm1300p3000.431,de440.441");
}

}  // namespace
}  // namespace caelumetra::platform
