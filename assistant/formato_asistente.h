#pragma once
// The text of the method's data file ("AsistenteZK.dat") read into records
// and written back from them. The text here is UTF-8 with CR LF lines; the
// file's code page is handled by the store (almacen_asistente.h).
//
// A description or emotions line that reads like a block marker
// ("DESC_BEGIN", "DESC_END", "EMO_BEGIN", "EMO_END") would end its block
// early when read back, so such lines are written with one backslash in
// front, and any marker preceded by backslashes loses one when read. So is
// a first line that is blank or starts with blanks (reading trims the block
// and would lose it) and a first line of backslashes that reads like one.
// Older files, which hold no such lines, read as they always did.

#include <string>
#include <string_view>

#include "assistant/registros_asistente.h"

namespace caelumetra::assistant {

// Every record of the text; records of an unknown or missing "TABLA" are
// dropped, a block never closed takes the rest of the text.
ContenidoAsistente LeerContenidoAsistente(std::string_view texto);

// The whole file text for the records, one record after another.
std::string TextoAsistente(const ContenidoAsistente& contenido);

// The name of a one-line field that holds a line break (which the file
// could not keep), with its record; empty when every field can be written.
std::string CampoConSaltoDeLinea(const ContenidoAsistente& contenido);

}  // namespace caelumetra::assistant
