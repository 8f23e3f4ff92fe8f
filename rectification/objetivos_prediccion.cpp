/*
 * Checks the user's date window and finds the targets and window of a solar-return year; each
 * returns ok with a Spanish message on refusal. VentanaDeFechas encodes both dates, moves the end
 * to 23:59:59, and measures the length in linear days. ObjetivosRevolucionSolar casts the return
 * for the year and, when it exists, for the next year, which sets the window's end.
 */
#include "rectification/objetivos_prediccion.h"

#include <cmath>

#include "returns/revolucion_solar.h"
#include "rectification/sucesos_topo.h"

namespace caelumetra::rectification {
namespace {

// 23:59:59 expressed in hours.
constexpr Extended kFinDelDiaHoras = 23 + 59 / 60.0L + 59 / 3600.0L;

VentanaPrediccion Falla(std::string mensaje) {
  VentanaPrediccion v;
  v.mensaje = std::move(mensaje);
  return v;
}

base::FechaHora SoloFecha(double valor) { return base::DecodificarFecha(valor); }

}  // namespace

VentanaPrediccion VentanaDeFechas(const base::FechaHora& desde, const base::FechaHora& hasta, bool natal) {
  const std::optional<double> a = base::CodificarFecha(desde.anio, desde.mes, desde.dia);
  const std::optional<double> b = base::CodificarFecha(hasta.anio, hasta.mes, hasta.dia);
  if (!a || !b) return Falla("Fecha invalida.");
  VentanaPrediccion v;
  v.desde = *a;
  v.hasta = base::SumarHoras(kFinDelDiaHoras, *b);
  // Example: the same date at both ends gives about 0.99999 days and is accepted, while an end
  // date before the start gives a negative length.
  const Extended dias = base::DiaLineal(v.hasta) - base::DiaLineal(v.desde);
  if (dias <= 0) return Falla("La fecha \"Hasta\" debe ser posterior a \"Desde\".");
  // Example: from the 1st to the 31st is about 30.99999 days and is refused in natal mode; the 1st
  // to the 30th passes.
  if (natal && dias > kDiasMaximosNatal) return Falla("La ventana no puede superar los 30 dias en modo Carta Natal.");
  v.ok = true;
  return v;
}

ObjetivosRS ObjetivosRevolucionSolar(const chart::TCartaData& natal, const database::TPersona* persona, int anio,
                                     double latitud, double longitudOeste) {
  ObjetivosRS r;
  // A null person skips this check.
  if (persona != nullptr && !persona->HasBirthData()) {
    r.mensaje = "No se pudo cargar la fecha de nacimiento de la persona.";
    return r;
  }
  const returns::LugarRetorno lugar{latitud, longitudOeste};
  const returns::ResultadoRevolucionSolar rs = returns::RevolucionSolarDeCarta(natal, anio, lugar);
  if (!rs.ok || rs.tiempoUniversal == 0 || !chart::CartaCalculada(rs.carta)) {
    r.mensaje = "No se pudo calcular la Revolucion Solar de ese año";
    return r;
  }
  r.objetivos = ProporcionesDeCarta(rs.carta);
  r.instante = rs.tiempoUniversal;
  r.desde = SoloFecha(rs.tiempoUniversal);
  // The end is at least 366 days after the return; a later next return moves it further. Year 9999
  // has no next year to cast.
  Extended fin = base::DiaLineal(rs.tiempoUniversal) + 366;
  if (anio < 9999) {
    const returns::ResultadoRevolucionSolar siguiente = returns::RevolucionSolarDeCarta(natal, anio + 1, lugar);
    if (siguiente.ok && siguiente.tiempoUniversal != 0) {
      fin = std::max(fin, base::DiaLineal(siguiente.tiempoUniversal));
    }
  }
  r.hasta = SoloFecha(base::ValorDeDiaLineal(fin));
  r.ok = true;
  return r;
}

}  // namespace caelumetra::rectification
