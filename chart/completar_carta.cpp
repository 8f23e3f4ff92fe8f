#include "chart/completar_carta.h"

#include <cmath>

#include "base/angulos.h"
#include "chart/dignidades.h"
#include "chart/speculum.h"
#include "engine/coordenadas.h"

namespace caelumetra::chart {
namespace {

constexpr auto kCompleto = static_cast<std::size_t>(kTamanoArreglo);

void CompletarCuspides(InfoCasas& cuspides) {
  for (int i = 1; i <= 12; ++i) {
    RecCasa& c = cuspides[i];
    c.Longitud = static_cast<float>(base::NormalizaAngulo(c.Longitud));
    const int signo = base::SignoDeLongitud(c.Longitud);
    c.Signo = static_cast<std::uint8_t>(signo + 1);
    c.Regente = static_cast<std::uint8_t>(RegentesDeSigno(signo).primero);
  }
}

void FijarLongitud(RecPlaneta& p, Extended longitud) {
  p.Longitud = base::NormalizaAngulo(longitud);
  p.LongitudCopia = p.Longitud;
  p.Signo = static_cast<std::uint8_t>(base::SignoDeLongitud(p.Longitud) + 1);
}

}  // namespace

void CalcularFortuna(TCartaData& carta) {
  if (carta.Planetas.size() < kCompleto || carta.CasasEclipticas.size() < 2) return;
  RecPlaneta& fortuna = carta.Planetas[kFortuna];
  fortuna.Longitud =
      base::NormalizaGrados(carta.CasasEclipticas[1].Longitud + carta.Planetas[kLuna].Longitud - carta.Planetas[kSol].Longitud);
  fortuna.Latitud = 1e-12L;
  const auto eq = engine::EclipticaAEcuador(carta.Oblicuidad, fortuna.Latitud, fortuna.Longitud);
  fortuna.AscensionRecta = eq.ascensionRecta;
  fortuna.Declinacion = eq.declinacion;
  CalcularSpeculum(carta.Planetas, carta.CasasEclipticas, carta.CasasAscensionales, carta.Latitud);
}

void CompletarCarta(InfoPlanetas& cuerpos, InfoCasas& ecl, InfoCasas& asc) {
  if (ecl.size() >= kCompleto && asc.size() >= kCompleto) {
    CompletarCuspides(ecl);
    CompletarCuspides(asc);
  }
  if (cuerpos.size() < kCompleto) return;
  for (int i = 1; i <= 12; ++i) {
    RecPlaneta& p = cuerpos[i];
    FijarLongitud(p, p.Longitud);
    p.AscensionOblicua = std::isfinite(p.AscensionOblicua) ? base::NormalizaAngulo(p.AscensionOblicua) : 0.0L;
  }
  if (ecl.size() < kCompleto) return;
  RecPlaneta& fortuna = cuerpos[kFortuna];
  if (fortuna.Longitud == 0 || fortuna.Longitud == cuerpos[kSol].Longitud) {
    FijarLongitud(fortuna, cuerpos[kLuna].Longitud + ecl[1].Longitud - cuerpos[kSol].Longitud);
  }
}

}  // namespace caelumetra::chart
