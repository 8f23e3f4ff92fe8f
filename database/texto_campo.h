#pragma once
// Text at the boundary of the data file. In memory text is UTF-8; on disk it
// is Windows-1252 bytes. Reading never fails (every byte has a character);
// writing refuses, with a Spanish message, any text the code page or the
// line grammar cannot hold, instead of storing something else.

#include <string>
#include <string_view>

namespace caelumetra::database {

struct CampoCodificado {
  bool ok = false;
  std::string bytes;    // Windows-1252, when ok
  std::string mensaje;  // Spanish reason, when !ok
};

// The trimmed field as UTF-8.
std::string TextoDeCampo(std::string_view bytes);

// A name (given name, surname, country, place) for a field of its own:
// refused when a character has no Windows-1252 byte, when it holds the field
// separator "â", a line end (it would split the line) or a zero byte.
// `descripcion` names the field in the message ("El nombre", "El pais"...).
CampoCodificado CampoDeNombre(std::string_view utf8, std::string_view descripcion);

// An event text inside the event field: the trimmed text with the three
// separators â, ß and ê replaced by spaces, as the format prescribes;
// refused only for characters without a byte, line ends and zero bytes.
CampoCodificado CampoDeTextoSuceso(std::string_view utf8);

// A panel-state payload inside the event field: ß and ê become spaces (the
// format's rule), its own separator bytes are kept; refused for characters
// without a byte, for "â" and for line ends.
CampoCodificado CampoDeEstado(std::string_view utf8);

}  // namespace caelumetra::database
