#include "database/grados_dms.h"

#include <cmath>

#include "base/extended.h"

namespace caelumetra::database {

double DmsToDegrees(const GradosDms& d, bool negativo) {
  const Extended valor = d.grados + d.minutos / 60.0L + d.segundos / 3600.0L + d.milisegundos / 3600000.0L;
  return static_cast<double>(negativo ? -valor : valor);
}

GradosDms DegreesToDms(double grados) {
  const Extended a = std::fabs(static_cast<Extended>(grados));
  GradosDms r;
  const Extended g = std::trunc(a);
  const Extended m = (a - g) * 60.0L;
  const Extended s = (m - std::trunc(m)) * 60.0L;
  r.grados = static_cast<int>(g);
  r.minutos = static_cast<int>(std::trunc(m));
  r.segundos = static_cast<int>(std::trunc(s));
  r.milisegundos = static_cast<int>(std::lround(static_cast<double>((s - std::trunc(s)) * 1000.0L)));
  if (r.milisegundos == 1000) {
    r.milisegundos = 0;
    ++r.segundos;
  }
  if (r.segundos == 60) {
    r.segundos = 0;
    ++r.minutos;
  }
  if (r.minutos == 60) {
    r.minutos = 0;
    ++r.grados;
  }
  return r;
}

}  // namespace caelumetra::database
