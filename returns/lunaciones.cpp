/*
 * Finds the new or full moons of a calendar month and casts the chart of the chosen one. The
 * difference between the phase's elongation and the Sun–Moon elongation is sampled every six hours
 * over the month, widened by 35 days on each side. On the pool its crossings are bisected to 0.01
 * s, and roots outside the month are dropped. CalcularLunacion checks its input first, then takes
 * the n-th root, casts its chart and reads both longitudes through the calling thread's session.
 */
#include "returns/lunaciones.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "base/angulos.h"
#include "base/calendario.h"
#include "base/fecha_hora.h"
#include "base/raices_angulares.h"
#include "chart/validar_lugar.h"
#include "engine/cuerpos.h"

namespace caelumetra::returns {
namespace {

constexpr Extended kTolerancia = 0.01L / 86400.0L;  // 0.01 s
constexpr Extended kPaso = 0.25L;                   // six hours
// The margin lets crossings near either end of the month fall well inside the sampled window.
constexpr Extended kMargen = 35;                    // days before the month

ResultadoLunacion Fallo(std::string mensaje) {
  ResultadoLunacion r;
  r.mensaje = std::move(mensaje);
  return r;
}

}  // namespace

Extended ElongacionDeFase(FaseLunar fase) { return fase == FaseLunar::Nueva ? 0 : 180; }

const char* NombreFase(FaseLunar fase) { return fase == FaseLunar::Nueva ? "Luna Nueva" : "Luna Llena"; }

Extended Elongacion(engine::SesionEfemerides& sesion, Extended jdUT) {
  // The difference is normalised to [0,360): Moon 10° and Sun 350° give 20°.
  return base::NormalizaGrados(LongitudEnUT(sesion, engine::kLuna, jdUT) - LongitudEnUT(sesion, engine::kSol, jdUT));
}

Extended DesfaseLunacion(engine::SesionEfemerides& sesion, Extended jdUT, Extended objetivo) {
  // Folding into (−180,180] makes the value pass through zero with a sign change at the phase: for
  // a full moon, elongations 179° and 181° give +1 and −1.
  return base::PlegarGrados(objetivo - Elongacion(sesion, jdUT));
}

base::ResultadoRaices BuscarLunaciones(int anio, int mes, Extended objetivo, const OpcionesBusqueda& opciones) {
  const Extended a = base::DiaJulianoCalendarioVigente(anio, mes, 1);
  // December's end is 1 January of the next year.
  const Extended b = mes == 12 ? base::DiaJulianoCalendarioVigente(anio + 1, 1, 1)
                               : base::DiaJulianoCalendarioVigente(anio, mes + 1, 1);
  // n = trunc((b − a + 70) / 0.25 + 0.999999) samples after s0 = a − 35.
  const Extended pasos = std::trunc((b - a + 2 * kMargen) / kPaso + 0.999999L);
  const base::IntervaloBusqueda intervalo{a - kMargen, a - kMargen + pasos * kPaso, kPaso, kTolerancia};
  if (opciones.progreso != nullptr) opciones.progreso->Iniciar(ParesDeMuestras(intervalo));
  base::ResultadoRaices r = BuscarRaicesEnParalelo(
      [objetivo](engine::SesionEfemerides& sesion) {
        // The factory is called with each worker's session, and the inner function keeps that
        // session by reference, so each worker reads positions through its own session.
        return [&sesion, objetivo](Extended t) { return DesfaseLunacion(sesion, t, objetivo); };
      },
      intervalo, opciones);
  // Keeps a <= t < b: a phase exactly at the next month's 00:00 UT belongs to that month.
  std::erase_if(r.raices, [a, b](Extended t) { return t < a || t >= b; });
  return r;
}

ResultadoLunacion CalcularLunacion(int anio, int mes, FaseLunar fase, const LugarRetorno& lugar, int n,
                                   const OpcionesBusqueda& opciones) {
  if (anio < 1 || anio > 9999) return Fallo("El año debe estar entre 1 y 9999.");
  if (mes < 1 || mes > 12) return Fallo("El mes debe estar entre 1 y 12.");
  if (n != 1 && n != 2) return Fallo("Elija la primera o la segunda lunacion del mes.");
  if (const auto error = chart::ErrorDeLugar(lugar.latitud, lugar.longitudOeste)) return Fallo(*error);
  const base::ResultadoRaices raices = BuscarLunaciones(anio, mes, ElongacionDeFase(fase), opciones);
  // A search error is reported before a stop.
  if (!raices.error.empty()) return Fallo(raices.error);
  if (raices.cancelado) {
    ResultadoLunacion r = Fallo("Búsqueda detenida.");
    r.cancelado = true;
    return r;
  }
  // A month with one full moon and n = 2 ends here with the "segunda" message.
  if (static_cast<int>(raices.raices.size()) < n) return Fallo(TextoSinLunacion(fase, n));

  ResultadoLunacion r;
  r.fase = fase;
  r.jdUT = raices.raices[static_cast<std::size_t>(n - 1)];
  const std::optional<double> valor = FechaHoraDeJD(r.jdUT);
  // A root without a date-time value is reported as no lunation of that month.
  if (!valor) return Fallo(TextoSinLunacion(fase, n));
  r.tiempoUniversal = *valor;
  engine::SesionEfemerides& sesion = engine::SesionDelHilo();
  try {
    const chart::ResultadoCarta carta = CartaDeRetorno(r.jdUT, lugar, r.carta, sesion);
    if (!carta.ok) return Fallo(carta.mensaje);
  } catch (const std::exception& e) {
    return Fallo(std::string("Error en el calculo: ") + e.what());
  }
  // Read through the same session as the chart, so these longitudes match the chart's Sun and
  // Moon.
  r.longitudSol = LongitudEnUT(sesion, engine::kSol, r.jdUT);
  r.longitudLuna = LongitudEnUT(sesion, engine::kLuna, r.jdUT);
  r.motor = r.carta.Motor;
  r.ok = true;
  return r;
}

std::string TextoLunacion(FaseLunar fase, double tiempoUniversal) {
  const base::FechaHora f = base::DecodificarFechaHora(tiempoUniversal);
  char texto[64];
  // The text gives month/day/year and then the time in UT.
  std::snprintf(texto, sizeof texto, "%s: %.2d/%.2d/%.4d %.2d:%.2d:%.2d TU", NombreFase(fase), f.mes, f.dia,
                static_cast<int>(f.anio), f.hora, f.minuto, f.segundo);
  return texto;
}

std::string TextoSinLunacion(FaseLunar fase, int n) {
  // Only n = 2 names the second lunation; any other n gets the plain text.
  if (n == 2) return std::string("Ese mes no tiene una segunda ") + NombreFase(fase) + ".";
  return std::string("Ese mes no tiene ") + NombreFase(fase) + ".";
}

}  // namespace caelumetra::returns
