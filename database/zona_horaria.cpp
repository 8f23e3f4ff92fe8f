#include "database/zona_horaria.h"

#include <cmath>
#include <cstdio>

#include "base/extended.h"
#include "base/fecha_hora.h"

namespace caelumetra::database {
namespace {

constexpr std::int32_t kPrimerAnioConZona = 1900;
constexpr double kSinOffset = 1e-9;
constexpr long long kSegundosDia = 86400;

FechaYSegundos Desplazar(double fecha, double hora, double offset, int sentido) {
  const long long segundosOffset = std::llround(offset * 3600.0);
  long long segundos = std::llround(hora * 86400000.0) / 1000 + sentido * segundosOffset;
  FechaYSegundos r{fecha, 0};
  while (segundos < 0) {
    segundos += kSegundosDia;
    r.fecha -= 1;
  }
  while (segundos >= kSegundosDia) {
    segundos -= kSegundosDia;
    r.fecha += 1;
  }
  r.segundos = static_cast<int>(segundos);
  return r;
}

}  // namespace

double OffsetDeCarta(std::int32_t tzGra, std::int32_t tzMin) {
  return tzGra >= 0 ? tzGra + tzMin / 60.0 : tzGra - tzMin / 60.0;
}

OffsetResuelto ResolveChartOffset(std::int32_t anio, std::int32_t modoHora, double offsetCarta, double lonLugar,
                                  double tzLugar) {
  if (modoHora == kModoHoraUniversal) return {0.0, false};
  const double medioLocal = static_cast<double>(-static_cast<Extended>(lonLugar) / 15.0L);
  if (modoHora == kModoHoraMediaLocal) return {medioLocal, true};
  if (anio >= 1 && anio < kPrimerAnioConZona) return {medioLocal, true};
  if (std::fabs(tzLugar) < kSinOffset) return {offsetCarta, false};
  return {tzLugar, false};
}

OffsetResuelto ResolveChartOffset(const TPersona& persona, const TAgeLocation& lugar) {
  const std::int32_t anio = persona.AnioAC != 0 ? 1 : base::DecodificarFecha(persona.Fecha).anio;
  return ResolveChartOffset(anio, persona.ModoHora, OffsetDeCarta(persona.TZGra, persona.TZMin), lugar.Lon, lugar.TZ);
}

PartesOffset SplitOffset(double offset) {
  PartesOffset p;
  const double horas = std::trunc(offset);
  p.horas = static_cast<int>(horas);
  p.minutos = static_cast<int>(std::lround(std::fabs(offset - horas) * 60.0));
  if (p.minutos == 60) {
    p.minutos = 0;
    p.horas += offset > 0 ? 1 : -1;
  }
  return p;
}

std::string FormatOffset(double offset) {
  const PartesOffset p = SplitOffset(offset);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%d:%.2d", offset < 0 ? "-" : "", std::abs(p.horas), p.minutos);
  return texto;
}

FechaYSegundos LocalToUniversal(double fecha, double hora, double offset) { return Desplazar(fecha, hora, offset, -1); }

FechaYSegundos UniversalToLocal(double fecha, double hora, double offset) { return Desplazar(fecha, hora, offset, 1); }

}  // namespace caelumetra::database
