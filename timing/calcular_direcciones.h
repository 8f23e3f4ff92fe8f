#pragma once
// Fills the calculation set for its target moment: the transit chart and
// every directed and progressed frame of the natal chart.

#include "base/extended.h"
#include "timing/conjunto_calculo.h"

namespace caelumetra::timing {

// Order: transit chart (unless `conservarTransito`), primary directions
// direct and converse (directed as the set's Opciones say), secondary directions, solar arc, transposed radix
// with its arc (only when a transit chart exists), Naibod longitudes. Each
// frame is a copy of the natal record with the directed points and cusps.
// Without a computed natal chart, or when MomentoTransito is not a valid
// date, every derived frame is left empty (the transit chart too, unless
// kept) so that nothing of an earlier moment is shown as this one's. The
// chart computation may throw the JPL reader's errors.
void CalcularDirecciones(TCalculoCarta& calculo, bool conservarTransito);

// The primary arc of the list (whole days lived by the Naibod key) for the
// set's target; 0 without a natal chart or a valid target.
Extended ArcoPrimarioDeLista(const TCalculoCarta& calculo);
// The solar arc: progressed minus natal Sun longitude, [0,360); 0 without
// the secondary frame.
Extended ArcoSolarDeConjunto(const TCalculoCarta& calculo);

// True when the four frames every target has (primary direct and converse,
// secondary, solar arc) are present.
bool DireccionesPresentes(const TCalculoCarta& calculo);

}  // namespace caelumetra::timing
