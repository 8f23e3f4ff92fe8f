#include "engine/aberracion.h"

#include <cmath>

namespace caelumetra::engine {
namespace {

constexpr Extended kSegundo = 1.0L / 3600.0L;

}  // namespace

PosicionEcliptica CorreccionFK5(Extended longitud, Extended latitud, Extended t) {
  if (latitud >= 180) latitud -= 360;
  const Extended l = (longitud - (1.397L + 0.00031L * t) * t) * kGradosARadianes;
  const Extended c = std::cos(l);
  const Extended s = std::sin(l);
  PosicionEcliptica r;
  r.longitud = longitud - 0.09033L * kSegundo + 0.03916L * kSegundo * (c + s) * std::tan(latitud * kGradosARadianes);
  r.latitud = latitud + 0.03916L * kSegundo * (c - s);
  return r;
}

PosicionEcliptica AberracionAnual(Extended longitud, Extended latitud, Extended t, Extended longitudSol) {
  constexpr Extended kappa = 0.0056932L;  // 20.49552"
  const Extended e = 0.016708634L - 0.000042037L * t - 0.0000001267L * t * t;
  const Extended pi = (102.93735L + 1.71946L * t + 0.00046L * t * t) * kGradosARadianes;
  const Extended l = longitud * kGradosARadianes;
  const Extended b = latitud * kGradosARadianes;
  const Extended sol = longitudSol * kGradosARadianes;
  PosicionEcliptica d;
  d.longitud = (-kappa * std::cos(sol - l) + e * kappa * std::cos(pi - l)) / std::cos(b);
  d.latitud = -kappa * std::sin(b) * (std::sin(sol - l) - e * std::sin(pi - l));
  return d;
}

PosicionEcliptica AberracionNutacion(Extended longitud, Extended latitud, Extended nutacionLongitud, Extended t,
                                     Extended longitudSol) {
  const PosicionEcliptica d = AberracionAnual(longitud, latitud, t, longitudSol);
  PosicionEcliptica r{longitud + d.longitud + nutacionLongitud, latitud + d.latitud};
  if (r.longitud < 0) r.longitud += 360;
  return r;
}

}  // namespace caelumetra::engine
