/*
 * Loads a tab-separated city atlas mapped into memory, and answers name searches, city lookups and
 * nearest-city queries from it. Cargar checks every row once and keeps only offsets into the
 * mapped text: for each city its row and the index of its official name, and for each name its
 * start and its city. It also keeps the country, region and zone lists. Ciudad parses a city row
 * again on demand through FilaDe and LeerFila and resolves its country, region and zone. Buscar
 * bisects the names, which must appear in the file in the order of their folded form, and
 * AtlasDelPrograma loads the program's atlas once and shares it under a mutex.
 */
#include "database/atlas_mundial.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

#include "database/plegado_nombres.h"
#include "platform/carpeta_programa.h"
#include "platform/rutas.h"
#include "platform/texto.h"

namespace caelumetra::database {

namespace {

template <typename T>
std::optional<T> Numero(std::string_view texto) {
  T valor{};
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (error != std::errc{} || fin != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

// Where the first `c` of the text is, or its size. Fields and names are
// short: a plain loop is quicker than a library call.
std::size_t Hasta(std::string_view texto, char c) {
  std::size_t i = 0;
  while (i < texto.size() && texto[i] != c) ++i;
  return i;
}

// The next tab-separated field of a row, taken off its front.
std::string_view Campo(std::string_view& resto) {
  const std::size_t tab = Hasta(resto, '\t');
  const std::string_view campo = resto.substr(0, tab);
  // Removing one past the tab drops the separator. On the last field the min leaves the rest empty
  // rather than going past its end: "a\tb" gives "a" and leaves "b", and then "b" gives "b" and
  // leaves "".
  resto.remove_prefix(std::min(resto.size(), tab + 1));
  return campo;
}

constexpr double kRadioTierraKm = 6371.0088;

// Haversine great-circle distance. West or east longitudes both work, since only their difference
// is used. Clamping to 1 stops rounding from giving asin a value just above 1 for nearly antipodal
// points.
double DistanciaKm(double lat1, double lonOeste1, double lat2, double lonOeste2) {
  constexpr double kGrado = 3.14159265358979323846 / 180.0;
  const double dLat = (lat2 - lat1) * kGrado;
  const double dLon = (lonOeste2 - lonOeste1) * kGrado;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kGrado) * std::cos(lat2 * kGrado) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2 * kRadioTierraKm * std::asin(std::min(1.0, std::sqrt(a)));
}

// A country code's slot in the table of the 26 x 26 possible codes.
std::optional<std::size_t> Casilla(std::string_view codigo) {
  // Only two uppercase ASCII letters form a code. For example, "BR" lands at 1 * 26 + 17 = 43,
  // while "br" and "B" give no slot.
  if (codigo.size() != 2 || codigo[0] < 'A' || codigo[0] > 'Z' || codigo[1] < 'A' || codigo[1] > 'Z') {
    return std::nullopt;
  }
  return static_cast<std::size_t>(codigo[0] - 'A') * 26 + static_cast<std::size_t>(codigo[1] - 'A');
}

// Marks a code slot that no P row has filled yet.
constexpr std::uint16_t kSinPais = std::numeric_limits<std::uint16_t>::max();

// Cities as bits, to gather a search's matches once each and take them in
// the order of their numbers, which is their rank.
class ConjuntoCiudades {
 public:
  // One bit per city, rounded up to whole 64-bit words, so 65 cities take 2 words.
  explicit ConjuntoCiudades(std::size_t cantidad) : palabras_((cantidad + 63) / 64) {}
  void Poner(std::uint32_t c) { palabras_[c / 64] |= std::uint64_t{1} << (c % 64); }
  void Quitar(std::uint32_t c) { palabras_[c / 64] &= ~(std::uint64_t{1} << (c % 64)); }
  bool Tiene(std::uint32_t c) const { return (palabras_[c / 64] >> (c % 64)) & 1; }
  // Appends the smallest numbers to `salida` until it holds `maximo`.
  void Menores(std::size_t maximo, std::vector<std::uint32_t>& salida) const {
    for (std::size_t i = 0; i < palabras_.size() && salida.size() < maximo; ++i) {
      // p &= p - 1 clears the lowest set bit, so each pass takes the next smallest number in the
      // word. Both loops stop as soon as salida holds maximo. Numbers already in salida are not
      // skipped, which is why Buscar clears them before a second call.
      for (std::uint64_t p = palabras_[i]; p != 0 && salida.size() < maximo; p &= p - 1) {
        salida.push_back(static_cast<std::uint32_t>(i * 64 + static_cast<std::size_t>(std::countr_zero(p))));
      }
    }
  }

 private:
  std::vector<std::uint64_t> palabras_;
};

}  // namespace

// The fields come in this order: division, latitude, east longitude, zone, population and name
// index, with the last taking the rest of the row. A row is refused when any number is unreadable,
// when a coordinate lies outside ±90 or ±180, when the zone index is not yet among the loaded
// zones, or when the population is negative. A city row must therefore come after the Z row of its
// zone.
std::optional<AtlasMundial::FilaCiudad> AtlasMundial::LeerFila(std::string_view campos, std::size_t zonas) {
  FilaCiudad f;
  f.division = Campo(campos);
  const auto latitud = Numero<double>(Campo(campos));
  const auto longitudEste = Numero<double>(Campo(campos));
  const auto zona = Numero<std::uint16_t>(Campo(campos));
  const auto poblacion = Numero<std::int64_t>(Campo(campos));
  const auto nombre = Numero<std::uint32_t>(campos);
  // The coordinate tests are written negated so that a parsed NaN is refused as well.
  if (!latitud || !longitudEste || !zona || !poblacion || !nombre || !(std::fabs(*latitud) <= 90) ||
      !(std::fabs(*longitudEste) <= 180) || *zona >= zonas || *poblacion < 0) {
    return std::nullopt;
  }
  f.latitud = *latitud;
  f.longitudEste = *longitudEste;
  f.zona = *zona;
  f.poblacion = *poblacion;
  f.nombre = *nombre;
  return f;
}

// Rows are read in file order. A T row reserves the lists, and P countries, D regions and Z zones
// must precede the cities that use them. Each name row must follow the C row of its city, and an F
// row closes the table, after which only blank and '#' lines are accepted. On any fault the partly
// built atlas is dropped and only the message is returned.
CargaAtlas AtlasMundial::Cargar(const std::filesystem::path& archivo) {
  CargaAtlas carga;
  auto atlas = std::make_shared<AtlasMundial>();
  // The atlas keeps the mapped file, and every later lookup reads from these bytes, so the mapping
  // lives as long as the atlas.
  atlas->tabla_ = platform::ArchivoEnMemoria::Abrir(archivo);
  if (!atlas->tabla_) {
    carga.mensaje = "No se encontro el atlas de ciudades: " + platform::TextoRuta(archivo) + ".";
    return carga;
  }
  const std::string_view texto = atlas->tabla_->Bytes();
  // Offsets into the text are stored as 32-bit numbers, so the text must stay below that limit for
  // every offset to fit.
  if (texto.size() >= std::numeric_limits<std::uint32_t>::max()) {
    carga.mensaje = "El atlas de ciudades es demasiado grande: " + platform::TextoRuta(archivo) + ".";
    return carga;
  }
  atlas->texto_ = texto;
  const char* const base = texto.data();
  const std::size_t largo = texto.size();

  std::vector<std::uint16_t> paisPorCasilla(26 * 26, kSinPais);
  std::size_t numeroLinea = 0;
  bool completo = false;
  const auto fallo = [&](std::string_view motivo) {
    carga.mensaje = "Atlas de ciudades danado (linea " + std::to_string(numeroLinea) + "): " + std::string(motivo) + ".";
    return carga;
  };
  // An offset counted from the start of the mapped text; the size check above keeps it within 32
  // bits.
  const auto posicion = [&](std::string_view parte) { return static_cast<std::uint32_t>(parte.data() - base); };

  for (std::size_t inicio = 0; inicio < largo;) {
    ++numeroLinea;
    // Most rows are names, read in one pass: the name up to its tab, then
    // the city's number up to the line's end.
    if (!completo && largo - inicio > 2 && (base[inicio] == 'O' || base[inicio] == 'A') && base[inicio + 1] == '\t') {
      std::size_t i = inicio + 2;
      while (i < largo && base[i] != '\t' && base[i] != '\n') ++i;
      // An empty name, a name running to the end of the text, or a line end before any tab each
      // mean a name without its city.
      if (i == inicio + 2 || i == largo || base[i] != '\t') return fallo("nombre sin ciudad");
      const auto nombre = static_cast<std::uint32_t>(inicio + 2);
      std::uint64_t ciudad = 0;
      int cifras = 0;
      // At most ten digits are read into 64 bits, so the value cannot overflow. A longer number
      // leaves a digit unread, which then fails the line-end test below.
      for (++i; i < largo && base[i] >= '0' && base[i] <= '9' && cifras < 10; ++i, ++cifras) {
        ciudad = ciudad * 10 + static_cast<std::uint64_t>(base[i] - '0');
      }
      if (i < largo && base[i] == '\r') ++i;
      // The city must already be loaded, and the number must have digits and nothing after it.
      // Example: "O\tParis\t3\r\n" fails with 3 cities loaded, and with 4 it stores a name for
      // city 3.
      if (cifras == 0 || (i < largo && base[i] != '\n') || ciudad >= atlas->ciudades_.size()) {
        return fallo("nombre sin ciudad");
      }
      // Only the name's offset is stored; TextoDe reads it back up to its tab.
      atlas->nombres_.push_back({nombre, static_cast<std::uint32_t>(ciudad)});
      inicio = i + 1;
      continue;
    }
    // The library's search of the line's end reads many bytes at a time.
    const void* salto = std::memchr(base + inicio, '\n', largo - inicio);
    const std::size_t fin = salto ? static_cast<std::size_t>(static_cast<const char*>(salto) - base) : largo;
    std::string_view linea = texto.substr(inicio, fin - inicio);
    inicio = fin + 1;
    // A CR before the LF is dropped, so CR LF line ends read the same as LF ones.
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    // Blank and '#' lines are skipped anywhere, including after the F row.
    if (linea.empty() || linea.front() == '#') continue;
    if (completo) return fallo("filas despues del final");
    if (linea.size() < 2 || linea[1] != '\t') return fallo("fila desconocida");
    std::string_view resto = linea.substr(2);
    switch (linea[0]) {
      case 'C': {
        const auto fila = LeerFila(resto, atlas->zonas_.size());
        if (!fila) return fallo("ciudad incompleta o fuera de rango");
        // A city's division starts with its country code and a dot, as in "FR.11", and that
        // country must come from an earlier P row.
        const auto casilla = Casilla(fila->division.substr(0, 2));
        if (!casilla || fila->division.size() < 3 || fila->division[2] != '.' || paisPorCasilla[*casilla] == kSinPais) {
          return fallo("ciudad de un pais desconocido");
        }
        // The stored offset is where the row's fields begin, after the type letter and tab, which
        // is where FilaDe starts parsing again.
        atlas->ciudades_.push_back({posicion(resto), fila->nombre});
        atlas->paisDe_.push_back(paisPorCasilla[*casilla]);
        break;
      }
      case 'P': {
        const std::string_view codigo = Campo(resto);
        const auto casilla = Casilla(codigo);
        if (!casilla || resto.empty()) return fallo("pais sin codigo o sin nombre");
        // A repeated code points its slot at the later country, and the earlier entry stays in the
        // list.
        paisPorCasilla[*casilla] = static_cast<std::uint16_t>(atlas->paises_.size());
        atlas->paises_.push_back({std::string(codigo), std::string(resto)});
        break;
      }
      case 'D': {
        const std::string_view codigo = Campo(resto);
        if (codigo.empty() || resto.empty()) return fallo("region sin codigo o sin nombre");
        // Regions are sorted after loading, so their order in the file does not matter.
        atlas->divisiones_.emplace_back(codigo, resto);
        break;
      }
      case 'Z': {
        const auto numero = Numero<std::size_t>(Campo(resto));
        // Zones must be numbered 0, 1, 2 and so on in file order, because cities refer to them by
        // index.
        if (!numero || *numero != atlas->zonas_.size() || resto.empty()) return fallo("zona sin numero o sin nombre");
        atlas->zonas_.emplace_back(resto);
        break;
      }
      case 'T': {
        // The totals, read first so that the lists are made once.
        const auto ciudades = Numero<std::size_t>(Campo(resto));
        const auto nombres = Numero<std::size_t>(resto);
        // Each total is capped at the text size, so a wrong total cannot reserve more entries than
        // the file has bytes.
        if (!ciudades || !nombres || *ciudades > largo || *nombres > largo) return fallo("totales ilegibles");
        atlas->ciudades_.reserve(*ciudades);
        atlas->paisDe_.reserve(*ciudades);
        atlas->nombres_.reserve(*nombres);
        break;
      }
      case 'F': {
        const auto ciudades = Numero<std::size_t>(Campo(resto));
        const auto nombres = Numero<std::size_t>(resto);
        // An unreadable count also fails here, because an empty optional never equals a size.
        if (ciudades != atlas->ciudades_.size() || nombres != atlas->nombres_.size()) {
          return fallo("las cantidades del final no son las de la tabla");
        }
        completo = true;
        break;
      }
      default:
        return fallo("fila desconocida");
    }
  }
  if (!completo) {
    carga.mensaje = "El atlas de ciudades esta incompleto (le falta el final): " + platform::TextoRuta(archivo) + ".";
    return carga;
  }
  if (atlas->ciudades_.empty()) {
    carga.mensaje = "El atlas de ciudades no tiene ciudades: " + platform::TextoRuta(archivo) + ".";
    return carga;
  }
  // Cities refer to their official name by index, and names come after their cities, so this check
  // can only run once every row has been read.
  for (const Registro& r : atlas->ciudades_) {
    if (r.nombre >= atlas->nombres_.size()) {
      carga.mensaje = "Atlas de ciudades danado: una ciudad no tiene nombre oficial.";
      return carga;
    }
  }
  // Sorting by code, which pairs compare first, lets Ciudad find a region by bisection.
  std::sort(atlas->divisiones_.begin(), atlas->divisiones_.end());
  carga.atlas = std::move(atlas);
  return carga;
}

// The loader checked that a tab ends the name.
std::string_view AtlasMundial::TextoDe(const Nombre& n) const {
  const std::string_view desde = texto_.substr(n.inicio);
  return desde.substr(0, Hasta(desde, '\t'));
}

// The loader read the row whole.
AtlasMundial::FilaCiudad AtlasMundial::FilaDe(std::uint32_t ciudad) const {
  std::string_view campos = texto_.substr(ciudades_[ciudad].fila);
  campos = campos.substr(0, Hasta(campos, '\n'));
  if (!campos.empty() && campos.back() == '\r') campos.remove_suffix(1);
  // Each call parses the row again; no parsed rows are kept.
  return *LeerFila(campos, zonas_.size());
}

CiudadAtlas AtlasMundial::Ciudad(std::uint32_t numero) const {
  const FilaCiudad f = FilaDe(numero);
  // paisDe_ holds each city's country index, filled by the loader in step with ciudades_.
  const Pais& pais = paises_[paisDe_[numero]];
  CiudadAtlas c;
  c.nombre = TextoDe(nombres_[ciudades_[numero].nombre]);
  c.codigoPais = pais.codigo;
  c.pais = pais.nombre;
  const auto division = std::lower_bound(divisiones_.begin(), divisiones_.end(), f.division,
                                         [](const auto& d, std::string_view k) { return d.first < k; });
  // A division code that no D row lists leaves c.division as it was.
  if (division != divisiones_.end() && division->first == f.division) c.division = division->second;
  c.latitud = f.latitud;
  // The atlas stores east longitudes, and the result is west-positive, so 2.35 east becomes -2.35.
  c.longitud = -f.longitudEste;
  c.zona = zonas_[f.zona];
  c.poblacion = f.poblacion;
  return c;
}

std::string AtlasMundial::CodigoDePais(std::string_view pais) const {
  // Both sides are compared folded, and the first country whose code or name matches wins. A blank
  // text gives an empty code.
  const std::string buscado = PlegarNombre(platform::Recortar(pais));
  if (buscado.empty()) return {};
  for (const Pais& p : paises_) {
    if (PlegarNombre(p.codigo) == buscado || PlegarNombre(p.nombre) == buscado) return p.codigo;
  }
  return {};
}

std::vector<CiudadAtlas> AtlasMundial::Buscar(std::string_view texto, std::string_view pais,
                                              std::size_t maximo) const {
  const std::string prefijo = PlegarNombre(platform::Recortar(texto));
  // A blank text or a zero maximum finds nothing.
  if (prefijo.empty() || maximo == 0) return {};
  std::optional<std::uint16_t> filtroPais;
  if (!platform::Recortar(pais).empty()) {
    const std::string codigo = CodigoDePais(pais);
    const auto it = std::find_if(paises_.begin(), paises_.end(), [&](const Pais& p) { return p.codigo == codigo; });
    // A country that matches nothing gives an empty result; the search does not fall back to every
    // country.
    if (it == paises_.end()) return {};
    filtroPais = static_cast<std::uint16_t>(it - paises_.begin());
  }

  // The names are in the order of their folded form: those that start
  // with the text are one run, and those equal to it open the run. Only the
  // names the bisection visits are folded.
  const auto plegado = [&](const Nombre& n) { return PlegarNombre(TextoDe(n)); };
  // With the folded names "sal", "san", "san jose", "santa" and "sao" and the prefix "san", desde
  // stops at "san", finIguales at "san jose" and hasta at "sao".
  const auto desde = std::partition_point(nombres_.begin(), nombres_.end(),
                                          [&](const Nombre& n) { return plegado(n) < prefijo; });
  const auto finIguales =
      std::partition_point(desde, nombres_.end(), [&](const Nombre& n) { return plegado(n) == prefijo; });
  const auto hasta = std::partition_point(finIguales, nombres_.end(),
                                          [&](const Nombre& n) { return plegado(n).starts_with(prefijo); });

  // The cities of the names equal to the text first, then those of the
  // others, each group in rank order.
  ConjuntoCiudades halladas(ciudades_.size());
  const auto marcar = [&](auto primero, auto ultimo) {
    for (auto n = primero; n != ultimo; ++n) {
      if (!filtroPais || paisDe_[n->ciudad] == *filtroPais) halladas.Poner(n->ciudad);
    }
  };
  std::vector<std::uint32_t> elegidas;
  // Equal names are marked first, so their cities fill the result in rank order up to maximo
  // before any city found only by a longer name is taken.
  marcar(desde, finIguales);
  halladas.Menores(maximo, elegidas);
  const std::size_t iguales = elegidas.size();
  if (iguales < maximo && finIguales != hasta) {
    marcar(finIguales, hasta);
    // Cities already chosen are cleared, so that Menores does not append them again. A city found
    // by both an equal name and a longer name stays in the first group.
    for (std::uint32_t c : elegidas) halladas.Quitar(c);
    halladas.Menores(maximo, elegidas);
  }

  // The name each city was found by: its official one when that matches,
  // else the first of its names in the run (for a city of the first group
  // an equal one, as those open the run).
  std::vector<CiudadAtlas> resultado;
  resultado.reserve(elegidas.size());
  ConjuntoCiudades sinNombre(ciudades_.size());
  std::size_t faltan = 0;
  // A city whose official name fails its group's test was found through another name, and is
  // marked for the pass below.
  for (std::size_t i = 0; i < elegidas.size(); ++i) {
    resultado.push_back(Ciudad(elegidas[i]));
    const std::string oficial = PlegarNombre(resultado.back().nombre);
    if (i < iguales ? oficial != prefijo : !oficial.starts_with(prefijo)) {
      sinNombre.Poner(elegidas[i]);
      ++faltan;
    }
  }
  // The run is walked in order, so each marked city gets the first of its names found there, and
  // for a first-group city that is an equal name. The loop ends once every marked city has one.
  for (auto n = desde; n != hasta && faltan > 0; ++n) {
    if (!sinNombre.Tiene(n->ciudad)) continue;
    // Only chosen cities were marked, so the city is always among elegidas.
    const auto i = std::find(elegidas.begin(), elegidas.end(), n->ciudad) - elegidas.begin();
    resultado[static_cast<std::size_t>(i)].coincidencia = TextoDe(*n);
    sinNombre.Quitar(n->ciudad);
    --faltan;
  }
  return resultado;
}

std::optional<AtlasMundial::Cercana> AtlasMundial::CiudadMasCercana(double latitud, double longitudOeste) const {
  // A linear scan that parses every row. Only a strictly smaller distance replaces the best, so on
  // a tie the lower-numbered city wins.
  std::optional<std::uint32_t> mejor;
  double mejorKm = 0;
  for (std::uint32_t i = 0; i < ciudades_.size(); ++i) {
    const FilaCiudad f = FilaDe(i);
    const double km = DistanciaKm(latitud, longitudOeste, f.latitud, -f.longitudEste);
    if (!mejor || km < mejorKm) {
      mejor = i;
      mejorKm = km;
    }
  }
  // Only an empty city list gives no result.
  if (!mejor) return std::nullopt;
  return Cercana{Ciudad(*mejor), mejorKm};
}

std::filesystem::path RutaAtlas() {
  // The atlas beside the program is tried first. An error while checking for it counts as absent,
  // and the path given by CAELUMETRA_ATLAS_FUENTE is the fallback.
  const std::filesystem::path delPrograma = platform::CarpetaPrograma() / "atlas" / "atlas_ciudades.tsv";
  std::error_code error;
  if (std::filesystem::exists(delPrograma, error)) return delPrograma;
  return platform::RutaDeTexto(CAELUMETRA_ATLAS_FUENTE);
}

CargaAtlas AtlasDelPrograma() {
  // The mutex makes concurrent first calls load only once. A failed load leaves cargado empty, so
  // the next call tries again, while a success is shared by every later caller.
  static std::mutex cerrojo;
  static std::shared_ptr<const AtlasMundial> cargado;
  const std::lock_guard<std::mutex> bloqueo(cerrojo);
  if (cargado) return {cargado, {}};
  CargaAtlas carga = AtlasMundial::Cargar(RutaAtlas());
  cargado = carga.atlas;
  return carga;
}

}  // namespace caelumetra::database
