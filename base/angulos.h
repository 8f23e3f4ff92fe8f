#pragma once
// Angle normalisation and sign arithmetic, in degrees.

#include "base/extended.h"

namespace caelumetra::base {

// [0,360): -30 -> 330, 720 -> 0, -360 -> 0. Used by display and sign helpers.
Extended NormalizaGrados(Extended x);
// [0,360) like NormalizaGrados, but 0 for a NaN or a magnitude above 1e200.
// The ephemeris and chart code use this one.
Extended NormalizaAngulo(Extended x);
// Magnitude below 1e9.
bool EsValorValido(Extended x);
// Sign 0..11 of a longitude.
int SignoDeLongitud(Extended longitud);
// Degrees within the sign, [0,30).
double GradoEnSigno(Extended longitud);
// The engine's two-argument arctangent, arguments x then y, in radians:
// [0, 2pi), except -pi/2 for x = 0, y < 0.
Extended AtanCuadrante(Extended x, Extended y);

}  // namespace caelumetra::base
