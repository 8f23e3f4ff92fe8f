#pragma once
// The JSON forms of bodies, cusps and vectors shared by the subcommands.

#include "app/cli/salida_cli.h"
#include "chart/registros_carta.h"

namespace caelumetra::cli {

// "indice", "nombre", "longitud", "latitud", "distancia", "ascension_recta",
// "declinacion", "retrogrado".
Json JsonPosicion(int indice, const chart::RecPlaneta& cuerpo);
// JsonPosicion plus the chart fields: sign, quadrant and the speculum.
Json JsonCuerpoDeCarta(int indice, const chart::RecPlaneta& cuerpo);
// Cusps 1..12 as a plain array.
Json JsonCuspides(const chart::InfoCasas& cuspides);
Json JsonVectores(const chart::TVectores& vectores);

}  // namespace caelumetra::cli
