/*
 * Reads and writes the events panel state in the settings section "Suceso". Two constexpr tables
 * pair each key with a pointer to a member of TSucesoPanelState, so reading and saving walk the
 * same integers and flags and a new field needs one table entry. Reading starts from a
 * default-constructed state, and each key passes the current member as its fallback.
 */
#include "database/configuracion_suceso.h"

#include <string_view>

namespace caelumetra::database {
namespace {

constexpr std::string_view kSeccion = "Suceso";

// Pairs a settings key with an int member; e.*(campo) reaches that member on any state.
struct CampoEntero {
  std::string_view clave;
  int TSucesoPanelState::*campo;
};
constexpr CampoEntero kEnteros[] = {
    {"Hora", &TSucesoPanelState::Hora},     {"Min", &TSucesoPanelState::Min},
    {"Seg", &TSucesoPanelState::Seg},       {"MSeg", &TSucesoPanelState::MSeg},
    {"LatDeg", &TSucesoPanelState::LatDeg}, {"LatMin", &TSucesoPanelState::LatMin},
    {"LatSeg", &TSucesoPanelState::LatSeg}, {"LonDeg", &TSucesoPanelState::LonDeg},
    {"LonMin", &TSucesoPanelState::LonMin}, {"LonSeg", &TSucesoPanelState::LonSeg},
    {"TZGra", &TSucesoPanelState::TZGra},   {"TZMin", &TSucesoPanelState::TZMin},
};

struct CampoMarca {
  std::string_view clave;
  bool TSucesoPanelState::*campo;
};
constexpr CampoMarca kMarcas[] = {
    {"PM", &TSucesoPanelState::PM},
    {"Modo24", &TSucesoPanelState::Modo24},
    {"LatS", &TSucesoPanelState::LatS},
    {"LonE", &TSucesoPanelState::LonE},
};

}  // namespace

std::optional<TSucesoPanelState> LeerEstadoDeConfiguracion(const platform::ArchivoIni& ini) {
  if (!ini.ExisteSeccion(kSeccion)) return std::nullopt;
  TSucesoPanelState e;
  e.Fecha = ini.LeerTexto(kSeccion, "Fecha", e.Fecha);
  for (const auto& c : kEnteros) e.*(c.campo) = ini.LeerEntero(kSeccion, c.clave, e.*(c.campo));
  // Flags are stored as integers: the default is passed as 1 or 0, and only a read of exactly 1
  // gives true, so 2 or -1 read false.
  for (const auto& c : kMarcas) e.*(c.campo) = ini.LeerEntero(kSeccion, c.clave, e.*(c.campo) ? 1 : 0) == 1;
  e.Pais = ini.LeerTexto(kSeccion, "Pais", e.Pais);
  e.Lugar = ini.LeerTexto(kSeccion, "Lugar", e.Lugar);
  return e;
}

// Writes every key the reader looks for, so a saved state reads back whole.
void GuardarEstadoEnConfiguracion(platform::ArchivoIni& ini, const TSucesoPanelState& e) {
  ini.EscribirTexto(kSeccion, "Fecha", e.Fecha);
  for (const auto& c : kEnteros) ini.EscribirEntero(kSeccion, c.clave, e.*(c.campo));
  for (const auto& c : kMarcas) ini.EscribirBool(kSeccion, c.clave, e.*(c.campo));
  ini.EscribirTexto(kSeccion, "Pais", e.Pais);
  ini.EscribirTexto(kSeccion, "Lugar", e.Lugar);
}

}  // namespace caelumetra::database
