/*
 * Downloads chosen JPL ephemeris files into a folder and reports the outcome in Spanish texts for
 * the user. DescargarArchivoJpl checks the entry's name and URL, streams the body through the HTTP
 * client into "<name>.part", and passes it to Rechazo, which applies the checks from cheapest to
 * dearest (content type and size, SHA-256, JPL header and length). Only a part file that passes is
 * renamed to the installed name; any failure deletes it and removes a folder this call created.
 * DescargarEfemeridesElegidas runs that per file, reloads the installed set when at least one file
 * went in, and composes the final message from the installed names, the failures and the set's
 * year range.
 */
#include "engine/descarga_efemerides.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/conjunto_efemerides.h"
#include "engine/efemerides_instaladas.h"
#include "engine/lector_jpl.h"
#include "platform/carpeta_programa.h"
#include "platform/http/url_http.h"
#include "platform/resumen_sha256.h"
#include "platform/rutas.h"

namespace caelumetra::engine {
namespace {

// 2^20 bytes: ArchivoValido refuses anything smaller, whatever size the catalogue gives.
constexpr std::int64_t kTamanoMinimo = 1048576;
// Serves both as the allowed gap between a file's size and the catalogue's, and as the slack added
// to the download's byte limit.
constexpr std::int64_t kToleranciaTamano = 4096;

// Reads at most 64 bytes, skips a UTF-8 byte-order mark and leading whitespace, then looks for
// "<!" or "<H"/"<h" (as in "<!DOCTYPE" or "<html"). A file that cannot be opened reads 0 bytes and
// counts as not HTML.
bool PareceHtml(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  char inicio[64] = {};
  archivo.read(inicio, sizeof inicio);
  const auto leidos = static_cast<std::size_t>(archivo.gcount());
  std::size_t i = 0;
  if (leidos >= 3 && std::string_view(inicio, 3) == "\xEF\xBB\xBF") i = 3;
  while (i < leidos && (inicio[i] == ' ' || inicio[i] == '\t' || inicio[i] == '\r' || inicio[i] == '\n')) ++i;
  return i + 1 < leidos && inicio[i] == '<' && (inicio[i + 1] == '!' || inicio[i + 1] == 'H' || inicio[i + 1] == 'h');
}

// -1 on any error, so ArchivoValido's minimum-size test also rejects a file whose size cannot be
// read.
std::int64_t Tamano(const std::filesystem::path& ruta) {
  std::error_code error;
  const auto tamano = std::filesystem::file_size(ruta, error);
  return error ? -1 : static_cast<std::int64_t>(tamano);
}

// Errors are swallowed: deleting a file that does not exist is not a failure here.
void Borrar(const std::filesystem::path& ruta) {
  std::error_code ignorado;
  std::filesystem::remove(ruta, ignorado);
}

// What the progress counts to: the Content-Length, unless the catalogue's
// size is known and the server's is missing or far from it.
std::int64_t TotalProgreso(std::int64_t longitudContenido, std::int64_t esperados) {
  // With a catalogue size of 5,000,000: Content-Length 5,002,000 is within 4096 and is kept;
  // 5,010,000 or none gives 5,000,000. With no catalogue size, a missing Content-Length (-1) gives
  // 0.
  if (esperados > 0 && (longitudContenido <= 0 || std::llabs(longitudContenido - esperados) > kToleranciaTamano)) {
    return esperados;
  }
  return std::max<std::int64_t>(0, longitudContenido);
}

// The JPL reader's probe (a regular file with a coherent header), and a
// length that is exactly what that header announces: a body padded with
// anything, or cut, is not the published file.
bool LongitudComoAnunciaSuCabecera(const std::filesystem::path& ruta) {
  // Unlike ArchivoValido's 4096-byte tolerance, this compares the size for exact equality; a
  // reader that throws while opening counts as a refusal.
  if (!SondearArchivoJPL(ruta)) return false;
  try {
    const TDE431Reader lector(ruta);
    return Tamano(ruta) == static_cast<std::int64_t>(lector.LongitudAnunciada());
  } catch (const std::exception&) {
    return false;
  }
}

std::string MensajeNoBinario(const EntradaManifiesto& e) {
  return "El servidor no devolvio el archivo binario esperado (~" + TextoTamano(e.bytes) + ").\r\n\r\n" +
         "Compruebe la URL y que los .441 esten en el hosting.\r\n\r\nURL:\r\n" + e.url;
}

// Why a complete .part file cannot be installed as `e`, or empty.
std::string Rechazo(const std::filesystem::path& parte, const EntradaManifiesto& e, bool respuestaHtml) {
  // An HTML content type refuses at once, before the file is read for hashing.
  if (respuestaHtml || !ArchivoValido(parte, e.bytes)) return MensajeNoBinario(e);
  if (!e.sha256.empty()) {
    const auto suma = platform::Sha256DeArchivo(parte);
    if (!suma) return "No se pudo leer el archivo descargado:\r\n" + platform::TextoRuta(parte);
    if (*suma != e.sha256) {
      return "La suma SHA-256 de " + e.nombre +
             " no coincide con la del catalogo: el archivo esta danado o no es el publicado.\r\n\r\nURL:\r\n" + e.url;
    }
  }
  if (!LongitudComoAnunciaSuCabecera(parte)) {
    return "El archivo " + e.nombre +
           " no es un archivo de efemerides JPL utilizable (cabecera o longitud incoherentes).\r\n\r\nURL:\r\n" + e.url;
  }
  return {};
}

// The years of the installed set in the program's era texts ("1999 d.C. -
// 2011 d.C."), as the selection list writes them.
std::string TextoRangoInstalado(const ConjuntoEfemerides& conjunto) {
  // A set without active JPL files already has its own range text.
  if (!conjunto.JPLActivo()) return conjunto.TextoRango();
  std::vector<std::string> nombres;
  for (const auto& entrada : conjunto.Entradas()) nombres.push_back(entrada.nombre);
  std::string texto = "Rango permitido: " + TextoAniosEra(AniosDelRango(nombres, conjunto.Inicio(), conjunto.Fin()));
  if (nombres.size() > 1) texto += " (" + std::to_string(nombres.size()) + " archivos JPL)";
  return texto;
}

}  // namespace

std::filesystem::path CarpetaDescargasJpl() { return CarpetaEfemerides(); }

bool ArchivoValido(const std::filesystem::path& ruta, std::int64_t bytesEsperados) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(ruta, error)) return false;
  const std::int64_t tamano = Tamano(ruta);
  // Also catches Tamano's -1.
  if (tamano < kTamanoMinimo) return false;
  if (bytesEsperados > 0 && std::llabs(tamano - bytesEsperados) > kToleranciaTamano) return false;
  return !PareceHtml(ruta);
}

bool ArchivoInstalado(const EntradaManifiesto& entrada, const std::filesystem::path& carpeta) {
  const auto ruta = carpeta / platform::RutaDeTexto(entrada.nombre);
  std::error_code error;
  if (!std::filesystem::exists(ruta, error)) return false;
  // With no catalogue size, mere existence counts as installed.
  return entrada.bytes <= 0 || ArchivoValido(ruta, entrada.bytes);
}

std::string LineaSeleccion(const EntradaManifiesto& entrada, bool instalado) {
  std::string linea = entrada.nombre;
  if (const std::string anios = TextoAniosNombre(entrada.nombre); !anios.empty()) linea += "   " + anios;
  linea += "   (" + TextoTamano(entrada.bytes) + ")";
  linea += instalado ? "  - instalado" : "  - falta";
  return linea;
}

void CompletarTamanos(platform::http::ClienteHttp& cliente, std::vector<EntradaManifiesto>& entradas) {
  for (auto& e : entradas) {
    if (e.bytes > 0) continue;
    const auto r = cliente.Consultar(e.url);
    // A failed query or one without a positive Content-Length leaves bytes at 0.
    if (r.ok && r.longitudContenido > 0) e.bytes = r.longitudContenido;
  }
}

ResultadoArchivoJpl DescargarArchivoJpl(platform::http::ClienteHttp& cliente, const EntradaManifiesto& entrada,
                                        const std::filesystem::path& carpeta, const SeguimientoDescarga& seguimiento) {
  ResultadoArchivoJpl r;
  // The catalogue checked both already; a caller that built its own entry
  // gets the same refusals.
  if (!NombreDescargaAceptado(entrada.nombre)) {
    r.mensaje = "Nombre de archivo JPL no admitido: " + entrada.nombre;
    return r;
  }
  if (auto rechazo = platform::http::RechazoUrl(entrada.url, true)) {
    r.mensaje = *rechazo;
    return r;
  }
  std::error_code error;
  // create_directories returns false when the folder already existed, so `creada` is true only for
  // a folder this call made.
  const bool creada = std::filesystem::create_directories(carpeta, error);
  if (error) {
    r.mensaje = "No se pudo crear la carpeta:\r\n" + platform::TextoRuta(carpeta);
    return r;
  }
  // A failure leaves the program folder as it found it.
  const auto deshacer = [&] {
    // Removing a non-empty directory fails into `error`, which is then ignored, so files already
    // in the folder are never lost.
    if (creada) std::filesystem::remove(carpeta, error);  // only when still empty
  };
  const auto destino = carpeta / platform::RutaDeTexto(entrada.nombre);
  const auto parte = carpeta / platform::RutaDeTexto(entrada.nombre + ".part");
  // A leftover part file from an earlier attempt must not be mixed with the new body.
  Borrar(parte);

  // The file is announced with the catalogue's size, again when the
  // server's answer changes the total.
  std::int64_t totalAnunciado = TotalProgreso(0, entrada.bytes);
  if (seguimiento.alEmpezar) seguimiento.alEmpezar(entrada.nombre, totalAnunciado);
  const auto progreso = [&](std::int64_t recibidos, std::int64_t longitudContenido) {
    const std::int64_t total = TotalProgreso(longitudContenido, entrada.bytes);
    // alEmpezar is repeated only when the total changes, not at every chunk.
    if (total != totalAnunciado && seguimiento.alEmpezar) seguimiento.alEmpezar(entrada.nombre, total);
    totalAnunciado = total;
    if (seguimiento.progreso) seguimiento.progreso(recibidos, total);
  };
  // The catalogue's size bounds the body (the server's Content-Length when
  // it gives none); a file of no known size is not downloaded.
  const std::int64_t maximo = entrada.bytes > 0 ? entrada.bytes + kToleranciaTamano : 0;
  const auto descarga = cliente.Descargar(entrada.url, parte, maximo, progreso, seguimiento.cancelar);
  if (!descarga.ok) {
    Borrar(parte);
    deshacer();
    r.cancelada = descarga.cancelada;
    r.mensaje = descarga.mensaje;
    return r;
  }
  // A server answering with an HTML page under the file's URL is refused even when the page is
  // large.
  const bool html = descarga.tipoContenido.find("text/html") != std::string::npos;
  if (std::string rechazo = Rechazo(parte, entrada, html); !rechazo.empty()) {
    Borrar(parte);
    deshacer();
    r.mensaje = std::move(rechazo);
    return r;
  }
  // The installed name is reached only by a part file that passed every check, so a half-written
  // or rejected body never sits under it.
  std::filesystem::rename(parte, destino, error);
  if (error) {
    Borrar(parte);
    deshacer();
    r.mensaje = "No se pudo guardar en:\r\n" + platform::TextoRuta(destino);
    return r;
  }
  r.ok = true;
  return r;
}

ResultadoDescargaJpl DescargarEfemeridesElegidas(platform::http::ClienteHttp& cliente,
                                                 const std::vector<EntradaManifiesto>& elegidas,
                                                 const std::filesystem::path& carpeta,
                                                 const SeguimientoDescarga& seguimiento) {
  ResultadoDescargaJpl r;
  if (elegidas.empty()) {
    r.mensaje = "No selecciono ningun archivo para descargar.";
    return r;
  }
  for (const auto& entrada : elegidas) {
    // Cancellation is also checked between files, so a request made after one file finished stops
    // before the next begins.
    if (seguimiento.cancelar && seguimiento.cancelar()) {
      r.cancelada = true;
      break;
    }
    const ResultadoArchivoJpl archivo = DescargarArchivoJpl(cliente, entrada, carpeta, seguimiento);
    if (archivo.ok) {
      r.instalados.push_back(entrada.nombre);
    } else if (archivo.cancelada) {
      r.cancelada = true;
      break;
    } else {
      r.fallos.push_back({entrada.nombre, archivo.mensaje});
    }
  }

  // Without any new file the installed set is left untouched and only read for its texts.
  std::shared_ptr<const ConjuntoEfemerides> conjunto = EfemeridesInstaladas();
  if (!r.instalados.empty()) conjunto = CargarEfemerides();
  // The flags and range always describe the set in force after this call.
  r.jplActivo = conjunto->JPLActivo();
  const std::string carpetaTexto = platform::TextoRuta(carpeta);
  r.rango = TextoRangoInstalado(*conjunto);
  const std::string& rango = r.rango;

  std::string instalados;
  for (const auto& nombre : r.instalados) instalados += (instalados.empty() ? "" : ", ") + nombre;
  if (r.cancelada) {
    r.mensaje = "Descarga cancelada.";
    if (!instalados.empty()) r.mensaje += "\r\n\r\nInstalados antes de cancelar: " + instalados + "\r\n" + rango;
  } else if (!r.fallos.empty()) {
    r.mensaje = "No se pudieron instalar todos los archivos elegidos.\r\n";
    for (const auto& f : r.fallos) r.mensaje += "\r\n" + f.nombre + ":\r\n" + f.motivo + "\r\n";
    if (!instalados.empty()) r.mensaje += "\r\nInstalados: " + instalados + "\r\n" + rango;
  } else if (r.jplActivo) {
    r.completa = true;
    r.mensaje = "Descarga completada.\r\n\r\nCarpeta: " + carpetaTexto + "\r\n" + rango;
  } else {
    // Every file installed but the reloaded set is not JPL-active, so the files are reported as
    // copied rather than usable.
    r.mensaje = "Archivos copiados, pero el motor DE431 no pudo cargarlos.\r\nVerifique los archivos en jpl\\.";
  }
  return r;
}

}  // namespace caelumetra::engine
