/*
 * Computes where a moving point stands at a Julian day for each agenda mode. Transits are computed
 * from the ephemeris session, primary directions from a directed frame, and secondary progressions
 * and solar arc from the progressed date. Casas, Marco and Progresado each cache the result for
 * the last jd, so repeated queries at one instant reuse it. A reference any of them returns
 * changes when a later call uses another jd. Posicion dispatches on mode, then on coordinate, and
 * returns NaN as soon as an input or a step fails.
 */
#include "timing/agenda_posiciones.h"

#include <cmath>
#include <exception>
#include <limits>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "chart/casas.h"
#include "chart/speculum.h"
#include "engine/calcular_posiciones.h"
#include "engine/coordenadas.h"
#include "engine/oblicuidad.h"
#include "engine/retrogradacion.h"
#include "engine/tiempo_sideral.h"
#include "timing/direccion_secundaria.h"

namespace caelumetra::timing {
namespace {

// The failure value for every position.
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// The six cusps the house construction computes, from the MC on, with the
// fraction of tan(latitude) that is the tangent of each one's pole; the
// other six are their opposites.
constexpr int kCuspidesBase[6] = {10, 11, 12, 1, 2, 3};
// Example: cusp 11 (step 1) uses a third of tan(latitude); cusp 1 (step 3) uses all of it.
constexpr Extended kFraccionPolo[6] = {0, 1.0L / 3, 2.0L / 3, 1, 2.0L / 3, 1.0L / 3};

// Step of the house construction (0..5) of cusp n, and whether n is the
// opposite of that step's cusp.
struct PasoCuspide {
  int paso = 0;
  bool opuesta = false;
};
// (base+5)%12+1 is the cusp six houses on: 10 gives 4 and 1 gives 7. A number outside 1..12 falls
// back to step 0, the MC.
PasoCuspide PasoDeCuspide(int n) {
  for (int p = 0; p < 6; ++p) {
    if (kCuspidesBase[p] == n) return {p, false};
    if ((kCuspidesBase[p] + 5) % 12 + 1 == n) return {p, true};
  }
  return {};
}

// The array must reach kTamanoArreglo entries before indices 1..12 are read from it.
bool Frame13(const chart::InfoPlanetas& p) { return p.size() >= static_cast<std::size_t>(chart::kTamanoArreglo); }

// The true obliquity of the ephemeris a chart at `tt` takes, and the ARMC at
// a west-positive longitude; NaN when they cannot be computed.
struct Cielo {
  Extended oblicuidad = 0;
  Extended armc = 0;
};
// The obliquity comes from the engine chosen for TT. The sidereal time is taken at the UT day, and
// the ARMC at the given longitude.
Cielo CieloEn(engine::SesionEfemerides& sesion, Extended jdUT, Extended tt, Extended longitudOeste) {
  engine::MotorElegido motor = sesion.MotorPara(tt);
  Extended oblicuidad = 0;
  try {
    // If the engine's file fails, its reader is dropped from the session and the retry uses a
    // default-built engine.
    oblicuidad = engine::Oblicuidad(tt, motor);
  } catch (const std::exception&) {
    // As for a chart: the damaged file leaves this session and the
    // analytical set serves.
    sesion.Descartar(motor.lector);
    oblicuidad = engine::Oblicuidad(tt, engine::MotorElegido{});
  }
  return {oblicuidad, engine::CalcularARMC(engine::TiempoSideral(oblicuidad, jdUT), longitudOeste)};
}

// Ecliptic cusp n by the house construction, in extended precision (a
// chart keeps its cusps in single precision).
Extended CuspideEcliptica(int n, Extended armc, Extended oblicuidad, Extended latitud) {
  // Each step adds 30° to the ARMC and uses its own pole fraction. Example: cusp 4 is step 0
  // opposite, so it is the MC's degree plus 180°.
  const PasoCuspide p = PasoDeCuspide(n);
  const Extended tanFi = std::tan(latitud * kGradosARadianes);
  const Extended grado = chart::GradoDeAscensionOblicua(armc + 30.0L * p.paso, kFraccionPolo[p.paso] * tanFi, oblicuidad);
  return base::NormalizaAngulo(grado + (p.opuesta ? 180.0L : 0.0L));
}

Extended AscensionRectaDe(const chart::RecPlaneta& p, Extended oblicuidad) {
  return engine::EclipticaAEcuador(oblicuidad, p.Latitud, p.Longitud).ascensionRecta;
}

}  // namespace

PosicionesAgenda::PosicionesAgenda(const ContextoPosiciones& contexto, engine::SesionEfemerides& sesion)
    : c_(contexto), sesion_(sesion) {}

// TT is applied only when the natal chart's delta-T switch is exactly 1. DeltaT is in seconds, so
// it is divided by 86400 to give days.
Extended PosicionesAgenda::JulianoTT(Extended jd) const {
  if (c_.natal.InterruptorDeltaT != 1.0) return jd;
  return jd + sesion_.DeltaT().DeltaTDeDiaJuliano(jd) / 86400.0L;
}

// The cache is rebuilt only for a new jd. It is marked computed even when the sky fails, so a
// failing jd is not retried until another jd intervenes.
const PosicionesAgenda::CasasTransito& PosicionesAgenda::Casas(Extended jd, bool tablas) {
  if (!(casas_.jd == jd && casas_.calculado)) {
    // Resetting clears the previous jd's cusp tables so they are rebuilt for this one.
    casas_ = {};
    casas_.jd = jd;
    casas_.calculado = true;
    const Cielo cielo = CieloEn(sesion_, jd, JulianoTT(jd), c_.longitud);
    if (!std::isfinite(cielo.oblicuidad) || !std::isfinite(cielo.armc)) return casas_;
    casas_.oblicuidad = cielo.oblicuidad;
    casas_.armc = cielo.armc;
    casas_.valida = true;
  }
  // The cusp tables only for the speculum: a moving cusp needs the ARMC alone.
  if (tablas && casas_.valida && casas_.ecl.empty()) {
    chart::CalcularCasas(casas_.ecl, casas_.asc, casas_.armc, casas_.oblicuidad, c_.latitud);
  }
  return casas_;
}

// Fortuna is Ascendant + Moon − Sun, using the transit Ascendant from Posicion's ecliptic-cusp
// branch. Any other body comes straight from the session.
std::optional<PosicionesAgenda::CuerpoTransito> PosicionesAgenda::Cuerpo(int planeta, Extended jd,
                                                                         bool conEcuatoriales) {
  const Extended tt = JulianoTT(jd);
  if (planeta == chart::kFortuna) {
    const CasasTransito& casas = Casas(jd, false);
    const Extended sol = engine::LongitudAparenteDe(sesion_, chart::kSol, tt);
    const Extended luna = engine::LongitudAparenteDe(sesion_, chart::kLuna, tt);
    if (!casas.valida || !std::isfinite(sol) || !std::isfinite(luna)) return std::nullopt;
    CuerpoTransito f{};
    const Extended ascendente = Posicion({1, CoordenadaAgenda::CuspideEcliptica}, jd);
    f.longitud = base::NormalizaGrados(ascendente + luna - sol);
    f.latitud = 1e-12L;  // as the chart sets it
    const engine::Ecuatoriales eq = engine::EclipticaAEcuador(casas.oblicuidad, f.latitud, f.longitud);
    f.ascensionRecta = eq.ascensionRecta;
    f.declinacion = eq.declinacion;
    return f;
  }
  const engine::PosicionDeUnCuerpo p = engine::PosicionAparenteDe(sesion_, planeta, tt, conEcuatoriales);
  if (!p.ok) return std::nullopt;
  return CuerpoTransito{p.posicion.Longitud, p.posicion.Latitud, p.posicion.AscensionRecta, p.posicion.Declinacion};
}

// Only the requested planet's slot is filled in a full-size array. CalcularSpeculum then gives it
// an oblique ascension, and a non-finite one counts as failure.
std::optional<chart::RecPlaneta> PosicionesAgenda::Speculum(int planeta, Extended jd) {
  const CasasTransito& casas = Casas(jd, true);
  const auto cuerpo = Cuerpo(planeta, jd, true);
  if (!casas.valida || !cuerpo) return std::nullopt;
  chart::InfoPlanetas cuerpos(chart::kTamanoArreglo);
  chart::RecPlaneta& p = cuerpos[static_cast<std::size_t>(planeta)];
  p.Longitud = cuerpo->longitud;
  p.Latitud = cuerpo->latitud;
  p.AscensionRecta = cuerpo->ascensionRecta;
  p.Declinacion = cuerpo->declinacion;
  chart::CalcularSpeculum(cuerpos, casas.ecl, casas.asc, c_.latitud);
  if (!std::isfinite(p.AscensionOblicua)) return std::nullopt;
  return p;
}

// hayMarco_ marks a valid cache, so jd 0 is cached like any other. Only DPD and DPC fill the
// frame; other modes keep an empty one, which Posicion rejects.
const MarcoDirigido& PosicionesAgenda::Marco(Extended jd) {
  if (hayMarco_ && jdMarco_ == jd) return marco_;
  jdMarco_ = jd;
  hayMarco_ = true;
  marco_ = {};
  const base::ResultadoFechaHora momento = base::FechaHoraDeDiaJuliano(jd);
  if (!momento.valor) return marco_;
  if (c_.modo == ModoAgenda::DPD) {
    marco_ = PrimariaDirectaAgenda(c_.natal, *momento.valor, c_.nacimiento, c_.latitudDirecciones);
  } else if (c_.modo == ModoAgenda::DPC) {
    marco_ = PrimariaConversaAgenda(c_.natal, *momento.valor, c_.nacimiento, c_.latitudDirecciones);
  }
  return marco_;
}

// Here jd 0 is the empty marker, so a query at jd 0 is recomputed every time. valida stays false
// whenever a step fails.
const PosicionesAgenda::Progresion& PosicionesAgenda::Progresado(Extended jd) {
  if (progresion_.jd == jd && jd != 0) return progresion_;
  progresion_ = {};
  progresion_.jd = jd;
  const base::ResultadoFechaHora momento = base::FechaHoraDeDiaJuliano(jd);
  if (!momento.valor) return progresion_;
  const auto progresado = DiaJulianoProgresado(c_.natal, *momento.valor, c_.nacimiento.Momento, c_.nacimiento.Zona);
  if (!progresado) return progresion_;
  progresion_.jdUT = *progresado;
  progresion_.jdTT = JulianoTT(*progresado);
  const engine::PosicionDeUnCuerpo sol = engine::PosicionAparenteDe(sesion_, chart::kSol, progresion_.jdTT, true);
  if (!sol.ok) return progresion_;
  progresion_.longitudSol = sol.posicion.Longitud;
  progresion_.ascensionSol = sol.posicion.AscensionRecta;
  progresion_.valida = true;
  return progresion_;
}

// Solar arc adds the Sun's progressed travel to the natal point. Example: natal Sun 10° and
// progressed Sun 40° give an arc of 30°, so a natal 350° Moon moves to 20°.
Extended PosicionesAgenda::PosicionProgresada(const PuntoMovil& punto, Extended jd) {
  const Progresion& p = Progresado(jd);
  if (!p.valida) return kNaN;
  const chart::TCartaData& n = c_.natal;
  const auto i = static_cast<std::size_t>(punto.indice);
  if (c_.modo == ModoAgenda::AS) {
    const Extended arco = base::NormalizaAngulo(p.longitudSol - n.Planetas[chart::kSol].Longitud);
    const Extended natal = punto.EsCuspide() ? Extended(n.CasasEclipticas[i].Longitud) : n.Planetas[i].Longitud;
    return base::NormalizaAngulo(natal + arco);
  }
  if (punto.EsCuspide()) {
    // In DS, a moving cusp rotates the natal ARMC by the Sun's progressed gain in right ascension.
    const Extended armc = base::NormalizaAngulo(ARMCDeCarta(n) + p.ascensionSol -
                                                AscensionRectaDe(n.Planetas[chart::kSol], n.Oblicuidad));
    return CuspideEcliptica(punto.indice, armc, n.Oblicuidad, n.Latitud);
  }
  // Progressed planets other than Fortuna are ephemeris longitudes at the progressed TT.
  if (punto.indice != chart::kFortuna) return engine::LongitudAparenteDe(sesion_, punto.indice, p.jdTT);
  // The progressed chart's Ascendant at the natal place, with its Moon and Sun.
  const Cielo cielo = CieloEn(sesion_, p.jdUT, p.jdTT, n.Longitud);
  const Extended luna = engine::LongitudAparenteDe(sesion_, chart::kLuna, p.jdTT);
  // Progressed Fortuna is the progressed chart's Ascendant at the natal place, plus Moon minus
  // progressed Sun.
  return base::NormalizaGrados(CuspideEcliptica(1, cielo.armc, cielo.oblicuidad, n.Latitud) + luna - p.longitudSol);
}

Extended PosicionesAgenda::Posicion(const PuntoMovil& punto, Extended jd) {
  // Only points 1..12 and finite days are accepted.
  if (!std::isfinite(jd) || punto.indice < 1 || punto.indice > 12) return kNaN;
  const auto i = static_cast<std::size_t>(punto.indice);
  if (!chart::CartaCalculada(c_.natal)) return kNaN;
  // DS and AS are tested before EsDireccion, which also covers them.
  if (c_.modo == ModoAgenda::DS || c_.modo == ModoAgenda::AS) return PosicionProgresada(punto, jd);
  if (EsDireccion(c_.modo)) {
    const MarcoDirigido& m = Marco(jd);
    // A frame that is too short, including the empty one left by a failed date, gives NaN.
    if (!Frame13(m.Planetas) || m.CasasEclipticas.size() < 13) return kNaN;
    return punto.EsCuspide() ? Extended(m.CasasEclipticas[i].Longitud) : m.Planetas[i].Longitud;
  }
  switch (punto.coordenada) {
    case CoordenadaAgenda::Longitud: {
      if (punto.indice != chart::kFortuna) return engine::LongitudAparenteDe(sesion_, punto.indice, JulianoTT(jd));
      const auto f = Cuerpo(punto.indice, jd, false);
      return f ? f->longitud : kNaN;
    }
    case CoordenadaAgenda::AscensionRecta: {
      const auto cuerpo = Cuerpo(punto.indice, jd, true);
      return cuerpo ? cuerpo->ascensionRecta : kNaN;
    }
    case CoordenadaAgenda::AscensionOblicua: {
      const auto p = Speculum(punto.indice, jd);
      return p ? p->AscensionOblicua : kNaN;
    }
    case CoordenadaAgenda::CuspideEcliptica: {
      const CasasTransito& casas = Casas(jd, false);
      return casas.valida ? CuspideEcliptica(punto.indice, casas.armc, casas.oblicuidad, c_.latitud) : kNaN;
    }
    case CoordenadaAgenda::CuspideAscensional: {
      const CasasTransito& casas = Casas(jd, false);
      if (!casas.valida) return kNaN;
      // Ascensional cusps are 30° steps from the ARMC: cusp 10 gives +0°, cusp 1 gives +90°, and
      // cusp 4 gives +180°.
      return base::NormalizaAngulo(casas.armc + 30.0L * ((punto.indice + 2) % 12));
    }
  }
  return kNaN;
}

std::string PosicionesAgenda::Lado(int planeta, Extended jd) {
  // The oblique side exists only in TA; other modes and failures return an empty string.
  if (c_.modo != ModoAgenda::TA) return {};
  const auto p = Speculum(planeta, jd);
  return p ? p->LadoOblicuo : std::string();
}

// The node always counts as retrograde. Only Mercury through Pluto are tested, by comparing the
// longitude now with the longitude one engine step later. Every other point is reported direct.
bool PosicionesAgenda::RetrogradoTransito(int planeta, Extended jd) {
  if (planeta == chart::kNodo) return true;
  if (planeta < chart::kMercurio || planeta > chart::kPluton) return false;
  const Extended tt = JulianoTT(jd);
  const Extended ahora = engine::LongitudAparenteDe(sesion_, planeta, tt);
  const Extended despues = engine::LongitudAparenteDe(sesion_, planeta, tt + engine::PasoRetrogradacion(planeta));
  return std::isfinite(ahora) && std::isfinite(despues) && engine::EsRetrogrado(ahora, despues);
}

// Transits name the session's engine at TT, and primaries the natal chart's. DS and AS name the
// engine at the progressed date, falling back to the natal one when that date cannot be found.
std::string PosicionesAgenda::Motor(Extended jd) {
  switch (c_.modo) {
    case ModoAgenda::TE:
    case ModoAgenda::TA: return sesion_.MotorPara(JulianoTT(jd)).Nombre();
    case ModoAgenda::DPD:
    case ModoAgenda::DPC: return c_.natal.Motor;
    case ModoAgenda::DS:
    case ModoAgenda::AS: {
      const base::ResultadoFechaHora momento = base::FechaHoraDeDiaJuliano(jd);
      const auto progresado =
          momento.valor ? DiaJulianoProgresado(c_.natal, *momento.valor, c_.nacimiento.Momento, c_.nacimiento.Zona)
                        : std::nullopt;
      return progresado ? sesion_.MotorPara(JulianoTT(*progresado)).Nombre() : c_.natal.Motor;
    }
  }
  return {};
}

}  // namespace caelumetra::timing
