#pragma once
// The JSON forms of bodies, cusps and vectors shared by the subcommands.

#include "app/cli/salida_cli.h"
#include "chart/registros_carta.h"
#include "engine/cuerpos.h"

namespace caelumetra::cli {

// "indice", "nombre", "longitud", "latitud", "distancia", "ascension_recta",
// "declinacion", "retrogrado": of the engine's place of a body, or of a
// chart's body record, which carries the same fields.
Json JsonPosicion(int indice, const engine::PosicionCuerpo& cuerpo);
Json JsonPosicion(int indice, const chart::RecPlaneta& cuerpo);
// JsonPosicion plus the chart fields: sign, quadrant and the speculum.
Json JsonCuerpoDeCarta(int indice, const chart::RecPlaneta& cuerpo);
// The whole computed chart as `carta` prints it: instant, time scales,
// angles, ephemeris, the 12 points with their speculum and both cusp lists.
Json JsonCarta(const chart::TCartaData& carta);
// Cusps 1..12 as a plain array.
Json JsonCuspides(const chart::InfoCasas& cuspides);
Json JsonVectores(const chart::TVectores& vectores);

}  // namespace caelumetra::cli
