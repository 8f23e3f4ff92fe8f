#pragma once
// Where a moving point of the agenda stands at an instant, in the
// coordinate its comparison uses: transit longitudes of one body from the
// engine, transit cusps from the sidereal time at the event place, the
// ascensional values of the transit chart there, or the directed and
// progressed frames of timing/direcciones_agenda.h.

#include <optional>
#include <string>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "engine/sesion_efemerides.h"
#include "timing/agenda_modos.h"
#include "timing/direcciones_agenda.h"
#include "timing/marco_dirigido.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::timing {

// The coordinate of a moving point that a comparison follows.
enum class CoordenadaAgenda {
  Longitud,            // ecliptic longitude of a planet (transit, directed or progressed)
  AscensionRecta,      // a transit planet's right ascension (TA, against ascensional cusps)
  AscensionOblicua,    // a transit planet's oblique ascension or descension under its pole (TA)
  CuspideEcliptica,    // an ecliptic cusp: transit (TE, TA) or directed (DPD, DPC, DS, AS)
  CuspideAscensional,  // a transit ascensional cusp (TA)
};

struct PuntoMovil {
  int indice = 0;  // planet 1..12 or cusp 1..12
  CoordenadaAgenda coordenada = CoordenadaAgenda::Longitud;
  bool EsCuspide() const {
    return coordenada == CoordenadaAgenda::CuspideEcliptica || coordenada == CoordenadaAgenda::CuspideAscensional;
  }
};

// What the positions of a sweep depend on; read-only, shared by the tasks.
struct ContextoPosiciones {
  ModoAgenda modo = ModoAgenda::TE;
  chart::TCartaData natal;
  // The birth moment the directions count from (DPD, DPC, DS, AS).
  NacimientoAgenda nacimiento;
  // How primary directions direct (the user's setting).
  LatitudEnDirecciones latitudDirecciones = LatitudEnDirecciones::ConLatitud;
  // The event place of the transits (TE, TA): north positive, WEST positive.
  double latitud = 0;
  double longitud = 0;
};

// The positions of one task. It keeps the last transit houses, the last
// progressed Sun and the last directed frame it computed and reuses them
// for the same instant, so that every point of one sample costs one
// computation. Not to be shared between threads: it computes through the
// session it is given.
//
// Secondary directions and solar arc are evaluated one point at a time, as
// their frames (timing/direcciones_agenda.h) define them: a progressed
// planet is the body's place at the progressed moment, progressed Fortuna
// adds the progressed chart's Ascendant at the natal place, progressed cusps
// come from the natal ARMC advanced by the progressed Sun's gain in right
// ascension, and every solar-arc point is its natal place plus the
// progressed Sun's gain in longitude. Primary directions take their frame.
class PosicionesAgenda {
 public:
  PosicionesAgenda(const ContextoPosiciones& contexto, engine::SesionEfemerides& sesion);

  // Degrees [0,360) at the Julian day `jd` (universal time); NaN where the
  // point has no position (a body outside its tables, a moment the
  // directions do not accept, a computation that failed). Never throws.
  Extended Posicion(const PuntoMovil& punto, Extended jd);

  // TA: the transit planet's side, "AO" or "DO", at `jd`.
  std::string Lado(int planeta, Extended jd);
  // TA: the transit chart's retrograde flag of a planet at `jd`: the
  // ephemeris' own test (Mercury to Pluto), always for the node, never for
  // the Sun, the Moon and Fortuna.
  bool RetrogradoTransito(int planeta, Extended jd);

  // The ephemeris that serves the transit positions at `jd`: "JPL" or "VSOP87".
  std::string Motor(Extended jd);

 private:
  struct CasasTransito {
    Extended jd = 0;
    bool calculado = false;
    bool valida = false;
    Extended oblicuidad = 0;
    Extended armc = 0;
    chart::InfoCasas ecl, asc;  // filled on demand
  };
  struct CuerpoTransito {
    Extended longitud, latitud, ascensionRecta, declinacion;
  };
  // The progressed moment and the progressed Sun of a target moment.
  struct Progresion {
    Extended jd = 0;  // the target moment it is of
    bool valida = false;
    Extended jdUT = 0, jdTT = 0;
    Extended longitudSol = 0, ascensionSol = 0;
  };

  Extended JulianoTT(Extended jd) const;
  // The transit's obliquity and ARMC at `jd`, with the cusp tables when
  // `tablas`.
  const CasasTransito& Casas(Extended jd, bool tablas);
  // Longitude, latitude and equatorial coordinates of a transit planet
  // 1..12 (Fortuna from the Ascendant, the Moon and the Sun).
  std::optional<CuerpoTransito> Cuerpo(int planeta, Extended jd, bool conEcuatoriales);
  // The transit planet's speculum at the event place: its oblique
  // ascension (or descension) and side.
  std::optional<chart::RecPlaneta> Speculum(int planeta, Extended jd);
  // The primary directions' frame.
  const MarcoDirigido& Marco(Extended jd);
  const Progresion& Progresado(Extended jd);
  // A progressed (DS) or solar-arc (AS) point.
  Extended PosicionProgresada(const PuntoMovil& punto, Extended jd);

  const ContextoPosiciones& c_;
  engine::SesionEfemerides& sesion_;
  CasasTransito casas_;
  Progresion progresion_;
  Extended jdMarco_ = 0;
  bool hayMarco_ = false;
  MarcoDirigido marco_;
};

}  // namespace caelumetra::timing
