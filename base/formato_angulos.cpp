#include "base/formato_angulos.h"

#include <cmath>
#include <cstdio>

namespace caelumetra::base {
namespace {

std::string Formatear(Extended x, const char* formato) {
  const auto g = DescomponerGrados(x);
  char texto[64];
  std::snprintf(texto, sizeof texto, formato, g.grados, g.minutos, g.segundos);
  return texto;
}

}  // namespace

GradosMinutosSegundos DescomponerGrados(Extended x) {
  const Extended a = std::fabs(x);
  GradosMinutosSegundos g;
  g.grados = static_cast<int>(std::trunc(a));
  const Extended minutosReales = (a - std::trunc(a)) * 60.0L;
  g.minutos = static_cast<int>(std::trunc(minutosReales));
  g.segundos = static_cast<int>(std::nearbyint((minutosReales - g.minutos) * 60.0L));  // half to even
  if (g.segundos >= 60) {
    g.segundos -= 60;
    g.minutos += 1;
    if (g.minutos >= 60) {
      g.minutos -= 60;
      g.grados += 1;
    }
  }
  return g;
}

std::string FormatoGrados(Extended x) { return Formatear(x, "%.2d\u00b0 %.2d' %.2d\""); }

std::string FormatoGradosConSigno(Extended x) { return (x >= 0 ? "+ " : "- ") + FormatoGrados(x); }

std::string FormatoHoras(Extended horas) { return Formatear(horas, "%.2dh %.2d' %.2d\""); }

std::string FormatoTiempoConSigno(Extended valor) {
  const char* signo = valor >= 0 ? "+" : "-";
  Extended t = std::fabs(valor) * 0.4L * 60.0L;
  const int h = static_cast<int>(std::trunc(t / 3600.0L));
  t -= 3600.0L * h;
  const int m = static_cast<int>(std::trunc(t / 60.0L));
  t -= 60.0L * m;
  const int s = static_cast<int>(std::trunc(t));
  const int ms = static_cast<int>(std::trunc((t - std::trunc(t)) * 1000.0L));
  char texto[64];
  std::snprintf(texto, sizeof texto, "%s %.2d:%.2d:%.2d:%.3d", signo, h, m, s, ms);
  return texto;
}

}  // namespace caelumetra::base
