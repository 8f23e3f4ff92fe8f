#include "timing/tiempo_direcciones.h"

#include <cmath>

#include "base/calendario.h"
#include "base/fecha_hora.h"
#include "base/instante_iso.h"
#include "timing/constantes_direcciones.h"

namespace caelumetra::timing {
namespace {

// Beyond about year 10000 a date-time value no longer decodes safely.
constexpr double kFechaHoraMaxima = 3.0e6;

}  // namespace

bool FechaValida(double fechaHora) {
  if (fechaHora == 0 || !(std::fabs(fechaHora) < kFechaHoraMaxima)) return false;
  const base::FechaHora f = base::DecodificarFecha(fechaHora);
  return f.anio >= 100 && f.anio <= 9999;
}

Extended DiaJulianoDeMomento(const MomentoCarta& m) {
  return base::DiaJulianoDeFechaHora(m.FechaHora, m.AnioAstronomico);
}

Extended DiaJulianoDeFecha(const MomentoCarta& m) {
  // The whole part of a date-time value is its date, also below 0, where the
  // time of day is kept positive.
  return base::DiaJulianoDeFechaHora(std::trunc(m.FechaHora), m.AnioAstronomico);
}

MomentoCarta NacimientoDeLista(const chart::TCartaData& natal) {
  const double momento = natal.TiempoEfemerides > kFechaHora1900 ? natal.TiempoEfemerides : natal.TiempoUniversal;
  return {momento, natal.AnioAstronomico};
}

Extended AniosEnDiasEnteros(double objetivo, const MomentoCarta& nacimiento) {
  const Extended dias = DiaJulianoDeFecha({objetivo, 0}) - DiaJulianoDeFecha(nacimiento);
  return dias > 0 ? dias / kAnioTropico : 0;
}

Extended AniosExactos(double objetivo, const MomentoCarta& nacimiento) {
  const Extended dias = DiaJulianoDeMomento({objetivo, 0}) - DiaJulianoDeMomento(nacimiento);
  return dias > 0 ? dias / kAnioTropico : 0;
}

Extended ArcoNaibod(Extended anios) { return anios * ClaveNaibod; }

void FijarInstanteUniversal(chart::TCartaData& carta, Extended diaJuliano) {
  const base::InstanteCivil i = base::InstanteDeDiaJuliano(diaJuliano);
  const int segundos = static_cast<int>(i.segundo);
  const int milisegundos = static_cast<int>(std::lround((i.segundo - segundos) * 1000.0L));
  base::FechaHora f{i.anio, i.mes, i.dia, i.hora, i.minuto, segundos, milisegundos};
  std::int32_t anioAstronomico = 0;
  auto valor = i.anio >= 1 ? base::CodificarFechaHora(f) : std::nullopt;
  if (!valor) {
    // The proxy year carries the month and day (2000 and 2004 are leap
    // years, so 29 February exists); the astronomical year restores the
    // true year. The year 0 cannot be the astronomical year itself, which
    // would mean "none", so it is written as -4 on a date of 2004.
    f.anio = base::kAnioFechaSustituta + (i.anio == 0 ? 4 : 0);
    anioAstronomico = i.anio == 0 ? -4 : i.anio;
    valor = base::CodificarFechaHora(f);
  }
  carta.TiempoUniversal = *valor;
  carta.FechaCivil = std::trunc(*valor);
  carta.HoraCivil = static_cast<double>(base::FraccionDelDia(*valor));
  carta.Zona = 0;
  carta.AnioAstronomico = anioAstronomico;
}

}  // namespace caelumetra::timing
