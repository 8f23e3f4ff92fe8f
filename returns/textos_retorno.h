#pragma once
// The texts the return windows show of a result.

#include <string>

#include "base/extended.h"

namespace caelumetra::returns {

// "dd/mm/aaaa hh:mm:ss" of a date-time value (seconds rounded to the
// millisecond and then cut).
std::string TextoFechaHora(double fechaHora);

// "Retorno: 14/03/2024 10:22:33 TU   ARMC: 123° 45' 06"", or
// "Retorno: ---   ARMC: ---" without a result.
std::string TextoResultadoRetorno(double tiempoUniversal, Extended armc);
std::string TextoSinRetorno();

// "%.2d° %.2d' %.2d"" of an ARMC (rounded seconds, carried).
std::string TextoARMC(Extended armc);

// The last difference of the solar-return iteration: sign, degrees,
// minutes and seconds with three decimals, then the value in degrees:
// "+ 00° 00' 00.001" ( +0.0000002778 )".
std::string TextoDiferencia(Extended grados);

// A natal ascensional value as degrees within its sign and the sign's
// name: "15° 30' 00" Tauro".
std::string TextoValorEnSigno(Extended grados);

}  // namespace caelumetra::returns
