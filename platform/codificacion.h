#pragma once
// Windows-1252 <-> UTF-8 at the file boundary. Core keeps text as UTF-8; the
// data file, the settings file and the other text files of the program are
// Windows-1252 bytes on disk.

#include <cstddef>
#include <string>
#include <string_view>

namespace caelumetra::platform {

// Every byte has a character: the 27 printable bytes of 0x80..0x9F map to
// their Windows-1252 characters and the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the C1 controls of the same
// value, so that any byte string survives a round trip unchanged.
std::string Utf8DesdeWindows1252(std::string_view bytes);

struct ResultadoWindows1252 {
  bool ok = true;
  std::string bytes;          // the converted text when ok
  std::size_t posicion = 0;   // byte offset in the UTF-8 input of the first failure
  char32_t caracter = 0;      // the character that has no byte (0 for malformed UTF-8)
  std::string mensaje;        // Spanish text for the user when !ok
};

// Converts UTF-8 to Windows-1252. A character that the code page cannot hold
// or malformed UTF-8 makes the whole conversion fail; nothing is replaced.
ResultadoWindows1252 Windows1252DesdeUtf8(std::string_view utf8);

// True when the UTF-8 text can be written as Windows-1252.
bool CabeEnWindows1252(std::string_view utf8);

// True when the bytes form valid UTF-8.
bool EsUtf8Valido(std::string_view bytes);

}  // namespace caelumetra::platform
