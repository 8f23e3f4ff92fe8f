/*
 * Turns a universal-time Julian day into what a return or lunation needs: ephemeris time by adding
 * the session's Delta T, a body's apparent longitude there, whether JPL serves a set of instants,
 * and the chart cast at a place. Every step goes through the caller's session, so a longitude and
 * the chart built from it use one Delta T table and one ephemeris choice.
 */
#include "returns/carta_retorno.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "base/fecha_hora.h"
#include "chart/carta_de_instante.h"
#include "engine/calcular_posiciones.h"

namespace caelumetra::returns {

Extended DiaJulianoTT(engine::SesionEfemerides& sesion, Extended jdUT) {
  // Delta T is looked up at the UT day and comes in seconds; dividing by 86400 turns it into days,
  // so 69 s adds about 0.0008 day.
  return jdUT + sesion.DeltaT().DeltaTDeDiaJuliano(jdUT) / 86400.0L;
}

Extended LongitudEnUT(engine::SesionEfemerides& sesion, int cuerpo, Extended jdUT, bool soloJPL) {
  const engine::PosicionDeUnCuerpo p = engine::PosicionAparenteDe(sesion, cuerpo, DiaJulianoTT(sesion, jdUT));
  // A failed position, or with soloJPL an engine whose name is not "JPL", gives NaN, so a search
  // sees no value at that instant.
  if (!p.ok || (soloJPL && std::strcmp(p.motor, "JPL") != 0)) return std::numeric_limits<Extended>::quiet_NaN();
  return p.posicion.Longitud;
}

bool CubiertoPorJPL(engine::SesionEfemerides& sesion, std::initializer_list<Extended> jdUT) {
  for (const Extended jd : jdUT) {
    // The engine is chosen by ephemeris time, so each UT instant is converted first; the first
    // instant not served ends the check, and an empty list gives true.
    if (!sesion.MotorPara(DiaJulianoTT(sesion, jd)).EsJPL()) return false;
  }
  return true;
}

std::optional<double> FechaHoraDeJD(Extended jdUT) {
  if (!std::isfinite(jdUT)) return std::nullopt;
  return base::FechaHoraDeDiaJuliano(jdUT).valor;
}

chart::ResultadoCarta CartaDeRetorno(Extended jdUT, const LugarRetorno& lugar, chart::TCartaData& carta,
                                     engine::SesionEfemerides& sesion) {
  const std::optional<double> valor = FechaHoraDeJD(jdUT);
  // A non-finite or out-of-range Julian day leaves the chart reset and a result carrying only the
  // Spanish reason.
  if (!valor) {
    carta = chart::TCartaData{};
    chart::ResultadoCarta r;
    r.mensaje = "El instante del retorno queda fuera de las fechas que el programa admite.";
    return r;
  }
  return chart::CalcularCarta(chart::CartaDeTiempoUniversal(*valor, lugar.latitud, lugar.longitudOeste), carta,
                              sesion);
}

}  // namespace caelumetra::returns
