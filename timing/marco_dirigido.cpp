#include "timing/marco_dirigido.h"

#include <utility>

#include "chart/completar_carta.h"

namespace caelumetra::timing {
namespace {

constexpr auto kCompleto = static_cast<std::size_t>(chart::kTamanoArreglo);

}  // namespace

bool FuenteCompleta(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl, const chart::InfoCasas& asc) {
  return puntos.size() >= kCompleto && ecl.size() >= kCompleto && asc.size() >= kCompleto;
}

bool FuenteCompleta(const chart::TCartaData& carta) {
  return FuenteCompleta(carta.Planetas, carta.CasasEclipticas, carta.CasasAscensionales);
}

Extended ARMCDeCarta(const chart::TCartaData& carta) {
  return carta.CasasAscensionales.size() > 10 ? carta.CasasAscensionales[10].Longitud : carta.ARMC;
}

void CompletarMarco(MarcoDirigido& marco) {
  chart::CompletarCarta(marco.Planetas, marco.CasasEclipticas, marco.CasasAscensionales);
}

chart::TCartaData CartaDeMarco(const chart::TCartaData& natal, MarcoDirigido marco) {
  chart::TCartaData carta = natal;
  carta.Planetas = std::move(marco.Planetas);
  carta.CasasEclipticas = std::move(marco.CasasEclipticas);
  carta.CasasAscensionales = std::move(marco.CasasAscensionales);
  return carta;
}

}  // namespace caelumetra::timing
