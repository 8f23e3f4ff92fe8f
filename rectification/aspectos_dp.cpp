#include "rectification/aspectos_dp.h"

#include <cmath>

#include "base/raices_angulares.h"

namespace caelumetra::rectification {
namespace {

struct DatosAspecto {
  int angulo;
  const char* leyenda;
  bool mayor;
  bool marcado;
};

// Indexed by code.
constexpr std::array<DatosAspecto, kNumAspectosDP> kAspectos = {{
    {0, "0° Conjuncion", true, true},
    {30, "30° Semisextil", false, true},
    {45, "45° Semicuadratura", false, true},
    {60, "60° Sextil", true, true},
    {90, "90° Cuadratura", true, true},
    {120, "120° Trigono", true, true},
    {135, "135° Sesquicuadratura", false, true},
    {150, "150° Quincuncio", false, true},
    {180, "180° Oposicion", true, true},
    {15, "15° Facilitador", false, false},
    {75, "75° Facilitador", false, false},
    {105, "105° Facilitador", false, false},
    {165, "165° Facilitador", false, false},
}};

bool CodigoValido(int codigo) { return codigo >= 0 && codigo < kNumAspectosDP; }

// fold() into (−180, 180]: a separation in [0,360) less or plus an angle of
// at most 180 is within one turn of the range, so a single step does what
// the general fold (a long double remainder, the costliest step of the
// sweeps) would; anything else goes the general way.
Extended Plegar(Extended x) {
  if (x > -540 && x < 540) {
    if (x > 180) return x - 360;
    if (x <= -180) return x + 360;
    return x;
  }
  return base::PlegarGrados(x);
}

}  // namespace

Extended AnguloAspectoDP(int codigo) { return CodigoValido(codigo) ? kAspectos[codigo].angulo : 0; }

std::string LeyendaAspectoDP(int codigo) { return CodigoValido(codigo) ? kAspectos[codigo].leyenda : ""; }

bool AspectoMayorDP(int codigo) { return CodigoValido(codigo) && kAspectos[codigo].mayor; }

bool AspectoMarcadoAlInicio(int codigo) { return CodigoValido(codigo) && kAspectos[codigo].marcado; }

Extended OrbeDefectoDP(int codigo) { return codigo == dppaConj || codigo == dppaOpos ? 10.8L : 5.6L; }

bool DentroDeOrbeDP(int codigo, Extended minutosArco, Extended orbeLimite) {
  const Extended orbe = orbeLimite > 0 ? orbeLimite : OrbeDefectoDP(codigo) + 1e-9L;
  return minutosArco <= orbe;
}

const std::array<int, kNumAspectosDP>& OrdenListaAspectos() {
  static constexpr std::array<int, kNumAspectosDP> kOrden = {0, 9, 1, 2, 3, 10, 4, 11, 5, 6, 7, 12, 8};
  return kOrden;
}

DesviacionDP DesviacionAspecto(Extended angulo, Extended separacion) {
  const Extended d = Plegar(separacion - angulo);
  if (angulo != 0 && angulo != 180) {
    const Extended otra = Plegar(separacion + angulo);
    if (std::fabs(otra) < std::fabs(d)) return {otra, -angulo};
  }
  return {d, angulo};
}

}  // namespace caelumetra::rectification
