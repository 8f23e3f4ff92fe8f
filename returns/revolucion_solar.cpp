/*
 * Finds the instant in a given year at which the folded difference between the natal Sun's
 * longitude and the Sun's apparent longitude is zero, and casts the return chart there with an
 * ARMC built from the natal Sun's right ascension. CalcularRevolucionSolar validates the input and
 * picks the target and obliquity. It gets a first guess from Estimacion, steps it by the Sun's
 * mean motion, then brackets and bisects the result. Last, it casts the chart and rebuilds its
 * houses through CasasParaARMC. RelocalizarRevolucionSolar reuses a stored result and redoes only
 * that last step.
 */
#include "returns/revolucion_solar.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>

#include "base/angulos.h"
#include "base/calendario.h"
#include "base/raices_angulares.h"
#include "chart/casas.h"
#include "chart/completar_carta.h"
#include "chart/validar_lugar.h"
#include "engine/oblicuidad.h"

namespace caelumetra::returns {
namespace {

constexpr Extended kSegundo = 1.0L / 86400.0L;
// Turns a difference in degrees into days: 0.5° moves the instant by about 0.507 days.
constexpr Extended kPasoMedioSol = 0.98565L;  // degrees a day
constexpr int kIteraciones = 12;
constexpr const char* kSinNacimiento = "La persona no tiene fecha de nacimiento valida.";

// Both ok and cancelado stay false; only the message is set.
ResultadoRevolucionSolar Fallo(std::string mensaje) {
  ResultadoRevolucionSolar r;
  r.mensaje = std::move(mensaje);
  return r;
}

// The anniversary: 00:00 UT of the birth's month and day in `anio`; a
// 29 February of a common year falls on the 28th (the iteration finds the
// same return from either neighbour).
Extended Aniversario(Extended jdNacimiento, int anio) {
  const base::FechaDeCalendario f = base::FechaDeDiaJuliano(jdNacimiento);
  const int dia = (f.mes == 2 && f.dia == 29 && !base::EsBisiesto(anio)) ? 28 : f.dia;
  return base::DiaJulianoCalendarioVigente(anio, f.mes, dia);
}

// The linear estimate inside the first day (in the order 0, −1, +1, −2, +2
// from the anniversary) whose two midnights bracket the target.
std::optional<Extended> Estimacion(const base::FuncionAngular& d, Extended aniversario,
                                   const base::TokenCancelacion* cancelar) {
  // The six midnights from A − 2 to A + 3, each evaluated once.
  std::array<Extended, 6> valores;
  // Cancellation is checked before each engine call. A cancelled scan returns no estimate, and the
  // caller then stops at its own cancellation check.
  for (int i = 0; i < 6; ++i) {
    if (base::Cancelado(cancelar)) return std::nullopt;
    valores[i] = base::PlegarGrados(d(aniversario - 2 + i));
  }
  // valores[k + 2] holds the midnight A + k and valores[k + 3] the next one. With values 0.4 and
  // −0.6, the estimate is A + k + 0.4.
  for (const int k : {0, -1, 1, -2, 2}) {
    const Extended antes = valores[k + 2];
    const Extended despues = valores[k + 3];
    // An exact zero at a midnight is already the root, so no interpolation is needed.
    if (antes == 0) return aniversario + k;
    if (!base::CruzaCero(antes, despues)) continue;
    return aniversario + k + antes / (antes - despues);
  }
  return std::nullopt;
}

// The houses, speculum, Fortuna, Ascendant and Midheaven of a chart whose
// bodies stay, for another ARMC and place.
void CasasParaARMC(chart::TCartaData& carta, Extended armc, const LugarRetorno& lugar) {
  // The place and ARMC are written first, because the house calculation reads the chart's latitude
  // and the new ARMC.
  carta.Latitud = lugar.latitud;
  carta.Longitud = lugar.longitudOeste;
  carta.ARMC = static_cast<double>(armc);
  chart::CalcularCasas(carta.CasasEclipticas, carta.CasasAscensionales, armc, carta.Oblicuidad, carta.Latitud);
  carta.ArcoTransposicionEcliptico = chart::ArcoTransposicion(carta.CasasEclipticas);
  carta.ArcoTransposicionAscensional = chart::ArcoTransposicion(carta.CasasAscensionales);
  // Placements are completed again after CalcularFortuna, so the point it computes is placed in
  // the new houses as well.
  chart::CompletarCarta(carta.Planetas, carta.CasasEclipticas, carta.CasasAscensionales);
  chart::CalcularFortuna(carta);
  chart::CompletarCarta(carta.Planetas, carta.CasasEclipticas, carta.CasasAscensionales);
  // The Ascendant and Midheaven are read from cusps 1 and 10 of the ecliptic houses.
  carta.Ascendente = carta.CasasEclipticas[1].Longitud;
  carta.MedioCielo = carta.CasasEclipticas[10].Longitud;
}

}  // namespace

Extended ARMCRevolucionSolar(Extended objetivo, Extended oblicuidad, Extended jdUT, Extended deltaT,
                             Extended longitudEste) {
  constexpr Extended kRad = 3.14159265358979323846264338327950288L / 180.0L;
  // Gives the right ascension of a point on the ecliptic. With λ0 = 90° it is 90°, so r = 6 − 12,
  // which folds to 18 h.
  const Extended ascension =
      base::NormalizaGrados(std::atan2(std::sin(objetivo * kRad) * std::cos(oblicuidad * kRad), std::cos(objetivo * kRad)) / kRad);
  Extended r = std::fmod(ascension / 15.0L - 12.0L, 24.0L);
  if (r < 0) r += 24;
  // Julian days begin at noon, so adding 0.5 makes the fraction count from 0h UT: a jdUT ending in
  // .25 gives h = 18.
  const Extended dia = jdUT + 0.5L;
  const Extended horas = 24.0L * (dia - std::floor(dia));
  // The term 0.0027379093 h turns elapsed solar hours into sidereal ones. With r = 18, h = 18, ΔT
  // = 0 and longitude 0, u ≈ 36.049 and the ARMC ≈ 180.74°.
  const Extended u = horas + r + deltaT / 3600.0L + horas * 0.0027379093L;
  return base::NormalizaGrados((u + longitudEste / 15.0L) * 15.0L);
}

ResultadoRevolucionSolar CalcularRevolucionSolar(const DatosRetorno& datos, const PersonaRetorno* persona,
                                                 int anio, const chart::TCartaData& natal, const LugarRetorno& lugar,
                                                 const OpcionesBusqueda& opciones) {
  // The checks run before any engine call, in this order: year, birth instant, latitude.
  if (anio <= 0) return Fallo("El año de la Revolución Solar debe ser mayor que cero.");
  const std::optional<Extended> nacimiento = InstanteNacimiento(datos, persona);
  if (!nacimiento) return Fallo(kSinNacimiento);
  if (const auto error = chart::ErrorDeLatitud(lugar.latitud)) return Fallo(*error);
  engine::SesionEfemerides& sesion = engine::SesionDelHilo();
  ResultadoRevolucionSolar r;
  r.anio = anio;
  r.lugar = lugar;
  r.jdNacimiento = *nacimiento;
  // A stored target (ObjetivoSolDado == 1) overrides the Sun's longitude computed at the birth
  // instant.
  r.objetivo = datos.ObjetivoSolDado == 1 ? base::NormalizaGrados(datos.ObjetivoSol)
                                          : LongitudEnUT(sesion, engine::kSol, *nacimiento);
  try {
    // A computed natal chart supplies its own obliquity. Otherwise the engine gives it at the
    // birth instant in terrestrial time, and any engine exception becomes a failed result.
    if (chart::CartaCalculada(natal)) {
      r.oblicuidadNatal = natal.Oblicuidad;
    } else {
      const Extended jd = DiaJulianoTT(sesion, *nacimiento);
      r.oblicuidadNatal = engine::Oblicuidad(jd, sesion.MotorPara(jd));
    }
  } catch (const std::exception& e) {
    return Fallo(std::string("Error en el calculo: ") + e.what());
  }
  if (!std::isfinite(r.objetivo) || !std::isfinite(r.oblicuidadNatal)) return Fallo(kSinNacimiento);

  const Extended objetivo = r.objetivo;
  // d(t) is positive while the Sun is short of λ0, so the loop moves t forward by d / 0.98565.
  const base::FuncionAngular d = [&sesion, objetivo](Extended t) {
    return base::PlegarGrados(objetivo - LongitudEnUT(sesion, engine::kSol, t));
  };
  // The progress total counts six units for the midnights, one per iteration and one for the final
  // bracket.
  if (opciones.progreso != nullptr) opciones.progreso->Iniciar(6 + kIteraciones + 1);
  const Extended aniversario = Aniversario(*nacimiento, anio);
  const std::optional<Extended> estimacion = Estimacion(d, aniversario, opciones.cancelar);
  if (opciones.progreso != nullptr) opciones.progreso->Avanzar(6);
  // Without a bracketing day, the search starts at A plus the birth's time of day since 0h UT.
  Extended t = estimacion.value_or(aniversario + (*nacimiento + 0.5L - std::floor(*nacimiento + 0.5L)));
  for (int i = 0; i < kIteraciones; ++i) {
    if (base::Cancelado(opciones.cancelar)) break;
    const Extended delta = d(t);
    if (!std::isfinite(delta)) break;
    // Every difference evaluated is kept for display, including the one that converged.
    r.iteraciones.push_back(delta);
    if (opciones.progreso != nullptr) opciones.progreso->Avanzar();
    if (std::fabs(delta) < kConvergenciaSolar) break;
    t += delta / kPasoMedioSol;
  }
  // A cancelled search returns with cancelado set, ok still false and no chart.
  if (base::Cancelado(opciones.cancelar)) {
    r.cancelado = true;
    r.mensaje = "Cálculo detenido.";
    return r;
  }
  // The last bracket around the converged instant, to 0.001 s.
  for (const Extended margen : {1 * kSegundo, 5 * kSegundo}) {
    const base::Muestra antes{t - margen, d(t - margen)};
    const base::Muestra despues{t + margen, d(t + margen)};
    if (!base::CruzaCero(antes.valor, despues.valor) && antes.valor != 0 && despues.valor != 0) continue;
    const base::RaizRefinada raiz = base::RefinarRaiz(d, antes, despues, 0.001L * kSegundo, opciones.cancelar);
    if (raiz.hallada) t = raiz.t;
    break;
  }
  if (opciones.progreso != nullptr) opciones.progreso->Avanzar();
  r.jdUT = t;
  r.diferencia = d(t);
  if (!std::isfinite(r.diferencia)) return Fallo("No se pudo calcular la posicion del Sol en la Revolucion Solar.");
  // The instant must convert to a date-time value before any chart is cast.
  const std::optional<double> valor = FechaHoraDeJD(t);
  if (!valor) return Fallo("El instante de la Revolucion Solar queda fuera de las fechas que el programa admite.");
  r.tiempoUniversal = *valor;
  try {
    const chart::ResultadoCarta carta = CartaDeRetorno(t, lugar, r.carta, sesion);
    if (!carta.ok) return Fallo(carta.mensaje);
  } catch (const std::exception& e) {
    return Fallo(std::string("Error en el calculo: ") + e.what());
  }
  r.motor = r.carta.Motor;
  // The engine's chart is kept for its bodies, but its ARMC and houses are replaced. The east
  // longitude passed here is the negated stored west longitude.
  CasasParaARMC(r.carta,
                ARMCRevolucionSolar(r.objetivo, r.oblicuidadNatal, t, r.carta.DeltaT, -lugar.longitudOeste), lugar);
  r.ok = true;
  return r;
}

ResultadoRevolucionSolar RevolucionSolarDeCarta(const chart::TCartaData& natal, int anio, const LugarRetorno& lugar,
                                                const OpcionesBusqueda& opciones) {
  // The natal chart is also passed, so its obliquity is used and the engine is not asked for one.
  return CalcularRevolucionSolar(DatosRetornoDeCarta(natal), nullptr, anio, natal, lugar, opciones);
}

ResultadoRevolucionSolar RelocalizarRevolucionSolar(const ResultadoRevolucionSolar& revolucion,
                                                    const LugarRetorno& nuevo) {
  if (!revolucion.ok || !chart::CartaCalculada(revolucion.carta)) {
    return Fallo("Calcule la Revolución Solar primero.");
  }
  if (const auto error = chart::ErrorDeLugar(nuevo.latitud, nuevo.longitudOeste)) return Fallo(*error);
  // The copy keeps the instant, target, obliquity, bodies and iteration history. Only the place,
  // ARMC and houses change, and no ephemeris is consulted.
  ResultadoRevolucionSolar r = revolucion;
  r.lugar = nuevo;
  CasasParaARMC(r.carta,
                ARMCRevolucionSolar(r.objetivo, r.oblicuidadNatal, r.jdUT, r.carta.DeltaT, -nuevo.longitudOeste),
                nuevo);
  return r;
}

}  // namespace caelumetra::returns
