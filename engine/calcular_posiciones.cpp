#include "engine/calcular_posiciones.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/angulos.h"
#include "engine/aberracion.h"
#include "engine/coordenadas.h"
#include "engine/luna.h"
#include "engine/oblicuidad.h"
#include "engine/retrogradacion.h"

namespace caelumetra::engine {
namespace {

Extended Siglos(Extended jd) { return (jd - 2451545.0L) / 36525.0L; }

// Bodies 1..10 from the file and the node (steps before aberration), the
// node with the file's nutation in longitude `nutacion`.
void PosicionesDelArchivo(TDE431Reader& lector, Extended nutacion, PosicionesCuerpos& cuerpos, Extended jd,
                          Extended& longitudNodo) {
  if (cuerpos.size() < static_cast<std::size_t>(kTamanoArreglo)) cuerpos.resize(kTamanoArreglo);
  for (int k = kSol; k <= kPluton; ++k) {
    const PosicionEclipticaJPL p = lector.PosicionAparente(k - 1, jd);
    cuerpos[k].Longitud = p.longitud;
    cuerpos[k].Latitud = p.latitud;
    cuerpos[k].Distancia = p.distancia;
  }
  longitudNodo = NodoMedio(jd, nutacion);
  cuerpos[kNodo].Longitud = longitudNodo;
  cuerpos[kNodo].Latitud = kLatitudNodo;
  cuerpos[kNodo].Distancia = 0;
}

// Annual aberration of one body with the Sun's apparent longitude.
void Aberrar(PosicionCuerpo& p, Extended t, Extended longitudSol) {
  if (std::fabs(std::cos(p.Latitud * kGradosARadianes)) < 1e-12L) return;
  const PosicionEcliptica d = AberracionAnual(p.Longitud, p.Latitud, t, longitudSol);
  p.Longitud = base::NormalizaAngulo(p.Longitud + d.longitud);
  p.Latitud += d.latitud;
}

// The Sun with its own longitude, then the planets and Pluto with the
// corrected Sun; the Moon and the node get none.
void AberrarTodos(PosicionesCuerpos& cuerpos, Extended jd) {
  const Extended t = Siglos(jd);
  Aberrar(cuerpos[kSol], t, cuerpos[kSol].Longitud);
  for (int k = kMercurio; k <= kPluton; ++k) Aberrar(cuerpos[k], t, cuerpos[kSol].Longitud);
}

ResultadoPosiciones PosicionesJPL(const MotorElegido& motor, PosicionesCuerpos& cuerpos,
                                  const OrientacionInstante& orientacion, Extended jd) {
  TDE431Reader& lector = *motor.lector;
  Extended nodo = 0;
  PosicionesDelArchivo(lector, orientacion.nutacionLongitud, cuerpos, jd, nodo);
  ResultadoPosiciones r;
  r.longitudVerdaderaSol = cuerpos[kSol].Longitud;
  r.radioVectorTierra = cuerpos[kSol].Distancia;
  AberrarTodos(cuerpos, jd);
  const base::SenoCosenoExt epsilon = base::SenoCosenoGrados(orientacion.oblicuidad);
  for (int k = kSol; k <= kNodo; ++k) {
    const Ecuatoriales e = EclipticaAEcuador(epsilon, cuerpos[k].Latitud, cuerpos[k].Longitud);
    cuerpos[k].AscensionRecta = e.ascensionRecta;
    cuerpos[k].Declinacion = e.declinacion;
    cuerpos[k].Retrogrado = 0;
  }
  // Retrograde test: each body a step later, aberrated with the Sun of now.
  const Extended t = Siglos(jd);
  for (int k = kMercurio; k <= kPluton; ++k) {
    const Extended despues = jd + PasoRetrogradacion(k);
    PosicionCuerpo luego;
    const PosicionEclipticaJPL p = lector.PosicionAparente(k - 1, despues);
    luego.Longitud = p.longitud;
    luego.Latitud = p.latitud;
    Aberrar(luego, t, cuerpos[kSol].Longitud);
    cuerpos[k].Retrogrado = EsRetrogrado(cuerpos[k].Longitud, luego.Longitud) ? 1 : 0;
  }
  cuerpos[kNodo].Retrogrado = 1;
  return r;
}

// One body from the file, aberrated as PosicionesJPL does it (the Sun with
// its own longitude, the planets and Pluto with the aberrated Sun).
PosicionCuerpo PosicionJPLDe(const MotorElegido& motor, int cuerpo, Extended jd) {
  PosicionCuerpo p;
  if (cuerpo == kNodo) {
    p.Longitud = NodoMedio(jd, NutacionLongitud(jd, motor));
    p.Latitud = kLatitudNodo;
    p.Retrogrado = 1;
    return p;
  }
  const PosicionEclipticaJPL e = motor.lector->PosicionAparente(cuerpo - 1, jd);
  p.Longitud = e.longitud;
  p.Latitud = e.latitud;
  p.Distancia = e.distancia;
  if (cuerpo == kLuna) return p;
  const Extended t = Siglos(jd);
  if (cuerpo == kSol) {
    Aberrar(p, t, p.Longitud);
    return p;
  }
  PosicionCuerpo sol;
  const PosicionEclipticaJPL s = motor.lector->PosicionAparente(kSol - 1, jd);
  sol.Longitud = s.longitud;
  sol.Latitud = s.latitud;
  Aberrar(sol, t, sol.Longitud);
  Aberrar(p, t, sol.Longitud);
  return p;
}

// One body with the ephemeris `motor`, and the true obliquity of the
// instant when the equatorial coordinates are asked for: the nutation of the
// instant evaluated once for both.
struct PosicionYOblicuidad {
  std::optional<PosicionCuerpo> posicion;
  Extended oblicuidad = 0;
};
PosicionYOblicuidad PosicionConMotor(SesionEfemerides& sesion, const MotorElegido& motor, int cuerpo, Extended jd,
                                     bool conEcuatoriales) {
  if (motor.EsJPL()) return {PosicionJPLDe(motor, cuerpo, jd), conEcuatoriales ? Oblicuidad(jd, motor) : 0};
  const OrientacionInstante o = OrientacionEnInstante(jd, motor);
  return {PosicionAnaliticaDe(sesion.Series(), cuerpo, jd, o.nutacionLongitud), o.oblicuidad};
}

}  // namespace

PosicionDeUnCuerpo PosicionAparenteDe(SesionEfemerides& sesion, int cuerpo, Extended jd, bool conEcuatoriales) {
  PosicionDeUnCuerpo r;
  if (cuerpo < kSol || cuerpo > kNodo || !std::isfinite(jd)) return r;
  MotorElegido motor = sesion.MotorPara(jd);
  PosicionYOblicuidad p;
  try {
    p = PosicionConMotor(sesion, motor, cuerpo, jd, conEcuatoriales);
  } catch (const std::runtime_error&) {
    // As for a whole chart: the damaged file is dropped from this session
    // and the analytical theories serve.
    sesion.Descartar(motor.lector);
    motor = MotorElegido{};
    p = PosicionConMotor(sesion, motor, cuerpo, jd, conEcuatoriales);
  }
  r.motor = motor.Nombre();
  if (!p.posicion || !std::isfinite(p.posicion->Longitud) || !std::isfinite(p.posicion->Latitud)) return r;
  if (conEcuatoriales) {
    const Ecuatoriales q = EclipticaAEcuador(p.oblicuidad, p.posicion->Latitud, p.posicion->Longitud);
    p.posicion->AscensionRecta = q.ascensionRecta;
    p.posicion->Declinacion = q.declinacion;
  }
  r.ok = true;
  r.posicion = *p.posicion;
  return r;
}

Extended LongitudAparenteDe(SesionEfemerides& sesion, int cuerpo, Extended jd) {
  const PosicionDeUnCuerpo p = PosicionAparenteDe(sesion, cuerpo, jd, false);
  return p.ok ? p.posicion.Longitud : std::numeric_limits<Extended>::quiet_NaN();
}

const char* MotorPara(Extended jd) { return SesionDelHilo().MotorPara(jd).Nombre(); }

ResultadoPosiciones CalcularPosiciones(SesionEfemerides& sesion, const MotorElegido& motor, PosicionesCuerpos& cuerpos,
                                       Extended oblicuidad, Extended jd) {
  return CalcularPosiciones(sesion, motor, cuerpos, OrientacionInstante{NutacionLongitud(jd, motor), oblicuidad}, jd);
}

ResultadoPosiciones CalcularPosiciones(SesionEfemerides& sesion, const MotorElegido& motor, PosicionesCuerpos& cuerpos,
                                       const OrientacionInstante& orientacion, Extended jd) {
  if (motor.EsJPL()) return PosicionesJPL(motor, cuerpos, orientacion, jd);
  return PosicionesAnaliticasConFuente(sesion.Series(), cuerpos, orientacion.oblicuidad, orientacion.nutacionLongitud,
                                       jd);
}

ResultadoPosiciones CalcularPosiciones(PosicionesCuerpos& cuerpos, Extended oblicuidad, Extended jd,
                                       double /*fechaEfemerides*/) {
  SesionEfemerides& sesion = SesionDelHilo();
  const MotorElegido motor = sesion.MotorPara(jd);
  try {
    return CalcularPosiciones(sesion, motor, cuerpos, oblicuidad, jd);
  } catch (const std::runtime_error&) {
    // The file failed after all (removed or changed meanwhile): this session
    // stops choosing it and the analytical theories serve.
    sesion.Descartar(motor.lector);
    return CalcularPosiciones(sesion, MotorElegido{}, cuerpos, oblicuidad, jd);
  }
}

bool PosicionesGeometricasYAparentes(PosicionesCuerpos& geometricas, PosicionesCuerpos& aparentes, Extended& longitudNodo,
                                     Extended jd) {
  geometricas.clear();
  aparentes.clear();
  const MotorElegido motor = SesionDelHilo().MotorPara(jd);
  if (!motor.EsJPL()) return false;
  PosicionesDelArchivo(*motor.lector, NutacionLongitud(jd, motor), geometricas, jd, longitudNodo);
  aparentes = geometricas;
  AberrarTodos(aparentes, jd);
  return true;
}

}  // namespace caelumetra::engine
