#pragma once
// Ascensional transits: the instants of a window of dates at which a
// transiting body reaches the meridian proportion of a point of a chart
// (the natal chart, or a solar return), for one place.

#include <array>
#include <cstdint>
#include <vector>

#include "base/cancelacion.h"
#include "base/grupo_hilos.h"
#include "base/progreso.h"
#include "rectification/rectificacion_topo.h"

namespace caelumetra::rectification {

struct TPrediccionCruce {
  std::int32_t Planeta = 0;   // transit body, 1..12
  std::int32_t Objetivo = 0;  // target point, 1..12
  double Instante = 0;        // UT date-time value
};
using TPrediccionCruceArray = std::vector<TPrediccionCruce>;

struct ProporcionesEnInstante {
  bool ok = false;
  ProporcionesMeridianas valores{};           // bodies 1..12
  std::array<std::uint8_t, 12> cuadrantes{};  // their quadrants, 1..4
};

// ProporcionesTransito — the meridian proportions of bodies 1..12 of the
// transit chart at an instant and place (zone 0, the ΔT switch given),
// computed in full on the calling thread's ephemeris session.
// !ok when the chart cannot be computed or a proportion is not finite.
ProporcionesEnInstante ProporcionesTransito(double instante, double latitud, double longitudEste,
                                            double interruptorDeltaT);

// FaseDiurna — where a body stands in its daily round, degrees [0, 360):
// 0 rising, 90 culminating, 180 setting, 270 at the lower meridian. A
// meridian proportion p in quadrant 1 (east, above the horizon) is 90 − p,
// in 4 (west, above) 90 + p, in 3 (west, below) 270 − p, in 2 (east, below)
// 270 + p. It only grows with time (the daily turn outruns every body's own
// motion), where the proportion itself rises and falls four times a day.
Extended FaseDiurna(Extended proporcion, int cuadrante);

struct ParametrosPrediccionTA {
  ProporcionesMeridianas objetivos{};  // of the compared chart's bodies 1..12
  int filtroPlaneta = 0;               // 1..12, 0 for all twelve
  int filtroObjetivo = 0;              // 1..12, 0 for all twelve
  double interruptorDeltaT = 1;
  double longitudEste = 0;             // of the place, east positive
  double latitud = 0;
  double desde = 0;                    // UT date-time values
  double hasta = 0;
};

struct ResultadoPrediccionTA {
  TPrediccionCruceArray cruces;  // in time order; transit body, then target, for equal instants
  bool cancelado = false;        // the token stopped it; cruces holds what was found
  std::size_t muestras = 0;      // hourly samples taken
};

// A hit is kept only when the transit proportion at it is this close to the
// target: one second of arc.
inline constexpr Extended kAcuerdoProporcion = 1.0L / 3600.0L;

// BuscarCrucesTA — every instant of [desde, hasta] at which a transit body
// reaches the proportion of a target point.
// Given:     the parameters; the worker pool (charts computed on its
//            threads), optional progress (samples, then brackets) and token.
// Returned:  nothing when hasta <= desde. Samples at desde + k/24 day
//            (k = 0..n, n = trunc((hasta − desde) × 24 + 0.999999), the last
//            one at hasta). A target proportion p is reached at the four
//            diurnal phases 90 ± p and 270 ± p; the folded difference of each
//            body's phase and each of those is bracketed between consecutive
//            samples (base::CruzaCero) and refined (secant steps inside the
//            bracket until the phase is within 0.05", else base::RefinarRaiz
//            to 0.005 s). A hit is kept when the body's proportion there is
//            within kAcuerdoProporcion of the target.
// Notes:  1) Working on the phase finds the hits near a turning point (a
//            target close to 0 or 90, a body near the meridian or the
//            horizon), where the proportion goes past the target and back
//            within one hour and never changes sign from sample to sample.
//         2) A sample whose chart cannot be computed brackets nothing on
//            either side.
ResultadoPrediccionTA BuscarCrucesTA(const ParametrosPrediccionTA& p, base::GrupoHilos& grupo,
                                     base::Progreso* progreso = nullptr,
                                     const base::TokenCancelacion* cancelar = nullptr);

}  // namespace caelumetra::rectification
