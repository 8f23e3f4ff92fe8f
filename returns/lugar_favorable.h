#pragma once
// The favourable places of a solar return: the geographic longitudes at
// which the return's ascensional houses put chosen natal points on a cusp.
// The return's ARMC grows one degree for each degree of east longitude, and
// its ascensional cusps lie 30° apart from it, so for a target c in [0,30)
// there are twelve longitudes, one for each sign the ARMC can fall in, at
// which every ascensional cusp lies at c plus a multiple of 30.

#include <array>
#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "returns/busqueda_paralela.h"
#include "returns/revolucion_solar.h"

namespace caelumetra::returns {

// The objectives the user can tick: points 1..12 and cusps 13..24.
inline constexpr int kPrimerObjetivo = 1;
inline constexpr int kUltimoObjetivo = 24;

// ValorAscensionalNatal — the natal value an objective puts on a cusp:
// a point's oblique ascension (descension), or an ascensional cusp,
// normalised; nullopt for an objective outside 1..24, a chart not computed
// or a body without a position.
std::optional<Extended> ValorAscensionalNatal(const chart::TCartaData& natal, int objetivo);

// MediaCircular30 — the combined target c in [0,30) of values in degrees:
// the circular mean with period 30°, (atan2(Σ sin 12v, Σ cos 12v)
// normalised) / 12. 10° and 40° give 10; 29° and 1° give 0.
Extended MediaCircular30(const std::vector<Extended>& valores);

struct LugarFavorable {
  int signo = 0;                 // 0..11: the sign of the ARMC there
  Extended longitudEste = 0;     // (−180, 180]
  std::string texto;             // "%.2d° %.2d' %.2d\" E" or "... W"
};

// BuscarLugarFavorable — the twelve longitudes of a stored return.
// Given:     valores     the natal values of the ticked objectives
//            revolucion  the stored return (its ARMC and the east longitude
//                        it was cast for)
// Returned:  for i = 0..11: c + 30 i − G folded into (−180, 180], with G the
//            return's Greenwich ARMC (its ARMC less the place's east
//            longitude); −180 folds to 180 ("E").
std::array<LugarFavorable, 12> BuscarLugarFavorable(const std::vector<Extended>& valores,
                                                     const ResultadoRevolucionSolar& revolucion);

// The longitude text of a row: degrees, minutes and rounded seconds of the
// absolute value, "E" for values >= 0, "W" otherwise.
std::string TextoLongitudFavorable(Extended longitudEste);

// One favourable place with the return relocated there.
struct LugarRelocalizado {
  LugarFavorable lugar;
  ResultadoRevolucionSolar revolucion;  // at (latitud, −longitudEste)
};

struct ResultadoLugaresFavorables {
  bool ok = false;
  bool cancelado = false;
  std::string mensaje;     // Spanish, when !ok
  Extended objetivo = 0;   // c
  std::vector<LugarRelocalizado> lugares;  // the twelve in sign order (fewer when stopped)
};

// LugaresFavorables — the twelve places of the ticked objectives and the
// return relocated to each, at the reference latitude.
// Given:     objetivos  the ticked objectives (1..24) of `natal`
//            opciones   one task per place on the pool, progress by place
// Returned:  !ok with "Calcule la Revolución Solar primero." without a
//            stored return, "Marque al menos un objetivo ..." without
//            objectives, or the reason a place cannot carry a chart.
ResultadoLugaresFavorables LugaresFavorables(const std::vector<int>& objetivos, const chart::TCartaData& natal,
                                             const ResultadoRevolucionSolar& revolucion, double latitudReferencia,
                                             const OpcionesBusqueda& opciones = {});

// "Marque al menos un objetivo y pulse "Buscar lugar favorable"."
std::string MensajeSinObjetivos();

}  // namespace caelumetra::returns
