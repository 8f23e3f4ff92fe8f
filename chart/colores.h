#pragma once
// Colours of the bodies' glyphs and of the four elements, as BGR values: a
// value that the wheel settings fill and the settings dialog changes, handed
// to whatever draws (no process-wide table).

#include <array>
#include <cstdint>

namespace caelumetra::chart {

using ColorBGR = std::uint32_t;

struct TColores {
  // The built-in colours.
  TColores();

  // Body 1..12; 0 outside.
  ColorBGR Planeta(int cuerpo) const;
  // Sign 0..11 by its element (sign mod 4: fire, earth, air, water); 0 outside.
  ColorBGR Elemento(int signo) const;

  void EstablecerPlaneta(int cuerpo, ColorBGR color);
  void EstablecerElemento(int elemento, ColorBGR color);  // 0 fire, 1 earth, 2 air, 3 water

  std::array<ColorBGR, 12> planetas;
  std::array<ColorBGR, 4> elementos;
};

ColorBGR ColorPlanetaPorDefecto(int cuerpo);
ColorBGR ColorElementoPorDefecto(int elemento);  // 0 fire, 1 earth, 2 air, 3 water

}  // namespace caelumetra::chart
