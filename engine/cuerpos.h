#pragma once
// The bodies the engine computes, in the order every table, grid and file of
// the program lists them, and the apparent place it gives for each. Slot 0
// of a positions array exists and carries nothing; bodies are 1..11 (the
// chart adds the Part of Fortune as point 12).

#include <cstdint>
#include <vector>

#include "base/extended.h"

namespace caelumetra::engine {

enum Cuerpo : int {
  kSol = 1,
  kLuna,
  kMercurio,
  kVenus,
  kMarte,
  kJupiter,
  kSaturno,
  kUrano,
  kNeptuno,
  kPluton,
  kNodo,     // mean ascending lunar node, always retrograde
  kFortuna,  // Part of Fortune = Ascendant + Moon - Sun (computed by the chart)
};
inline constexpr int kNumPuntos = 12;
inline constexpr int kTamanoArreglo = 13;  // slot 0 + points 1..12

// Apparent geocentric place of date of one body.
struct PosicionCuerpo {
  Extended Longitud = 0;        // ecliptic longitude, degrees [0,360)
  Extended Latitud = 0;         // ecliptic latitude, degrees
  Extended Distancia = 0;       // AU; the analytical Moon in km; the node 0
  Extended AscensionRecta = 0;  // degrees [0,360), with the true obliquity passed in
  Extended Declinacion = 0;     // degrees
  std::uint8_t Retrogrado = 0;  // 1 when moving backward in longitude
};

// Indexed by Cuerpo; kTamanoArreglo slots.
using PosicionesCuerpos = std::vector<PosicionCuerpo>;

}  // namespace caelumetra::engine
