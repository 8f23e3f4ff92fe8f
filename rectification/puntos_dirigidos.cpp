/*
 * Builds the directed point set for one trial birth time. CartaDesplazada recomputes the natal
 * chart with its universal time shifted. DirigirCartaDP takes that chart's direct and converse
 * primary directions for an event date and copies them beside the chart's own cusps and bodies.
 * ConstruirPuntosDirigidos chains the two.
 */
#include "rectification/puntos_dirigidos.h"

#include <cmath>

#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "timing/direccion_primaria.h"
#include "timing/marco_dirigido.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::rectification {
namespace {

constexpr auto kCompleto = static_cast<std::size_t>(chart::kTamanoArreglo);

// Both rows must reach the array size so that CopiarMarco can read indices 1..12 of each.
bool MarcoCompleto(const timing::MarcoDirigido& m) {
  return m.Planetas.size() >= kCompleto && m.CasasEclipticas.size() >= kCompleto;
}

void CopiarMarco(const timing::MarcoDirigido& m, FilaPuntosDP& cuspides, FilaPuntosDP& cuerpos) {
  for (int i = 1; i <= 12; ++i) {
    cuspides[i] = m.CasasEclipticas[i].Longitud;
    cuerpos[i] = m.Planetas[i].Longitud;
  }
}

}  // namespace

chart::TCartaData CartaDesplazada(const chart::TCartaData& natal, Extended minutos) {
  chart::TCartaData entrada = natal;
  // A shift of 30 minutes adds 0.5 hours to the universal time; a negative shift moves the birth
  // earlier.
  const Extended horas = minutos / 60.0L;
  entrada.TiempoUniversal = base::SumarHoras(horas, natal.TiempoUniversal);
  // The civil date and time follow the universal time (they are shown,
  // not computed with).
  const double civil = base::SumarHoras(natal.Zona, entrada.TiempoUniversal);
  // The civil value is the new UT plus the zone in hours; its whole part becomes the civil date
  // and its fraction the civil hour.
  entrada.FechaCivil = std::trunc(civil);
  entrada.HoraCivil = static_cast<double>(base::FraccionDelDia(civil));
  chart::TCartaData salida;
  // A failed computation yields a default record, which DirigirCartaDP then rejects by its size
  // checks.
  if (!chart::CalcularCarta(entrada, salida).ok) return {};
  return salida;
}

PuntosDirigidosDP DirigirCartaDP(const chart::TCartaData& c, double fechaEvento, timing::LatitudEnDirecciones modo) {
  PuntosDirigidosDP p;
  if (c.Planetas.size() < kCompleto || c.CasasEclipticas.size() < kCompleto ||
      c.CasasAscensionales.size() < kCompleto) {
    return p;
  }
  // Both directions below take the same birth moment, read from the trial chart, so direct and
  // converse arcs measure the same days lived.
  const timing::MomentoCarta nacimiento = timing::NacimientoDeLista(c);
  const timing::MarcoDirigido directa = timing::DireccionPrimariaDirecta(
      c.Planetas, c.CasasEclipticas, c.CasasAscensionales, c.Latitud, c.Oblicuidad, fechaEvento, nacimiento, modo);
  const timing::MarcoDirigido conversa = timing::DireccionPrimariaConversa(
      c.Planetas, c.CasasEclipticas, c.CasasAscensionales, c.Latitud, c.Oblicuidad, fechaEvento, nacimiento, modo);
  // Any early return leaves valido false and every row at zero.
  if (!MarcoCompleto(directa) || !MarcoCompleto(conversa)) return p;
  p.ARMC = c.ARMC;
  CopiarMarco(directa, p.cuspidesDirectas, p.cuerposDirectos);
  CopiarMarco(conversa, p.cuspidesConversas, p.cuerposConversos);
  for (int i = 1; i <= 12; ++i) {
    p.cuspidesNatales[i] = c.CasasEclipticas[i].Longitud;
    p.cuerposNatales[i] = c.Planetas[i].Longitud;
    p.cuerpoConPosicion[i] = chart::TienePosicion(c, i);
  }
  p.valido = true;
  return p;
}

PuntosDirigidosDP ConstruirPuntosDirigidos(const chart::TCartaData& natal, Extended minutos, double fechaEvento,
                                           timing::LatitudEnDirecciones modo) {
  return DirigirCartaDP(CartaDesplazada(natal, minutos), fechaEvento, modo);
}

}  // namespace caelumetra::rectification
