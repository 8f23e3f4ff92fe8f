/*
 * Reads and writes the data file as a list of raw byte lines. LeerArchivoDatos splits the file
 * with DividirLineas and rejects binary text, and text that has no data line. The writers turn the
 * lines back into CR LF bytes through BytesDeLineas and hand them to an atomic platform write.
 * SaveDataFile and ModificarArchivoDatos take the file lock first. ModificarArchivoDatos also
 * carries the version it read into the write options, and CrearArchivoDatos asks the write for a
 * new file only.
 */
#include "database/archivo_datos.h"

#include <system_error>

#include "database/comparacion_texto.h"
#include "database/linea_datos.h"
#include "database/separadores.h"
#include "platform/bloqueo_archivo.h"
#include "platform/escritura_atomica.h"

namespace caelumetra::database {
namespace {

// A line of any of these kinds counts as data; EsLineaDeTipo decides the match for each kind.
constexpr char kTiposDeDatos[] = {'A', 'P', 'L', 'I', 'i'};

bool EsLineaDeDatos(std::string_view linea) {
  for (char tipo : kTiposDeDatos) {
    if (EsLineaDeTipo(linea, tipo)) return true;
  }
  return false;
}

// A data file saved by a text editor as UTF-8: its "â" became C3 A2.
bool PareceUtf8(std::string_view linea) {
  // Trimming first keeps leading spaces from shifting the check. The bytes tested are the second
  // and third, and at least four trimmed bytes are required.
  const std::string_view t = RecortarBytes(linea);
  return t.size() > 3 && t.substr(1, 2) == "\xC3\xA2";
}

// Only reached once the file has text but no data line. A single UTF-8-looking line is enough to
// give the encoding reason in place of the general one.
std::string MotivoNoEsDatos(const LineasDatos& lineas) {
  for (const auto& l : lineas) {
    if (PareceUtf8(l)) {
      return "parece guardado con la codificación UTF-8, y el archivo de datos usa Windows-1252.";
    }
  }
  return "no tiene líneas de cabecera, países, lugares ni cartas.";
}

bool EmpiezaConCabecera(std::string_view linea) {
  const std::string_view t = RecortarBytes(linea);
  // Only a trimmed line that starts with 'A' followed directly by the field separator counts as a
  // header. A lone 'A', or 'A' followed by other text, does not.
  return t.size() >= 2 && t[0] == 'A' && t[1] == kSeparadorCampo;
}

// The bytes of the lines as the file holds them.
std::string BytesDeLineas(const std::filesystem::path& archivo, LineasDatos lineas) {
  // The header is added only to a .clm file, and only when no line already has one, so saving
  // lines read from such a file never duplicates it. Other files are written exactly as given.
  if (EsArchivoClm(archivo)) {
    bool tieneCabecera = false;
    for (const auto& l : lineas) tieneCabecera = tieneCabecera || EmpiezaConCabecera(l);
    if (!tieneCabecera) lineas.insert(lineas.begin(), LineaCabecera());
  }
  std::string bytes;
  std::size_t total = 0;
  // Each line takes two more bytes for its CR LF, so lines "ab" and "" need 4 + 2 = 6 bytes.
  // Reserving the exact total avoids regrowing the string.
  for (const auto& l : lineas) total += l.size() + 2;
  bytes.reserve(total);
  for (const auto& l : lineas) {
    bytes += l;
    bytes += "\r\n";
  }
  return bytes;
}

ResultadoDatos GuardarLineas(const std::filesystem::path& archivo, LineasDatos lineas,
                             const platform::OpcionesEscritura& opciones) {
  // The lines are moved into the byte builder, which may insert the header into its own copy.
  const auto escritura = platform::EscribirArchivoAtomico(archivo, BytesDeLineas(archivo, std::move(lineas)), opciones);
  if (!escritura.ok) return {false, escritura.mensaje};
  // Nothing new was created, so the id keeps its default of -1.
  return {true, {}};
}

}  // namespace

std::string LineaCabecera() {
  const char sep = kSeparadorCampo;
  // Built from the same separator constant that EmpiezaConCabecera tests, so a written header is
  // always recognised; it also ends with a separator.
  return std::string("A") + sep + "1" + sep + "Caelumetra" + sep + "1.0" + sep;
}

// Example: "a\r\nb\rc\n" gives "a", "b", "c", and "a\n\nb" gives "a", "", "b". The final "\n" adds
// no empty line, because inicio then equals the size.
LineasDatos DividirLineas(std::string_view bytes) {
  LineasDatos lineas;
  std::size_t inicio = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lineas.emplace_back(bytes.substr(inicio, i - inicio));
      // A CR directly followed by LF is one line end. Stepping over the LF here keeps it from
      // ending an extra empty line.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      inicio = ++i;
    } else {
      ++i;
    }
  }
  // Text after the last line end forms a line of its own; an empty input yields no lines.
  if (inicio < bytes.size()) lineas.emplace_back(bytes.substr(inicio));
  return lineas;
}

bool EsArchivoClm(const std::filesystem::path& archivo) {
  // The path is trimmed and rebuilt from text before its extension is taken, so surrounding spaces
  // do not hide ".clm". The comparison ignores case, so ".CLM" matches too.
  const std::string ruta(RecortarBytes(TextoRuta(archivo)));
  return IgualesSinMayusculas(TextoRuta(platform::RutaDeTexto(ruta).extension()), ".clm");
}

LecturaDatos LeerArchivoDatos(const std::filesystem::path& archivo) {
  std::error_code ec;
  // An error from exists is handled the same as a missing file.
  if (!std::filesystem::exists(archivo, ec)) {
    return {false, "El archivo de datos no existe: " + TextoRuta(archivo) + ".", {}, {}};
  }
  auto contenido = platform::LeerArchivoConVersion(archivo);
  if (!contenido) return {false, "No se pudo leer el archivo de datos " + TextoRuta(archivo) + ".", {}, {}};
  // Any zero byte marks the file as binary.
  if (contenido->bytes.find('\0') != std::string::npos) {
    return {false, "El archivo " + TextoRuta(archivo) + " no es un archivo de datos: contiene bytes binarios.", {}, {}};
  }
  LecturaDatos r{true, {}, DividirLineas(contenido->bytes), contenido->version};
  // Taken from the raw bytes, since DividirLineas drops the line ends; an empty file does not
  // count as cut.
  r.finSinSalto = !contenido->bytes.empty() && contenido->bytes.back() != '\n' && contenido->bytes.back() != '\r';
  bool hayDatos = false;
  bool hayTexto = false;
  for (const auto& linea : r.lineas) {
    hayDatos = hayDatos || EsLineaDeDatos(linea);
    hayTexto = hayTexto || !RecortarBytes(linea).empty();
  }
  // A file with no lines, or only blank ones, passes as an empty data file; text without any data
  // line is refused.
  if (hayTexto && !hayDatos) {
    return {false, "El archivo " + TextoRuta(archivo) + " no es un archivo de datos: " + MotivoNoEsDatos(r.lineas),
            {}, {}};
  }
  return r;
}

ResultadoDatos SaveDataFile(const std::filesystem::path& archivo, LineasDatos lineas) {
  // The lock object lives until the function returns, so it covers the whole write.
  const platform::BloqueoArchivo bloqueo(archivo);
  if (!bloqueo.Tomado()) return {false, bloqueo.Mensaje()};
  return GuardarLineas(archivo, std::move(lineas), {});
}

ResultadoDatos CrearArchivoDatos(const std::filesystem::path& archivo) {
  platform::OpcionesEscritura nuevo;
  // soloNuevo asks the write to refuse an existing file. With no lines, BytesDeLineas gives only
  // the header for a .clm file and no bytes otherwise.
  nuevo.soloNuevo = true;
  return GuardarLineas(archivo, {}, nuevo);
}

ResultadoDatos ModificarArchivoDatos(const std::filesystem::path& archivo,
                                     const std::function<ResultadoDatos(LineasDatos&)>& cambio) {
  const platform::BloqueoArchivo bloqueo(archivo);
  if (!bloqueo.Tomado()) return {false, bloqueo.Mensaje()};
  // The read happens inside the lock, so no other program holding the same lock can change the
  // file between this read and the write.
  LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, lectura.mensaje};
  ResultadoDatos r = cambio(lectura.lineas);
  // A refused change writes nothing and returns its own message.
  if (!r.ok) return r;
  platform::OpcionesEscritura mismaVersion;
  // The version read here goes to the write, which the header documents as refusing a file changed
  // on disk since.
  mismaVersion.version = lectura.version;
  ResultadoDatos escritura = GuardarLineas(archivo, std::move(lectura.lineas), mismaVersion);
  if (!escritura.ok) return escritura;
  // On success the change's result is returned, not the write's, so the caller gets the change's
  // id.
  return r;
}

}  // namespace caelumetra::database
