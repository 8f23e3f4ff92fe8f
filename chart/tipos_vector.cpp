#include "chart/tipos_vector.h"

#include <array>
#include <cstdio>

namespace caelumetra::chart {
namespace {

constexpr std::array<const char*, kNumAspectos> kNombres = {
    "Conjuncion",         "Facilitador (15°)", "SemiSextil",         "Semicuadratura", "Sextil",
    "Facilitador (75°)",  "Cuadratura",        "Facilitador (105°)", "Trigono",        "Sesquicuadratura",
    "Quincuncio",         "Facilitador (165°)", "Oposicion"};

}  // namespace

Extended AnguloVector(int aspecto) { return (aspecto >= 0 && aspecto <= 12) ? 15.0L * aspecto : 0.0L; }

std::string NombreVector(int aspecto) {
  if (aspecto >= 0 && aspecto <= 12) return kNombres[aspecto];
  char texto[32];
  std::snprintf(texto, sizeof texto, "Vector (%d°)", static_cast<int>(AnguloVector(aspecto)));
  return texto;
}

RecTolerancias ToleranciasPorDefecto() {
  RecTolerancias t;
  t.TPE.fill(1);
  t.TCE.fill(1);
  t.TPA.fill(1);
  for (int a : {0, 12}) {
    t.TPE[a] = 7;
    t.TCE[a] = 3;
    t.TPA[a] = 4.5L;
  }
  t.TPE[4] = 3;
  t.TCE[4] = 2;
  t.TPA[4] = 2;
  for (int a : {6, 8}) {
    t.TPE[a] = 7;
    t.TCE[a] = 3;
    t.TPA[a] = 3;
  }
  return t;
}

}  // namespace caelumetra::chart
