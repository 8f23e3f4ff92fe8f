#pragma once
// The built-in ephemeris: apparent geocentric positions of the Sun, the Moon,
// Mercury to Pluto and the mean lunar node for one instant, with right
// ascension, declination and the retrograde flag, written into a chart's
// bodies array. VSOP87D with every term for the Sun and the planets, the
// abridged ELP-2000/82 of Meeus for the Moon, Pluto from its JPL-fitted
// representations (pluton.h).

#include <optional>
#include <vector>

#include "base/extended.h"
#include "engine/cuerpos.h"
#include "engine/vsop87.h"

namespace caelumetra::engine {

// The values the chart computation reads after the positions.
struct ResultadoPosiciones {
  // Geometric longitude of the Sun plus the nutation in longitude, without
  // the FK5 and aberration terms (degrees; may reach 360 + dpsi).
  Extended longitudVerdaderaSol = 0;
  Extended radioVectorTierra = 0;  // AU
  // Bodies (chart indices) the ephemeris has no position for at the
  // instant, left at longitude and latitude 0: Pluto outside its tables.
  std::vector<int> cuerposSinPosicion;
};

// Fills entries 1..11 of `cuerpos` (resized to 13 when smaller; entry 12 is
// the chart computation's): longitude, latitude, distance (AU; the Moon in
// km; the node 0), right ascension and declination with the true
// obliquity `oblicuidad` (degrees), and the retrograde flag. `jd` is the
// Julian day in ephemeris time; `fechaEfemerides`, the same instant as a
// date-time value, is kept for the callers' signature. Pluto outside
// 5401 BC .. 5399 AD (pluton.h) gets longitude, latitude and distance 0 and
// is listed in the result's cuerposSinPosicion.
ResultadoPosiciones PosicionesAnaliticas(PosicionesCuerpos& cuerpos, Extended oblicuidad, Extended jd,
                                         double fechaEfemerides);

// The same with the VSOP87 sums evaluated by `fuente` (the thread's fast
// cache above; the tests compare it with the direct evaluation).
ResultadoPosiciones PosicionesAnaliticasConFuente(FuenteVSOP87& fuente, PosicionesCuerpos& cuerpos,
                                                  Extended oblicuidad, Extended jd);
// The same with the instant's nutation in longitude already computed
// (NutacionSimple(jd).longitud, degrees), as the chart has it.
ResultadoPosiciones PosicionesAnaliticasConFuente(FuenteVSOP87& fuente, PosicionesCuerpos& cuerpos,
                                                  Extended oblicuidad, Extended nutacionLongitud, Extended jd);

// One body of the above (1..11), ecliptic coordinates only: the same
// longitude, latitude and distance as the whole set gives it at `jd` (TT),
// without the other bodies, the equatorial coordinates or the retrograde
// test (the node is marked retrograde as always). Nothing for Pluto outside
// its tables or an index outside 1..11.
std::optional<PosicionCuerpo> PosicionAnaliticaDe(FuenteVSOP87& fuente, int cuerpo, Extended jd);
// The same with the instant's nutation in longitude already computed
// (NutacionSimple(jd).longitud, degrees).
std::optional<PosicionCuerpo> PosicionAnaliticaDe(FuenteVSOP87& fuente, int cuerpo, Extended jd,
                                                  Extended nutacionLongitud);

}  // namespace caelumetra::engine
