/*
 * Reads, writes and erases two entries of the "Lugares" section of a settings file. The last place
 * a chart used is kept as an id plus its names. The present place is kept in full under keys built
 * from the "LugarActual" prefix. UltimoLugarEn resolves the remembered id against a loaded list.
 * LeerLugarActual repairs or refuses the values it reads.
 */
#include "database/lugares_recordados.h"

#include <cmath>
#include <string_view>

#include "database/comparacion_texto.h"
#include "database/zona_historica.h"

namespace caelumetra::database {
namespace {

constexpr std::string_view kSeccion = "Lugares";
constexpr std::string_view kPrefijoActual = "LugarActual";

// Clave("") is the bare prefix, the key of the place name; Clave("Lat") gives "LugarActualLat".
std::string Clave(std::string_view sufijo) { return std::string(kPrefijoActual) + std::string(sufijo); }

}  // namespace

std::optional<UltimoLugar> LeerUltimoLugar(const platform::ArchivoIni& ini) {
  // A missing key reads as -1, which means no place is remembered.
  const int id = ini.LeerEntero(kSeccion, "UltimoLugar", -1);
  if (id < 0) return std::nullopt;
  return UltimoLugar{id, ini.LeerTexto(kSeccion, "UltimoLugarNombre", ""), ini.LeerTexto(kSeccion, "UltimoLugarPais", "")};
}

void GuardarUltimoLugar(platform::ArchivoIni& ini, const TAgeLocation& lugar) {
  ini.EscribirEntero(kSeccion, "UltimoLugar", lugar.LocID);
  ini.EscribirTexto(kSeccion, "UltimoLugarNombre", lugar.Lugar);
  ini.EscribirTexto(kSeccion, "UltimoLugarPais", lugar.Pais);
}

std::optional<TAgeLocation> UltimoLugarEn(const platform::ArchivoIni& ini, const TAgeLocationList& lugares) {
  const auto ultimo = LeerUltimoLugar(ini);
  TAgeLocation l;
  if (!ultimo || !lugares.FindPlaceById(ultimo->id, l)) return std::nullopt;
  // The id alone is not enough: both names must match as well, case ignored, or no place is
  // returned.
  if (!IgualesSinMayusculas(l.Lugar, ultimo->lugar) || !IgualesSinMayusculas(l.Pais, ultimo->pais)) return std::nullopt;
  return l;
}

std::optional<TAgeLocation> LeerLugarActual(const platform::ArchivoIni& ini) {
  // Only the two coordinate keys are required; the names, offset and zone fall back to defaults
  // when absent.
  if (!ini.ExisteClave(kSeccion, Clave("Lat")) || !ini.ExisteClave(kSeccion, Clave("Lon"))) return std::nullopt;
  TAgeLocation l;
  // An id of -1 marks a place that is not taken from a data file.
  l.LocID = -1;
  l.Lugar = ini.LeerTexto(kSeccion, Clave(""), "");
  l.Pais = ini.LeerTexto(kSeccion, Clave("Pais"), "");
  l.Lat = ini.LeerReal(kSeccion, Clave("Lat"), NAN);
  l.Lon = ini.LeerReal(kSeccion, Clave("Lon"), NAN);
  l.TZ = ini.LeerReal(kSeccion, Clave("Huso"), 0);
  l.ZonaIana = ini.LeerTexto(kSeccion, Clave("Zona"), "");
  // Latitude is refused from 90 up, so the poles are excluded, while longitude may reach 180; the
  // NaN defaults fail the isfinite test.
  if (!std::isfinite(l.Lat) || std::fabs(l.Lat) >= 90 || !std::isfinite(l.Lon) || std::fabs(l.Lon) > 180) {
    return std::nullopt;
  }
  // A bad offset or an unknown zone is dropped instead of refusing the whole place.
  if (!std::isfinite(l.TZ) || std::fabs(l.TZ) >= 15) l.TZ = 0;
  if (!ZonaExiste(l.ZonaIana)) l.ZonaIana.clear();
  return l;
}

void GuardarLugarActual(platform::ArchivoIni& ini, const TAgeLocation& l) {
  ini.EscribirTexto(kSeccion, Clave(""), l.Lugar);
  ini.EscribirTexto(kSeccion, Clave("Pais"), l.Pais);
  ini.EscribirReal(kSeccion, Clave("Lat"), l.Lat);
  ini.EscribirReal(kSeccion, Clave("Lon"), l.Lon);
  ini.EscribirReal(kSeccion, Clave("Huso"), l.TZ);
  ini.EscribirTexto(kSeccion, Clave("Zona"), l.ZonaIana);
}

void BorrarLugarActual(platform::ArchivoIni& ini) {
  // The same six suffixes that GuardarLugarActual writes.
  for (std::string_view sufijo : {"", "Pais", "Lat", "Lon", "Huso", "Zona"}) ini.BorrarClave(kSeccion, Clave(sufijo));
}

}  // namespace caelumetra::database
