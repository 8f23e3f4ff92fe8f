#include "chart/carta_de_instante.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/fecha_hora.h"
#include "chart/rango_permitido.h"

namespace caelumetra::chart {

ResultadoCartaDeInstante CartaDeInstante(const base::InstanteCivil& civil, double zona, double latitud,
                                         double longitudOeste) {
  ResultadoCartaDeInstante r;
  if (civil.anio == 0) {
    r.mensaje = "El año astronómico 0 (1 a. C.) no se puede representar en una carta.";
    return r;
  }
  // Local mean time on the far side of the date line reaches almost 15 h
  // (Sitka before 1867: +14:58:47).
  if (!(std::fabs(latitud) <= 90) || !(std::fabs(longitudOeste) <= 180) || !(std::fabs(zona) < 15)) {
    r.mensaje = "Latitud, longitud o huso horario fuera de rango (|latitud| <= 90, |longitud| <= 180, |huso| < 15).";
    return r;
  }
  const int segundos = static_cast<int>(civil.segundo);
  const int milisegundos = std::min(999, static_cast<int>(std::lround((civil.segundo - segundos) * 1000.0L)));
  const base::FechaHora campos{civil.anio, civil.mes, civil.dia, civil.hora, civil.minuto, segundos, milisegundos};
  auto valor = civil.anio < 1 ? std::nullopt : base::CodificarFechaHora(campos);
  // Before year 1, and on a 29 February that only the Julian calendar has
  // (the Gregorian day counts lack it), the date goes on the proxy year
  // with its true year as the astronomical one.
  std::int32_t anioAstronomico = 0;
  if (!valor) {
    base::FechaHora sustituta = campos;
    sustituta.anio = base::kAnioFechaSustituta;
    valor = base::CodificarFechaHora(sustituta);
    anioAstronomico = civil.anio;
  }
  if (!valor) {
    r.mensaje = "La fecha u hora de la carta no es válida.";
    return r;
  }
  const base::InstanteUniversalCivil universal = base::UniversalDeCivil(*valor, zona, anioAstronomico);
  if (!DiaJulianoPermitido(base::DiaJulianoDeFechaHora(universal.universal, universal.anioAstronomico))) {
    r.mensaje = TextoFueraDeRangoPermitido("El instante de la carta");
    return r;
  }
  TCartaData& c = r.carta;
  c.FechaCivil = std::trunc(universal.civil);
  c.HoraCivil = static_cast<double>(base::FraccionDelDia(universal.civil));
  c.TiempoUniversal = universal.universal;
  c.Zona = zona;
  c.Latitud = latitud;
  c.Longitud = longitudOeste;
  c.AnioAstronomico = universal.anioAstronomico;
  c.InterruptorDeltaT = 1.0;
  r.ok = true;
  return r;
}

TCartaData CartaDeTiempoUniversal(double tiempoUniversal, double latitud, double longitudOeste) {
  TCartaData c;
  c.TiempoUniversal = tiempoUniversal;
  c.FechaCivil = std::trunc(tiempoUniversal);
  c.HoraCivil = static_cast<double>(base::FraccionDelDia(tiempoUniversal));
  c.Latitud = latitud;
  c.Longitud = longitudOeste;
  c.InterruptorDeltaT = 1.0;
  return c;
}

base::InstanteCivil InstanteUniversalDeCarta(const TCartaData& carta) {
  const base::FechaHora f = base::DecodificarFechaHora(carta.TiempoUniversal);
  base::InstanteCivil i;
  i.anio = carta.AnioAstronomico != 0 ? carta.AnioAstronomico + (f.anio - base::kAnioFechaSustituta) : f.anio;
  i.mes = f.mes;
  i.dia = f.dia;
  i.hora = f.hora;
  i.minuto = f.minuto;
  i.segundo = f.segundo + f.milisegundo / 1000.0L;
  return i;
}

}  // namespace caelumetra::chart
