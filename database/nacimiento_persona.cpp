/*
 * Converts between a chart's civil birth date and the data file's day-count fields.
 * DiaDeFechaLocal validates a local date and returns its day count. FijarNacimiento writes a birth
 * into a TPersona, storing a year before 1 as the year 2000 with the real year kept in AnioAC.
 * NacimientoDePersona reverses that. DividirFechaHora splits a stored count into its date and
 * time-of-day parts.
 */
#include "database/nacimiento_persona.h"

#include <cmath>
#include <cstdio>

#include "base/calendario.h"

namespace caelumetra::database {
namespace {

// Year in which the date of a chart before year 1 is kept (a leap year, so
// that 29 February fits).
constexpr std::int32_t kAnioSustituto = 2000;

// Works in milliseconds of a day: 12:00:00.000 is 43200000 / 86400000 = 0.5.
double FraccionDeHora(const base::FechaHora& f) {
  return (((f.hora * 60.0 + f.minuto) * 60.0 + f.segundo) * 1000.0 + f.milisegundo) / 86400000.0;
}

std::string TextoFecha(const base::FechaHora& f) {
  char texto[48];
  // The year is printed unpadded and with its sign, so year -383 shows as "-383".
  std::snprintf(texto, sizeof texto, "%02d/%02d/%d", f.dia, f.mes, static_cast<int>(f.anio));
  return texto;
}

}  // namespace

bool EsDiaRepresentable(double valor) { return std::fabs(valor) < kDiaMaximo; }

DiaLocal DiaDeFechaLocal(const base::FechaHora& civil, const char* que) {
  if (civil.mes < 1 || civil.mes > 12 || civil.dia < 1 || civil.dia > 31 || !base::CodificarFechaHora(civil)) {
    // This test only chooses the message. A refused 29 February in a positive year divisible by
    // four, such as 1500, gets the Julian-calendar explanation.
    if (civil.anio > 0 && civil.mes == 2 && civil.dia == 29 && civil.anio % 4 == 0) {
      return {false, "La fecha " + TextoFecha(civil) + " solo existe en el calendario juliano y el archivo de datos "
                     "numera los días con el calendario gregoriano, que no la tiene."};
    }
    return {false, std::string("La fecha u hora ") + que + " no es válida: " + TextoFecha(civil) + "."};
  }
  const double valor = *base::CodificarFechaHora(civil);
  if (civil.anio > 0 && valor == 0) {
    // The file's day count 0 means "no date": the date would come back
    // without one.
    return {false, "El 30/12/1899 a las 00:00:00 no se puede guardar: el archivo de datos reserva el día 0 "
                   "(esa fecha y hora) para una carta o un suceso sin fecha. Indique la hora con al menos un milisegundo más."};
  }
  return {true, {}, valor};
}

ResultadoNacimiento FijarNacimiento(TPersona& persona, const base::FechaHora& civil) {
  if (civil.anio == 0) {
    return {false, "El año 0 (1 a. C.) no se puede guardar en el archivo de datos: el año astronómico 0 "
                   "marca allí una fecha posterior al año 1."};
  }
  if (civil.anio < kAnioAstronomicoMinimo) {
    return {false, "El año " + std::to_string(civil.anio) + " es anterior al primero que guarda el archivo de datos (" +
                       std::to_string(kAnioAstronomicoMinimo) + ")."};
  }
  base::FechaHora guardada = civil;
  if (civil.anio < 0) guardada.anio = kAnioSustituto;
  if (civil.anio < 0) {
    // Checked on its proxy year, whose day count is never 0.
    if (civil.mes < 1 || civil.mes > 12 || civil.dia < 1 || civil.dia > 31 || !base::CodificarFechaHora(guardada)) {
      return {false, "La fecha u hora de nacimiento no es válida: " + TextoFecha(civil) + "."};
    }
  } else if (const DiaLocal dia = DiaDeFechaLocal(civil, "de nacimiento"); !dia.ok) {
    return {false, dia.mensaje};
  }
  // The date and the time are stored in separate fields: whole days from CodificarFecha and the
  // fraction from FraccionDeHora.
  persona.Fecha = *base::CodificarFecha(guardada.anio, guardada.mes, guardada.dia);
  persona.Hora = FraccionDeHora(guardada);
  // AnioAC 0 means the year is the one in Fecha; year 0 is refused above, so this meaning is never
  // ambiguous. Example: -383-03-21 gives Fecha for 2000-03-21 and AnioAC -383.
  persona.AnioAC = civil.anio < 0 ? civil.anio : 0;
  return {true, {}};
}

base::FechaHora NacimientoDePersona(const TPersona& persona) {
  base::FechaHora f = base::DecodificarFechaHora(persona.ChartDateTime());
  // A nonzero AnioAC replaces the proxy year 2000 decoded from Fecha.
  if (persona.AnioAC != 0) f.anio = persona.AnioAC;
  return f;
}

void DividirFechaHora(double valor, double& fecha, double& hora) {
  // Both outputs are zeroed first, so a count that cannot be represented leaves both at 0.
  fecha = 0;
  hora = 0;
  if (!EsDiaRepresentable(valor)) return;
  const base::FechaHora f = base::DecodificarFechaHora(valor);
  // Both parts are rebuilt from the decoded calendar fields rather than by splitting the count
  // arithmetically.
  fecha = *base::CodificarFecha(f.anio, f.mes, f.dia);
  hora = FraccionDeHora(f);
}

}  // namespace caelumetra::database
