#pragma once
// "Metodo B" (BarridoMetodoB): when only the day of birth is known, the
// whole local civil day of birth is swept. At each trial instant the chart
// is recomputed and, for every event with a signature in the catalogue,
// the most exact of its candidates whose two ends the catalogue calls
// typical is taken; the instants where most events have one, most exactly
// and with the least spread of ARMC, score best.

#include <cstdint>
#include <string>
#include <vector>

#include "base/cancelacion.h"
#include "base/extended.h"
#include "base/grupo_hilos.h"
#include "base/progreso.h"
#include "chart/registros_carta.h"
#include "rectification/candidatos_dp.h"
#include "rectification/catalogo_dp.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::rectification {

// An event that takes part: its id, date and catalogue masks.
struct EventoBarridoB {
  std::int32_t id = 0;
  double fecha = 0;  // date-time value (whole day)
  MascarasDP mascaras;
};

// One instant with at least one typical candidate (TResultadoBarridoB).
struct TResultadoBarridoB {
  std::int32_t Minuto = 0;   // minutes from the start of the local day
  double Instante = 0;       // trial instant, UT date-time value
  Extended ARMC = 0;         // of the trial chart, degrees
  std::int32_t N = 0;        // events with a typical candidate
  std::int32_t N2 = 0;       // of them, within 2.5'
  Extended OrbeMedio = 0;    // mean deviation, arcminutes
  Extended Dispersion = 0;   // mean |dARMC − mean dARMC|, arcminutes
  Extended Puntuacion = 0;   // N×1000 + N2×100 − OrbeMedio×10 − Dispersion×20
  // The candidate chosen for each counted event, in event order.
  TCandidatoArray Elegidos;
};

struct ParametrosBarridoB {
  std::vector<int> aspectos;  // checked codes, in list order
  int paso = 15;              // minutes, at least 1
  std::size_t capacidad = 2000;
  std::size_t maximoFilas = 1500;
  timing::LatitudEnDirecciones modo = timing::LatitudEnDirecciones::ConLatitud;
};

struct ResultadoBarridoB {
  std::vector<TResultadoBarridoB> filas;  // by score, best first; equal scores in time order
  double inicioDiaUT = 0;   // UT date-time value of local 00:00 of the birth day
  int instantes = 0;        // trial instants of the day
  int instantesHechos = 0;  // of them, swept before a stop
  bool cancelado = false;
};

// The UT date-time value at which the local civil day of the natal chart
// begins: its civil date (universal time plus its zone) at 00:00, less the
// zone.
double InicioDiaLocalUT(const chart::TCartaData& natal);

// BarridoMetodoB — the sweep of the birth day.
// Given:     natal      the provisional natal chart (its place, zone, ΔT switch)
//            eventos    the events that take part, with their masks
//            p          aspects, step, capacity, rows, direction mode
//            grupo      the worker threads (each instant a task; every chart
//                       computed through the worker's own ephemeris session)
//            progreso   optional; one step per chart and per instant
//            cancelar   optional; a stop keeps the instants already swept
// Returned:  for t = 0, paso, 2·paso, .. below 1440 minutes, the trial chart
//            at InicioDiaLocalUT + t: for each event its candidates with the
//            default orbs (both ends passing its masks), the smallest
//            deviation among them (the first when equal). An instant where
//            some event has one gives a row; at most maximoFilas rows (the
//            earliest), sorted by score.
// Notes:  The day is the local civil day of birth, so that an offset of −5
//         still tries local 19:00 to 24:00.
ResultadoBarridoB BarridoMetodoB(const chart::TCartaData& natal, const std::vector<EventoBarridoB>& eventos,
                                 const ParametrosBarridoB& p, base::GrupoHilos& grupo,
                                 base::Progreso* progreso = nullptr, const base::TokenCancelacion* cancelar = nullptr);

// The columns of the sweep's grid, in order.
enum class ColumnaBarridoB { Instante, ARMC, N, N2, OrbeMedio, Dispersion, Puntuacion };
// Sorts the rows by a column, equal values keeping their order.
void OrdenarBarridoB(std::vector<TResultadoBarridoB>& filas, ColumnaBarridoB columna, bool ascendente);

}  // namespace caelumetra::rectification
