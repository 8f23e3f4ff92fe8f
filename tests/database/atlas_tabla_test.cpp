// The committed atlas table against the tz database's own tables: every
// city's zone is one its country uses, and the cities whose zone a coarse
// boundary look-up got wrong have GeoNames' zone. Also the order the search
// relies on: names sorted by their folded form, cities by population.

#include <date/tz.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/atlas_mundial.h"
#include "database/plegado_nombres.h"

namespace caelumetra::database {
namespace {

const std::string kZoneinfo = "/usr/share/zoneinfo/";

std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> campos;
  std::stringstream entrada(linea);
  for (std::string campo; std::getline(entrada, campo, '\t');) campos.push_back(campo);
  return campos;
}

// The rows of the committed table, read here on their own.
struct Tabla {
  std::map<std::string, std::string> zonaPorNumero;
  std::vector<std::pair<std::string, std::string>> ciudades;  // country, zone
  std::vector<long long> poblaciones;
  std::vector<std::size_t> oficialDe;                         // the number of its official name
  std::vector<std::pair<std::string, std::size_t>> nombres;   // text, city
  std::vector<bool> esOficial;
  std::vector<std::size_t> oficiales;                         // official names per city
};

const Tabla& TablaCometida() {
  static const Tabla tabla = [] {
    Tabla t;
    std::ifstream entrada(RutaAtlas(), std::ios::binary);
    EXPECT_TRUE(entrada) << RutaAtlas();
    for (std::string linea; std::getline(entrada, linea);) {
      if (!linea.empty() && linea.back() == '\r') linea.pop_back();
      if (linea.empty() || linea[0] == '#') continue;
      const std::vector<std::string> c = Campos(linea);
      if (c[0] == "Z") {
        t.zonaPorNumero[c[1]] = c[2];
      } else if (c[0] == "C") {
        t.ciudades.emplace_back(c[1].substr(0, 2), t.zonaPorNumero.at(c[4]));
        t.poblaciones.push_back(std::stoll(c[5]));
        t.oficialDe.push_back(std::stoul(c[6]));
      } else if (c[0] == "O" || c[0] == "A") {
        const std::size_t ciudad = std::stoul(c[2]);
        t.nombres.emplace_back(c[1], ciudad);
        t.esOficial.push_back(c[0] == "O");
        t.oficiales.resize(t.ciudades.size());
        if (c[0] == "O") ++t.oficiales.at(ciudad);
      }
    }
    return t;
  }();
  return tabla;
}

// The zones zone1970.tab lists for each country.
std::map<std::string, std::set<std::string>> ZonasDe1970() {
  std::map<std::string, std::set<std::string>> porPais;
  std::ifstream entrada(kZoneinfo + "zone1970.tab");
  EXPECT_TRUE(entrada);
  for (std::string linea; std::getline(entrada, linea);) {
    if (linea.empty() || linea[0] == '#') continue;
    const std::vector<std::string> c = Campos(linea);
    std::stringstream paises(c.at(0));
    for (std::string pais; std::getline(paises, pais, ',');) porPais[pais].insert(c.at(2));
  }
  return porPais;
}

// The links of the compiled database ("L target alias"), alias -> target.
std::map<std::string, std::string> Enlaces() {
  std::map<std::string, std::string> enlaces;
  std::ifstream entrada(kZoneinfo + "tzdata.zi");
  for (std::string linea; std::getline(entrada, linea);) {
    std::stringstream campos(linea);
    std::string l, destino, alias;
    if (campos >> l >> destino >> alias && l == "L") enlaces[alias] = destino;
  }
  return enlaces;
}

// Same offset from UT at every instant since 1970: what makes a zone an
// alias ("backward" link) of another. Debian compiles the tz database with
// the older history of such zones kept, so there they are zones of their
// own, not links.
bool MismaHoraDesde1970(const std::string& a, const std::string& b) {
  using namespace std::chrono;
  const date::time_zone* za = date::locate_zone(a);
  const date::time_zone* zb = date::locate_zone(b);
  const date::sys_seconds fin = date::sys_days{date::year{2100} / 1 / 1};
  for (date::sys_seconds t = date::sys_days{date::year{1970} / 1 / 1}; t < fin;) {
    const date::sys_info ia = za->get_info(t);
    const date::sys_info ib = zb->get_info(t);
    if (ia.offset != ib.offset) return false;
    t = std::min(ia.end, ib.end);
  }
  return true;
}

TEST(AtlasTabla, CadaZonaEsUnaQueZone1970ListaParaSuPais) {
  const auto listadas = ZonasDe1970();
  const auto enlaces = Enlaces();
  std::set<std::pair<std::string, std::string>> pares(TablaCometida().ciudades.begin(),
                                                     TablaCometida().ciudades.end());
  ASSERT_GT(pares.size(), 350u);
  for (const auto& [paisCiudad, zona] : pares) {
    // Kosovo's code (XK) is not one ISO 3166 has assigned, so the tz
    // tables leave it out; its clocks are Serbia's.
    const std::string pais = paisCiudad == "XK" ? "RS" : paisCiudad;
    const auto it = listadas.find(pais);
    ASSERT_NE(it, listadas.end()) << pais << " " << zona;
    const std::set<std::string>& suyas = it->second;
    const auto enlace = enlaces.find(zona);
    const bool valida = suyas.contains(zona) || (enlace != enlaces.end() && suyas.contains(enlace->second)) ||
                        std::any_of(suyas.begin(), suyas.end(),
                                    [&](const std::string& z) { return MismaHoraDesde1970(zona, z); });
    EXPECT_TRUE(valida) << pais << ": " << zona;
  }
}

// Cities a boundary look-up put in the neighbouring zone, against their
// zone's offset on 1 June 2024 from the tz database itself.
TEST(AtlasTabla, CiudadesCercaDeUnLimiteDeZona) {
  struct Caso {
    const char* nombre;
    const char* pais;
    const char* zona;
    int minutosEste;
  };
  const Caso casos[] = {
      {"Dili", "TL", "Asia/Dili", 9 * 60},
      {"Manp'o", "KP", "Asia/Pyongyang", 9 * 60},
      {"Jaigaon", "IN", "Asia/Kolkata", 5 * 60 + 30},
      {"Ushuaia", "AR", "America/Argentina/Ushuaia", -3 * 60},
      {"Holguín", "CU", "America/Havana", -4 * 60},
  };
  const CargaAtlas carga = AtlasDelPrograma();
  ASSERT_TRUE(carga.atlas) << carga.mensaje;
  for (const Caso& c : casos) {
    const std::vector<CiudadAtlas> r = carga.atlas->Buscar(c.nombre, c.pais, 1);
    ASSERT_EQ(r.size(), 1u) << c.nombre;
    EXPECT_EQ(PlegarNombre(r[0].nombre), PlegarNombre(c.nombre));
    EXPECT_EQ(r[0].zona, c.zona) << c.nombre;
    const date::sys_info info =
        date::locate_zone(r[0].zona)->get_info(date::sys_days{date::year{2024} / 6 / 1} + std::chrono::hours{12});
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(info.offset).count(), c.minutosEste) << c.nombre;
  }
}

// The search bisects the names by their folded form, ranks cities by their
// number and finds a city's official name through its row.
TEST(AtlasTabla, NombresOrdenadosPorSuFormaPlegadaYCiudadesPorPoblacion) {
  const Tabla& t = TablaCometida();
  ASSERT_GT(t.nombres.size(), t.ciudades.size());
  std::vector<std::pair<std::size_t, std::string>> deCadaCiudad;
  std::string anterior;
  for (std::size_t i = 0; i < t.nombres.size(); ++i) {
    std::string plegado = PlegarNombre(t.nombres[i].first);
    ASSERT_LE(anterior, plegado) << t.nombres[i].first;
    deCadaCiudad.emplace_back(t.nombres[i].second, plegado);
    anterior = std::move(plegado);
  }
  // One spelling per folded name and city.
  std::sort(deCadaCiudad.begin(), deCadaCiudad.end());
  EXPECT_EQ(std::adjacent_find(deCadaCiudad.begin(), deCadaCiudad.end()), deCadaCiudad.end());
  // One official name per city, the one its row points to.
  for (std::size_t c = 0; c < t.ciudades.size(); ++c) {
    ASSERT_EQ(t.oficiales.at(c), 1u) << c;
    ASSERT_TRUE(t.esOficial.at(t.oficialDe[c])) << c;
    ASSERT_EQ(t.nombres[t.oficialDe[c]].second, c);
  }
  for (std::size_t c = 1; c < t.poblaciones.size(); ++c) ASSERT_GE(t.poblaciones[c - 1], t.poblaciones[c]) << c;
}

}  // namespace
}  // namespace caelumetra::database
