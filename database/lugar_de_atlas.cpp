#include "database/lugar_de_atlas.h"

#include <cmath>

#include "database/comparacion_texto.h"
#include "database/lugares.h"
#include "database/paises.h"
#include "database/zona_historica.h"

namespace caelumetra::database {

ResultadoDatos AsentarCiudadDeAtlas(const std::filesystem::path& archivo, const TAgeLocation& ciudad,
                                    std::int32_t anio) {
  TAgeLocationList lugares;
  const ResultadoDatos leidos = LoadPlaces(archivo, lugares);
  if (!leidos.ok) return leidos;
  for (const TAgeLocation& l : lugares.Lugares()) {
    if (IgualesSinMayusculas(l.Lugar, ciudad.Lugar) && IgualesSinMayusculas(l.Pais, ciudad.Pais) &&
        l.ZonaIana == ciudad.ZonaIana && std::fabs(l.Lat - ciudad.Lat) <= kToleranciaCiudad &&
        std::fabs(l.Lon - ciudad.Lon) <= kToleranciaCiudad) {
      return {true, {}, l.LocID};
    }
  }
  TAgeLocation nuevo = ciudad;
  nuevo.LocID = 0;
  nuevo.TZ = 0;
  if (!nuevo.ZonaIana.empty()) {
    const auto huso = HusoEstandar(nuevo.ZonaIana, anio);
    if (!huso) return {false, "La zona " + nuevo.ZonaIana + " no se pudo leer en la base de zonas horarias."};
    nuevo.TZ = *huso;
  }
  if (const std::string error = ValidarLugar(nuevo); !error.empty()) return {false, error};
  if (FindCountryId(archivo, nuevo.Pais) < 0) {
    const ResultadoDatos pais = AddCountry(archivo, nuevo.Pais);
    if (!pais.ok) return pais;
  }
  return AddPlace(archivo, nuevo);
}

}  // namespace caelumetra::database
