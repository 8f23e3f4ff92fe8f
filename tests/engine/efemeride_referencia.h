#pragma once
// An independent JPL-grade ephemeris for the tests: libswe with the data
// files of Debian's swe-standard-data (compressed from JPL DE431). It
// supplies the vectors from which a realistic DE file is fitted, and the
// apparent positions that the reader's results are compared with.

#include <cmath>
#include <string>

#include "tests/engine/archivo_jpl_prueba.h"

namespace caelumetra::pruebas {

// A DE430-layout file of `bloques` 32-day blocks from `inicio`, each item
// fitted by Chebyshev interpolation at the Chebyshev nodes of its
// sub-intervals: barycentric bodies, geocentric Moon and Earth-Moon
// barycentre in km on the ICRF equator, nutations (IAU 2000B) in radians.
std::string ArchivoJPLDeReferencia(double inicio, int bloques);

// Signed difference of two longitudes in arc seconds, the short way round,
// in (-648000, 648000].
inline double DiferenciaSegundos(long double a, double b) {
  double d = std::fmod(static_cast<double>(a) - b, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d * 3600;
}

// The realistic file of the JPL tests: 1985-01-05 .. 2015-01-19 (TT), 342
// blocks of 32 days.
inline constexpr double kInicio = 2446070.5;
inline constexpr int kBloques = 342;
inline constexpr double kFin = kInicio + 32.0 * kBloques;

struct PosicionReferencia {
  double longitud = 0;   // degrees, true ecliptic and equinox of date
  double latitud = 0;    // degrees
  double distancia = 0;  // AU
};
// Geocentric position of body 0 Sun .. 9 Pluto (chart order minus one) at a
// Julian day (TT), true ecliptic and equinox of date, with what the reader
// applies and without what it leaves out: light time and nutation; no
// annual aberration, no light deflection. The Moon is libswe's apparent one,
// as the reader gives it (its geocentric vector at the light's departure):
// libswe's Moon without aberration keeps the light time of the barycentric
// motion, 2" to 20" that only the aberration undoes.
PosicionReferencia PosicionSinAberracion(int cuerpo, double jd);

// The apparent position as the program's JPL path means it: light time,
// nutation and annual aberration, the latter in libswe's rigorous form from
// the Earth's barycentric velocity; no light deflection, which the program
// never applies. The Moon as in PosicionSinAberracion.
PosicionReferencia PosicionConAberracion(int cuerpo, double jd);

struct EcuatorialesReferencia {
  double ascensionRecta = 0;  // degrees, true equator and equinox of date
  double declinacion = 0;
};
// The same position on the true equator of date.
EcuatorialesReferencia EcuatorialesConAberracion(int cuerpo, double jd);

// Longitude of libswe's mean lunar node with its nutation, degrees.
double NodoMedioReferencia(double jd);

struct NutacionReferencia {
  double nutacionLongitud = 0;     // degrees
  double oblicuidadVerdadera = 0;  // degrees
};
NutacionReferencia NutacionDeReferencia(double jd);

}  // namespace caelumetra::pruebas
