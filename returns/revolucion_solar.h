#pragma once
// The geometric solar return ("Rev. Solar Geométrica"): the instant of the
// chosen year at which the Sun's apparent geocentric longitude equals the
// natal Sun's, and its chart, whose ARMC the method builds from the natal
// Sun's right ascension and the time of day of the return; the same return
// relocated to another place. The transposed-radix comparison and the
// prediction targets use it too.

#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "returns/busqueda_paralela.h"
#include "returns/carta_retorno.h"
#include "returns/datos_retorno.h"

namespace caelumetra::returns {

struct ResultadoRevolucionSolar {
  bool ok = false;
  bool cancelado = false;
  std::string mensaje;            // Spanish, for the user, when !ok
  int anio = 0;
  Extended jdUT = 0;              // the return instant, Julian day (UT)
  double tiempoUniversal = 0;     // the same as a date-time value
  Extended jdNacimiento = 0;      // the birth instant used (InstanteNacimiento)
  Extended objetivo = 0;          // λ0, the natal Sun's longitude, [0,360)
  Extended oblicuidadNatal = 0;   // ε of the birth, for the ARMC
  Extended diferencia = 0;        // λ0 − the Sun's longitude at the return, folded, degrees
  std::vector<Extended> iteraciones;  // the difference at each step of the iteration, degrees
  std::string motor;              // the return chart's ephemeris
  LugarRetorno lugar;             // where the chart is cast
  chart::TCartaData carta;        // the return chart, with the return's ARMC and houses
};

// The iteration stops below 1/3600 of an arc second.
inline constexpr Extended kConvergenciaSolar = 7.716049382716e-8L;

// CalcularRevolucionSolar — the solar return of `anio`.
// Given:     datos, persona  the return input record and its fallback
//                            (InstanteNacimiento)
//            anio            > 0
//            natal           the natal chart (its obliquity; computed at the
//                            birth instant when the chart is not)
//            lugar           where the chart is cast
// Returned:  λ0: the record's Sun target, else the Sun's apparent longitude
//            at birth. The anniversary A is the birth's month and day in
//            `anio` (a 29 February of a common year: the 28th). The day of
//            [A − 2, A + 3) whose ends bracket λ0 gives a linear estimate
//            (tried in the order A, A − 1, A + 1, A − 2, A + 2; A plus the
//            birth's time of day when none does); then at most 12 steps
//            t += Δ / 0.98565 until |Δ| < kConvergenciaSolar, and a
//            bisection to 0.001 s on t ± 1 s (else t ± 5 s) where the
//            difference changes sign. The chart: cast at the instant, its
//            ARMC replaced by ARMCRevolucionSolar and its houses rebuilt.
//            !ok for a year <= 0 or no valid birth instant ("La persona no
//            tiene fecha de nacimiento valida.").
// Notes:  Every position comes from the chart engine (a JPL file when one
//         serves, else the analytical theories), through the calling
//         thread's session; it runs on that thread.
ResultadoRevolucionSolar CalcularRevolucionSolar(const DatosRetorno& datos, const PersonaRetorno* persona,
                                                 int anio, const chart::TCartaData& natal, const LugarRetorno& lugar,
                                                 const OpcionesBusqueda& opciones = {});

// RevolucionSolarDeCarta — the solar return of `anio` of a computed natal
// chart, cast at `lugar`: CalcularRevolucionSolar with the chart's own
// return record (DatosRetornoDeCarta) and no stored fallback. The one call
// for a caller that holds a natal chart and wants the return of a year at a
// place; it runs on the calling thread, through its session.
ResultadoRevolucionSolar RevolucionSolarDeCarta(const chart::TCartaData& natal, int anio, const LugarRetorno& lugar,
                                                const OpcionesBusqueda& opciones = {});

// ARMCRevolucionSolar — the ARMC of a solar return, degrees [0,360).
// Given:     objetivo, oblicuidad  λ0 and ε (natal), degrees
//            jdUT                  the return instant
//            deltaT                of the return chart, seconds
//            longitudEste          of the place, degrees east positive
// Returned:  with RA☉ = atan2(sin λ0 cos ε, cos λ0) and r = RA☉/15 − 12 in
//            [0,24), h the hours of the day (UT) and
//            u = h + r + ΔT/3600 + 0.0027379093 h: (u + λE/15) × 15,
//            normalised.
Extended ARMCRevolucionSolar(Extended objetivo, Extended oblicuidad, Extended jdUT, Extended deltaT,
                             Extended longitudEste);

// RelocalizarRevolucionSolar — the stored return cast for another place:
// the same instant and bodies, the ARMC of ARMCRevolucionSolar for the new
// east longitude, houses and house placements rebuilt for the new latitude.
// !ok (with the reason) for a place where no chart can be cast (a pole).
ResultadoRevolucionSolar RelocalizarRevolucionSolar(const ResultadoRevolucionSolar& revolucion,
                                                    const LugarRetorno& nuevo);

}  // namespace caelumetra::returns
