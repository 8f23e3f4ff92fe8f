#include "database/ui/texto_lugar_atlas.h"

#include <cmath>

namespace caelumetra::database::ui {

namespace {

// "51°30' N": degrees and minutes of |valor|, rounded to the minute.
QString GradosYMinutos(double valor, char positivo, char negativo) {
  const long long minutos = std::llround(std::fabs(valor) * 60);
  return QString::asprintf("%lld°%.2lld' %c", minutos / 60, minutos % 60, valor < 0 ? negativo : positivo);
}

}  // namespace

QString TextoLugarAtlas(const LugarAtlas& l) {
  QString t;
  if (!l.coincidencia.empty()) t = QString::fromStdString(l.coincidencia) + " → ";
  t += QString::fromStdString(l.nombre);
  if (!l.division.empty()) t += ", " + QString::fromStdString(l.division);
  if (!l.pais.empty()) t += ", " + QString::fromStdString(l.pais);
  // The data file keeps longitudes west positive.
  return t + "  (" + GradosYMinutos(l.lat, 'N', 'S') + ", " + GradosYMinutos(l.lon, 'W', 'E') + ")";
}

}  // namespace caelumetra::database::ui
