#pragma once
// Roots of angular differences in time: the instants at which a moving angle
// reaches its target (a planet's return to its natal longitude, the Moon's
// elongation reaching 0° or 180°, a body's transit over a meridian
// proportion). Every search that needs such an instant samples and refines
// through these functions, so the fold at ±180° is decided in one place
// (CruzaCero).

#include <functional>
#include <string>
#include <vector>

#include "base/cancelacion.h"
#include "base/extended.h"

namespace caelumetra::base {

// An angular difference (target − moving angle, or the reverse) in degrees as
// a function of time; any multiple of 360 may be added, the finders fold it.
// Time is in the caller's unit (Julian days for the searches). NaN where the
// function cannot be evaluated, for instance a chart that could not be cast.
using FuncionAngular = std::function<Extended(Extended t)>;

// PlegarGrados — an angular difference folded into (−180, 180].
// 190 -> −170, −180 -> 180, 540 -> 180, −0.5 -> −0.5; NaN stays NaN.
Extended PlegarGrados(Extended grados);

// CruzaCero — whether the difference crosses zero between two consecutive
// samples.
// Given:     the two values in sample order, in degrees (folded here)
// Returned:  true when the folded values have strictly opposite signs and
//            differ by less than 180°.
// Notes:  1) A jump of 180° or more is the difference passing through ±180°
//            (the moving point opposite its target), never a root.
//         2) A value of exactly 0 is a root at its own sample; it brackets
//            nothing, so that a root that falls on a sample is found once.
//         3) NaN on either side: false.
bool CruzaCero(Extended valorAntes, Extended valorDespues);

// One evaluation: the instant and the function's value there.
struct Muestra {
  Extended t = 0;
  Extended valor = 0;
};

struct RaizRefinada {
  bool hallada = false;    // t is a root
  bool cancelada = false;  // the token stopped the bisection
  Extended t = 0;
};

// RefinarRaiz — bisection of one bracket down to a time tolerance.
// Given:     f                the difference
//            antes, despues   two samples, antes.t < despues.t, with the values f gave
//            tolerancia       time, in the unit of t (0.01 s is 0.01/86400 day)
//            cancelar         optional, looked at before each evaluation
// Returned:  the root: where f is exactly 0 (at an end or a midpoint) that
//            instant, otherwise the midpoint of the last bracket, which is no
//            longer than the tolerance (or as narrow as the unit of t allows).
//            Not hallada when the samples bracket no root (neither is 0 and
//            CruzaCero is false), when f gives NaN inside, or when the token
//            stops it (cancelada).
// Notes:  The midpoint replaces the end whose value has its sign; a six-hour
//         bracket takes 21 halvings to reach 0.01 s.
RaizRefinada RefinarRaiz(const FuncionAngular& f, Muestra antes, Muestra despues, Extended tolerancia,
                         const TokenCancelacion* cancelar = nullptr);

// RefinarRaizInterpolando — the same bracket refined by false position
// with the Illinois modification, for differences that are smooth inside
// the bracket (a body's longitude between two samples, a house cusp).
// Given:     as RefinarRaiz
// Returned:  the root within the tolerance: where f is exactly 0, otherwise
//            where the straight line through the last bracket's ends (no
//            longer than the tolerance) crosses 0, so that f there is 0 to
//            the bracket's curvature; not hallada for a bracket without a
//            root or a NaN inside, cancelada when the token stopped it.
// Notes:  1) Each new instant stays at least half a tolerance away from the
//            ends of the bracket, so the bracket also closes from the far
//            side once the estimate has converged: a smooth root is reached
//            in a handful of evaluations where bisection takes twenty.
//         2) An end that survives two steps in a row has its value halved
//            (Illinois), so a strongly curved difference still converges;
//            after eight steps that together have not halved the bracket
//            the next one bisects, so the bracket always closes.
RaizRefinada RefinarRaizInterpolando(const FuncionAngular& f, Muestra antes, Muestra despues, Extended tolerancia,
                                     const TokenCancelacion* cancelar = nullptr);

struct IntervaloBusqueda {
  Extended desde = 0;
  Extended hasta = 0;
  Extended paso = 0;        // sampling step, in the unit of t
  Extended tolerancia = 0;  // of each root, in the unit of t
};

struct ResultadoRaices {
  std::vector<Extended> raices;  // ascending, within [desde, hasta]
  bool cancelado = false;        // stopped by the token; raices holds what was found before
  std::string error;             // why the interval cannot be searched; empty otherwise
};

// BuscarRaicesAngulares — every instant of [desde, hasta] at which the folded
// difference is zero.
// Given:     f, the interval, and an optional token looked at before every
//            evaluation.
// Returned:  the roots in time order. An interval that cannot be searched
//            (a non-finite value, desde after hasta, a step or tolerance not
//            above 0, more than a thousand million samples) gives no roots
//            and a Spanish message in error.
// Notes:  1) Samples at desde + k × paso for k = 0..n with
//            n = trunc((hasta − desde) / paso + 0.999999), the last one
//            clamped to hasta. Each pair of consecutive samples that
//            CruzaCero accepts is refined by RefinarRaiz.
//         2) A sample whose value is exactly 0 is a root at that instant,
//            also when the difference only touches zero there.
//         3) Two roots closer than one step (or a touch between samples)
//            change no sign from sample to sample and are not seen: the step
//            must be shorter than the shortest gap between roots.
//         4) A sample where f is NaN brackets nothing on either side.
ResultadoRaices BuscarRaicesAngulares(const FuncionAngular& f, const IntervaloBusqueda& intervalo,
                                      const TokenCancelacion* cancelar = nullptr);

}  // namespace caelumetra::base
