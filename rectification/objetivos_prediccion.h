#pragma once
// What the ascensional-transit prediction compares with and over which
// dates: the natal chart's proportions, or those of a solar return with the
// year it rules; the window of dates the user gave, checked.

#include <optional>
#include <string>

#include "base/fecha_hora.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "rectification/rectificacion_topo.h"

namespace caelumetra::rectification {

// Compared with the natal chart, a window spans 30 days at most.
inline constexpr double kDiasMaximosNatal = 30;

struct VentanaPrediccion {
  bool ok = false;
  std::string mensaje;  // Spanish reason when !ok
  double desde = 0;     // the first date at 0 h, date-time value (UT)
  double hasta = 0;     // the last date at 23:59:59
};

// VentanaDeFechas — the window from two dates (y, m, d; times ignored).
// Refused: a date that does not exist ("Fecha invalida."), hasta not after
// desde, and with the natal chart (`natal`) a window longer than
// kDiasMaximosNatal days.
VentanaPrediccion VentanaDeFechas(const base::FechaHora& desde, const base::FechaHora& hasta, bool natal);

struct ObjetivosRS {
  bool ok = false;
  std::string mensaje;               // Spanish reason when !ok
  ProporcionesMeridianas objetivos{};  // the return chart's bodies 1..12
  double instante = 0;               // the return, UT date-time value
  base::FechaHora desde;             // the date of the return
  base::FechaHora hasta;             // of the next year's return, or the return + 366 days if earlier
};

// ObjetivosRevolucionSolar — the targets of a solar-return year at a place.
// Given:     natal    the natal chart (its birth instant, place, zone and Sun;
//                     returns::RevolucionSolarDeCarta)
//            persona  the stored person, whose birth data is checked; may be null
//            anio     1..9999
//            latitud, longitudOeste  the place the return is cast for
// Returned:  the return chart's meridian proportions and the window of the
//            year it rules; !ok with "No se pudo cargar la fecha de
//            nacimiento de la persona." when the person has no birth data,
//            "No se pudo calcular la Revolucion Solar de ese año" when no
//            return was found. Runs on the calling thread's session.
ObjetivosRS ObjetivosRevolucionSolar(const chart::TCartaData& natal, const database::TPersona* persona, int anio,
                                     double latitud, double longitudOeste);

}  // namespace caelumetra::rectification
