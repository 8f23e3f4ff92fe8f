/*
 * Computes how far the natal ARMC moves by an event date under the session's direction key.
 */
#include "rectification/arco_edad_dp.h"

#include <cmath>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "timing/constantes_direcciones.h"

namespace caelumetra::rectification {

// The solar-arc key and any unknown key both fall to the Naibod rate.
Extended FactorClave(std::uint8_t clave, Extended factor) {
  switch (clave) {
    case kClaveTolomeo:
      return 1;
    case kClavePersonalizada:
      return factor;
    default:
      return timing::ClaveNaibod;
  }
}

ArcoEdad ArcoEdadDP(std::uint8_t clave, Extended factor, const chart::TCartaData& natal, double fechaEvento) {
  ArcoEdad a;
  // Truncation drops the partial day, e.g. 10.7 days lived count as 10.
  const Extended dias = std::trunc(base::DiaLineal(fechaEvento) - base::DiaLineal(natal.TiempoUniversal));
  a.diasVividos = dias > 0 ? dias : 0;
  a.arco = FactorClave(clave, factor) * a.diasVividos / timing::kAnioTropico;
  a.armcDirecta = base::NormalizaAngulo(natal.ARMC + a.arco);
  a.armcConversa = base::NormalizaAngulo(natal.ARMC - a.arco);
  return a;
}

}  // namespace caelumetra::rectification
