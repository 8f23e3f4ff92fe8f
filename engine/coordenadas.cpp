#include "engine/coordenadas.h"

#include <cmath>

#include "chart/angulos.h"

namespace caelumetra::engine {

// The two-argument arctangent gives -90 for a point exactly on the negative
// axis; normalising keeps every result in [0,360).
Ecuatoriales EclipticaAEcuador(Extended oblicuidad, Extended latitud, Extended longitud) {
  const Extended e = oblicuidad * kGradosARadianes;
  const Extended b = latitud * kGradosARadianes;
  const Extended l = longitud * kGradosARadianes;
  Ecuatoriales r;
  r.ascensionRecta = chart::NormalizaAngulo(
      chart::AtanCuadrante(std::cos(l), std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e)) * kRadianesAGrados);
  r.declinacion =
      std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l)) * kRadianesAGrados;
  return r;
}

Eclipticas EcuadorAEcliptica(Extended oblicuidad, Extended declinacion, Extended ascensionRecta) {
  const Extended e = oblicuidad * kGradosARadianes;
  const Extended d = declinacion * kGradosARadianes;
  const Extended a = ascensionRecta * kGradosARadianes;
  Eclipticas r;
  r.longitud = chart::NormalizaAngulo(
      chart::AtanCuadrante(std::cos(a), std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e)) * kRadianesAGrados);
  r.latitud = std::asin(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a)) * kRadianesAGrados;
  return r;
}

}  // namespace caelumetra::engine
