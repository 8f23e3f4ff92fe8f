#include "engine/posiciones_analiticas.h"

#include <cmath>
#include <optional>

#include "base/angulos.h"
#include "engine/aberracion.h"
#include "engine/cache_series.h"
#include "engine/coordenadas.h"
#include "engine/luna.h"
#include "engine/nutacion.h"
#include "engine/oblicuidad.h"
#include "engine/pluton.h"
#include "engine/precesion.h"
#include "engine/retrogradacion.h"
#include "base/seno_coseno.h"
#include "engine/sol_j2000.h"
#include "engine/suma_rapida.h"

namespace caelumetra::engine {
namespace {

constexpr Extended kSegundo = 1.0L / 3600.0L;
constexpr Extended kDiasLuzPorUA = 0.0057755183L;
constexpr Extended kToleranciaTiempoLuz = 1e-7L;  // days
// The iteration converges in three or four passes; the cap only guards
// against an instant that is not a number.
constexpr int kMaxIteracionesTiempoLuz = 20;
// Pluto's light time is at most 0.0057755 d/AU x 51 AU, under 0.3 day.
constexpr Extended kTiempoLuzMaximoPluton = 0.35L;

// How a place is reduced. The places the chart keeps take every sine,
// cosine and arctangent in extended precision. What only steers a
// computation takes them in double precision (5e-16 relative, below 1e-13
// degree in any longitude): the light-time iterations before the last, whose
// only product is the next light time, and the later place of the retrograde
// test, whose only use is the sign of a difference of at least a hundredth of
// a degree.
enum class Precision { Extendida, Doble };

base::SenoCosenoExt SenoCosenoGrados(Extended grados, Precision precision) {
  if (precision == Precision::Extendida) return base::SenoCosenoGrados(grados);
  // The kernel reduces any argument below 1.6e6 rad itself; the unreduced
  // longitudes of the series stay below 1e5 rad, which double precision
  // holds to 1e-11 rad.
  double seno, coseno;
  SenoCoseno(static_cast<double>(grados * kGradosARadianes), seno, coseno);
  return {seno, coseno};
}

// The engine's arctangent of y/x in [0, 360) degrees (AtanCuadrante).
Extended AnguloGrados(Extended x, Extended y, Precision precision) {
  if (precision == Precision::Extendida) return base::AtanCuadrante(x, y) * kRadianesAGrados;
  const Extended a = std::atan2(static_cast<double>(y), static_cast<double>(x)) * kRadianesAGrados;
  return a < 0 ? a + 360 : a;
}

// One instant's Sun, and the Earth as the planets need it.
struct Sol {
  Extended longitudAparente = 0;
  Extended latitud = 0;
  Extended radio = 0;
  Extended longitudVerdadera = 0;
  // The Earth as the planets need it: longitude without FK5, latitude with
  // the FK5 latitude term, as rectangular coordinates (AU).
  Extended xTierra = 0, yTierra = 0, zTierra = 0;
  Extended nutacion = 0;  // dpsi of the instant, degrees
};

struct Posicion {
  Extended longitud = 0;
  Extended latitud = 0;
  Extended distancia = 0;
};

Sol CalcularSol(FuenteVSOP87& fuente, Extended jd, Extended nutacion, Precision precision) {
  const Extended tau = MilenioJuliano(jd);
  const CoordenadasVSOP87 tierra = SeriesVSOP87(CuerpoVSOP87::Tierra, tau, fuente);
  Extended bTierra = tierra.B;
  if (bTierra >= 180) bTierra -= 360;
  const Extended t = 10 * tau;
  const Extended geometrica = base::NormalizaAngulo(tierra.L + 180);
  const PosicionEcliptica fk5 = CorreccionFK5(geometrica, -bTierra, t);
  Sol s;
  s.latitud = fk5.latitud;
  s.radio = tierra.R;
  s.longitudAparente =
      base::NormalizaAngulo(geometrica - 0.09033L * kSegundo - 20.4898L * kSegundo / tierra.R + nutacion);
  s.longitudVerdadera = geometrica + nutacion;  // the geometric longitude is already in [0,360)
  const base::SenoCosenoExt lt = SenoCosenoGrados(tierra.L, precision);
  const base::SenoCosenoExt bt = SenoCosenoGrados(-s.latitud, precision);
  s.xTierra = tierra.R * bt.coseno * lt.coseno;
  s.yTierra = tierra.R * bt.coseno * lt.seno;
  s.zTierra = tierra.R * bt.seno;
  s.nutacion = nutacion;
  return s;
}

// The light-time iteration of the planets and Pluto: `geocentrico` gives
// the body's geocentric rectangular vector (AU) for light that left it the
// given days before the instant, or nothing where the body has no position.
// The last vector computed is the result.
template <typename Geocentrico>
std::optional<base::Vector3> IterarTiempoLuz(Geocentrico geocentrico) {
  Extended tiempoLuz = 0;
  std::optional<base::Vector3> v;
  for (int i = 0; i < kMaxIteracionesTiempoLuz; ++i) {
    v = geocentrico(tiempoLuz);
    if (!v) return std::nullopt;
    const base::Vector3& r = *v;
    const Extended nuevo = kDiasLuzPorUA * std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    const bool convergio = std::fabs(nuevo - tiempoLuz) < kToleranciaTiempoLuz;
    tiempoLuz = nuevo;
    if (convergio) break;
  }
  return v;
}

// The heliocentric place of a planet after FK5, as the light-time
// iteration evaluates it.
struct Heliocentrico {
  PosicionEcliptica fk5;  // degrees
  Extended radio = 0;     // AU
};

base::Vector3 Geocentrico(const Heliocentrico& h, const Sol& sol, Precision precision) {
  const base::SenoCosenoExt l = SenoCosenoGrados(h.fk5.longitud, precision);
  const base::SenoCosenoExt b = SenoCosenoGrados(h.fk5.latitud, precision);
  return base::Vector3{h.radio * b.coseno * l.coseno - sol.xTierra, h.radio * b.coseno * l.seno - sol.yTierra,
                       h.radio * b.seno - sol.zTierra};
}

// A planet seen from the Earth of `sol`: light time, FK5, aberration and
// nutation. The iterations run in double precision; the place they
// converge to is then computed again in the precision asked for.
Posicion CalcularPlaneta(FuenteVSOP87& fuente, int cuerpo, Extended jd, const Sol& sol, Precision precision) {
  Heliocentrico ultimo;
  base::Vector3 v = *IterarTiempoLuz([&](Extended tiempoLuz) -> std::optional<base::Vector3> {
    const Extended tau = MilenioJuliano(jd - tiempoLuz);
    // The series' sums in degrees: CorreccionFK5 only needs the latitude in
    // (-180, 180], which the sums already are, and the longitude enters the
    // sines and cosines alone, so SeriesVSOP87's reduction to [0,360) would
    // change nothing.
    const SumasVSOP87 p = fuente.Sumas(PlanetaVSOP87(cuerpo), tau);
    ultimo = {CorreccionFK5(p.L * kRadianesAGrados, p.B * kRadianesAGrados, 10 * tau), p.R};
    return Geocentrico(ultimo, sol, Precision::Doble);
  });
  if (precision == Precision::Extendida) v = Geocentrico(ultimo, sol, precision);
  const Extended x = v[0], y = v[1], z = v[2];
  const Extended delta = std::sqrt(x * x + y * y + z * z);
  const Extended longitud = AnguloGrados(x, y, precision);
  Extended latitud = AnguloGrados(std::sqrt(x * x + y * y), z, precision);
  if (latitud >= 180) latitud -= 360;
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const PosicionEcliptica aparente = AberracionNutacion(longitud, latitud, sol.nutacion, t, sol.longitudAparente);
  return {aparente.longitud, aparente.latitud, delta};
}

// Pluto seen from the Earth of `sol`, reduced as the planets are: the
// geocentric J2000 vector iterated for light time, precession to the mean
// ecliptic of date, then aberration and nutation. Nothing where the tables
// give no position. `serie`, when given, answers for the series at the
// instants it covers.
std::optional<Posicion> CalcularPluton(FuenteVSOP87& fuente, Extended jd, const Sol& sol,
                                       const DesarrolloPlutonSerie* serie, Precision precision) {
  const base::Vector3 solJ2000 = VectorSolJ2000(jd, sol.radio, fuente);
  const std::optional<base::Vector3> v = IterarTiempoLuz([&](Extended tiempoLuz) -> std::optional<base::Vector3> {
    const std::optional<base::Vector3> helio = PosicionPluton(jd - tiempoLuz, serie);
    if (!helio) return std::nullopt;
    return base::Vector3{(*helio)[0] + solJ2000[0], (*helio)[1] + solJ2000[1], (*helio)[2] + solJ2000[2]};
  });
  if (!v) return std::nullopt;
  const base::Vector3 e =
      base::Aplicar(base::Producto(base::RotacionX(OblicuidadMediaRigurosa(jd) * kGradosARadianes), MatrizPrecesion(jd)), *v);
  const Extended delta = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
  const Extended longitud = AnguloGrados(e[0], e[1], precision);
  const Extended latitud = (precision == Precision::Extendida ? std::asin(e[2] / delta)
                                                              : std::asin(static_cast<double>(e[2] / delta))) *
                           kRadianesAGrados;
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const PosicionEcliptica aparente = AberracionNutacion(longitud, latitud, sol.nutacion, t, sol.longitudAparente);
  return Posicion{aparente.longitud, aparente.latitud, delta};
}

void Guardar(PosicionCuerpo& p, Extended longitud, Extended latitud, Extended distancia) {
  p.Longitud = longitud;
  p.Latitud = latitud;
  p.Distancia = distancia;
  p.Retrogrado = 0;
}

// Longitude of body 3..10 at the later instant of its retrograde test: the
// Sun of that instant first, with its own nutation, then the body alone.
std::optional<Extended> LongitudPosterior(FuenteVSOP87& fuente, int cuerpo, Extended jd,
                                          const DesarrolloPlutonSerie* serie) {
  const Sol sol = CalcularSol(fuente, jd, NutacionSimple(jd).longitud, Precision::Doble);
  if (cuerpo != kPluton) return CalcularPlaneta(fuente, cuerpo, jd, sol, Precision::Doble).longitud;
  const std::optional<Posicion> p = CalcularPluton(fuente, jd, sol, serie, Precision::Doble);
  if (!p) return std::nullopt;
  return p->longitud;
}

// Pluto's series developed for the instants of [desde, hasta]: from the
// source's cache when it keeps one, else from `local`.
const DesarrolloPlutonSerie* SeriePluton(FuenteVSOP87& fuente, CachePlutonSerie& local, Extended desde,
                                         Extended hasta) {
  CachePlutonSerie* cache = fuente.Pluton();
  return (cache != nullptr ? *cache : local).Cubriendo(desde, hasta);
}

}  // namespace

ResultadoPosiciones PosicionesAnaliticasConFuente(FuenteVSOP87& fuente, PosicionesCuerpos& cuerpos,
                                                  Extended oblicuidad, Extended jd) {
  return PosicionesAnaliticasConFuente(fuente, cuerpos, oblicuidad, NutacionSimple(jd).longitud, jd);
}

ResultadoPosiciones PosicionesAnaliticasConFuente(FuenteVSOP87& fuente, PosicionesCuerpos& cuerpos,
                                                  Extended oblicuidad, Extended nutacion, Extended jd) {
  if (cuerpos.size() < static_cast<std::size_t>(kTamanoArreglo)) cuerpos.resize(kTamanoArreglo);

  const Sol sol = CalcularSol(fuente, jd, nutacion, Precision::Extendida);
  Guardar(cuerpos[kSol], sol.longitudAparente, sol.latitud, sol.radio);

  const PosicionLunar luna = PosicionLuna(jd, nutacion);
  Guardar(cuerpos[kLuna], luna.longitud, luna.latitud, luna.distancia);

  for (int c = kMercurio; c <= kNeptuno; ++c) {
    const Posicion p = CalcularPlaneta(fuente, c, jd, sol, Precision::Extendida);
    Guardar(cuerpos[c], p.longitud, p.latitud, p.distancia);
    const Extended despues = *LongitudPosterior(fuente, c, jd + PasoRetrogradacion(c), nullptr);
    cuerpos[c].Retrogrado = EsRetrogrado(p.longitud, despues) ? 1 : 0;
  }

  ResultadoPosiciones resultado{sol.longitudVerdadera, sol.radio, {}};
  Guardar(cuerpos[kPluton], 0, 0, 0);
  // The series once for the instant's light time and the later instant of
  // the retrograde test.
  CachePlutonSerie local;
  const DesarrolloPlutonSerie* desarrollo =
      SeriePluton(fuente, local, jd - kTiempoLuzMaximoPluton, jd + PasoRetrogradacion(kPluton));
  if (const std::optional<Posicion> pluton = CalcularPluton(fuente, jd, sol, desarrollo, Precision::Extendida)) {
    Guardar(cuerpos[kPluton], pluton->longitud, pluton->latitud, pluton->distancia);
    // Near the end of the tables the later instant has no position: the
    // test then looks back from the instant instead.
    const Extended paso = PasoRetrogradacion(kPluton);
    if (const auto despues = LongitudPosterior(fuente, kPluton, jd + paso, desarrollo)) {
      cuerpos[kPluton].Retrogrado = EsRetrogrado(pluton->longitud, *despues) ? 1 : 0;
    } else if (const auto antes = LongitudPosterior(fuente, kPluton, jd - paso, desarrollo)) {
      cuerpos[kPluton].Retrogrado = EsRetrogrado(*antes, pluton->longitud) ? 1 : 0;
    }
  } else {
    resultado.cuerposSinPosicion.push_back(kPluton);
  }

  Guardar(cuerpos[kNodo], NodoMedio(jd, nutacion), kLatitudNodo, 0);
  cuerpos[kNodo].Retrogrado = 1;

  const base::SenoCosenoExt epsilon = base::SenoCosenoGrados(oblicuidad);
  for (int c = kSol; c <= kNodo; ++c) {
    const Ecuatoriales q = EclipticaAEcuador(epsilon, cuerpos[c].Latitud, cuerpos[c].Longitud);
    cuerpos[c].AscensionRecta = q.ascensionRecta;
    cuerpos[c].Declinacion = q.declinacion;
  }
  return resultado;
}

std::optional<PosicionCuerpo> PosicionAnaliticaDe(FuenteVSOP87& fuente, int cuerpo, Extended jd) {
  return PosicionAnaliticaDe(fuente, cuerpo, jd, NutacionSimple(jd).longitud);
}

std::optional<PosicionCuerpo> PosicionAnaliticaDe(FuenteVSOP87& fuente, int cuerpo, Extended jd, Extended nutacion) {
  PosicionCuerpo p;
  if (cuerpo == kLuna) {
    const PosicionLunar luna = PosicionLuna(jd, nutacion);
    Guardar(p, luna.longitud, luna.latitud, luna.distancia);
    return p;
  }
  if (cuerpo == kNodo) {
    Guardar(p, NodoMedio(jd, nutacion), kLatitudNodo, 0);
    p.Retrogrado = 1;
    return p;
  }
  if (cuerpo < kSol || cuerpo > kPluton) return std::nullopt;
  const Sol sol = CalcularSol(fuente, jd, nutacion, Precision::Extendida);
  if (cuerpo == kSol) {
    Guardar(p, sol.longitudAparente, sol.latitud, sol.radio);
    return p;
  }
  if (cuerpo == kPluton) {
    // The series once for the light-time iterations.
    CachePlutonSerie local;
    const DesarrolloPlutonSerie* serie = SeriePluton(fuente, local, jd - kTiempoLuzMaximoPluton, jd);
    const std::optional<Posicion> pluton = CalcularPluton(fuente, jd, sol, serie, Precision::Extendida);
    if (!pluton) return std::nullopt;
    Guardar(p, pluton->longitud, pluton->latitud, pluton->distancia);
    return p;
  }
  const Posicion planeta = CalcularPlaneta(fuente, cuerpo, jd, sol, Precision::Extendida);
  Guardar(p, planeta.longitud, planeta.latitud, planeta.distancia);
  return p;
}

ResultadoPosiciones PosicionesAnaliticas(PosicionesCuerpos& cuerpos, Extended oblicuidad, Extended jd,
                                         double /*fechaEfemerides*/) {
  return PosicionesAnaliticasConFuente(CacheSeriesVSOP87(), cuerpos, oblicuidad, jd);
}

}  // namespace caelumetra::engine
