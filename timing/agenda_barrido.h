#pragma once
// The agenda sweep: every interval of a date range during which a moving
// point (a transiting, directed or progressed planet or house cusp) stays
// within orb of an aspect to a fixed natal point, with its entry, its exact
// ("partil") moment and its exit.
//
// The work is split by moving frame and stretch of time over the worker
// pool; each task samples its moving points at their own step and refines
// every crossing (timing/agenda_cruces.h); the stretches are joined into
// intervals at the end, in one order whatever the threads did.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/cancelacion.h"
#include "base/extended.h"
#include "base/grupo_hilos.h"
#include "base/progreso.h"
#include "timing/agenda_posiciones.h"

namespace caelumetra::timing {

// A fixed natal point the moving points are compared with.
struct TBlancoAgenda {
  std::int32_t Indice = 0;       // planet 1..12 or cusp 1..12
  std::uint8_t EsCuspide = 0;    // 1 for a house cusp
  Extended Posicion = 0;         // in the coordinate it is compared in
  std::string Etiqueta;          // TA planet targets: the natal side, "AO" or "DO"
  std::uint8_t BlancoEcliptico = 0;  // TA cusp targets: compared in the ecliptic frame
};
using TArrBlancos = std::vector<TBlancoAgenda>;

// One interval found.
struct TEventoAgenda {
  std::int32_t IndiceMovil = 0;
  std::uint8_t MovilEsCuspide = 0;
  std::int32_t IndiceBlanco = 0;
  std::uint8_t BlancoEsCuspide = 0;
  Extended PosicionBlanco = 0;
  std::int32_t Aspecto = 0;      // 0..12, angle 15° × index
  double Partil = 0;             // date-time value, universal time
  Extended PosicionPartil = 0;
  double Inicio = 0;             // entry into orb
  double Fin = 0;                // exit
  Extended PosicionInicio = 0;
  Extended PosicionFin = 0;
  std::uint8_t Retrogrado = 0;   // the moving point moves backward at the exact moment
  std::uint8_t Ascensional = 0;  // a TA event
  std::string LadoMovil;         // TA planet movers: the side at the exact moment
  std::string EtiquetaBlanco;    // copied from the target
};
using TArrEventos = std::vector<TEventoAgenda>;

// A moving point with the targets it is compared with (in its coordinate).
struct MovilAgenda {
  PuntoMovil punto;
  TArrBlancos blancos;
};

struct SolicitudAgenda {
  ContextoPosiciones contexto;
  std::vector<MovilAgenda> moviles;
  // Aspects 0..12 searched; TA always searches the conjunction and the
  // opposition and nothing else.
  std::array<bool, 13> aspectos{};
  // The orb of TE, TA, DPD and DPC, degrees. DS and AS take each point's
  // own (agenda_orbes.h), or 3' for all when `orbeAjustado`.
  Extended orbe = 0.5L;
  bool orbeAjustado = false;
  // The window swept, date-time values in universal time.
  double desde = 0;
  double hasta = 0;
  // The events kept: those that overlap [mostrarDesde, mostrarHasta]
  // (the directions sweep a wider window than they show); all when both
  // are 0.
  double mostrarDesde = 0;
  double mostrarHasta = 0;
  // No entry is searched before this moment (directions: the day of
  // birth), date-time value; none when 0.
  double limiteAnterior = 0;
  // A moving frame whose sweep would take more samples is swept only that
  // far, and the result says where it stopped; so is a sweep that finds
  // more intervals than `limiteEventos`. The default lets a transit cusp
  // or Fortuna, the fastest points outside the polar circles, be swept for
  // about 38 years.
  std::uint64_t limiteMuestras = 1000000;
  std::uint64_t limiteEventos = 1000000;
};

struct ResultadoAgenda {
  TArrEventos eventos;  // by exact moment; equal moments keep the order they were found in
  // The sweep is complete only up to this date-time value: a limit was
  // reached or the token stopped it. No interval starting later is listed;
  // a frame's intervals still open where its own sweep stopped end there.
  std::optional<double> truncado;
  bool detenido = false;  // the token stopped it
  std::string motor;      // "JPL" or "VSOP87": the ephemeris at the window's start
};

// BarrerAgenda — the intervals of the window.
// Given:     the request; the pool the tasks run on; optional progress (its
//            total is the number of samples, its findings the entries
//            found) and token.
// Returned:  the events; none when the natal chart is not computed or the
//            window is empty.
// Notes:  1) Each moving point is sampled at its own step: the Moon every
//            12 hours, the planets every 2 days, transit ecliptic cusps and
//            Fortuna every 20 minutes (two minutes within the polar circles,
//            where a cusp may stand still or turn), ascensional cusps every
//            hour, oblique ascensions every 10 minutes, primary directions
//            every 10 days, secondary directions and solar arc every 20
//            days. Hits shorter than a step are found.
//         2) An interval in orb at the window's start has its entry searched
//            backward (and one in orb at its end its exit forward) at the
//            same step, up to 40 000 days; an interval longer than that
//            starts (ends) at the window's edge.
//         3) The exact moment is the first exact crossing of the interval;
//            an interval that turns round without reaching the exact degree
//            has it at its closest approach.
//         4) The token is looked at between samples and refinements, so a
//            stop takes effect within a few milliseconds; what was found
//            stays, complete up to `truncado`.
ResultadoAgenda BarrerAgenda(const SolicitudAgenda& solicitud, base::GrupoHilos& grupo,
                             base::Progreso* progreso = nullptr, const base::TokenCancelacion* cancelar = nullptr);

// The date-time value of a Julian day (universal time) and back, as the
// agenda keeps its instants.
double FechaHoraAgenda(Extended jd);
Extended JulianoAgenda(double fechaHora);

}  // namespace caelumetra::timing
