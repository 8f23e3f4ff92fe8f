/*
 * Turns angles and hour counts into fixed two-digit degree, hour and time texts. DescomponerGrados
 * rounds and carries once, and the degree and hour texts print its whole parts through Formatear;
 * FormatoTiempoConSigno splits its value by truncation instead.
 */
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

GradosMinutosSegundos DescomponerGrados(Extended x, int divisionesPorSegundo) {
  const Extended a = std::fabs(x);
  GradosMinutosSegundos g;
  // Negated so that NaN fails the test too. A division count below 1 also returns zeros, since the
  // modulo below would otherwise divide by zero.
  if (!(a < 1e9L) || divisionesPorSegundo < 1) return g;
  // Whole units, then integer division: the carries cannot leave a 60.
  long long unidades = std::llrint(a * 3600.0L * divisionesPorSegundo);
  g.fraccion = static_cast<int>(unidades % divisionesPorSegundo);
  unidades /= divisionesPorSegundo;
  g.segundos = static_cast<int>(unidades % 60);
  unidades /= 60;
  g.minutos = static_cast<int>(unidades % 60);
  g.grados = static_cast<int>(unidades / 60);
  return g;
}

std::string FormatoGrados(Extended x) { return Formatear(x, "%.2d\u00b0 %.2d' %.2d\""); }

std::string FormatoGradosConSigno(Extended x) { return (x >= 0 ? "+ " : "- ") + FormatoGrados(x); }

std::string FormatoHoras(Extended horas) { return Formatear(horas, "%.2dh %.2d' %.2d\""); }

std::string FormatoTiempoConSigno(Extended valor) {
  const char* signo = valor >= 0 ? "+" : "-";
  // valor counts units of 0.4 minute, so multiplying by 0.4 and 60 gives seconds: 2.5 gives 60 s,
  // printed as + 00:01:00:000.
  Extended t = std::fabs(valor) * 0.4L * 60.0L;
  const int h = static_cast<int>(std::trunc(t / 3600.0L));
  t -= 3600.0L * h;
  const int m = static_cast<int>(std::trunc(t / 60.0L));
  t -= 60.0L * m;
  const int s = static_cast<int>(std::trunc(t));
  // Every part is truncated, never rounded, so none can reach 60.
  const int ms = static_cast<int>(std::trunc((t - std::trunc(t)) * 1000.0L));
  char texto[64];
  std::snprintf(texto, sizeof texto, "%s %.2d:%.2d:%.2d:%.3d", signo, h, m, s, ms);
  return texto;
}

}  // namespace caelumetra::base
