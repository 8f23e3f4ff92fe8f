#include "returns/parametros_retorno.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/cuerpos.h"

namespace caelumetra::returns {
namespace {

constexpr std::array<const char*, 8> kCiclosJupiter = {"12", "24", "36", "48", "60", "72", "84", "96"};
constexpr std::array<const char*, 3> kCiclosSaturno = {"29", "59", "88"};
constexpr std::array<const char*, 5> kCiclosNodo = {"19", "37", "56", "74", "93"};

constexpr Extended kCuatroHoras = 1.0L / 6.0L;
constexpr Extended kSeisHoras = 0.25L;
constexpr Extended kDosHoras = 1.0L / 12.0L;
// Mercury and Venus go round the zodiac once a year on average, seen from the Earth.
constexpr Extended kAnioTropico = 365.2422L;

// The windows hold one return with a margin: Mercury and Venus about one
// synodic period, Mars more, Jupiter and Saturn 400 and 500 days either side
// of the mean sidereal period's multiple, the node 60 days either side of
// the mean nodal period's.
const std::array<ParametrosRetorno, 7> kParametros = {{
    {engine::kMercurio, "Mercurio", "Retorno de Mercurio Geometrico", "el Retorno de Mercurio", EleccionVentana::Anio,
     450, kCuatroHoras, kCuatroHoras, RaizConservada::MasCercanaAlInicio, true, kAnioTropico, 0, {}, 1900, 2100},
    {engine::kVenus, "Venus", "Retorno de Venus Geometrico", "el Retorno de Venus", EleccionVentana::Anio, 700,
     kCuatroHoras, kCuatroHoras, RaizConservada::MasCercanaAlInicio, true, kAnioTropico, 0, {}, 1900, 2100},
    {engine::kMarte, "Marte", "Retorno de Marte Geometrico", "el Retorno de Marte", EleccionVentana::Anio, 1000,
     kSeisHoras, kSeisHoras, RaizConservada::MasCercanaAlInicio, true, 686.98L, 0, {}, 1900, 2100},
    {engine::kJupiter, "Jupiter", "Retorno de Jupiter Geometrico", "el Retorno de Jupiter", EleccionVentana::Ciclo,
     900, 1, 1, RaizConservada::MasCercanaAlInicio, true, 4332.59L, 400, kCiclosJupiter, 1900, 2100},
    {engine::kSaturno, "Saturno", "Retorno de Saturno Geometrico", "el Retorno de Saturno", EleccionVentana::Ciclo,
     1200, 1, 1, RaizConservada::MasCercanaAlInicio, true, 10759.22L, 500, kCiclosSaturno, 1900, 2100},
    {engine::kLuna, "Luna", "Retorno Lunar Geometrico", "el Retorno Lunar", EleccionVentana::AnioMes, 0, kDosHoras, 3,
     RaizConservada::DelMes, false, 27.321582L, 0, {}, 1900, 2100},
    {engine::kNodo, "Nodo", "Retorno del Nodo Geometrico", "el Retorno del Nodo", EleccionVentana::Ciclo, 120, 1, 1,
     RaizConservada::Primera, false, 6798.3835L, 60, kCiclosNodo, 1900, 2100},
}};

}  // namespace

std::span<const ParametrosRetorno> ParametrosRetornos() { return kParametros; }

const ParametrosRetorno* ParametrosDe(int cuerpo) {
  for (const ParametrosRetorno& p : kParametros) {
    if (p.cuerpo == cuerpo) return &p;
  }
  return nullptr;
}

long long NumeroMuestras(Extended ventanaDias, Extended pasoDias) {
  return static_cast<long long>(std::trunc(ventanaDias / pasoDias + 0.999999L));
}

int CicloValido(const ParametrosRetorno& p, int ciclo) {
  return std::clamp(ciclo, 1, std::max(1, static_cast<int>(p.ciclos.size())));
}

}  // namespace caelumetra::returns
