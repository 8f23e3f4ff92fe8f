#pragma once
// The directed point set of the assisted rectification (PuntosDirigidosDP):
// for one trial birth time and one event date, the direct and converse
// primary directions of every cusp and body beside the natal cusps and
// bodies of the same trial chart.
//
// The costly part is the trial chart; the directions for a date are a few
// dozen conversions. So the set is built in two steps that the searches
// use apart: the chart at a shifted birth time (CartaDesplazada), computed
// once, then its directions for each date (DirigirCartaDP).

#include <array>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::rectification {

// Rows indexed 1..12 (slot 0 unused), ecliptic longitudes in degrees.
using FilaPuntosDP = std::array<Extended, 13>;

struct PuntosDirigidosDP {
  // False when the trial chart could not be computed (fewer than 13 bodies
  // or ecliptic cusps) or the directions have no frame for the date.
  bool valido = false;
  Extended ARMC = 0;  // of the trial chart, degrees
  FilaPuntosDP cuspidesDirectas{};
  FilaPuntosDP cuerposDirectos{};
  FilaPuntosDP cuspidesConversas{};
  FilaPuntosDP cuerposConversos{};
  FilaPuntosDP cuspidesNatales{};
  FilaPuntosDP cuerposNatales{};
  // Bodies 1..12 with a position in the trial chart; the others are left
  // out of every combination.
  std::array<bool, 13> cuerpoConPosicion{};
};

// CartaDesplazada — the natal chart recomputed with its birth moved.
// Given:     natal    a chart record (its input fields are what counts)
//            minutos  shift of the universal time, minutes (any sign)
// Returned:  the complete chart (CalcularCarta) at natal UT + minutos/1440,
//            with the civil date and time moved alike and the zone, place
//            and ΔT switch of the natal record; an absent chart (no body
//            array) when it cannot be computed.
// Notes:  Computes through the calling thread's ephemeris session.
chart::TCartaData CartaDesplazada(const chart::TCartaData& natal, Extended minutos);

// DirigirCartaDP — the directed point set of a computed trial chart.
// Given:     carta        the trial chart (CartaDesplazada)
//            fechaEvento  the event's date, a date-time value (whole day)
//            modo         how the primary directions turn ascensions into
//                         longitudes (the user's setting)
// Returned:  the Naibod primary directions, direct and converse, of the
//            trial chart for that date (timing/direccion_primaria.h: whole
//            days lived from the chart's own birth moment), and its natal
//            points; not valido when the chart is absent or incomplete or
//            a date is outside the years the directions take.
PuntosDirigidosDP DirigirCartaDP(const chart::TCartaData& carta, double fechaEvento,
                                 timing::LatitudEnDirecciones modo = timing::LatitudEnDirecciones::ConLatitud);

// ConstruirPuntosDirigidos — both steps at once: the set for the natal
// chart with its birth shifted by `minutos` and the event date.
PuntosDirigidosDP ConstruirPuntosDirigidos(const chart::TCartaData& natal, Extended minutos, double fechaEvento,
                                           timing::LatitudEnDirecciones modo = timing::LatitudEnDirecciones::ConLatitud);

}  // namespace caelumetra::rectification
