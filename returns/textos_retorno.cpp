/*
 * Formats return results as display text: date-times become day, month, year and clock fields,
 * ARMC values and differences become degrees, minutes and seconds, and an ascensional value
 * becomes a position within its sign. Each function writes into a fixed stack buffer with snprintf
 * and returns that buffer as a std::string.
 */
#include "returns/textos_retorno.h"

#include <cmath>
#include <cstdio>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "base/formato_angulos.h"
#include "chart/nombres.h"

namespace caelumetra::returns {

std::string TextoFechaHora(double fechaHora) {
  const base::FechaHora f = base::DecodificarFechaHora(fechaHora);
  char texto[48];
  // The year is cast because %.4d needs an int; %.2d pads each field, so day 3 prints as "03".
  std::snprintf(texto, sizeof texto, "%.2d/%.2d/%.4d %.2d:%.2d:%.2d", f.dia, f.mes, static_cast<int>(f.anio), f.hora,
                f.minuto, f.segundo);
  return texto;
}

std::string TextoResultadoRetorno(double tiempoUniversal, Extended armc) {
  return "Retorno: " + TextoFechaHora(tiempoUniversal) + " TU   ARMC: " + TextoARMC(armc);
}

std::string TextoSinRetorno() { return "Retorno: ---   ARMC: ---"; }

std::string TextoARMC(Extended armc) { return base::FormatoGrados(base::NormalizaGrados(armc)); }

std::string TextoDiferencia(Extended grados) {
  // Thousandths of a second, with every carry.
  const base::GradosMinutosSegundos g = base::DescomponerGrados(grados, 1000);
  char texto[96];
  // The leading sign comes from the raw value; the bracketed part repeats the value in decimal
  // degrees with ten places and its own sign.
  std::snprintf(texto, sizeof texto, "%s %.2d° %.2d' %.2d.%.3d\" ( %+.10f )", grados < 0 ? "-" : "+", g.grados,
                g.minutos, g.segundos, g.fraccion, static_cast<double>(grados));
  return texto;
}

std::string TextoValorEnSigno(Extended grados) {
  const Extended x = base::NormalizaGrados(grados);
  const int signo = base::SignoDeLongitud(x);
  // Subtracting 30° per sign index leaves the offset inside the sign, so a sign index of 1 with
  // 45.5° gives 15.5°, shown as 15° 30' 00".
  const base::GradosMinutosSegundos g = base::DescomponerGrados(x - 30 * signo);
  // A value that rounds up to 30° belongs to the next sign at 0°.
  const bool siguiente = g.grados >= 30;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2d° %.2d' %.2d\" %s", siguiente ? 0 : g.grados, g.minutos, g.segundos,
                chart::NombreSigno(siguiente ? (signo + 1) % 12 : signo).c_str());
  return texto;
}

}  // namespace caelumetra::returns
