#pragma once
// The pieces every return and lunation shares: the body's longitude at a
// universal-time instant, exactly as a chart cast at that instant shows it,
// and the chart of the found instant at the chosen place.

#include <optional>

#include "base/extended.h"
#include "chart/calculo_carta.h"
#include "chart/registros_carta.h"
#include "engine/sesion_efemerides.h"

namespace caelumetra::returns {

// The place a return or lunation is cast for.
struct LugarRetorno {
  double latitud = 0;        // north positive
  double longitudOeste = 0;  // WEST positive, as the chart records keep it
};

// DiaJulianoTT — the Julian day of ephemeris time of a universal-time Julian
// day: plus Delta T from the session's table, as a chart with the Delta T
// switch at 1.0 adds it.
Extended DiaJulianoTT(engine::SesionEfemerides& sesion, Extended jdUT);

// LongitudEnUT — the apparent geocentric longitude of `cuerpo` (kSol..kNodo)
// at a universal-time Julian day, [0,360).
// Given:     sesion   the calling thread's session
//            soloJPL  only a JPL file of the session may serve the instant
// Returned:  the longitude a chart cast at that instant gives the body
//            (engine::PosicionAparenteDe at UT + Delta T); NaN where there is
//            none, or where `soloJPL` and the analytical theories would serve.
Extended LongitudEnUT(engine::SesionEfemerides& sesion, int cuerpo, Extended jdUT, bool soloJPL = false);

// CubiertoPorJPL — whether a JPL file of the session serves the positions
// at every one of the universal-time instants (their chart ephemeris).
bool CubiertoPorJPL(engine::SesionEfemerides& sesion, std::initializer_list<Extended> jdUT);

// FechaHoraDeJD — the date-time value (UT) of a Julian day; nullopt outside
// the years the program keeps.
std::optional<double> FechaHoraDeJD(Extended jdUT);

// CartaDeRetorno — the full chart of a universal-time Julian day at a place
// (zone 0, Delta T switch 1.0), through `sesion`.
// Returned:  the chart result; a Julian day without a date-time value is a
//            failure with its Spanish reason.
chart::ResultadoCarta CartaDeRetorno(Extended jdUT, const LugarRetorno& lugar, chart::TCartaData& carta,
                                     engine::SesionEfemerides& sesion);

}  // namespace caelumetra::returns
