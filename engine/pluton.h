#pragma once
// Heliocentric position of Pluto, referred to the mean equator and equinox
// J2000, from three representations of a JPL ephemeris:
//  - 1700-2100 (JD 2341972.5 - 2488092.5): a Poisson series in the form of
//    J. Chapront (1995): a cubic in the normalised time plus 106 periodic
//    terms, 19 of them multiplied by the time and 5 by its square;
//  - 1550-1750 (JD 2287184.5 - 2360240.5): Chebyshev polynomials of degree 5
//    over consecutive intervals of 32 days;
//  - 5401 BC - 5399 AD (JD -251178.5 - 3693269.5): Chebyshev polynomials of
//    degree 16 over consecutive intervals of 1024 days, serving wherever the
//    other two do not.
// The series has precedence where it applies, then the short Chebyshev
// table. Outside the long table there is no position.

#include <optional>

#include "base/extended.h"
#include "base/matriz3.h"

namespace caelumetra::engine {

inline constexpr Extended kPlutonSerieInicio = 2341972.5L;
inline constexpr Extended kPlutonSerieFin = 2488092.5L;
inline constexpr Extended kPlutonChebyshevInicio = 2287184.5L;
inline constexpr Extended kPlutonChebyshevFin = 2360240.5L;  // exclusive
inline constexpr Extended kPlutonLargaInicio = -251178.5L;
inline constexpr Extended kPlutonLargaFin = 3693269.5L;

// x, y, z in AU at a Julian day (TT); nothing outside kPlutonLargaInicio <=
// JD <= kPlutonLargaFin.
std::optional<base::Vector3> PosicionPluton(Extended jd);

// The series developed around an instant, for the several instants one
// chart or one body asks for (the light-time iterations, the later instant
// of the retrograde test): every term's sine and cosine once, at the
// centre, with the derivatives they give, the three coordinates as
// polynomials in the time from the centre. Within `semiancho` days of the
// centre it agrees with PosicionPlutonSerie to 1e-16 AU (the order is chosen
// for that). The half-width must not exceed kSemianchoMaximoPluton.
inline constexpr Extended kSemianchoMaximoPluton = 16.0L;  // days
class DesarrolloPlutonSerie {
 public:
  DesarrolloPlutonSerie(Extended centro, Extended semiancho);
  bool Cubre(Extended jd) const { return jd >= centro_ - semiancho_ && jd <= centro_ + semiancho_; }
  // x, y, z in AU, as PosicionPlutonSerie(jd), for an instant it covers.
  base::Vector3 Posicion(Extended jd) const;

  static constexpr int kOrdenMaximo = 16;

 private:
  Extended centro_ = 0;
  Extended semiancho_ = 0;
  int grado_ = 0;
  // The polynomial in u = (jd - centre) / half-width of each coordinate
  // (units of 1e-10 AU): the constant in extended precision, the others,
  // bounded by the motion over the half-width, in double precision.
  Extended constante_[3] = {};
  double coef_[3][kOrdenMaximo + 3] = {};
};

// The development that served last, kept for the next instants (a sweep or
// a search asks for neighbouring ones); each thread has its own, with its
// series cache (cache_series.h).
class CachePlutonSerie {
 public:
  // A development covering [desde, hasta] (Julian days, TT): the one kept,
  // or a new one over the interval widened by kMargen days on each side;
  // nullptr when the series serves no instant of the interval.
  const DesarrolloPlutonSerie* Cubriendo(Extended desde, Extended hasta);
  void Vaciar() { desarrollo_.reset(); }

  static constexpr Extended kMargen = 3.0L;  // days

 private:
  std::optional<DesarrolloPlutonSerie> desarrollo_;
};

// PosicionPluton, taking the series from `desarrollo` where it covers the
// instant (the series serves it) and it is given.
std::optional<base::Vector3> PosicionPluton(Extended jd, const DesarrolloPlutonSerie* desarrollo);

// Each representation alone, meaningful inside its own interval (the
// Chebyshev ones take the nearest interval outside it).
base::Vector3 PosicionPlutonSerie(Extended jd);
base::Vector3 PosicionPlutonChebyshev(Extended jd);
base::Vector3 PosicionPlutonLarga(Extended jd);

}  // namespace caelumetra::engine
