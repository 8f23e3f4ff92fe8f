/*
 * Provides the tests' independent reference: longitudes at a universal-time Julian day, a sampled
 * root finder for angles folded to ±180°, and a fixture that writes a JPL file into a temporary
 * program folder and loads it while it lives.
 */
#include "tests/returns/referencia_retornos.h"

#include <cmath>
#include <filesystem>

#include "engine/delta_t.h"
#include "engine/efemerides_instaladas.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::pruebas {
namespace {

// Folds into (−180, 180]: 350 gives −10, and −190 gives 170.
double Plegar(double x) {
  x = std::fmod(x, 360.0);
  if (x > 180) x -= 360;
  if (x <= -180) x += 360;
  return x;
}

}  // namespace

double LongitudLibswe(int cuerpo, double jdUT) {
  // Delta T is in seconds, so dividing by 86400 turns it into days before adding it to UT.
  const double jdTT = jdUT + static_cast<double>(engine::DeltaTDeDiaJuliano(jdUT)) / 86400.0;
  if (cuerpo == 11) return NodoMedioReferencia(jdTT);
  return PosicionConAberracion(cuerpo - 1, jdTT).longitud;
}

std::vector<double> RaicesReferencia(const std::function<double(double)>& f, double desde, double hasta, double paso) {
  std::vector<double> raices;
  double a = desde;
  double fa = Plegar(f(a));
  while (a < hasta) {
    const double b = std::min(a + paso, hasta);
    const double fb = Plegar(f(b));
    if (fa == 0) raices.push_back(a);
    // The under-180° gap rejects a fold jump such as 179 to −179, which changes sign without a
    // root.
    if (fa * fb < 0 && std::fabs(fa - fb) < 180) {
      double lo = a, flo = fa, hi = b, fhi = fb;
      int lado = 0;
      for (int i = 0; i < 200 && hi - lo > 1e-7 / 86400; ++i) {
        const double c = (lo * fhi - hi * flo) / (fhi - flo);
        const double fc = Plegar(f(c));
        if (fc == 0) {
          lo = hi = c;
          break;
        }
        if ((fc < 0) == (flo < 0)) {
          lo = c, flo = fc;
          // This is the Illinois step: when the same end is kept twice, the far end's value is
          // halved so the bracket keeps shrinking.
          if (lado == -1) fhi /= 2;
          lado = -1;
        } else {
          hi = c, fhi = fc;
          if (lado == 1) flo /= 2;
          lado = 1;
        }
      }
      raices.push_back((lo + hi) / 2);
    }
    a = b;
    fa = fb;
  }
  return raices;
}

ProgramaConJPL::ProgramaConJPL() {
  // The file must be written before CargarEfemerides runs, so that the load finds it.
  std::filesystem::create_directory(carpeta_ / "jpl");
  carpeta_.Escribir("jpl/lnxp2000p2007.430", ArchivoJPLDeReferencia(kInicio, kBloques));
  engine::CargarEfemerides();
}

ProgramaConJPL::~ProgramaConJPL() { engine::VaciarEfemerides(); }

}  // namespace caelumetra::pruebas
