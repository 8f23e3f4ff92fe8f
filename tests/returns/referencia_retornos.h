#pragma once
// The independent side of the return and lunation tests: libswe (the
// Swiss Ephemeris with Debian's DE431-derived files) for the positions, and
// a root finder of the tests' own (regula falsi, not the program's
// bisection) for the instants; and a program folder whose realistic JPL file
// (fitted to libswe) serves 2000 to 2006.

#include <functional>
#include <vector>

#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::pruebas {

// libswe's apparent geocentric longitude of body `cuerpo` (the program's
// numbering: 1 Sol .. 10 Pluton, 11 the mean node) at a universal-time
// Julian day, with the program's Delta T: light time, nutation and annual
// aberration, as the program's JPL path means it.
double LongitudLibswe(int cuerpo, double jdUT);

// Every instant of [desde, hasta] at which f (degrees, any multiple of 360
// added) is 0: samples every `paso`, a bracket where the folded value changes
// sign by less than 180°, refined by the Illinois variant of regula falsi to
// 1e-7 s.
std::vector<double> RaicesReferencia(const std::function<double(double)>& f, double desde, double hasta, double paso);

// The program folder with jpl/lnxp2000p2007.430: 80 blocks of 32 days from
// 1999-12-23 (TT), loaded as the program's set while it lives.
class ProgramaConJPL {
 public:
  static constexpr double kInicio = 2451536.5;
  static constexpr int kBloques = 80;
  static constexpr double kFin = kInicio + 32.0 * kBloques;  // 2006-12-31
  ProgramaConJPL();
  ~ProgramaConJPL();

 private:
  CarpetaTemporal carpeta_{true};
};

}  // namespace caelumetra::pruebas
