#pragma once
// The aspect codes of the assisted rectification (TDPPCAspecto). They are
// numbered on their own, not as the chart's aspect kinds 0..12: the nine
// classic aspects first, the four 15° "facilitators" last. Each code has
// its angle, the caption of the aspect check list, whether "Solo mayores"
// keeps it, whether the list starts with it checked, and the default orb of
// a candidate.

#include <array>
#include <cstdint>
#include <string>

#include "base/extended.h"

namespace caelumetra::rectification {

using TDPPCAspecto = std::uint8_t;
inline constexpr TDPPCAspecto dppaConj = 0;
inline constexpr TDPPCAspecto dppaSemiSext = 1;
inline constexpr TDPPCAspecto dppaSemiCuad = 2;
inline constexpr TDPPCAspecto dppaSext = 3;
inline constexpr TDPPCAspecto dppaCuad = 4;
inline constexpr TDPPCAspecto dppaTrig = 5;
inline constexpr TDPPCAspecto dppaSesqui = 6;
inline constexpr TDPPCAspecto dppaQuinc = 7;
inline constexpr TDPPCAspecto dppaOpos = 8;
inline constexpr TDPPCAspecto dppaFac15 = 9;
inline constexpr TDPPCAspecto dppaFac75 = 10;
inline constexpr TDPPCAspecto dppaFac105 = 11;
inline constexpr TDPPCAspecto dppaFac165 = 12;
inline constexpr int kNumAspectosDP = 13;

// Angle in degrees of code 0..12; 0 for any other code.
Extended AnguloAspectoDP(int codigo);
// "0° Conjuncion" .. "165° Facilitador"; "" for any other code.
std::string LeyendaAspectoDP(int codigo);
// Kept by "Solo mayores": 0°, 60°, 90°, 120° and 180°.
bool AspectoMayorDP(int codigo);
// Checked when the list is first shown: the nine classic aspects.
bool AspectoMarcadoAlInicio(int codigo);
// OrbeDefectoDP — the default orb of a candidate, in arcminutes: 10.8 for
// the conjunction and the opposition, 5.6 for every other code.
Extended OrbeDefectoDP(int codigo);

// DentroDeOrbeDP — whether a deviation of `minutosArco` (>= 0) passes: at
// most `orbeLimite` when that is > 0, else at most the code's default orb
// (with 1e−9' of slack, so 10.8' passes the conjunction's 10.8').
bool DentroDeOrbeDP(int codigo, Extended minutosArco, Extended orbeLimite);

// The codes in the order of the check list ("Aspectos a analizar:"): by
// angle, 0, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180.
const std::array<int, kNumAspectosDP>& OrdenListaAspectos();

// The deviation of a separation from an aspect, on the aspect's nearer
// side.
struct DesviacionDP {
  Extended desviacion = 0;  // degrees, (−180, 180]
  Extended angulo = 0;      // the signed angle measured against: +A or −A
};

// DesviacionAspecto — how far a separation is from an aspect.
// Given:     angulo      the aspect's angle A, degrees
//            separacion  directed minus natal longitude, degrees (any value)
// Returned:  d = fold(s − A) with angle +A; when A is neither 0 nor 180 and
//            d' = fold(s + A) is strictly smaller in magnitude, d' with −A.
//            fold() brings an angle into (−180, 180].
// Example:   A = 120, s = 250: d = 130, d' = 10, so 10 with −120.
DesviacionDP DesviacionAspecto(Extended angulo, Extended separacion);

}  // namespace caelumetra::rectification
