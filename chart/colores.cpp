#include "chart/colores.h"

namespace caelumetra::chart {
namespace {

constexpr std::array<ColorBGR, 12> kPlanetas = {2066931, 16711680, 2138626, 12583935, 8959,     33023,
                                                16512,   16755200, 15407128, 10828554, 37570, 10624644};
constexpr std::array<ColorBGR, 4> kElementos = {255, 32768, 32896, 8388608};

}  // namespace

TColores::TColores() : planetas(kPlanetas), elementos(kElementos) {}

ColorBGR TColores::Planeta(int cuerpo) const { return (cuerpo >= 1 && cuerpo <= 12) ? planetas[cuerpo - 1] : 0; }

ColorBGR TColores::Elemento(int signo) const { return (signo >= 0 && signo <= 11) ? elementos[signo % 4] : 0; }

void TColores::EstablecerPlaneta(int cuerpo, ColorBGR color) {
  if (cuerpo >= 1 && cuerpo <= 12) planetas[cuerpo - 1] = color;
}

void TColores::EstablecerElemento(int elemento, ColorBGR color) {
  if (elemento >= 0 && elemento <= 3) elementos[elemento] = color;
}

ColorBGR ColorPlanetaPorDefecto(int cuerpo) { return (cuerpo >= 1 && cuerpo <= 12) ? kPlanetas[cuerpo - 1] : 0; }

ColorBGR ColorElementoPorDefecto(int elemento) { return (elemento >= 0 && elemento <= 3) ? kElementos[elemento] : 0; }

}  // namespace caelumetra::chart
