#include "database/respaldo.h"

#include <cstdio>
#include <ctime>
#include <system_error>

#include "database/archivo_datos.h"
#include "platform/escritura_atomica.h"

namespace caelumetra::database {
namespace {

constexpr const char* kExtensionDatos = ".clm";

ResultadoCopia Copiar(const std::filesystem::path& origen, const std::filesystem::path& destino,
                      const platform::OpcionesEscritura& opciones = {}) {
  const auto bytes = platform::LeerArchivoCompleto(origen);
  if (!bytes) return {false, "No se pudo leer el archivo " + TextoRuta(origen) + ".", {}};
  const auto escritura = platform::EscribirArchivoAtomico(destino, *bytes, opciones);
  if (!escritura.ok) return {false, escritura.mensaje, {}};
  return {true, {}, destino};
}

bool MismoArchivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

std::string BackupFileName(const std::filesystem::path& archivo, int dia, int mes, int anio) {
  std::filesystem::path nombre = archivo.filename();
  if (EsArchivoClm(nombre)) nombre.replace_extension();
  char fecha[16];
  std::snprintf(fecha, sizeof fecha, "%02d%02d%04d", dia, mes, anio);
  return "Respaldo_" + std::string(fecha) + "_" + TextoRuta(nombre) + kExtensionDatos;
}

std::string BackupFileName(const std::filesystem::path& archivo) {
  const std::time_t ahora = std::time(nullptr);
  const std::tm hoy = *std::localtime(&ahora);
  return BackupFileName(archivo, hoy.tm_mday, hoy.tm_mon + 1, hoy.tm_year + 1900);
}

ResultadoCopia HacerRespaldo(const std::filesystem::path& archivo, const std::filesystem::path& destino) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archivo, ec)) {
    return {false, "El archivo de datos no existe aun (sin datos guardados)", {}};
  }
  std::filesystem::path copia = destino;
  if (!EsArchivoClm(copia)) copia.replace_extension(kExtensionDatos);
  if (MismoArchivo(archivo, copia)) return {false, "El respaldo no puede ser el propio archivo de datos.", {}};
  return Copiar(archivo, copia);
}

ResultadoCopia TConversorCLM::ConvertToClm(const std::filesystem::path& origen) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(origen, ec)) {
    return {false, "No existe el archivo " + TextoRuta(origen) + ".", {}};
  }
  if (EsArchivoClm(origen)) return {false, "El archivo " + TextoRuta(origen) + " ya tiene la extensión .clm.", {}};
  std::filesystem::path destino = origen;
  destino.replace_extension(kExtensionDatos);
  const std::string yaExiste =
      "Ya existe el archivo " + TextoRuta(destino) + "; la migración no reemplaza un archivo de datos.";
  if (std::filesystem::exists(destino, ec)) return {false, yaExiste, {}};
  // The check above only words the usual case; the write itself never
  // replaces a file that appeared meanwhile.
  platform::OpcionesEscritura nuevo;
  nuevo.soloNuevo = true;
  return Copiar(origen, destino, nuevo);
}

}  // namespace caelumetra::database
