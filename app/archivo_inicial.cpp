#include "app/archivo_inicial.h"

#include <string>
#include <system_error>

#include "platform/configuracion.h"

namespace caelumetra::app {
namespace {

std::filesystem::path RutaDeTexto(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextoDeRuta(const std::filesystem::path& ruta) {
  const auto u8 = ruta.u8string();
  return std::string(u8.begin(), u8.end());
}

bool EsArchivo(const std::filesystem::path& ruta) {
  std::error_code ec;
  return !ruta.empty() && std::filesystem::is_regular_file(ruta, ec);
}

}  // namespace

std::filesystem::path ElegirArchivoDatosInicial(platform::ArchivoIni& ini, const std::filesystem::path& carpetaPrograma,
                                                const std::filesystem::path& argumento) {
  const std::string porDefecto(platform::ConfiguracionArchivos::kDataPorDefecto);
  std::filesystem::path elegido = carpetaPrograma / porDefecto;
  const std::filesystem::path minusculas = carpetaPrograma / "basedatoscaelumetra.clm";
  if (!EsArchivo(elegido) && EsArchivo(minusculas)) elegido = minusculas;
  const std::filesystem::path configurado = RutaDeTexto(platform::ConfiguracionArchivos::Leer(ini));
  if (EsArchivo(configurado)) elegido = configurado;
  if (!argumento.empty()) elegido = std::filesystem::absolute(argumento);
  platform::ConfiguracionArchivos::Escribir(ini, TextoDeRuta(elegido));
  return elegido;
}

}  // namespace caelumetra::app
