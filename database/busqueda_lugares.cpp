/*
 * Look-ups that each read the place file into a fresh list through Lugares and scan it in file
 * order, so the first matching place wins and nothing is kept between calls.
 */
#include "database/busqueda_lugares.h"

#include <cmath>

#include "database/comparacion_texto.h"
#include "database/linea_datos.h"
#include "database/lugares.h"
#include "database/paises.h"

namespace caelumetra::database {
namespace {

TAgeLocationList Lugares(const std::filesystem::path& archivo) {
  TAgeLocationList lugares;
  LoadPlaces(archivo, lugares);
  return lugares;
}

}  // namespace

std::optional<TAgeLocation> FindPlaceByNames(const std::filesystem::path& archivo, std::string_view pais,
                                             std::string_view lugar) {
  // Both sides are trimmed, so a name typed with surrounding spaces still matches the stored one.
  const std::string_view p = RecortarBytes(pais);
  const std::string_view l = RecortarBytes(lugar);
  const TAgeLocationList lugares = Lugares(archivo);
  for (const auto& candidato : lugares.Lugares()) {
    if (IgualesSinMayusculas(RecortarBytes(candidato.Pais), p) &&
        IgualesSinMayusculas(RecortarBytes(candidato.Lugar), l)) {
      return candidato;
    }
  }
  return std::nullopt;
}

std::optional<TAgeLocation> FindPlaceNear(const std::filesystem::path& archivo, double latitud, double longitud,
                                          double tolerancia) {
  const TAgeLocationList lugares = Lugares(archivo);
  for (const auto& candidato : lugares.Lugares()) {
    // This is a square window, not a distance: with a tolerance of 0.0003, a place 0.0002 degrees
    // off in both latitude and longitude matches, but one 0.0004 off in either does not.
    if (std::fabs(candidato.Lat - latitud) <= tolerancia && std::fabs(candidato.Lon - longitud) <= tolerancia) {
      return candidato;
    }
  }
  return std::nullopt;
}

std::vector<std::string> ListPlaceNames(const std::filesystem::path& archivo, std::string_view pais) {
  const std::string_view p = RecortarBytes(pais);
  std::vector<std::string> nombres;
  const TAgeLocationList lugares = Lugares(archivo);
  for (const auto& l : lugares.Lugares()) {
    if (!IgualesSinMayusculas(RecortarBytes(l.Pais), p)) continue;
    // AnadirSinRepetir keeps the spelling met first in the file when two names differ only in
    // case.
    AnadirSinRepetir(nombres, std::string(RecortarBytes(l.Lugar)));
  }
  OrdenarSinMayusculas(nombres);
  return nombres;
}

std::vector<std::string> ListEventCountries(const std::filesystem::path& archivo) {
  std::vector<std::string> nombres;
  ListCountryNames(archivo, nombres);
  return nombres;
}

}  // namespace caelumetra::database
