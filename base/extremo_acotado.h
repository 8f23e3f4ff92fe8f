#pragma once
// The instant of a smooth function's minimum or maximum inside a bracket:
// the greatest elongation, the closest approach of an aspect that never
// perfects, the turning point of a body's speed.

#include <functional>

#include "base/cancelacion.h"
#include "base/extended.h"

namespace caelumetra::base {

enum class TipoExtremo { Minimo, Maximo };

struct ResultadoExtremo {
  bool hallado = false;    // t and valor hold the extremum
  bool cancelado = false;  // the token stopped the search
  Extended t = 0;
  Extended valor = 0;  // f(t)
};

// BuscarExtremo — golden-section search of the one minimum or maximum of f
// on [a, b].
// Given:     f           smooth, with a single extremum of that kind in
//                        [a, b] (an angle is folded by the caller first, see
//                        PlegarGrados, so that it does not jump inside)
//            a, b        the bracket, a < b, in the unit of t
//            tolerancia  of t, > 0
//            cancelar    optional, looked at before each evaluation
// Returned:  t within the tolerance of the extremum and f(t). Not hallado
//            for a bracket or tolerance that is not finite and positive, or
//            when f gives NaN; cancelado when the token stopped it.
// Notes:  1) A monotonic f gives the end where it is extreme.
//         2) Near an extremum f is flat: with relative precision ε of f the
//            instant is known only to about sqrt(2ε|f| / |f''|); a tolerance
//            below that still ends, at some point of that flat stretch.
//         3) One evaluation per step; the bracket shrinks by 0.618 a step,
//            so a day to 0.01 s takes about 33 evaluations.
ResultadoExtremo BuscarExtremo(const std::function<Extended(Extended)>& f, Extended a, Extended b, TipoExtremo tipo,
                               Extended tolerancia, const TokenCancelacion* cancelar = nullptr);

}  // namespace caelumetra::base
