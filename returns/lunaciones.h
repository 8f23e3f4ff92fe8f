#pragma once
// Lunations: the new and full moons of a month, the instants at which the
// Moon's apparent geocentric longitude is the Sun's (new) or the Sun's plus
// 180° (full), and the chart of the first one at a place. Any ephemeris the
// chart engine chooses serves: a JPL file where one covers the instant,
// else the analytical theories, and the result says which.

#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "engine/sesion_efemerides.h"
#include "returns/busqueda_paralela.h"
#include "returns/carta_retorno.h"

namespace caelumetra::returns {

enum class FaseLunar { Nueva, Llena };

// 0° for the new moon, 180° for the full moon.
Extended ElongacionDeFase(FaseLunar fase);
// "Luna Nueva" or "Luna Llena".
const char* NombreFase(FaseLunar fase);

// Elongacion — the Moon's apparent longitude minus the Sun's at a
// universal-time Julian day, [0,360) (NaN without positions).
Extended Elongacion(engine::SesionEfemerides& sesion, Extended jdUT);

// DesfaseLunacion — objetivo − Elongacion, folded into (−180, 180].
Extended DesfaseLunacion(engine::SesionEfemerides& sesion, Extended jdUT, Extended objetivo);

// BuscarLunaciones — the instants of the month at which the elongation is
// `objetivo`, in time order (at most two of one phase).
// Given:     anio, mes   the month (its 1st at 00:00 UT to the next 1st)
// Returned:  the roots r with month start <= r < next month's start, from
//            samples every 6 hours from 35 days before the month to about
//            35 days after it, each refined by bisection to 0.01 s (so a
//            lunation in the first hours of the month is bracketed from
//            before it).
base::ResultadoRaices BuscarLunaciones(int anio, int mes, Extended objetivo, const OpcionesBusqueda& opciones = {});

struct ResultadoLunacion {
  bool ok = false;
  bool cancelado = false;
  std::string mensaje;          // Spanish, when !ok
  FaseLunar fase = FaseLunar::Nueva;
  Extended jdUT = 0;            // the lunation, Julian day (UT)
  double tiempoUniversal = 0;   // the same as a date-time value
  Extended longitudSol = 0;     // apparent longitudes at the instant
  Extended longitudLuna = 0;
  std::string motor;            // the chart's ephemeris, "JPL" or "VSOP87"
  chart::TCartaData carta;      // at the place
};

// CalcularLunacion — lunation `n` (1 or 2) of the phase in the month, and
// its chart at `lugar`. !ok without that lunation in the month, for a month
// outside 1..12 or a year outside 1..9999 (the window offers
// 1900..2100).
ResultadoLunacion CalcularLunacion(int anio, int mes, FaseLunar fase, const LugarRetorno& lugar, int n = 1,
                                   const OpcionesBusqueda& opciones = {});

// The result label: "Luna Llena: 03/05/2026 01:02:03 TU" (month/day/year of
// the universal-time instant, seconds truncated).
std::string TextoLunacion(FaseLunar fase, double tiempoUniversal);

// The reason when the month has no lunation of that phase (February can
// lack a full or a new moon): "Ese mes no tiene Luna Llena.".
std::string TextoSinLunacion(FaseLunar fase, int n = 1);

}  // namespace caelumetra::returns
