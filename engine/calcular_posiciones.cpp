#include "engine/calcular_posiciones.h"

#include <cmath>
#include <stdexcept>

#include "chart/angulos.h"
#include "engine/aberracion.h"
#include "engine/conjunto_efemerides.h"
#include "engine/coordenadas.h"
#include "engine/luna.h"
#include "engine/oblicuidad.h"
#include "engine/retrogradacion.h"

namespace caelumetra::engine {
namespace {

using chart::InfoPlanetas;

// Light time of the farthest body (Pluto) is under half a day.
constexpr Extended kMargenTiempoLuz = 1.0L;

Extended Siglos(Extended jd) { return (jd - 2451545.0L) / 36525.0L; }

// Bodies 1..10 from the file and the node (steps before aberration).
void PosicionesDelArchivo(TDE431Reader& lector, InfoPlanetas& cuerpos, Extended jd, Extended& longitudNodo) {
  if (cuerpos.size() < static_cast<std::size_t>(chart::kTamanoArreglo)) cuerpos.resize(chart::kTamanoArreglo);
  for (int k = chart::kSol; k <= chart::kPluton; ++k) {
    const PosicionEclipticaJPL p = lector.PosicionAparente(k - 1, jd);
    cuerpos[k].Longitud = p.longitud;
    cuerpos[k].Latitud = p.latitud;
    cuerpos[k].Distancia = p.distancia;
  }
  longitudNodo = NodoMedio(jd, NutacionLongitud(jd));
  cuerpos[chart::kNodo].Longitud = longitudNodo;
  cuerpos[chart::kNodo].Latitud = kLatitudNodo;
  cuerpos[chart::kNodo].Distancia = 0;
}

// Annual aberration of one body with the Sun's apparent longitude.
void Aberrar(chart::RecPlaneta& p, Extended t, Extended longitudSol) {
  if (std::fabs(std::cos(p.Latitud * kGradosARadianes)) < 1e-12L) return;
  const PosicionEcliptica d = AberracionAnual(p.Longitud, p.Latitud, t, longitudSol);
  p.Longitud = chart::NormalizaAngulo(p.Longitud + d.longitud);
  p.Latitud += d.latitud;
}

// The Sun with its own longitude, then the planets and Pluto with the
// corrected Sun; the Moon and the node get none.
void AberrarTodos(InfoPlanetas& cuerpos, Extended jd) {
  const Extended t = Siglos(jd);
  Aberrar(cuerpos[chart::kSol], t, cuerpos[chart::kSol].Longitud);
  for (int k = chart::kMercurio; k <= chart::kPluton; ++k) Aberrar(cuerpos[k], t, cuerpos[chart::kSol].Longitud);
}

ResultadoPosiciones PosicionesJPL(TDE431Reader& lector, InfoPlanetas& cuerpos, Extended oblicuidad, Extended jd) {
  Extended nodo = 0;
  PosicionesDelArchivo(lector, cuerpos, jd, nodo);
  ResultadoPosiciones r;
  r.longitudVerdaderaSol = cuerpos[chart::kSol].Longitud;
  r.radioVectorTierra = cuerpos[chart::kSol].Distancia;
  AberrarTodos(cuerpos, jd);
  for (int k = chart::kSol; k <= chart::kNodo; ++k) {
    const Ecuatoriales e = EclipticaAEcuador(oblicuidad, cuerpos[k].Latitud, cuerpos[k].Longitud);
    cuerpos[k].AscensionRecta = e.ascensionRecta;
    cuerpos[k].Declinacion = e.declinacion;
    cuerpos[k].Retrogrado = 0;
  }
  // Retrograde test: each body a step later, aberrated with the Sun of now.
  const Extended t = Siglos(jd);
  for (int k = chart::kMercurio; k <= chart::kPluton; ++k) {
    const Extended despues = jd + PasoRetrogradacion(k);
    chart::RecPlaneta luego;
    const PosicionEclipticaJPL p = lector.PosicionAparente(k - 1, despues);
    luego.Longitud = p.longitud;
    luego.Latitud = p.latitud;
    Aberrar(luego, t, cuerpos[chart::kSol].Longitud);
    cuerpos[k].Retrogrado = EsRetrogrado(cuerpos[k].Longitud, luego.Longitud) ? 1 : 0;
  }
  cuerpos[chart::kNodo].Retrogrado = 1;
  return r;
}

}  // namespace

TDE431Reader* LectorParaPosiciones(Extended jd) {
  const Extended desde = jd - kMargenTiempoLuz;
  const Extended hasta = jd + kPasoRetrogradacionMaximo;
  TDE431Reader* lector = EfemeridesDelPrograma().LectorParaIntervalo(desde, hasta);
  // A damaged block leaves the instant to the analytical theories.
  return lector != nullptr && lector->IntervaloLegible(desde, hasta) ? lector : nullptr;
}

const char* MotorPara(Extended jd) { return LectorParaPosiciones(jd) != nullptr ? "JPL" : "VSOP87"; }

ResultadoPosiciones CalcularPosiciones(InfoPlanetas& cuerpos, Extended oblicuidad, Extended jd, double fechaEfemerides) {
  if (TDE431Reader* lector = LectorParaPosiciones(jd)) {
    try {
      return PosicionesJPL(*lector, cuerpos, oblicuidad, jd);
    } catch (const std::runtime_error&) {
      // The file failed after all (removed or changed meanwhile).
    }
  }
  return PosicionesAnaliticas(cuerpos, oblicuidad, jd, fechaEfemerides);
}

bool PosicionesGeometricasYAparentes(InfoPlanetas& geometricas, InfoPlanetas& aparentes, Extended& longitudNodo,
                                     Extended jd) {
  geometricas.clear();
  aparentes.clear();
  TDE431Reader* lector = LectorParaPosiciones(jd);
  if (lector == nullptr) return false;
  PosicionesDelArchivo(*lector, geometricas, jd, longitudNodo);
  aparentes = geometricas;
  AberrarTodos(aparentes, jd);
  return true;
}

}  // namespace caelumetra::engine
