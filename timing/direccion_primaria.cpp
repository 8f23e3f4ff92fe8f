#include "timing/direccion_primaria.h"

#include <optional>

#include "base/angulos.h"
#include "timing/conversion_ascensional.h"

namespace caelumetra::timing {
namespace {

constexpr auto kCompleto = static_cast<std::size_t>(chart::kTamanoArreglo);

// The six cusps that are directed; the other six are their opposites.
constexpr int kCuspidesDirigidas[6] = {10, 11, 12, 1, 2, 3};

int CuspideOpuesta(int cuspide) { return (cuspide + 5) % 12 + 1; }

MarcoDirigido PrimariaPorAnios(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                               const chart::InfoCasas& asc, Extended latitud, Extended oblicuidad, double objetivo,
                               const MomentoCarta& nacimiento, Extended sentido, LatitudEnDirecciones modo) {
  if (!FuenteCompleta(puntos, ecl, asc) || !FechaValida(objetivo) || !FechaValida(nacimiento.FechaHora)) return {};
  const Extended arco = sentido * ArcoNaibod(AniosEnDiasEnteros(objetivo, nacimiento));
  return DirigirPorArco(puntos, asc, latitud, oblicuidad, arco, modo);
}

// The ascensional position whose degree the direction moves: the point's
// own (it carries the point's latitude), or that of its ecliptic degree
// under the point's pole, the point's own where that degree never rises.
Extended AscensionDirigida(const chart::RecPlaneta& p, Extended oblicuidad, LatitudEnDirecciones modo) {
  if (modo == LatitudEnDirecciones::ConLatitud) return p.AscensionOblicua;
  const std::optional<Extended> grado = AscensionDeLongitud(p.LadoOblicuo, p.Polo, oblicuidad, p.Longitud);
  return grado ? *grado : p.AscensionOblicua;
}

}  // namespace

MarcoDirigido DirigirPorArco(const chart::InfoPlanetas& puntos, const chart::InfoCasas& cuspidesAscensionales,
                             Extended latitud, Extended oblicuidad, Extended arco, LatitudEnDirecciones modo) {
  if (puntos.size() < kCompleto || cuspidesAscensionales.size() < kCompleto) return {};
  MarcoDirigido m;
  m.Arco = arco;
  m.Planetas = puntos;
  for (int i = 1; i <= chart::kNumPuntos; ++i) {
    chart::RecPlaneta& p = m.Planetas[i];
    const Extended ascension = AscensionDirigida(p, oblicuidad, modo);
    p.AscensionOblicua = base::NormalizaAngulo(p.AscensionOblicua + arco);
    p.Longitud = LongitudDesdeAscension(p.LadoOblicuo, p.Polo, oblicuidad, base::NormalizaAngulo(ascension + arco));
  }
  m.CasasEclipticas.resize(kCompleto);
  m.CasasAscensionales.resize(kCompleto);
  for (const int c : kCuspidesDirigidas) {
    const Extended ascension = base::NormalizaAngulo(cuspidesAscensionales[c].Longitud + arco);
    const Extended ecliptica = CuspideDesdeAscension(FraccionPoloCuspide(c), latitud, oblicuidad, ascension);
    m.CasasAscensionales[c].Longitud = static_cast<float>(ascension);
    m.CasasEclipticas[c].Longitud = static_cast<float>(ecliptica);
    m.CasasAscensionales[CuspideOpuesta(c)].Longitud = static_cast<float>(base::NormalizaAngulo(ascension + 180));
    m.CasasEclipticas[CuspideOpuesta(c)].Longitud = static_cast<float>(base::NormalizaAngulo(ecliptica + 180));
  }
  CompletarMarco(m);
  return m;
}

MarcoDirigido DireccionPrimariaDirecta(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                                       const chart::InfoCasas& asc, Extended latitud, Extended oblicuidad,
                                       double objetivo, const MomentoCarta& nacimiento, LatitudEnDirecciones modo) {
  return PrimariaPorAnios(puntos, ecl, asc, latitud, oblicuidad, objetivo, nacimiento, 1, modo);
}

MarcoDirigido DireccionPrimariaConversa(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                                        const chart::InfoCasas& asc, Extended latitud, Extended oblicuidad,
                                        double objetivo, const MomentoCarta& nacimiento, LatitudEnDirecciones modo) {
  return PrimariaPorAnios(puntos, ecl, asc, latitud, oblicuidad, objetivo, nacimiento, -1, modo);
}

MarcoDirigido TransponerRadix(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                              const chart::InfoCasas& asc, Extended latitud, Extended oblicuidad,
                              Extended armcObjetivo, Extended armcNatal, LatitudEnDirecciones modo) {
  if (!FuenteCompleta(puntos, ecl, asc)) return {};
  return DirigirPorArco(puntos, asc, latitud, oblicuidad, base::NormalizaAngulo(armcObjetivo - armcNatal), modo);
}

MarcoDirigido DireccionLongitudNaibod(const chart::InfoPlanetas& puntos, const chart::InfoCasas& ecl,
                                      const chart::InfoCasas& asc, Extended arco) {
  if (!FuenteCompleta(puntos, ecl, asc)) return {};
  MarcoDirigido m{puntos, ecl, asc, arco};
  for (int i = 1; i <= chart::kNumPuntos; ++i) {
    m.Planetas[i].Longitud = base::NormalizaAngulo(m.Planetas[i].Longitud + arco);
  }
  for (int c = 1; c <= 12; ++c) {
    m.CasasEclipticas[c].Longitud = static_cast<float>(base::NormalizaAngulo(m.CasasEclipticas[c].Longitud + arco));
  }
  CompletarMarco(m);
  return m;
}

}  // namespace caelumetra::timing
