// The session: which data file it holds (and the settings remember) when a
// file cannot be read, the policy for a new data file, and the active chart
// leaving with its chart.

#include "app/sesion.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/configuracion.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::app {
namespace {

using pruebas::CarpetaTemporal;

const std::string kCabecera = "A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\n";
const std::string kAna = kCabecera + "P\xE2" "1\xE2" "Chile\xE2\r\n" +
                         "L\xE2" "1\xE2" "Santiago\xE2" "1\xE2" "0\xE2" "-4\xE2" "-33,45\xE2" "70,66\xE2\xE2\r\n" +
                         "I\xE2" "1\xE2" "Ana\xE2" "Lugar\xE2" "1\xE2" "1\xE2" "1\xE2" "29000,5\xE2" "0\xE2" "0\xE2\r\n";

std::string Configurado() { return platform::ConfiguracionArchivos::Leer(platform::AbrirConfiguracion()); }

class Sesion : public ::testing::Test {
 protected:
  std::filesystem::path PorDefecto() const { return carpeta / "BaseDatosCaelumetra.clm"; }
  void Configurar(const std::filesystem::path& archivo) {
    carpeta.Escribir("Caelumetra.ini", "[Archivos]\nData=" + archivo.string() + "\n");
  }
  CarpetaTemporal carpeta{true};
  TSesion sesion{45000.5};
};

// Files a user may pick by mistake: none of them is kept as the data file,
// nor left in the settings for the next start.
struct Ilegible {
  const char* nombre;
  std::string bytes;
  const char* motivo;  // in the core's reason
};
const Ilegible kIlegibles[] = {
    {"utf8.clm", "A\xC3\xA2" "1\xC3\xA2" "Caelumetra\xC3\xA2" "1.0\xC3\xA2\r\n", "UTF-8"},
    {"texto.clm", "Lista de la compra\r\npan\r\n", "no tiene líneas de cabecera"},
    {"nulo.clm", kCabecera + std::string(1, '\0'), "bytes binarios"},
};

TEST_F(Sesion, UnArchivoIlegibleNoQuedaNiSeRecuerda) {
  for (const Ilegible& c : kIlegibles) {
    SCOPED_TRACE(c.nombre);
    const auto ruta = carpeta.Escribir(c.nombre, c.bytes);
    // Remembered by the settings: reported, the default file instead.
    Configurar(ruta);
    ResultadoSesion r = sesion.Iniciar(carpeta.Ruta());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensaje.rfind("No se pudo abrir el archivo de datos:\n", 0), 0u) << r.mensaje;
    EXPECT_NE(r.mensaje.find(c.motivo), std::string::npos) << r.mensaje;
    EXPECT_EQ(sesion.ArchivoDatos(), PorDefecto());
    EXPECT_EQ(Configurado(), PorDefecto().string());
    // Named on the command line: the same.
    r = sesion.Iniciar(carpeta.Ruta(), ruta);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(sesion.ArchivoDatos(), PorDefecto());
    EXPECT_EQ(Configurado(), PorDefecto().string());
    // Opened later: the open file stays, and stays remembered.
    const auto buena = carpeta.Escribir("buena.clm", kAna);
    ASSERT_TRUE(sesion.AbrirArchivoDatos(buena).ok);
    r = sesion.AbrirArchivoDatos(ruta);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensaje.find(c.motivo), std::string::npos) << r.mensaje;
    EXPECT_EQ(sesion.ArchivoDatos(), buena);
    EXPECT_EQ(Configurado(), buena.string());
  }
}

TEST_F(Sesion, PrimerInicioSinArchivoDeDatosNoEsUnFallo) {
  const ResultadoSesion r = sesion.Iniciar(carpeta.Ruta());
  EXPECT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(sesion.ArchivoDatos(), PorDefecto());
  std::vector<database::EntradaListaCartas> cartas{{"x", 1}};
  EXPECT_TRUE(sesion.ListarCartas("", cartas).ok);
  EXPECT_TRUE(cartas.empty());
  // A missing file named on the command line is reported.
  EXPECT_FALSE(sesion.Iniciar(carpeta.Ruta(), carpeta / "otra.clm").ok);
  EXPECT_EQ(sesion.ArchivoDatos(), PorDefecto());
}

TEST_F(Sesion, NuevoArchivoNuncaReemplazaElAbierto) {
  const auto abierto = carpeta.Escribir("abierto.clm", kAna);
  const auto otro = carpeta.Escribir("otro.clm", kAna);
  ASSERT_TRUE(sesion.AbrirArchivoDatos(abierto).ok);
  // The open file under another spelling of its path is still the open file.
  for (const auto& mismo : {abierto, carpeta / "." / "abierto.clm"}) {
    EXPECT_EQ(sesion.DestinoNuevo(mismo), database::DestinoArchivoNuevo::Abierto);
    const ResultadoSesion r = sesion.CrearArchivoDatos(mismo, true);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensaje.find("es el archivo de datos abierto; no se reemplaza"), std::string::npos) << r.mensaje;
  }
  EXPECT_EQ(carpeta.Leer("abierto.clm"), kAna);
  // Another existing file: only when the user agreed.
  EXPECT_EQ(sesion.DestinoNuevo(otro), database::DestinoArchivoNuevo::Existe);
  EXPECT_FALSE(sesion.CrearArchivoDatos(otro, false).ok);
  EXPECT_EQ(carpeta.Leer("otro.clm"), kAna);
  ASSERT_TRUE(sesion.CrearArchivoDatos(otro, true).ok);
  EXPECT_EQ(carpeta.Leer("otro.clm"), kCabecera);
  EXPECT_EQ(sesion.ArchivoDatos(), otro);
  EXPECT_EQ(Configurado(), otro.string());
  // A free name.
  EXPECT_EQ(sesion.DestinoNuevo(carpeta / "libre.clm"), database::DestinoArchivoNuevo::Libre);
  ASSERT_TRUE(sesion.CrearArchivoDatos(carpeta / "libre.clm", false).ok);
  EXPECT_EQ(carpeta.Leer("libre.clm"), kCabecera);
}

TEST_F(Sesion, EliminarLaCartaActivaLaDescarta) {
  const auto archivo = carpeta.Escribir("datos.clm", kAna);
  ASSERT_TRUE(sesion.AbrirArchivoDatos(archivo).ok);
  ASSERT_TRUE(sesion.FijarMomentoTransito({45000.5, 40.4, 3.7}).ok);
  const timing::DatosMarcoRueda& natal = timing::MarcoDeIndice(0);
  const timing::DatosMarcoRueda& transito = timing::MarcoDeIndice(2);
  EXPECT_EQ(sesion.CartaDeMarco(natal), nullptr);
  ASSERT_NE(sesion.CartaDeMarco(transito), nullptr);
  ASSERT_TRUE(sesion.CargarCarta(1).ok);
  EXPECT_EQ(sesion.NombreActivo(), "Ana Lugar");
  ASSERT_NE(sesion.CartaDeMarco(natal), nullptr);
  EXPECT_TRUE(chart::CartaCalculada(*sesion.CartaDeMarco(natal)));

  ASSERT_TRUE(sesion.EliminarCarta(1).ok);
  EXPECT_FALSE(sesion.Activa().Cargada());
  EXPECT_FALSE(sesion.Activa().Calculada());
  EXPECT_EQ(sesion.NombreActivo(), "");
  EXPECT_EQ(sesion.CartaDeMarco(natal), nullptr);
  EXPECT_FALSE(chart::CartaCalculada(sesion.Activa().Natal()));
  // The transit chart of the moment stays.
  ASSERT_NE(sesion.CartaDeMarco(transito), nullptr);
  EXPECT_TRUE(chart::CartaCalculada(*sesion.CartaDeMarco(transito)));
  EXPECT_EQ(sesion.Activa().Transito().Latitud, 40.4);
  EXPECT_FALSE(sesion.CalcularCarta().ok);
}

TEST_F(Sesion, UnaCartaDeRetornoQuedaComoTransitoDeSuMomento) {
  const auto archivo = carpeta.Escribir("datos.clm", kAna);
  ASSERT_TRUE(sesion.AbrirArchivoDatos(archivo).ok);
  ASSERT_TRUE(sesion.CargarCarta(1).ok);
  // A chart cast for the moment with houses of its own rule: an ARMC 10°
  // off the sidereal time's.
  const MomentoTransito momento{45100.25, -33.45, 70.66};
  ASSERT_TRUE(sesion.FijarMomentoTransito(momento).ok);
  chart::TCartaData retorno = sesion.Activa().Transito();
  retorno.ARMC += 10;
  ASSERT_TRUE(sesion.FijarCartaTransito(momento, retorno).ok);
  EXPECT_EQ(sesion.Activa().Transito().ARMC, retorno.ARMC);
  EXPECT_EQ(sesion.Activa().Calculo().MomentoTransito, momento.tiempoUniversal);
  // The directions follow it: the transposed radix turns by its ARMC.
  EXPECT_TRUE(chart::CartaCalculada(sesion.Activa().Calculo().RadixTranscurrido));
  // The same moment and place again keep it; recasting replaces it.
  ASSERT_TRUE(sesion.FijarMomentoTransito(momento).ok);
  EXPECT_EQ(sesion.Activa().Transito().ARMC, retorno.ARMC);
  ASSERT_TRUE(sesion.RecalcularTransito().ok);
  EXPECT_NEAR(sesion.Activa().Transito().ARMC, retorno.ARMC - 10, 1e-9);
  // No chart, nothing to show.
  EXPECT_FALSE(sesion.FijarCartaTransito(momento, chart::TCartaData{}).ok);
}

}  // namespace
}  // namespace caelumetra::app
