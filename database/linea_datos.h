#pragma once
// The line grammar of the data file, on raw Windows-1252 bytes: trimming,
// splitting at a separator, recognising the kind of a line, integer fields.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace caelumetra::database {

// Without the leading and trailing bytes of value 32 or less (space and
// control bytes), which is how every line and field is read.
std::string_view RecortarBytes(std::string_view texto);

// Splits at every `separador`: each separator ends one field, and what
// follows the last one is one more field only when it is not empty, unless
// `contarFinalVacio` is set (the event fields count it).
std::vector<std::string> DividirCampos(std::string_view texto, char separador, bool contarFinalVacio = false);

// Joins with the separator, without a trailing one.
std::string UnirCampos(const std::vector<std::string>& campos, char separador);

// The fields of a line: the trimmed line split at the field separator.
std::vector<std::string> CamposDeLinea(std::string_view linea);

// True when the trimmed line is longer than two bytes and starts with the
// kind letter (case-sensitive) followed by the field separator.
bool EsLineaDeTipo(std::string_view linea, char tipo);

// The trimmed field as a decimal integer (optional sign) or `defecto` when
// it is empty, not an integer or out of range.
std::int32_t LeerEntero(std::string_view campo, std::int32_t defecto);
// True when the trimmed field is a decimal integer in range.
bool EsEntero(std::string_view campo);

// Field `indice` of a split line, "" when the line has fewer fields.
std::string_view CampoO(const std::vector<std::string>& campos, std::size_t indice);

}  // namespace caelumetra::database
