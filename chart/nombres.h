#pragma once
// Names of the bodies and signs as the system shows and stores them.

#include <string>

namespace caelumetra::chart {

// Full name of body 1..12 ("Sol" .. "Fortuna"); empty outside.
std::string NombreCuerpo(int cuerpo);
// Short caption of body 1..12 ("Sol", "Lun", .. "Rue"); empty outside.
std::string AbreviaturaCuerpo(int cuerpo);
// Three-letter code of sign 0..11 ("ARI" .. "PIS"); empty outside.
std::string CodigoSigno(int signo);
// Full name of sign 0..11 with its accents ("Aries", "Tauro", "Géminis" ..
// "Piscis"); empty outside.
std::string NombreSigno(int signo);

}  // namespace caelumetra::chart
