#pragma once
// Vectors (aspects) between bodies and cusps, in the ecliptic frame
// (longitudes, topocentric cusps) and the ascensional frame (oblique
// ascensions, equal right-ascension cusps), and the display filter.

#include <array>

#include "base/extended.h"
#include "chart/registros_carta.h"

namespace caelumetra::chart {

using OrbesAspecto = std::array<Extended, kNumAspectos>;
using MascaraAspectos = std::array<bool, kNumAspectos>;

// Every aspect kind enabled.
MascaraAspectos TodosLosAspectos();

struct VectorEncontrado {
  bool encontrado = false;
  std::uint8_t aspecto = 0;
  float desviacion = 0;
  float fuerza = 0;
};

// The closest enabled aspect within its orb; on a tie the lower kind.
VectorEncontrado BuscarVector(const OrbesAspecto& orbes, const MascaraAspectos& mascara, Extended longitud1,
                              Extended longitud2);

// The orb table of a body-cusp pair: TPA in the ascensional frame, TPE with
// the Ascendant or the Midheaven, TCE with any other cusp.
const OrbesAspecto& ToleranciasPara(const RecTolerancias& tolerancias, bool ascensional, int cuspide);

// The bodies of a chart without a position (TCartaData::SinPosicion).
using SinPosicion = std::bitset<kTamanoArreglo>;

// Ecliptic vectors followed by ascensional vectors: body-body, body-cusp,
// cusp-cusp in each frame; none for a body marked in `sinPosicion`.
TVectores CalcularVectores(const InfoPlanetas& cuerpos, const InfoCasas& casasEclipticas,
                           const InfoCasas& casasAscensionales, const MascaraAspectos& mascara,
                           const RecTolerancias& tolerancias, const SinPosicion& sinPosicion = {});
TVectores CalcularVectoresTodos(const InfoPlanetas& cuerpos, const InfoCasas& casasEclipticas,
                                const InfoCasas& casasAscensionales, const RecTolerancias& tolerancias,
                                const SinPosicion& sinPosicion = {});

// Display filter: 0-11 bodies 1..12, 12-23 cusps 1..12, 24-36 aspect kinds,
// 37 body-body, 38 body-cusp when the body is shown, 39 body-cusp for every
// body, 40 cusp-cusp.
using FiltroVector = std::array<bool, 41>;
inline constexpr int kFiltroCuerpo = 0;
inline constexpr int kFiltroCuspide = 12;
inline constexpr int kFiltroAspecto = 24;
inline constexpr int kFiltroCuerpoCuerpo = 37;
inline constexpr int kFiltroCuerpoCuspideVisible = 38;
inline constexpr int kFiltroCuerpoCuspideTodos = 39;
inline constexpr int kFiltroCuspideCuspide = 40;

bool VectorVisible(const RecVector& vector, const FiltroVector& filtro);

// How many vectors of one frame of a computed chart the filter shows (0 for
// a chart not computed): the count beside the filter.
int ContarVectoresVisibles(const TCartaData& carta, bool ascensional, const MascaraAspectos& mascara,
                           const FiltroVector& filtro, const RecTolerancias& tolerancias);

}  // namespace caelumetra::chart
