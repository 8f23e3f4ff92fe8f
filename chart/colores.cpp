#include "chart/colores.h"

#include <array>

namespace caelumetra::chart {
namespace {

constexpr std::array<ColorBGR, 12> kPlanetas = {2066931, 16711680, 2138626, 12583935, 8959,     33023,
                                                16512,   16755200, 15407128, 10828554, 37570, 10624644};
constexpr std::array<ColorBGR, 4> kElementos = {255, 32768, 32896, 8388608};

std::array<ColorBGR, 12> g_planetas = kPlanetas;
std::array<ColorBGR, 4> g_elementos = kElementos;

}  // namespace

ColorBGR ColorPlaneta(int cuerpo) { return (cuerpo >= 1 && cuerpo <= 12) ? g_planetas[cuerpo - 1] : 0; }

ColorBGR ColorElemento(int signo) { return (signo >= 0 && signo <= 11) ? g_elementos[signo % 4] : 0; }

ColorBGR ColorPlanetaPorDefecto(int cuerpo) { return (cuerpo >= 1 && cuerpo <= 12) ? kPlanetas[cuerpo - 1] : 0; }

ColorBGR ColorElementoPorDefecto(int elemento) { return (elemento >= 0 && elemento <= 3) ? kElementos[elemento] : 0; }

void EstablecerColorPlaneta(int cuerpo, ColorBGR color) {
  if (cuerpo >= 1 && cuerpo <= 12) g_planetas[cuerpo - 1] = color;
}

void EstablecerColorElemento(int elemento, ColorBGR color) {
  if (elemento >= 0 && elemento <= 3) g_elementos[elemento] = color;
}

void RestablecerColores() {
  g_planetas = kPlanetas;
  g_elementos = kElementos;
}

}  // namespace caelumetra::chart
