#pragma once
// Where each body's glyph goes when bodies crowd together: clusters on the
// inner wheel spread evenly about their mean, neighbours on the outer wheel
// pushed apart pairwise. The true place stays for the connector that ties
// the displaced glyph back to it.

#include <array>
#include <vector>

#include "chart/registros_carta.h"

namespace caelumetra::wheel {

struct TGlyphSlot {
  bool usado = false;
  double verdadera = 0;  // true position in the frame, [0,360)
  double mostrada = 0;   // where the glyph goes, [0,360)
  int signo = 0;         // 0..11 of the true position
  bool retrogrado = false;
};
using SlotsGlifos = std::array<TGlyphSlot, chart::kTamanoArreglo>;  // bodies 1..12

enum class ModoEspaciado {
  Grupos,  // inner wheel
  Pares,   // outer wheel
};

// The body's position in a frame: longitude, or oblique ascension in the
// ascensional frame.
double PosicionEnMarco(const chart::RecPlaneta& p, bool ascensional);

// Fills the slots of a chart's bodies that have a position. `separacion` is
// the least angle between glyphs (below 1 it counts as 1); `mc` the frame's
// cusp 10, where the order of the bodies starts.
SlotsGlifos SpreadGlyphs(const chart::TCartaData& carta, bool ascensional, ModoEspaciado modo, double separacion,
                         double mc);

// The screen angle a body's connector leaves the ring at: the mean of the
// true places of its group (bodies within `eps` of it), or its own.
double GlyphGroupAnchor(const SlotsGlifos& slots, int cuerpo, double eps, double rotacion);

// Any label of a ring (a cusp's position, a house number) that takes room on
// both sides of its place: `antes` degrees clockwise of `mostrada`,
// `despues` counter-clockwise.
struct ElementoAnillo {
  double verdadera = 0;  // where it belongs, [0,360)
  double mostrada = 0;   // where it goes; starts at `verdadera`
  double antes = 0;
  double despues = 0;
};

// Pushes the labels of one ring apart, pair by pair, until no two take the
// same room: the label ahead counter-clockwise must start `holgura` degrees
// or more after the other ends. Labels that are clear of their neighbours
// stay on their place. When the labels need more than the whole circle
// they are left as the last pass put them.
void EspaciarElementos(std::vector<ElementoAnillo>& elementos, double holgura);

}  // namespace caelumetra::wheel
