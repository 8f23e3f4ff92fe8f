#pragma once
// Field positions of a chart line.

#include <cstddef>

namespace caelumetra::database {

inline constexpr char kTipoCarta = 'I';

enum CampoCarta : std::size_t {
  kCampoId = 1,
  kCampoNombre = 2,
  kCampoApellidos = 3,
  kCampoLocID = 4,
  kCampoFijo5 = 5,
  kCampoFijo6 = 6,
  kCampoFechaHora = 7,
  kCampoModoHora = 8,
  kCampoSexo = 9,
  kCampoSucesosAntiguos = 10,
  kCampoCopiaAntiguos = 11,
  kCampoSucesosPrevios = 12,
  kCampoSucesos = 13,
  kCampoAnioAC = 14,
  // Not interpreted by other readers: the offset typed for the chart, as
  // desfase_manual.h writes it, or whatever another program left there.
  kCampoDesfaseManual = 15,
};

// Readers use chart lines with more than seven fields; a chart line is
// written with at least fifteen.
inline constexpr std::size_t kCamposCartaLegible = 8;
inline constexpr std::size_t kCamposCartaCompleta = 15;

}  // namespace caelumetra::database
