#include "chart/preferencias_hora.h"

#include <string_view>

namespace caelumetra::chart {
namespace {

constexpr std::string_view kGeneral = "General";
constexpr std::string_view kSuceso = "Suceso";

bool LeerConNombreAntiguo(const platform::ArchivoIni& ini, std::string_view clave, std::string_view antigua) {
  if (ini.ExisteClave(kGeneral, clave)) return ini.LeerBool(kGeneral, clave, false);
  return ini.LeerBool(kSuceso, antigua, false);
}

}  // namespace

PreferenciasHora PreferenciasHora::Leer(const platform::ArchivoIni& ini) {
  PreferenciasHora p;
  p.ArranqueCartaDelDiaHL = ini.LeerBool(kGeneral, "ArranqueCartaDelDiaHL", false);
  p.HoraFormato24 = LeerConNombreAntiguo(ini, "HoraFormato24", "Modo24");
  p.HoraMeridianoPM = LeerConNombreAntiguo(ini, "HoraMeridianoPM", "PM");
  return p;
}

void PreferenciasHora::Escribir(platform::ArchivoIni& ini) const {
  ini.EscribirBool(kGeneral, "ArranqueCartaDelDiaHL", ArranqueCartaDelDiaHL);
  ini.EscribirBool(kGeneral, "HoraFormato24", HoraFormato24);
  ini.EscribirBool(kGeneral, "HoraMeridianoPM", HoraMeridianoPM);
}

}  // namespace caelumetra::chart
