#pragma once
// The Moon of the analytical ephemeris (the abridged ELP-2000/82 theory of
// Meeus, Astronomical Algorithms, chapter 47) and the mean ascending lunar
// node, the single definition of the chart's "Nodo" for every ephemeris.

#include "base/extended.h"

namespace caelumetra::engine {

struct PosicionLunar {
  Extended longitud = 0;   // degrees [0,360), with the nutation passed in
  Extended latitud = 0;    // degrees
  Extended distancia = 0;  // km, centre to centre
};

// The Moon at a Julian day (TT) with the nutation in longitude dpsi
// (degrees). No light time or aberration: the terms give the apparent
// position apart from nutation.
PosicionLunar PosicionLuna(Extended jd, Extended nutacionLongitud);

// Longitude of the mean ascending node (Meeus 47.7) plus dpsi, [0,360).
// The analytical ephemeris passes its simplified nutation, the JPL path the
// file's.
Extended NodoMedio(Extended jd, Extended nutacionLongitud);

// The node never lies exactly on the ecliptic for the chart code: 1e-12
// degree.
inline constexpr Extended kLatitudNodo = 1e-12L;

}  // namespace caelumetra::engine
