#include "database/grados_dms.h"

#include <cmath>

#include "base/extended.h"
#include "base/formato_angulos.h"

namespace caelumetra::database {

double DmsToDegrees(const GradosDms& d, bool negativo) {
  const Extended valor = d.grados + d.minutos / 60.0L + d.segundos / 3600.0L + d.milisegundos / 3600000.0L;
  return static_cast<double>(negativo ? -valor : valor);
}

GradosDms DegreesToDms(double grados) {
  const base::GradosMinutosSegundos g = base::DescomponerGrados(grados, 1000);
  return {g.grados, g.minutos, g.segundos, g.fraccion};
}

}  // namespace caelumetra::database
