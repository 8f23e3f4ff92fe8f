#include "engine/coordenadas.h"

#include <cmath>

#include "chart/angulos.h"
#include "engine/seno_coseno.h"

namespace caelumetra::engine {

// The two-argument arctangent gives -90 for a point exactly on the negative
// axis; normalising keeps every result in [0,360).
Ecuatoriales EclipticaAEcuador(Extended oblicuidad, Extended latitud, Extended longitud) {
  const SenoCosenoExt e = SenoCosenoGrados(oblicuidad);
  const SenoCosenoExt b = SenoCosenoGrados(latitud);
  const SenoCosenoExt l = SenoCosenoGrados(longitud);
  Ecuatoriales r;
  r.ascensionRecta = chart::NormalizaAngulo(
      chart::AtanCuadrante(l.coseno, l.seno * e.coseno - b.seno / b.coseno * e.seno) * kRadianesAGrados);
  r.declinacion = std::asin(b.seno * e.coseno + b.coseno * e.seno * l.seno) * kRadianesAGrados;
  return r;
}

Eclipticas EcuadorAEcliptica(Extended oblicuidad, Extended declinacion, Extended ascensionRecta) {
  const SenoCosenoExt e = SenoCosenoGrados(oblicuidad);
  const SenoCosenoExt d = SenoCosenoGrados(declinacion);
  const SenoCosenoExt a = SenoCosenoGrados(ascensionRecta);
  Eclipticas r;
  r.longitud = chart::NormalizaAngulo(
      chart::AtanCuadrante(a.coseno, a.seno * e.coseno + d.seno / d.coseno * e.seno) * kRadianesAGrados);
  r.latitud = std::asin(d.seno * e.coseno - d.coseno * e.seno * a.seno) * kRadianesAGrados;
  return r;
}

}  // namespace caelumetra::engine
