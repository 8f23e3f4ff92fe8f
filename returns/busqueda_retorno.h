#pragma once
// The return searches of Mercury, Venus, Mars, Jupiter, Saturn, the Moon and
// the lunar node: the instant at which the body's apparent geocentric
// longitude comes back to the one it had at birth, computed by the same
// routine at both ends, and the chart of that instant at a chosen place.

#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "returns/busqueda_paralela.h"
#include "returns/carta_retorno.h"
#include "returns/datos_retorno.h"
#include "returns/parametros_retorno.h"

namespace caelumetra::returns {

// DiferenciaRetorno — the angle a return search follows: target minus the
// body's longitude (LongitudEnUT) at a universal-time Julian day, not yet
// folded; NaN where the body has no position (or no JPL one with soloJPL).
base::FuncionAngular DiferenciaRetorno(engine::SesionEfemerides& sesion, int cuerpo, Extended objetivo, bool soloJPL);

// RaicesRetorno — every return of the body in a window, in time order.
// Given:     objetivo  the natal longitude (as LongitudEnUT gave it)
//            desde     window start, Julian day (UT), and its length in days
//            paso      sampling step, days (the body's, ParametrosRetorno)
// Returned:  the crossings of the sampled window, each refined by
//            bisection to 0.01 s; a retrograde loop gives up to three.
base::ResultadoRaices RaicesRetorno(const ParametrosRetorno& p, Extended objetivo, Extended desde, Extended ventanaDias,
                                    Extended paso, const OpcionesBusqueda& opciones);

// What the return window asks for.
struct EleccionRetorno {
  int anio = 0;   // Mercury, Venus, Mars and the Moon: 1900..2100
  int ciclo = 1;  // Jupiter 1..8, Saturn 1..3, the node 1..5 (clamped)
  int mes = 1;    // the Moon: 1..12
  int orden = 1;  // the Moon: 1 the first return of the month, 2 the second
};

struct ResultadoRetorno {
  bool ok = false;
  bool cancelado = false;  // the Stop button ended the search
  std::string mensaje;     // Spanish, for the user, when !ok
  Extended jdUT = 0;       // the return instant, Julian day (UT)
  double tiempoUniversal = 0;  // the same as a date-time value
  Extended objetivo = 0;   // the body's longitude at birth
  Extended longitud = 0;   // its longitude at the return
  std::string motor;       // the return chart's ephemeris, "JPL" or "VSOP87"
  chart::TCartaData carta; // the return chart at the chosen place
};

// CalcularRetorno — the return of one body for the window's choice.
// Given:     p         the body's parameters (ParametrosDe)
//            datos     the return input record; `persona` its fallback
//            lugar     where the return chart is cast
// Returned:  the kept root (RaizConservada) and its chart, or !ok with the
//            message of the case: a birth instant before 1800 or none
//            ("La persona no tiene fecha de nacimiento valida."), a JPL-only
//            body without a JPL file serving the birth and the window, no
//            root in the window, a root not later than 1900-01-01, a month
//            without a second (or any) lunar return.
// Notes:  The search start: 1 January of the year, birth + n periods − the
//         lead, or 00:00 UT of the 1st of the month; the Moon keeps the
//         roots r with month start <= r < next month's start.
ResultadoRetorno CalcularRetorno(const ParametrosRetorno& p, const DatosRetorno& datos,
                                 const PersonaRetorno* persona, const LugarRetorno& lugar,
                                 const EleccionRetorno& eleccion, const OpcionesBusqueda& opciones = {});

struct ResultadoRetornos {
  bool ok = false;
  bool cancelado = false;
  std::string mensaje;  // Spanish, when !ok
  Extended objetivo = 0;
  std::vector<ResultadoRetorno> retornos;  // in time order
};

// RetornosDesde — the next `cantidad` returns of the body after an instant
// (the Sun's by its solar-return search, year after year).
// Given:     cuerpo    kSol, kLuna .. kSaturno, kNodo
//            desde     Julian day (UT); returns strictly after it and
//                      after the birth (the crossing at birth is none)
//            natal     the computed natal chart (obliquity of the solar
//                      return's ARMC)
// Returned:  the returns with their charts at `lugar`; every crossing of a
//            retrograde loop counts. Sampled at the body's pasoSeguidosDias. !ok with the reason when the body has
//            no return search, there is no birth instant, a JPL-only body
//            leaves the JPL files before all were found, or none falls
//            within the years the program keeps.
ResultadoRetornos RetornosDesde(int cuerpo, const DatosRetorno& datos, const chart::TCartaData& natal,
                                Extended desde, int cantidad, const LugarRetorno& lugar,
                                const OpcionesBusqueda& opciones = {});

// The message of a JPL-only body without JPL files: "El Retorno de Venus
// requiere las efemerides JPL/NASA (DE431) instaladas. ..."
std::string MensajeSinJPL(const ParametrosRetorno& p);

}  // namespace caelumetra::returns
