#pragma once
// Fills the calculation set for its target moment: the transit chart and
// every directed and progressed frame of the natal chart.

#include <optional>
#include <string>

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

// Why a set CalcularDirecciones filled lacks those four frames, in Spanish:
// the target, or the birth (a chart of the years 1 to 99; earlier charts
// count from their own proxy date), outside the dates the directions admit
// (years 100..9999, FechaValida). nullopt when they are
// present or there is no computed natal chart to direct. Every caller that
// shows them (the command line, the progressions list, the wheel) refuses
// with this text rather than show them empty.
std::optional<std::string> MotivoSinDirecciones(const TCalculoCarta& calculo);

// The same reason for one frame of the set (a member, as in
// marcos_rueda.h) when it is one of those four and is missing; nullopt
// otherwise.
std::optional<std::string> MotivoMarcoAusente(const TCalculoCarta& calculo, chart::TCartaData TCalculoCarta::*marco);

}  // namespace caelumetra::timing
