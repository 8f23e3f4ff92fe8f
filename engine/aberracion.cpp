/*
 * Computes the FK5 frame correction and the annual aberration of an ecliptic position, and
 * combines aberration with the caller's nutation into an apparent position. Every angle is in
 * degrees, and each sine and cosine goes through SenoCosenoCorreccion, which converts to radians
 * and evaluates in double precision.
 */
#include "engine/aberracion.h"

#include <cmath>

#include "engine/suma_rapida.h"

namespace caelumetra::engine {
namespace {

// One arcsecond in degrees, so the published coefficients in arcseconds can be added to degree
// values.
constexpr Extended kSegundo = 1.0L / 3600.0L;

// The trigonometric factors of these corrections multiply terms of 0.04"
// and 20": double precision (1e-16) keeps them exact to 1e-14", so they
// take the fast double-precision sine and cosine.
struct Trig {
  double seno, coseno;
};
Trig SenoCosenoCorreccion(Extended grados) {
  Trig t;
  SenoCoseno(static_cast<double>(grados * kGradosARadianes), t.seno, t.coseno);
  return t;
}

}  // namespace

PosicionEcliptica CorreccionFK5(Extended longitud, Extended latitud, Extended t) {
  if (latitud >= 180) latitud -= 360;
  const Trig l = SenoCosenoCorreccion(longitud - (1.397L + 0.00031L * t) * t);
  const Trig b = SenoCosenoCorreccion(latitud);
  PosicionEcliptica r;
  r.longitud = longitud - 0.09033L * kSegundo + 0.03916L * kSegundo * (l.coseno + l.seno) * (b.seno / b.coseno);
  r.latitud = latitud + 0.03916L * kSegundo * (l.coseno - l.seno);
  return r;
}

PosicionEcliptica AberracionAnual(Extended longitud, Extended latitud, Extended t, Extended longitudSol) {
  constexpr Extended kappa = 0.0056932L;  // 20.49552"
  // The eccentricity of the Earth's orbit and the longitude of its perihelion (degrees), as
  // polynomials in T.
  const Extended e = 0.016708634L - 0.000042037L * t - 0.0000001267L * t * t;
  const Extended pi = 102.93735L + 1.71946L * t + 0.00046L * t * t;
  const Trig sol = SenoCosenoCorreccion(longitudSol - longitud);
  const Trig perihelio = SenoCosenoCorreccion(pi - longitud);
  const Trig b = SenoCosenoCorreccion(latitud);
  PosicionEcliptica d;
  // Returns only the corrections, not corrected coordinates; the division by cos(beta) makes the
  // longitude correction grow toward the ecliptic poles.
  d.longitud = (-kappa * sol.coseno + e * kappa * perihelio.coseno) / b.coseno;
  d.latitud = -kappa * b.seno * (sol.seno - e * perihelio.seno);
  return d;
}

PosicionEcliptica AberracionNutacion(Extended longitud, Extended latitud, Extended nutacionLongitud, Extended t,
                                     Extended longitudSol) {
  const PosicionEcliptica d = AberracionAnual(longitud, latitud, t, longitudSol);
  PosicionEcliptica r{longitud + d.longitud + nutacionLongitud, latitud + d.latitud};
  // Only one 360 is added, for example -0.002 becomes 359.998.
  if (r.longitud < 0) r.longitud += 360;
  return r;
}

}  // namespace caelumetra::engine
