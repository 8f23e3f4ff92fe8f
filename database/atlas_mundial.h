#pragma once
// The offline world atlas: every GeoNames city of the generated table
// (database/data/atlas_ciudades.tsv, from tools/atlas) with its first-level
// division, country, coordinates, population and its own IANA time zone,
// found by its official name or by its other names in Latin script
// ("Londres" is London). Mapped into memory once, in one block: the table
// carries its search order, so reading it folds no name, and a city's row
// is parsed again only when the city is shown.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archivo_en_memoria.h"

namespace caelumetra::database {

struct CiudadAtlas {
  std::string nombre;
  std::string codigoPais;  // ISO 3166-1 alpha-2: "AR"
  std::string pais;        // the country's Spanish name
  // First-level division (state, province, region), in Spanish where
  // GeoNames has its Spanish name ("Inglaterra"); empty when unknown.
  std::string division;
  double latitud = 0;      // north positive
  double longitud = 0;     // west positive, as the data file stores places
  std::string zona;        // IANA zone: "America/Argentina/Buenos_Aires"
  std::int64_t poblacion = 0;  // 0 when unknown
  // The other name of the city that the search matched ("Londres" for
  // London); empty when it matched `nombre`.
  std::string coincidencia;
};

class AtlasMundial;

struct CargaAtlas {
  std::shared_ptr<const AtlasMundial> atlas;  // null on failure
  std::string mensaje;                        // Spanish text on failure
};

class AtlasMundial {
 public:
  // Reads the table; a missing, malformed or cut file is a message.
  static CargaAtlas Cargar(const std::filesystem::path& archivo);

  std::size_t Cantidad() const { return ciudades_.size(); }

  // Cities with a name that starts with the text (accents, case, hyphens
  // and apostrophes ignored), official or other: first those with a name
  // equal to the text, then the rest, each the most populous first, at most
  // `maximo`. With a country (ISO code or name, any case) only that
  // country's cities.
  std::vector<CiudadAtlas> Buscar(std::string_view texto, std::string_view pais = {},
                                  std::size_t maximo = 20) const;

  // The city nearest to the point (great-circle distance), with the
  // distance in kilometres; nullopt for an empty atlas.
  struct Cercana {
    CiudadAtlas ciudad;
    double kilometros = 0;
  };
  std::optional<Cercana> CiudadMasCercana(double latitud, double longitudOeste) const;

  // The ISO code of a country given by code or by name; "" when unknown.
  std::string CodigoDePais(std::string_view pais) const;

  // Every IANA zone name the table uses.
  const std::vector<std::string>& Zonas() const { return zonas_; }

 private:
  // A city, numbered in the table's order: the most populous first, so a
  // city's number is its rank in a search. Its row is read again when the
  // city is shown.
  struct Registro {
    std::uint32_t fila = 0;    // where its row's fields start in the table's text
    std::uint32_t nombre = 0;  // its official name in nombres_
  };
  // A name a search finds, in the order of the name folded.
  struct Nombre {
    std::uint32_t inicio = 0;  // in the table's text; the name ends at a tab
    std::uint32_t ciudad = 0;
  };
  struct Pais {
    std::string codigo;
    std::string nombre;
  };
  // The fields of a city row: "AR.07", latitude, longitude east positive,
  // zone number, population, and the number of its official name among the
  // names.
  struct FilaCiudad {
    std::string_view division;
    double latitud = 0;
    double longitudEste = 0;
    std::uint16_t zona = 0;
    std::int64_t poblacion = 0;
    std::uint32_t nombre = 0;
  };
  static std::optional<FilaCiudad> LeerFila(std::string_view campos, std::size_t zonas);

  std::string_view TextoDe(const Nombre& n) const;
  FilaCiudad FilaDe(std::uint32_t ciudad) const;
  CiudadAtlas Ciudad(std::uint32_t numero) const;

  std::optional<platform::ArchivoEnMemoria> tabla_;
  std::string_view texto_;  // the whole table, where names and rows are read
  std::vector<Registro> ciudades_;
  std::vector<std::uint16_t> paisDe_;  // of each city, apart for the country filter
  std::vector<Nombre> nombres_;
  std::vector<Pais> paises_;
  // Division code ("AR.07") and name, sorted by code.
  std::vector<std::pair<std::string_view, std::string_view>> divisiones_;
  std::vector<std::string> zonas_;
};

// Where the program's atlas table is: "atlas/atlas_ciudades.tsv" in the
// program folder, or the table of the source tree the program was built
// from (running from the build folder).
std::filesystem::path RutaAtlas();

// The atlas of RutaAtlas(), read on first use and shared afterwards (safe
// from any thread); a failure is read again on the next call.
CargaAtlas AtlasDelPrograma();

}  // namespace caelumetra::database
