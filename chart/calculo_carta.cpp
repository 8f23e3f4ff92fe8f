#include "chart/calculo_carta.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "base/fecha_hora.h"
#include "chart/casas.h"
#include "chart/completar_carta.h"
#include "chart/dia_juliano_carta.h"
#include "chart/speculum.h"
#include "engine/calcular_posiciones.h"
#include "engine/ecuacion_tiempo.h"
#include "engine/oblicuidad.h"
#include "engine/tiempo_sideral.h"

namespace caelumetra::chart {
namespace {

// A record with only the input fields of `e` and three fresh arrays.
TCartaData CartaConEntrada(const TCartaData& e) {
  TCartaData s;
  s.TiempoUniversal = e.TiempoUniversal;
  s.FechaCivil = e.FechaCivil;
  s.HoraCivil = e.HoraCivil;
  s.Latitud = e.Latitud;
  s.Longitud = e.Longitud;
  s.Zona = e.Zona;
  s.HoraMediaLocal = e.HoraMediaLocal;
  s.AnioAstronomico = e.AnioAstronomico;
  s.InterruptorDeltaT = e.InterruptorDeltaT;
  s.Planetas.resize(kTamanoArreglo);
  s.CasasEclipticas.resize(kTamanoArreglo);
  s.CasasAscensionales.resize(kTamanoArreglo);
  return s;
}

// The same with the chart's time scales (Delta T in seconds, `jd` the
// Julian day of the ephemeris time).
TCartaData CartaConEscalas(const TCartaData& e, Extended deltaT, Extended jd) {
  TCartaData s = CartaConEntrada(e);
  s.DeltaT = static_cast<double>(deltaT);
  s.TiempoEfemerides = base::SumarHoras(deltaT / 3600.0L, e.TiempoUniversal);
  s.DiaJulianoEfemerides = static_cast<double>(jd);
  return s;
}

bool EntradaNumerica(const TCartaData& e) {
  return std::isfinite(e.TiempoUniversal) && std::isfinite(e.Latitud) && std::isfinite(e.Longitud) &&
         std::isfinite(e.Zona);
}

// The engine's places into the chart's body records (bodies 1..11).
void CopiarPosiciones(const engine::PosicionesCuerpos& posiciones, InfoPlanetas& cuerpos) {
  for (int k = kSol; k <= kNodo; ++k) {
    const engine::PosicionCuerpo& p = posiciones[k];
    RecPlaneta& c = cuerpos[k];
    c.Longitud = p.Longitud;
    c.Latitud = p.Latitud;
    c.Distancia = p.Distancia;
    c.AscensionRecta = p.AscensionRecta;
    c.Declinacion = p.Declinacion;
    c.Retrogrado = p.Retrogrado;
  }
}

// Bodies whose computed values are not numbers get no position rather than
// garbage that a wheel or a search would take for a place in the zodiac.
void MarcarSinPosicion(TCartaData& s, const std::vector<int>& cuerposSinPosicion) {
  std::bitset<kTamanoArreglo> sinPosicion;
  for (const int k : cuerposSinPosicion) sinPosicion.set(k);
  for (int k = kSol; k <= kNodo; ++k) {
    RecPlaneta& p = s.Planetas[k];
    if (!std::isfinite(p.Longitud) || !std::isfinite(p.Latitud) || !std::isfinite(p.AscensionRecta) ||
        !std::isfinite(p.Declinacion)) {
      sinPosicion.set(k);
    }
    if (sinPosicion.test(k)) p = RecPlaneta{};
  }
  s.SinPosicion = sinPosicion;
}

// What the base step does after the positions.
enum class Remate {
  kNada,                // the search loops' positions-only charts
  kSpeculumYCompletar,  // CalcularCartaBase
  // CalcularCarta: the completion alone, because its Fortuna step computes
  // the speculum of every body again and would overwrite a first one.
  kCompletar,
};

// Steps 1..12 of the chart with one ephemeris; may throw the JPL reader's
// errors. The nutation and the obliquity of the instant are evaluated once
// and serve the positions, the node and the equation of time.
void CalcularConMotor(TCartaData& s, const engine::MotorElegido& motor, Extended jd, Extended jdUniversal,
                      Remate remate, engine::SesionEfemerides& sesion) {
  s.Motor = motor.Nombre();
  s.ArchivoEfemerides = motor.archivo;
  const engine::OrientacionInstante orientacion = engine::OrientacionEnInstante(jd, motor);
  const Extended oblicuidad = orientacion.oblicuidad;
  s.Oblicuidad = static_cast<double>(oblicuidad);
  const Extended sideral = engine::TiempoSideral(oblicuidad, jdUniversal);
  s.TiempoSideral = static_cast<double>(sideral);
  const Extended armc = engine::CalcularARMC(sideral, s.Longitud);
  s.ARMC = static_cast<double>(armc);

  CalcularCasas(s.CasasEclipticas, s.CasasAscensionales, armc, oblicuidad, s.Latitud);
  engine::PosicionesCuerpos posiciones(kTamanoArreglo);
  const engine::ResultadoPosiciones r = engine::CalcularPosiciones(sesion, motor, posiciones, orientacion, jd);
  CopiarPosiciones(posiciones, s.Planetas);
  MarcarSinPosicion(s, r.cuerposSinPosicion);
  s.LongitudSol = static_cast<double>(r.longitudVerdaderaSol);
  const engine::EcuacionTiempo et =
      engine::EcuacionDeTiempo(s.Planetas[kSol].AscensionRecta, oblicuidad, jd, orientacion.nutacionLongitud);
  s.EcuacionTiempo = static_cast<double>(et.valor);
  s.LongitudMediaSol = static_cast<double>(et.longitudMediaSol);
  s.ArcoTransposicionEcliptico = ArcoTransposicion(s.CasasEclipticas);
  s.ArcoTransposicionAscensional = ArcoTransposicion(s.CasasAscensionales);
  if (remate == Remate::kSpeculumYCompletar) {
    CalcularSpeculum(s.Planetas, s.CasasEclipticas, s.CasasAscensionales, s.Latitud);
  }
  if (remate != Remate::kNada) CompletarCarta(s.Planetas, s.CasasEclipticas, s.CasasAscensionales);
}

ResultadoCarta Fallo(TCartaData& salida, std::string mensaje) {
  salida = TCartaData{};
  ResultadoCarta r;
  r.mensaje = std::move(mensaje);
  return r;
}

ResultadoCarta Exito(const TCartaData& carta, std::string aviso) {
  ResultadoCarta r;
  r.ok = true;
  r.motor = carta.ArchivoEfemerides.empty() ? carta.Motor : carta.Motor + " " + carta.ArchivoEfemerides;
  r.sinPosicion = carta.SinPosicion;
  r.aviso = std::move(aviso);
  return r;
}

ResultadoCarta CalcularBase(const TCartaData& e, TCartaData& salida, Remate remate, engine::SesionEfemerides& sesion) {
  if (!EntradaNumerica(e)) return Fallo(salida, "Error en el calculo: la fecha, el lugar o la zona no son numeros.");
  // Julian days of both scales in the calendar in force at the date; the
  // ephemeris time is the universal time plus Delta T.
  const Extended deltaT = DeltaTDeCarta(e, sesion.DeltaT());
  const Extended jdUniversal = base::DiaJulianoDeFechaHora(e.TiempoUniversal, e.AnioAstronomico);
  const Extended jd = jdUniversal + deltaT / 86400.0L;
  TCartaData s = CartaConEscalas(e, deltaT, jd);

  std::string aviso;
  const engine::MotorElegido motor = sesion.MotorPara(jd);
  try {
    CalcularConMotor(s, motor, jd, jdUniversal, remate, sesion);
  } catch (const std::exception& error) {
    // A damaged block of the file: this session stops choosing it and the
    // analytical theories compute the whole chart, so that no quantity
    // mixes the two.
    if (!motor.EsJPL()) return Fallo(salida, std::string("Error en el calculo: ") + error.what());
    aviso = error.what();
    sesion.Descartar(motor.lector);
    s = CartaConEscalas(e, deltaT, jd);
    CalcularConMotor(s, engine::MotorElegido{}, jd, jdUniversal, remate, sesion);
  }
  if (!std::isfinite(s.ARMC) || !std::isfinite(s.Oblicuidad) || !std::isfinite(s.DeltaT)) {
    return Fallo(salida, "Error en el calculo: el instante no tiene tiempo sideral ni oblicuidad calculables.");
  }
  ResultadoCarta r = Exito(s, std::move(aviso));
  salida = std::move(s);
  return r;
}

}  // namespace

ResultadoCarta CalcularCartaBase(const TCartaData& e, TCartaData& salida, bool omitirSpeculum,
                                 engine::SesionEfemerides& sesion) {
  return CalcularBase(e, salida, omitirSpeculum ? Remate::kNada : Remate::kSpeculumYCompletar, sesion);
}

ResultadoCarta CalcularCartaBase(const TCartaData& entrada, TCartaData& salida, bool omitirSpeculum) {
  return CalcularCartaBase(entrada, salida, omitirSpeculum, engine::SesionDelHilo());
}

ResultadoCarta CalcularCarta(const TCartaData& entrada, TCartaData& salida, engine::SesionEfemerides& sesion) {
  // The output may be the input: the base step builds a fresh record.
  TCartaData carta;
  ResultadoCarta r = CalcularBase(entrada, carta, Remate::kCompletar, sesion);
  if (!r.ok) {
    salida = TCartaData{};
    return r;
  }
  CalcularFortuna(carta);
  CompletarCarta(carta.Planetas, carta.CasasEclipticas, carta.CasasAscensionales);
  carta.Ascendente = carta.CasasEclipticas[1].Longitud;
  carta.MedioCielo = carta.CasasEclipticas[10].Longitud;
  salida = std::move(carta);
  return r;
}

ResultadoCarta CalcularCarta(const TCartaData& entrada, TCartaData& salida) {
  return CalcularCarta(entrada, salida, engine::SesionDelHilo());
}

}  // namespace caelumetra::chart
