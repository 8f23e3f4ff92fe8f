#include "app/archivo_inicial.h"

#include <string>
#include <system_error>

#include "platform/configuracion.h"
#include "platform/rutas.h"

namespace caelumetra::app {
namespace {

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
  const std::filesystem::path configurado = platform::RutaDeTexto(platform::ConfiguracionArchivos::Leer(ini));
  if (EsArchivo(configurado)) elegido = configurado;
  if (!argumento.empty()) elegido = std::filesystem::absolute(argumento);
  platform::ConfiguracionArchivos::Escribir(ini, platform::TextoRuta(elegido));
  return elegido;
}

}  // namespace caelumetra::app
