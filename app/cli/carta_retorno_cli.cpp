#include "app/cli/carta_retorno_cli.h"

#include "app/cli/error_cli.h"
#include "chart/calculo_carta.h"
#include "chart/validar_lugar.h"

namespace caelumetra::cli {

void OpcionesCartaRetorno::Registrar(CLI::App& sub) {
  OpcionesEntradaCarta::Registradas r = entrada.Registrar(sub, false);
  r.latitud->needs(r.longitud);
  r.longitud->needs(r.latitud);
}

chart::TCartaData OpcionesCartaRetorno::Natal() const {
  chart::TCartaData natal;
  const chart::ResultadoCarta calculo = chart::CalcularCarta(EntradaDeCarta(entrada), natal);
  if (!calculo.ok) throw EntradaRechazada(calculo.mensaje);
  return natal;
}

returns::LugarRetorno OpcionesCartaRetorno::Lugar(const chart::TCartaData& natal) const {
  if (entrada.archivo.empty() || !entrada.latitud) return {natal.Latitud, natal.Longitud};
  if (const auto error = chart::ErrorDeLugar(*entrada.latitud, *entrada.longitud)) {
    throw EntradaRechazada("Lugar del retorno: " + *error);
  }
  return {*entrada.latitud, *entrada.longitud};
}

}  // namespace caelumetra::cli
