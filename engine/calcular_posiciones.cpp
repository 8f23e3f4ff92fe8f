#include "engine/calcular_posiciones.h"

#include <cmath>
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

// Bodies 1..10 from the file and the node (steps before aberration).
void PosicionesDelArchivo(TDE431Reader& lector, const MotorElegido& motor, PosicionesCuerpos& cuerpos, Extended jd,
                          Extended& longitudNodo) {
  if (cuerpos.size() < static_cast<std::size_t>(kTamanoArreglo)) cuerpos.resize(kTamanoArreglo);
  for (int k = kSol; k <= kPluton; ++k) {
    const PosicionEclipticaJPL p = lector.PosicionAparente(k - 1, jd);
    cuerpos[k].Longitud = p.longitud;
    cuerpos[k].Latitud = p.latitud;
    cuerpos[k].Distancia = p.distancia;
  }
  longitudNodo = NodoMedio(jd, NutacionLongitud(jd, motor));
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

ResultadoPosiciones PosicionesJPL(const MotorElegido& motor, PosicionesCuerpos& cuerpos, Extended oblicuidad,
                                  Extended jd) {
  TDE431Reader& lector = *motor.lector;
  Extended nodo = 0;
  PosicionesDelArchivo(lector, motor, cuerpos, jd, nodo);
  ResultadoPosiciones r;
  r.longitudVerdaderaSol = cuerpos[kSol].Longitud;
  r.radioVectorTierra = cuerpos[kSol].Distancia;
  AberrarTodos(cuerpos, jd);
  for (int k = kSol; k <= kNodo; ++k) {
    const Ecuatoriales e = EclipticaAEcuador(oblicuidad, cuerpos[k].Latitud, cuerpos[k].Longitud);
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

}  // namespace

const char* MotorPara(Extended jd) { return SesionDelHilo().MotorPara(jd).Nombre(); }

ResultadoPosiciones CalcularPosiciones(SesionEfemerides& sesion, const MotorElegido& motor, PosicionesCuerpos& cuerpos,
                                       Extended oblicuidad, Extended jd) {
  if (motor.EsJPL()) return PosicionesJPL(motor, cuerpos, oblicuidad, jd);
  return PosicionesAnaliticasConFuente(sesion.Series(), cuerpos, oblicuidad, jd);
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
  PosicionesDelArchivo(*motor.lector, motor, geometricas, jd, longitudNodo);
  aparentes = geometricas;
  AberrarTodos(aparentes, jd);
  return true;
}

}  // namespace caelumetra::engine
