#include "engine/coordenadas.h"

#include <cmath>

#include "base/angulos.h"
#include "base/seno_coseno.h"

namespace caelumetra::engine {

// The two-argument arctangent gives -90 for a point exactly on the negative
// axis; normalising keeps every result in [0,360).
Ecuatoriales EclipticaAEcuador(Extended oblicuidad, Extended latitud, Extended longitud) {
  return EclipticaAEcuador(base::SenoCosenoGrados(oblicuidad), latitud, longitud);
}

Ecuatoriales EclipticaAEcuador(const base::SenoCosenoExt& e, Extended latitud, Extended longitud) {
  const base::SenoCosenoExt b = base::SenoCosenoGrados(latitud);
  const base::SenoCosenoExt l = base::SenoCosenoGrados(longitud);
  Ecuatoriales r;
  r.ascensionRecta = base::NormalizaAngulo(
      base::AtanCuadrante(l.coseno, l.seno * e.coseno - b.seno / b.coseno * e.seno) * kRadianesAGrados);
  r.declinacion = std::asin(b.seno * e.coseno + b.coseno * e.seno * l.seno) * kRadianesAGrados;
  return r;
}

Eclipticas EcuadorAEcliptica(Extended oblicuidad, Extended declinacion, Extended ascensionRecta) {
  const base::SenoCosenoExt e = base::SenoCosenoGrados(oblicuidad);
  const base::SenoCosenoExt d = base::SenoCosenoGrados(declinacion);
  const base::SenoCosenoExt a = base::SenoCosenoGrados(ascensionRecta);
  Eclipticas r;
  r.longitud = base::NormalizaAngulo(
      base::AtanCuadrante(a.coseno, a.seno * e.coseno + d.seno / d.coseno * e.seno) * kRadianesAGrados);
  r.latitud = std::asin(d.seno * e.coseno - d.coseno * e.seno * a.seno) * kRadianesAGrados;
  return r;
}

}  // namespace caelumetra::engine
