#pragma once
// Candidates of the assisted rectification (TDPPCCandidato): a primary
// direction, direct or converse, that is nearly exact at an event's date,
// turned into the birth time at which it would be exact and the matching
// correction of the ARMC.
//
// The directed point is the significator, the natal point the promissor.
// The correction comes from two trial charts two minutes apart: the
// direction's deviation at the uncorrected birth time and its change over
// those two minutes give, by a straight line, the shift that brings it to
// zero.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "rectification/puntos_dirigidos.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::rectification {

struct TDPPCCandidato {
  std::uint8_t SignificadorEsCuerpo = 0;  // 0 cusp, 1 body
  std::int32_t SignificadorIndice = 0;    // 1..12
  std::uint8_t PromisorEsCuerpo = 0;
  std::int32_t PromisorIndice = 0;
  std::uint8_t Aspecto = 0;               // TDPPCAspecto code
  std::uint8_t Conversa = 0;              // 0 direct, 1 converse
  Extended Desviacion = 0;  // arcminutes, >= 0: distance from exactness at the uncorrected birth time
  Extended DARMC = 0;       // arcminutes, signed: the ARMC correction that makes it exact
  double Hora = 0;          // corrected birth instant, UT date-time value
  std::int32_t EventoId = 0;
  bool Seleccionado = false;  // "Sel" check mark
  bool Inhabilitado = false;  // cleared in a group's check list
  std::int32_t Grupo = 0;     // 1-based id of its group, 0 when none
};
using TCandidatoArray = std::vector<TDPPCCandidato>;

// "Sol" .. "Fortuna" for a body, "C1" .. "C12" for a cusp.
std::string NombrePuntoDP(bool esCuerpo, int indice);

// The two trial charts every candidate of a birth time is measured with:
// the birth time itself and two minutes later.
struct CartasCandidatosDP {
  chart::TCartaData s0;
  chart::TCartaData s2;
  double natalUT = 0;  // universal time the corrections are added to
  bool Validas() const;
};
// Computes both charts for `natal` (through the calling thread's session).
CartasCandidatosDP PrepararCandidatos(const chart::TCartaData& natal);
// The same from charts already computed for that birth time and two
// minutes later (the sweep of a day computes each instant once).
CartasCandidatosDP CartasCandidatosDe(chart::TCartaData s0, chart::TCartaData s2, double natalUT);

// Which ends a candidate may have: true keeps the combination. Called
// before the combination is measured.
using FiltroExtremosDP = std::function<bool(bool significadorEsCuerpo, int significador, bool promisorEsCuerpo,
                                            int promisor)>;

struct OpcionesCandidatosDP {
  std::vector<int> aspectos;      // checked codes, in list order
  Extended orbeLimite = 0;        // arcminutes; <= 0: each code's default orb
  std::int32_t eventoId = 0;
  double fechaEvento = 0;         // date-time value of the event (whole day)
  std::size_t capacidad = 60000;  // candidates beyond it are dropped
  timing::LatitudEnDirecciones modo = timing::LatitudEnDirecciones::ConLatitud;
  FiltroExtremosDP filtro;        // none: every combination
};

// GenerarCandidatos — every near-exact direction of one event.
// Given:     cartas    the two trial charts (PrepararCandidatos)
//            opciones  aspects, orb, event and capacity
// Returned:  for each checked code in list order, direct then converse:
//            every directed cusp against every natal body, every directed
//            body against every natal cusp, every directed body against
//            every other natal body. A combination passes when its
//            deviation from the aspect's nearer side (DesviacionAspecto) at
//            the uncorrected time is within the orb. Its correction is
//            A = −dev0 × 2 / Δ minutes, Δ the change of the deviation over
//            the two minutes (A = 0 when |Δ| < 1e−9), its dARMC the ARMC
//            moved in proportion, folded, in arcminutes; its time natal UT
//            + A/1440. Empty when either chart or its directions are not
//            valid.
// Notes:  1) Bodies without a position (outside the ephemeris' tables) are
//            left out.
//         2) The ARMC step of the two charts is folded, so that a chart
//            whose ARMC passes 360° between them keeps its true step.
//         3) A correction beyond ±720 minutes (a direction that hardly moves
//            with the birth time) makes no candidate: half a sidereal day
//            away the folded dARMC would name another birth time.
TCandidatoArray GenerarCandidatos(const CartasCandidatosDP& cartas, const OpcionesCandidatosDP& opciones);
// The same from the two charts themselves (s2 two minutes after s0).
TCandidatoArray GenerarCandidatos(const chart::TCartaData& s0, const chart::TCartaData& s2, double natalUT,
                                  const OpcionesCandidatosDP& opciones);
// The same from the directed point sets of both charts for the event's date
// (DirigirCartaDP), for a search that directs each chart once; the date and
// mode of `opciones` are those the sets were made with.
TCandidatoArray GenerarCandidatos(const PuntosDirigidosDP& p0, const PuntosDirigidosDP& p2, double natalUT,
                                  const OpcionesCandidatosDP& opciones);
// The same from the natal chart (both trial charts computed here).
TCandidatoArray GenerarCandidatos(const chart::TCartaData& natal, const OpcionesCandidatosDP& opciones);

}  // namespace caelumetra::rectification
