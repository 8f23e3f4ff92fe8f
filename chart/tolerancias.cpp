#include "chart/tolerancias.h"

#include <string>
#include <string_view>

namespace caelumetra::chart {
namespace {

struct SeccionOrbes {
  std::string_view nueva;
  std::string_view antigua;
  std::array<Extended, kNumAspectos> RecTolerancias::*tabla;
};

constexpr SeccionOrbes kSecciones[] = {
    {"TPE", "OPE", &RecTolerancias::TPE},
    {"TCE", "OCE", &RecTolerancias::TCE},
    {"TPA", "OPA", &RecTolerancias::TPA},
};

}  // namespace

void CargarTolerancias(const platform::ArchivoIni& ini, RecTolerancias& tolerancias) {
  for (const auto& s : kSecciones) {
    auto& tabla = tolerancias.*(s.tabla);
    for (int k = 0; k < kNumAspectos; ++k) {
      const std::string clave = std::to_string(k + 1);
      const std::string_view seccion = ini.ExisteClave(s.nueva, clave) ? s.nueva : s.antigua;
      tabla[k] = ini.LeerReal(seccion, clave, static_cast<double>(tabla[k]));
    }
  }
}

void GuardarTolerancias(platform::ArchivoIni& ini, const RecTolerancias& tolerancias) {
  for (const auto& s : kSecciones) {
    const auto& tabla = tolerancias.*(s.tabla);
    for (int k = 0; k < kNumAspectos; ++k) ini.EscribirReal(s.nueva, std::to_string(k + 1), static_cast<double>(tabla[k]));
  }
}

Extended LimitarOrbe(Extended orbe) { return orbe < 0 ? 0 : (orbe > 15 ? 15 : orbe); }

}  // namespace caelumetra::chart
