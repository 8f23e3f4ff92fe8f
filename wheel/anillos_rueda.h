#pragma once
// How the radius of a wheel is shared among its rings so that every label
// stays inside its own ring at any size: the settings' per-mille radii give
// the proportions; a ring too narrow for its labels at this size takes the
// room they need from the others, which keep their proportions among
// themselves. The vector circle keeps at least 30 % of the inner chart's
// radius and, on a double wheel, the inner chart at least 55 % of the whole
// radius. Below some size the labels cannot all have their room: the
// result says so, and the view keeps the wheel at or above that size.
//
// Lengths are the painter's device-independent units (1/96 inch); angles
// are degrees.

#include <array>

#include "wheel/geometria_rueda.h"
#include "wheel/rueda_config.h"

namespace caelumetra::wheel {

struct TamanoCaja {
  double ancho = 0;
  double alto = 0;
};

// Sizes of what the painter draws, measured with its fonts: the boxes the
// ink of each kind of label stays within.
struct MedidasTexto {
  double anchoGlifo = 16;
  double altoGlifo = 16;
  double anchoDms = 18;  // the widest of "00°", "00'", "00\""
  double altoDms = 11;
  double anchoRx = 14;
  double anchoNumero = 14;  // an outer cusp number
  double altoNumero = 12;
};

// A stack's levels from the glyph: glyph, degrees, minutes, seconds, sign
// glyph, "Rx".
inline constexpr int kNivelesPila = 6;
using CajasPila = std::array<TamanoCaja, kNivelesPila>;
CajasPila CajasDePila(const MedidasTexto& m);

inline constexpr double kFraccionCentroMinima = 0.30;    // of the inner chart's radius
inline constexpr double kFraccionInteriorMinima = 0.55;  // of a double wheel's radius

struct AnillosRueda {
  RadiosRueda radios;
  // Least angle between two glyph stacks of the inner and of the outer
  // wheel: any two boxes of two stacks that far apart never meet.
  double separacionPila = 0;
  double separacionPilaExterna = 0;
  // A cusp's position reads degrees, sign, minutes, seconds along the sign
  // band: the angle from the sign glyph to the degrees and to the minutes,
  // and from the minutes to the seconds.
  double pasoCuspide = 0;
  double pasoCuspideDms = 0;
  // Half the angle a label takes beyond its centre, so that two labels
  // twice that far apart never meet: on the band, a house number, an outer
  // cusp number.
  double mitadCajaCuspide = 0;
  double mitadNumero = 0;
  double mitadNumeroExterno = 0;
  // Every ring has the room its labels need, and twelve of each kind of
  // label fit round their ring.
  bool cabe = false;
};

// The rings of a wheel drawn in a square of half side `mitad`: a single
// wheel's outer border at 880 per mille of it, a double wheel's outer labels
// within it.
AnillosRueda DistribuirAnillos(const TRuedaConfig& config, double mitad, bool doble, const MedidasTexto& medidas);

// The smallest side of a square in which the wheel's rings all fit
// (`cabe`): twice the smallest whole half side, as a wheel takes the whole
// part of half its area's side.
double LadoMinimoRueda(const TRuedaConfig& config, bool doble, const MedidasTexto& medidas);

// The radii of one stack's levels on the ray at screen angle `theta`: as
// near the preferred radii as the boxes allow, each level clear of the one
// before along the ray and every box inside the ring (when the ring is wide
// enough for the stack, as DistribuirAnillos makes it). The stack runs
// outwards from the glyph when the last preferred radius exceeds the first.
std::array<double, kNivelesPila> RadiosDePila(const CajasPila& cajas, const double (&preferidos)[kNivelesPila],
                                             const Anillo& anillo, double theta);

// The angle at radius r whose chord is `cuerda` long (180 when the chord
// spans the circle).
double AnguloDeCuerda(double cuerda, double r);

}  // namespace caelumetra::wheel
