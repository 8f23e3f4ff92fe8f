#pragma once
// The nine frames the two wheel lists offer, in list order: the caption,
// the chart of the calculation set each one shows, and the frame (ecliptic
// or ascensional) its positions are read in.

#include <array>

#include "chart/registros_carta.h"
#include "timing/conjunto_calculo.h"

namespace caelumetra::timing {

enum class MarcoRueda {
  NatalEcliptica,
  NatalAscensional,
  TransitoEcliptico,
  TransitoAscensional,
  DireccionPrimariaDirecta,
  DireccionPrimariaConversa,
  DireccionSecundaria,
  ArcoSolar,
  RadixTranscurrido,
};

inline constexpr int kNumMarcosRueda = 9;

struct DatosMarcoRueda {
  MarcoRueda marco;
  const char* leyenda;                        // entry of the wheel lists
  chart::TCartaData TCalculoCarta::*carta;    // the chart it shows
  bool ascensional;                           // read in the ascensional frame
};

// The catalogue in list order (index = position in the wheel lists).
const std::array<DatosMarcoRueda, kNumMarcosRueda>& MarcosRueda();

// The frame at a list index; an index out of 0..8 gives the first entry.
const DatosMarcoRueda& MarcoDeIndice(int indice);

// The chart the frame shows, or nullptr when there is none to show: the
// transit frames show the transit chart from the start, the others need a
// computed natal chart.
const chart::TCartaData* CartaDeMarco(const TCalculoCarta& calculo, const DatosMarcoRueda& marco,
                                      bool natalCalculada);

}  // namespace caelumetra::timing
