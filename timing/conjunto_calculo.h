#pragma once
// The calculation set of the active chart: the natal chart and every chart
// derived from it for one target moment (transits and directions).

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::timing {

struct TCalculoCarta {
  double MomentoTransito = 0;  // target moment, date-time value in universal time
  chart::TCartaData Natal;
  chart::TCartaData Transito;             // chart of the target moment at the transit place
  chart::TCartaData DirPrimariaDirecta;
  chart::TCartaData DirPrimariaConversa;
  chart::TCartaData DirSecundaria;        // progressed chart, one day for one year
  chart::TCartaData ArcoSolar;
  chart::TCartaData RadixTranscurrido;    // natal chart turned to the transit ARMC
  chart::TCartaData LongitudNaibod;       // natal ecliptic values plus the Naibod arc
  Extended ArcoRadixTranscurrido = 0;     // transit ARMC - natal ARMC, [0,360)
  // Place of the transit chart, set with the moment (an event's place, a
  // return's place, or 0/0 for the chart of the present moment).
  double LatitudTransito = 0;   // north positive
  double LongitudTransito = 0;  // WEST positive
  // How the primary frames were (and will be) directed: the user's setting.
  OpcionesDirecciones Opciones;
};

}  // namespace caelumetra::timing
