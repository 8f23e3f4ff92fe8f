#pragma once
// Primary directions: every ascensional position moved by one arc, and the
// ecliptic longitudes and cusps that correspond to the moved positions.
// Also the frames built on the same kernel: the transposed radix and the
// natal longitudes advanced by the Naibod arc.

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "timing/marco_dirigido.h"
#include "timing/opciones_direcciones.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {

// Each point's oblique ascension (descension) plus `arco`; its longitude is
// the degree with that ascension under its own pole (ConLatitud), or the
// degree whose ascension is that of the point's natal degree plus `arco`
// (SinLatitud). Cusps 10, 11, 12, 1, 2, 3 moved in right ascension and
// turned into topocentric cusps, their opposites 180° away. Every other
// field of a point is kept. Empty without 13 points and 13 ascensional
// cusps.
MarcoDirigido DirigirPorArco(const chart::InfoPlanetas& puntos, const chart::InfoCasas& cuspidesAscensionales,
                             Extended latitud, Extended oblicuidad, Extended arco, LatitudEnDirecciones modo);

// Direct and converse primary directions for the target: the arc of the
// whole days lived (AniosEnDiasEnteros) by the Naibod key, applied forward
// or backward. The converse frame reports the negated arc. Empty when the
// source is incomplete or the target or birth is not a valid date.
MarcoDirigido DireccionPrimariaDirecta(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                                       const chart::InfoCasas& asc, Extended latitud, Extended oblicuidad,
                                       double objetivo, const MomentoCarta& nacimiento, LatitudEnDirecciones modo);
MarcoDirigido DireccionPrimariaConversa(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                                        const chart::InfoCasas& asc, Extended latitud, Extended oblicuidad,
                                        double objetivo, const MomentoCarta& nacimiento, LatitudEnDirecciones modo);

// The natal chart turned by the ARMC difference, target minus natal, in
// [0,360) (the "Radix Transcurrido").
MarcoDirigido TransponerRadix(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                              const chart::InfoCasas& asc, Extended latitud, Extended oblicuidad,
                              Extended armcObjetivo, Extended armcNatal, LatitudEnDirecciones modo);

// Natal longitudes and ecliptic cusps plus `arco`; ascensional positions and
// cusps unchanged.
MarcoDirigido DireccionLongitudNaibod(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                                      const chart::InfoCasas& asc, Extended arco);

}  // namespace caelumetra::timing
