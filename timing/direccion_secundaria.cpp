#include "timing/direccion_secundaria.h"

#include "base/angulos.h"
#include "chart/calculo_carta.h"
#include "chart/casas.h"
#include "base/fecha_hora.h"
#include "engine/coordenadas.h"
#include "timing/constantes_direcciones.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {
namespace {

Extended AscensionRectaDelSol(const chart::TCartaData& carta) {
  const chart::RecPlaneta& sol = carta.Planetas[chart::kSol];
  return engine::EclipticaAEcuador(carta.Oblicuidad, sol.Latitud, sol.Longitud).ascensionRecta;
}

}  // namespace

std::optional<Extended> DiaJulianoProgresado(const chart::TCartaData& natal, double objetivo, double nacimiento,
                                             double zonaNacimiento) {
  const bool nacimientoDado = nacimiento > kFechaHora1900;
  const double zona = nacimientoDado ? zonaNacimiento : natal.Zona;
  // Back to civil time on the Julian-day scale, across the calendar change.
  const double civil = nacimientoDado
                           ? nacimiento
                           : base::UniversalDeCivil(natal.TiempoUniversal, -natal.Zona, natal.AnioAstronomico).universal;
  if (!FechaValida(objetivo) || !FechaValida(civil)) return std::nullopt;
  // The target is universal time, so the time lived is counted from the
  // birth in universal time too: a target equal to the birth moment then
  // progresses to the birth moment itself, whatever the zone.
  const Extended jdNacimiento = DiaJulianoDeMomento({civil, natal.AnioAstronomico}) - zona / 24.0L;
  const Extended jdObjetivo = DiaJulianoDeMomento({objetivo, 0});
  return jdNacimiento + (jdObjetivo - jdNacimiento) / kAnioTropico;
}

MarcoDirigido DireccionSecundaria(const chart::TCartaData& natal, double objetivo, double nacimiento,
                                  double zonaNacimiento) {
  if (!FuenteCompleta(natal)) return {};
  const auto jd = DiaJulianoProgresado(natal, objetivo, nacimiento, zonaNacimiento);
  if (!jd) return {};
  chart::TCartaData entrada;
  entrada.Latitud = natal.Latitud;
  entrada.Longitud = natal.Longitud;
  entrada.HoraMediaLocal = natal.HoraMediaLocal;
  entrada.InterruptorDeltaT = natal.InterruptorDeltaT;
  FijarInstanteUniversal(entrada, *jd);
  chart::TCartaData progresada;
  chart::CalcularCarta(entrada, progresada);

  // Each Sun's right ascension with its own chart's obliquity.
  const Extended armc =
      base::NormalizaAngulo(ARMCDeCarta(natal) + AscensionRectaDelSol(progresada) - AscensionRectaDelSol(natal));
  MarcoDirigido m;
  m.Planetas = std::move(progresada.Planetas);
  chart::CalcularCasas(m.CasasEclipticas, m.CasasAscensionales, armc, natal.Oblicuidad, natal.Latitud);
  CompletarMarco(m);
  return m;
}

std::optional<base::InstanteCivil> FechaDireccionSecundaria(const chart::TCartaData& natal, double objetivo) {
  const auto jd = DiaJulianoProgresado(natal, objetivo);
  if (!jd) return std::nullopt;
  return base::InstanteDeDiaJuliano(*jd);
}

}  // namespace caelumetra::timing
