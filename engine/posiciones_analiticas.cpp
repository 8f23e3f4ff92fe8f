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

namespace caelumetra::engine {
namespace {

constexpr Extended kSegundo = 1.0L / 3600.0L;
constexpr Extended kDiasLuzPorUA = 0.0057755183L;
constexpr Extended kToleranciaTiempoLuz = 1e-7L;  // days
// The iteration converges in three or four passes; the cap only guards
// against an instant that is not a number.
constexpr int kMaxIteracionesTiempoLuz = 20;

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

Sol CalcularSol(FuenteVSOP87& fuente, Extended jd, Extended nutacion) {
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
  const base::SenoCosenoExt lt = base::SenoCosenoGrados(tierra.L);
  const base::SenoCosenoExt bt = base::SenoCosenoGrados(-s.latitud);
  s.xTierra = tierra.R * bt.coseno * lt.coseno;
  s.yTierra = tierra.R * bt.coseno * lt.seno;
  s.zTierra = tierra.R * bt.seno;
  s.nutacion = nutacion;
  return s;
}

// The light-time iteration of the planets and Pluto: `geocentrico` gives
// the body's geocentric rectangular vector (AU) for light that left it the
// given days before the instant, or nothing where the body has no position.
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

// A planet seen from the Earth of `sol`: light time, FK5, aberration and
// nutation.
Posicion CalcularPlaneta(FuenteVSOP87& fuente, int cuerpo, Extended jd, const Sol& sol) {
  const base::Vector3 v = *IterarTiempoLuz([&](Extended tiempoLuz) -> std::optional<base::Vector3> {
    const Extended tau = MilenioJuliano(jd - tiempoLuz);
    // The series' sums in degrees: CorreccionFK5 only needs the latitude in
    // (-180, 180], which the sums already are, and the longitude enters the
    // sines and cosines alone, so SeriesVSOP87's reduction to [0,360) would
    // change nothing.
    const SumasVSOP87 p = fuente.Sumas(PlanetaVSOP87(cuerpo), tau);
    const PosicionEcliptica fk5 = CorreccionFK5(p.L * kRadianesAGrados, p.B * kRadianesAGrados, 10 * tau);
    const base::SenoCosenoExt l = base::SenoCosenoGrados(fk5.longitud);
    const base::SenoCosenoExt b = base::SenoCosenoGrados(fk5.latitud);
    return base::Vector3{p.R * b.coseno * l.coseno - sol.xTierra, p.R * b.coseno * l.seno - sol.yTierra,
                   p.R * b.seno - sol.zTierra};
  });
  const Extended x = v[0], y = v[1], z = v[2];
  const Extended delta = std::sqrt(x * x + y * y + z * z);
  Extended longitud = base::AtanCuadrante(x, y) * kRadianesAGrados;
  Extended latitud = base::AtanCuadrante(std::sqrt(x * x + y * y), z) * kRadianesAGrados;
  if (latitud >= 180) latitud -= 360;
  const Extended t = (jd - 2451545.0L) / 36525.0L;
  const PosicionEcliptica aparente = AberracionNutacion(longitud, latitud, sol.nutacion, t, sol.longitudAparente);
  return {aparente.longitud, aparente.latitud, delta};
}

// Pluto seen from the Earth of `sol`, reduced as the planets are: the
// geocentric J2000 vector iterated for light time, precession to the mean
// ecliptic of date, then aberration and nutation. Nothing where the tables
// give no position.
std::optional<Posicion> CalcularPluton(FuenteVSOP87& fuente, Extended jd, const Sol& sol) {
  const base::Vector3 solJ2000 = VectorSolJ2000(jd, sol.radio, fuente);
  const std::optional<base::Vector3> v = IterarTiempoLuz([&](Extended tiempoLuz) -> std::optional<base::Vector3> {
    const std::optional<base::Vector3> helio = PosicionPluton(jd - tiempoLuz);
    if (!helio) return std::nullopt;
    return base::Vector3{(*helio)[0] + solJ2000[0], (*helio)[1] + solJ2000[1], (*helio)[2] + solJ2000[2]};
  });
  if (!v) return std::nullopt;
  const base::Vector3 e =
      base::Aplicar(base::Producto(base::RotacionX(OblicuidadMediaRigurosa(jd) * kGradosARadianes), MatrizPrecesion(jd)), *v);
  const Extended delta = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
  const Extended longitud = base::AtanCuadrante(e[0], e[1]) * kRadianesAGrados;
  const Extended latitud = std::asin(e[2] / delta) * kRadianesAGrados;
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
// Sun of that instant first, then the body alone.
std::optional<Extended> LongitudPosterior(FuenteVSOP87& fuente, int cuerpo, Extended jd) {
  const Sol sol = CalcularSol(fuente, jd, NutacionSimple(jd).longitud);
  if (cuerpo != kPluton) return CalcularPlaneta(fuente, cuerpo, jd, sol).longitud;
  const std::optional<Posicion> p = CalcularPluton(fuente, jd, sol);
  if (!p) return std::nullopt;
  return p->longitud;
}

}  // namespace

ResultadoPosiciones PosicionesAnaliticasConFuente(FuenteVSOP87& fuente, PosicionesCuerpos& cuerpos,
                                                  Extended oblicuidad, Extended jd) {
  if (cuerpos.size() < static_cast<std::size_t>(kTamanoArreglo)) cuerpos.resize(kTamanoArreglo);
  const Extended nutacion = NutacionSimple(jd).longitud;

  const Sol sol = CalcularSol(fuente, jd, nutacion);
  Guardar(cuerpos[kSol], sol.longitudAparente, sol.latitud, sol.radio);

  const PosicionLunar luna = PosicionLuna(jd, nutacion);
  Guardar(cuerpos[kLuna], luna.longitud, luna.latitud, luna.distancia);

  for (int c = kMercurio; c <= kNeptuno; ++c) {
    const Posicion p = CalcularPlaneta(fuente, c, jd, sol);
    Guardar(cuerpos[c], p.longitud, p.latitud, p.distancia);
    const Extended despues = *LongitudPosterior(fuente, c, jd + PasoRetrogradacion(c));
    cuerpos[c].Retrogrado = EsRetrogrado(p.longitud, despues) ? 1 : 0;
  }

  ResultadoPosiciones resultado{sol.longitudVerdadera, sol.radio, {}};
  Guardar(cuerpos[kPluton], 0, 0, 0);
  if (const std::optional<Posicion> pluton = CalcularPluton(fuente, jd, sol)) {
    Guardar(cuerpos[kPluton], pluton->longitud, pluton->latitud, pluton->distancia);
    // Near the end of the tables the later instant has no position: the
    // test then looks back from the instant instead.
    const Extended paso = PasoRetrogradacion(kPluton);
    if (const auto despues = LongitudPosterior(fuente, kPluton, jd + paso)) {
      cuerpos[kPluton].Retrogrado = EsRetrogrado(pluton->longitud, *despues) ? 1 : 0;
    } else if (const auto antes = LongitudPosterior(fuente, kPluton, jd - paso)) {
      cuerpos[kPluton].Retrogrado = EsRetrogrado(*antes, pluton->longitud) ? 1 : 0;
    }
  } else {
    resultado.cuerposSinPosicion.push_back(kPluton);
  }

  Guardar(cuerpos[kNodo], NodoMedio(jd, nutacion), kLatitudNodo, 0);
  cuerpos[kNodo].Retrogrado = 1;

  for (int c = kSol; c <= kNodo; ++c) {
    const Ecuatoriales q = EclipticaAEcuador(oblicuidad, cuerpos[c].Latitud, cuerpos[c].Longitud);
    cuerpos[c].AscensionRecta = q.ascensionRecta;
    cuerpos[c].Declinacion = q.declinacion;
  }
  return resultado;
}

std::optional<PosicionCuerpo> PosicionAnaliticaDe(FuenteVSOP87& fuente, int cuerpo, Extended jd) {
  const Extended nutacion = NutacionSimple(jd).longitud;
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
  const Sol sol = CalcularSol(fuente, jd, nutacion);
  if (cuerpo == kSol) {
    Guardar(p, sol.longitudAparente, sol.latitud, sol.radio);
    return p;
  }
  if (cuerpo == kPluton) {
    const std::optional<Posicion> pluton = CalcularPluton(fuente, jd, sol);
    if (!pluton) return std::nullopt;
    Guardar(p, pluton->longitud, pluton->latitud, pluton->distancia);
    return p;
  }
  const Posicion planeta = CalcularPlaneta(fuente, cuerpo, jd, sol);
  Guardar(p, planeta.longitud, planeta.latitud, planeta.distancia);
  return p;
}

ResultadoPosiciones PosicionesAnaliticas(PosicionesCuerpos& cuerpos, Extended oblicuidad, Extended jd,
                                         double /*fechaEfemerides*/) {
  return PosicionesAnaliticasConFuente(CacheSeriesVSOP87(), cuerpos, oblicuidad, jd);
}

}  // namespace caelumetra::engine
