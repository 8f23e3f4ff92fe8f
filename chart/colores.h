#pragma once
// Colours of the bodies' glyphs and of the four elements, as BGR values.
// These are working tables: filled from the built-in defaults at start-up,
// then from the wheel settings, and changed by the settings dialog for the
// rest of the run. This file is their one home.

#include <cstdint>

namespace caelumetra::chart {

using ColorBGR = std::uint32_t;

// Body 1..12; 0 outside.
ColorBGR ColorPlaneta(int cuerpo);
// Sign 0..11 by its element (sign mod 4: fire, earth, air, water); 0 outside.
ColorBGR ColorElemento(int signo);

ColorBGR ColorPlanetaPorDefecto(int cuerpo);
ColorBGR ColorElementoPorDefecto(int elemento);  // 0 fire, 1 earth, 2 air, 3 water

void EstablecerColorPlaneta(int cuerpo, ColorBGR color);
void EstablecerColorElemento(int elemento, ColorBGR color);
// Back to the built-in colours.
void RestablecerColores();

}  // namespace caelumetra::chart
