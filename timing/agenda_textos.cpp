/*
 * Formats agenda values as text: date-times shifted to the display's local time, durations, and a
 * position's degrees, minutes and seconds within its sign. Dates, durations and positions fall
 * back to "-", zero or -1 on out-of-range or non-numeric input. GradoTruncado and SignoAgenda
 * share the same wrap at 359.999999°, so the report's degrees and sign glyph agree.
 */
#include "timing/agenda_textos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "chart/nombres.h"

namespace caelumetra::timing {
namespace {

constexpr double kPrimerDia = 2;          // 1 January 1900
constexpr double kUltimoDia = 2958465;    // 31 December 9999
constexpr double kMaximoDesfase = 168;    // hours

const char* const kMesesEs[12] = {"ene", "feb", "mar", "abr", "may", "jun",
                                  "jul", "ago", "sep", "oct", "nov", "dic"};
const char* const kMesesEn[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool EnRango(double v) { return std::isfinite(v) && v >= kPrimerDia && v <= kUltimoDia; }

}  // namespace

double HoraLocalAgenda(double universal, double desfaseHoras) {
  // Written as !(… <= 168) so that a NaN offset is also ignored and the value comes back
  // unshifted.
  if (!(std::fabs(desfaseHoras) <= kMaximoDesfase)) return universal;
  return universal + desfaseHoras / 24.0;
}

std::string FechaHoraAgendaTexto(double universal, double desfaseHoras, bool espanol) {
  if (!EnRango(universal)) return "-";
  const double local = HoraLocalAgenda(universal, desfaseHoras);
  // Checked again after the offset, because a value near either bound can be pushed out of range
  // by up to a week.
  if (!EnRango(local)) return "-";
  const base::FechaHora f = base::DecodificarFechaHora(local);
  if (f.mes < 1 || f.mes > 12) return "-";
  // Hour 0 prints as 12 am and hour 12 as 12 pm; 13 becomes 1 pm.
  const int hora12 = f.hora % 12 == 0 ? 12 : f.hora % 12;
  const char* ampm = f.hora < 12 ? "am" : "pm";
  char texto[64];
  if (espanol) {
    std::snprintf(texto, sizeof texto, "%.2d/%s/%.4d %.2d:%.2d:%.2d %s", f.dia, kMesesEs[f.mes - 1],
                  static_cast<int>(f.anio), hora12, f.minuto, f.segundo, ampm);
  } else {
    std::snprintf(texto, sizeof texto, "%.4d-%s-%.2d %.2d:%.2d:%.2d %s", static_cast<int>(f.anio),
                  kMesesEn[f.mes - 1], f.dia, hora12, f.minuto, f.segundo, ampm);
  }
  return texto;
}

std::string DuracionAgendaTexto(double inicio, double fin) {
  double dias = fin - inicio;
  // Negative and NaN spans both become 0 through the negated test.
  if (!(dias > 0)) dias = 0;
  // The span is rounded to milliseconds and then cut to whole seconds: 1.5 days gives 129600000
  // ms, then 129600 s, then "1d 12:00:00".
  const long long ms = std::llround(dias * 86400000.0);
  const long long segundos = ms / 1000;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%lldd %.2lld:%.2lld:%.2lld", segundos / 86400, segundos / 3600 % 24,
                segundos / 60 % 60, segundos % 60);
  return texto;
}

GradoEnSignoAgenda GradoRedondeado(Extended longitud) {
  if (!base::EsValorValido(longitud)) return {};
  const Extended enSigno = base::NormalizaGrados(longitud) - 30.0L * base::SignoDeLongitud(longitud);
  // The cap of 107999 seconds stops rounding from carrying into 30°: 29.99999° gives 107999.96 s,
  // which rounds to 108000 and is capped to 29°59'59".
  const long long s = std::min(std::llround(enSigno * 3600.0L), 30LL * 3600 - 1);
  return {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

GradoEnSignoAgenda GradoTruncado(Extended longitud) {
  if (!base::EsValorValido(longitud)) return {};
  Extended l = base::NormalizaGrados(longitud);
  if (l >= 359.999999L) l = 0;
  const Extended enSigno = l - 30.0L * base::SignoDeLongitud(l);
  int grados = static_cast<int>(enSigno);
  const Extended minutosExactos = (enSigno - grados) * 60;
  const int minutos = static_cast<int>(minutosExactos);
  // The 1e-8 nudge lets seconds that floating arithmetic leaves just below a whole number count as
  // that number; the clamp keeps the result within 0..59.
  const int segundos = std::clamp(static_cast<int>((minutosExactos - minutos) * 60 + 1e-8L), 0, 59);
  if (grados >= 30) grados = 0;
  return {grados, minutos, segundos};
}

std::string TextoGradoEnSigno(const GradoEnSignoAgenda& g) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2d\u00b0 %.2d' %.2d\"", g.grados, g.minutos, g.segundos);
  return texto;
}

int SignoAgenda(Extended longitud) {
  if (!base::EsValorValido(longitud)) return -1;
  Extended l = base::NormalizaGrados(longitud);
  // Uses the same wrap as GradoTruncado, so a longitude that prints as 00° also gets sign 0's
  // glyph.
  if (l >= 359.999999L) l = 0;
  return base::SignoDeLongitud(l);
}

std::string NombrePuntoAgenda(int indice, bool cuspide) {
  if (cuspide) return "C" + std::to_string(indice);
  const std::string nombre = chart::NombreCuerpo(indice);
  // Falls back to the index when NombreCuerpo gives no name.
  return nombre.empty() ? std::to_string(indice) : nombre;
}

bool MarcaRetrogrado(const TEventoAgenda& e) {
  // For a non-ascensional event, retrograde alone sets the mark. An ascensional event is marked
  // only when the target is a cusp and the moving point is not.
  return e.Retrogrado != 0 && (e.Ascensional == 0 || (e.BlancoEsCuspide != 0 && e.MovilEsCuspide == 0));
}

}  // namespace caelumetra::timing
