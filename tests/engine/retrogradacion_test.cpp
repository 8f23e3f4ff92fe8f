// The retrograde test: the longitude difference taken the short way round.

#include <gtest/gtest.h>

#include "chart/registros_carta.h"
#include "engine/retrogradacion.h"

namespace caelumetra::engine {
namespace {

TEST(Retrogradacion, DiferenciaEnMenos180Mas180) {
  struct Caso {
    Extended ahora, despues, diferencia;
    bool retrogrado;
  };
  const Caso casos[] = {
      {10, 10.5L, 0.5L, false},
      {10.5L, 10, -0.5L, true},
      {359.9L, 0.1L, 0.2L, false},       // direct motion across 0 Aries
      {0.1L, 359.9L, -0.2L, true},       // backward across 0 Aries
      {359.95L, 360.05L, 0.1L, false},   // a planet's 360 before the chart normalises it
      {0, 180, 180, false},              // 180 belongs to the positive side
      {180, 0, 180, false},
      {10, 10, 0, false},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(double(DiferenciaLongitud(c.ahora, c.despues)), double(c.diferencia), 1e-12)
        << double(c.ahora) << " " << double(c.despues);
    EXPECT_EQ(EsRetrogrado(c.ahora, c.despues), c.retrogrado) << double(c.ahora) << " " << double(c.despues);
  }
}

TEST(Retrogradacion, Pasos) {
  EXPECT_EQ(PasoRetrogradacion(chart::kMercurio), 0.14393L);
  EXPECT_EQ(PasoRetrogradacion(chart::kNeptuno), 6.97917L);
  EXPECT_EQ(PasoRetrogradacion(chart::kPluton), kPasoRetrogradacionMaximo);
  EXPECT_EQ(PasoRetrogradacion(chart::kSol), 0);
  EXPECT_EQ(PasoRetrogradacion(chart::kNodo), 0);
}

}  // namespace
}  // namespace caelumetra::engine
