#pragma once
// The data file as a list of lines. Every operation reads the whole file,
// changes the lines it needs and writes the whole list back; lines of other
// kinds, and of unknown kinds, go back byte for byte. The write goes to a
// temporary file that replaces the original only once it is complete on
// disk, so a failed write leaves the previous file as it was. A change holds
// the file's lock from reading to replacing, so that programs changing the
// same file at once each see the other's change, and is refused when the
// file changed on disk since it was read.

#include <cstdint>
#include <filesystem>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/operaciones_archivo.h"
#include "platform/rutas.h"

namespace caelumetra::database {

using platform::TextoRuta;

// The outcome of an operation on the data file: a Spanish reason when it
// failed, and the id given to a new country, place or chart.
struct ResultadoDatos {
  bool ok = false;
  std::string mensaje;
  std::int32_t id = -1;
  explicit operator bool() const { return ok; }
};

using LineasDatos = std::vector<std::string>;

struct LecturaDatos {
  bool ok = false;
  std::string mensaje;
  LineasDatos lineas;  // raw Windows-1252 bytes, without line ends
  std::optional<platform::EstadoArchivo> version;  // of the file the lines were read from
  // The file ends without a line end: its last line may have been cut (a
  // copy interrupted, a download cut short). Every writer ends each line.
  bool finSinSalto = false;
};

// The 19 bytes "A" â "1" â "Caelumetra" â "1.0" â that open a ".clm" file.
std::string LineaCabecera();

// The lines of a text: CR LF, a lone CR or a lone LF end a line; a final
// line end does not start another line.
LineasDatos DividirLineas(std::string_view bytes);

// True when the extension of the trimmed path is ".clm", ignoring case.
bool EsArchivoClm(const std::filesystem::path& archivo);

// Reads the lines. Fails, with the reason, when the file is missing or
// unreadable, holds binary bytes, or has text but no line of a data file
// (no header, country, place or chart line); an empty file is an empty
// data file.
LecturaDatos LeerArchivoDatos(const std::filesystem::path& archivo);

// Writes the lines back, each ending with CR LF, adding the header line at
// the top of a ".clm" file when no line starts with "A" â. Holds the file's
// lock while it writes.
ResultadoDatos SaveDataFile(const std::filesystem::path& archivo, LineasDatos lineas);

// A new data file: only the header line (".clm") or empty. Refused when the
// file already exists.
ResultadoDatos CrearArchivoDatos(const std::filesystem::path& archivo);

// Reads the file, lets `cambio` change the lines and, when it succeeds,
// writes them back, holding the file's lock from the reading to the
// writing. The result is the change's (with its id) or the failure of
// reading or writing; refused when the file changed on disk meanwhile.
ResultadoDatos ModificarArchivoDatos(const std::filesystem::path& archivo,
                                     const std::function<ResultadoDatos(LineasDatos&)>& cambio);

}  // namespace caelumetra::database
