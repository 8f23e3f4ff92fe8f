#include "engine/ecuacion_tiempo.h"

#include <cmath>

#include "base/angulos.h"
#include "engine/oblicuidad.h"
#include "base/seno_coseno.h"

namespace caelumetra::engine {

EcuacionTiempo EcuacionDeTiempo(Extended ascensionRectaSol, Extended oblicuidad, Extended jd) {
  if (jd < 100000.0L || jd > 1e8L) return {};
  return EcuacionDeTiempo(ascensionRectaSol, oblicuidad, jd, NutacionLongitud(jd));
}

EcuacionTiempo EcuacionDeTiempo(Extended ascensionRectaSol, Extended oblicuidad, Extended jd,
                                Extended nutacionLongitud) {
  if (jd < 100000.0L || jd > 1e8L) return {};
  const Extended tau = (jd - 2451545.0L) / 365250.0L;
  const Extended t2 = tau * tau, t3 = t2 * tau, t4 = t3 * tau, t5 = t4 * tau;
  const Extended l0Bruta = 280.4664567L + 360007.6982779L * tau + 0.03032028L * t2 + t3 / 49931.0L -
                           t4 / 15300.0L - t5 / 2000000.0L;
  if (!std::isfinite(l0Bruta) || std::fabs(l0Bruta) > 1e200L) return {};
  const Extended l0 = base::NormalizaAngulo(l0Bruta);
  Extended grados =
      l0 - 0.0057183L - ascensionRectaSol + nutacionLongitud * base::SenoCosenoGrados(oblicuidad).coseno;
  // L0 and the right ascension are both in [0,360): near the March equinox
  // one has wrapped and the other not, so the difference is folded into
  // (-180, 180] before it becomes time.
  grados = std::remainder(grados, 360.0L);
  if (grados <= -180.0L) grados += 360.0L;
  return {grados * 4.0L / 0.4L, l0};
}

}  // namespace caelumetra::engine
