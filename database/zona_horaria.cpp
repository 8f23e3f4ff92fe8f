#include "database/zona_horaria.h"

#include <cmath>
#include <cstdio>

#include "base/extended.h"
#include "base/fecha_hora.h"
#include "database/nacimiento_persona.h"
#include "database/offset_de_lugar.h"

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

double MedioLocal(double lonLugar) { return static_cast<double>(-static_cast<Extended>(lonLugar) / 15.0L); }

OffsetResuelto Resuelto(double horas, OrigenDesfase origen, std::string fuente, bool medioLocal = false) {
  OffsetResuelto r;
  r.horas = horas;
  r.origen = origen;
  r.fuente = std::move(fuente);
  r.tiempoMedioLocal = medioLocal;
  return r;
}

// The rule of a place without zone: before 1900 local mean time, then the
// place's one offset, or the chart's own while the place has none.
OffsetResuelto SinZona(const DatosDesfase& d) {
  const std::int32_t anio = d.local.anio < 1 ? 1 : d.local.anio;
  if (anio < kPrimerAnioConZona) {
    return Resuelto(MedioLocal(d.lonLugar), OrigenDesfase::MedioLocalAntiguo,
                    "tiempo medio local del lugar (longitud / 15): lugar sin zona horaria y fecha anterior a 1900",
                    true);
  }
  if (std::fabs(d.tzLugar) < kSinOffset) {
    return Resuelto(d.offsetCarta, OrigenDesfase::Carta, "huso de la carta: el lugar no tiene huso ni zona horaria");
  }
  return Resuelto(d.tzLugar, OrigenDesfase::Lugar, "huso guardado en el lugar, que no tiene zona horaria");
}

std::string Lectura(double horas, const TramoZona& t) { return FormatOffset(horas) + " (" + t.abreviatura + ")"; }

std::string TextoLocal(const base::FechaHora& f) {
  char texto[48];
  std::snprintf(texto, sizeof texto, "%.2d/%.2d/%d %.2d:%.2d", f.dia, f.mes, static_cast<int>(f.anio), f.hora,
                f.minuto);
  return texto;
}

}  // namespace

double OffsetDeCarta(std::int32_t tzGra, std::int32_t tzMin) {
  return tzGra >= 0 ? tzGra + tzMin / 60.0 : tzGra - tzMin / 60.0;
}

OffsetResuelto ResolveChartOffset(const DatosDesfase& d) {
  if (d.modoHora == kModoHoraUniversal) return Resuelto(0.0, OrigenDesfase::Universal, "hora universal (TU)");
  if (d.modoHora == kModoHoraMediaLocal) {
    return Resuelto(MedioLocal(d.lonLugar), OrigenDesfase::MedioLocal, "tiempo medio local del lugar (longitud / 15)",
                    true);
  }
  if (d.manual && std::isfinite(*d.manual)) {
    return Resuelto(*d.manual, OrigenDesfase::Manual, "desfase escrito a mano");
  }
  if (d.zonaIana.empty()) return SinZona(d);
  const OffsetDeLugar z = OffsetEnLugar(d.zonaIana, d.latLugar, d.lonLugar, d.local, nullptr);
  if (!z.ok) {
    OffsetResuelto r = SinZona(d);
    r.fuente += " (la zona " + d.zonaIana + " no se pudo leer: " + z.mensaje + ")";
    return r;
  }
  OffsetResuelto r = Resuelto(z.desfase, OrigenDesfase::Zona, z.fuente, z.tiempoMedioLocal);
  r.clase = z.historico.clase;
  r.posibles = z.desfasesPosibles;
  if (r.clase != ClaseHoraLocal::Unica && r.posibles.size() == 2) {
    const std::vector<TramoZona>& t = z.historico.tramos;
    r.ok = false;
    r.mensaje = "La hora local " + TextoLocal(d.local) +
                (r.clase == ClaseHoraLocal::Ambigua
                     ? " ocurrió dos veces en " + d.zonaIana + " (el reloj se atrasó): " + Lectura(r.posibles[0], t[0]) +
                           " o " + Lectura(r.posibles[1], t[1]) + "."
                     : " no existió en " + d.zonaIana + " (el reloj se adelantó): antes regía " +
                           Lectura(r.posibles[0], t[0]) + ", después " + Lectura(r.posibles[1], t[1]) + ".");
  }
  return r;
}

OffsetResuelto ResolveChartOffset(const TPersona& persona, const TAgeLocation& lugar) {
  DatosDesfase d;
  if (persona.HasBirthData()) {
    d.local = NacimientoDePersona(persona);
  } else {
    d.local = base::DecodificarFecha(persona.Fecha);
  }
  d.modoHora = persona.ModoHora;
  d.manual = persona.DesfaseManual;
  d.offsetCarta = OffsetDeCarta(persona.TZGra, persona.TZMin);
  d.latLugar = lugar.Lat;
  d.lonLugar = lugar.Lon;
  d.tzLugar = lugar.TZ;
  // Without a date there is no moment to read the zone at.
  if (persona.HasBirthData()) d.zonaIana = lugar.ZonaIana;
  return ResolveChartOffset(d);
}

std::string TextoDesfaseConFuente(const OffsetResuelto& desfase) {
  return (desfase.tiempoMedioLocal ? "LMT " : "") + FormatOffset(desfase.horas) + " (" + desfase.fuente + ")";
}

std::optional<PartesOffset> SplitOffset(double offset) {
  if (!std::isfinite(offset) || std::fabs(offset) > 24) return std::nullopt;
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
  const auto p = SplitOffset(offset);
  if (!p) return "?";
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%d:%.2d", offset < 0 ? "-" : "", std::abs(p->horas), p->minutos);
  return texto;
}

FechaYSegundos LocalToUniversal(double fecha, double hora, double offset) { return Desplazar(fecha, hora, offset, -1); }

FechaYSegundos UniversalToLocal(double fecha, double hora, double offset) { return Desplazar(fecha, hora, offset, 1); }

}  // namespace caelumetra::database
