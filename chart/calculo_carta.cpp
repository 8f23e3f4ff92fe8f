#include "chart/calculo_carta.h"

#include <utility>

#include "chart/casas.h"
#include "chart/completar_carta.h"
#include "chart/dia_juliano_carta.h"
#include "chart/fecha_hora.h"
#include "chart/speculum.h"
#include "engine/calcular_posiciones.h"
#include "engine/ecuacion_tiempo.h"
#include "engine/oblicuidad.h"
#include "engine/tiempo_sideral.h"

namespace caelumetra::chart {
namespace {

void CopiarEntrada(const TCartaData& e, TCartaData& s) {
  s.TiempoUniversal = e.TiempoUniversal;
  s.FechaCivil = e.FechaCivil;
  s.HoraCivil = e.HoraCivil;
  s.Latitud = e.Latitud;
  s.Longitud = e.Longitud;
  s.Zona = e.Zona;
  s.HoraMediaLocal = e.HoraMediaLocal;
  s.AnioAstronomico = e.AnioAstronomico;
  s.InterruptorDeltaT = e.InterruptorDeltaT;
}

}  // namespace

void CalcularCartaBase(const TCartaData& e, TCartaData& s, bool omitirSpeculum) {
  if (&e != &s) CopiarEntrada(e, s);
  // Julian days of both scales in the calendar in force at the date; the
  // ephemeris time is the universal time plus Delta T.
  const Extended deltaT = DeltaTDeCarta(e);
  s.DeltaT = static_cast<double>(deltaT);
  s.TiempoEfemerides = SumarHoras(deltaT / 3600.0L, e.TiempoUniversal);
  const Extended jdUniversal = DiaJulianoDeFechaHora(e.TiempoUniversal, e.AnioAstronomico);
  const Extended jd = jdUniversal + deltaT / 86400.0L;
  s.DiaJulianoEfemerides = static_cast<double>(jd);

  const Extended oblicuidad = engine::Oblicuidad(jd);
  s.Oblicuidad = static_cast<double>(oblicuidad);
  const Extended sideral = engine::TiempoSideral(oblicuidad, jdUniversal);
  s.TiempoSideral = static_cast<double>(sideral);
  const Extended armc = engine::CalcularARMC(sideral, e.Longitud);
  s.ARMC = static_cast<double>(armc);

  CalcularCasas(s.CasasEclipticas, s.CasasAscensionales, armc, oblicuidad, e.Latitud);
  if (s.Planetas.size() < static_cast<std::size_t>(kTamanoArreglo)) s.Planetas.resize(kTamanoArreglo);
  const engine::ResultadoPosiciones r = engine::CalcularPosiciones(s.Planetas, oblicuidad, jd, s.TiempoEfemerides);
  s.LongitudSol = static_cast<double>(r.longitudVerdaderaSol);
  const engine::EcuacionTiempo et = engine::EcuacionDeTiempo(s.Planetas[kSol].AscensionRecta, oblicuidad, jd);
  s.EcuacionTiempo = static_cast<double>(et.valor);
  s.LongitudMediaSol = static_cast<double>(et.longitudMediaSol);
  s.ArcoTransposicionEcliptico = ArcoTransposicion(s.CasasEclipticas);
  s.ArcoTransposicionAscensional = ArcoTransposicion(s.CasasAscensionales);
  if (!omitirSpeculum) {
    CalcularSpeculum(s.Planetas, s.CasasEclipticas, s.CasasAscensionales, e.Latitud);
    CompletarCarta(s.Planetas, s.CasasEclipticas, s.CasasAscensionales);
  }
}

void CalcularCarta(const TCartaData& entrada, TCartaData& salida) {
  // A fresh record with its own three arrays; the output may be the input.
  TCartaData carta;
  carta.Planetas.resize(kTamanoArreglo);
  carta.CasasEclipticas.resize(kTamanoArreglo);
  carta.CasasAscensionales.resize(kTamanoArreglo);
  CopiarEntrada(entrada, carta);
  CalcularCartaBase(carta, carta, false);
  CalcularFortuna(carta);
  CompletarCarta(carta.Planetas, carta.CasasEclipticas, carta.CasasAscensionales);
  carta.Ascendente = carta.CasasEclipticas[1].Longitud;
  carta.MedioCielo = carta.CasasEclipticas[10].Longitud;
  salida = std::move(carta);
}

}  // namespace caelumetra::chart
