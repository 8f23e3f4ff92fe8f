/*
 * Writes and reads the "desfase=" keyword form of a typed offset, limited to finite values under
 * 15 hours in size.
 */
#include "database/desfase_manual.h"

#include <cmath>

#include "database/numeros_archivo.h"
#include "database/linea_datos.h"

namespace caelumetra::database {
namespace {

constexpr std::string_view kClave = "desfase=";
constexpr double kDesfaseMaximo = 15.0;

}  // namespace

bool DesfaseGuardable(double horas) { return std::isfinite(horas) && std::fabs(horas) < kDesfaseMaximo; }

std::string TextoDesfaseManual(double horas) { return std::string(kClave) + FormatNumber(horas); }

LecturaDesfaseManual LeerDesfaseManual(std::string_view texto) {
  texto = RecortarBytes(texto);
  // Text without the keyword yields no offset and is not marked damaged, so foreign content is
  // left alone.
  if (texto.substr(0, kClave.size()) != kClave) return {};
  const double horas = LeerNumeroEstricto(texto.substr(kClave.size()));
  // A bare keyword, or a number DesfaseGuardable rejects, is marked damaged.
  if (texto.size() == kClave.size() || !DesfaseGuardable(horas)) return {std::nullopt, true};
  return {horas, false};
}

}  // namespace caelumetra::database
