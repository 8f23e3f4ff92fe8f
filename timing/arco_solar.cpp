/*
 * Builds the solar-arc frame from a copy of the natal points and both house sets. Each point and
 * cusp moves by two arcs taken from the progressed Sun. The ecliptic arc shifts longitudes and
 * ecliptic cusps, and the right-ascension arc shifts oblique ascensions and ascensional cusps.
 * CompletarMarco then finishes the frame.
 */
#include "timing/arco_solar.h"

#include "base/angulos.h"
#include "engine/coordenadas.h"

namespace caelumetra::timing {
namespace {

Extended AscensionRecta(const chart::RecPlaneta& p, Extended oblicuidad) {
  return engine::EclipticaAEcuador(oblicuidad, p.Latitud, p.Longitud).ascensionRecta;
}

}  // namespace

MarcoDirigido DireccionArcoSolar(const chart::InfoPlanetas& natales, const chart::InfoPlanetas& progresados,
                                 const chart::InfoCasas& ecl, const chart::InfoCasas& asc, Extended oblicuidad) {
  if (!FuenteCompleta(natales, ecl, asc) || progresados.size() < static_cast<std::size_t>(chart::kTamanoArreglo)) return {};
  const chart::RecPlaneta& sol = natales[chart::kSol];
  const chart::RecPlaneta& solProgresado = progresados[chart::kSol];
  const Extended arco = base::NormalizaAngulo(solProgresado.Longitud - sol.Longitud);
  // Both Suns go through EclipticaAEcuador with the natal obliquity, and the difference is
  // normalized so that a gain crossing 0° stays positive.
  const Extended arcoAscension =
      base::NormalizaAngulo(AscensionRecta(solProgresado, oblicuidad) - AscensionRecta(sol, oblicuidad));
  MarcoDirigido m{natales, ecl, asc, arco};
  for (int i = 1; i <= chart::kNumPuntos; ++i) {
    chart::RecPlaneta& p = m.Planetas[i];
    p.Longitud = base::NormalizaAngulo(p.Longitud + arco);
    p.AscensionOblicua = base::NormalizaAngulo(p.AscensionOblicua + arcoAscension);
  }
  for (int c = 1; c <= 12; ++c) {
    // Cusp longitudes are stored as float, so each sum is narrowed after it is normalized.
    m.CasasEclipticas[c].Longitud = static_cast<float>(base::NormalizaAngulo(m.CasasEclipticas[c].Longitud + arco));
    m.CasasAscensionales[c].Longitud =
        static_cast<float>(base::NormalizaAngulo(m.CasasAscensionales[c].Longitud + arcoAscension));
  }
  CompletarMarco(m);
  return m;
}

}  // namespace caelumetra::timing
