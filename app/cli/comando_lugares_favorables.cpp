// caelumetra-cli lugares-favorables: the solar return of a year and the
// twelve longitudes at which its ascensional houses put the chosen natal
// points on a cusp, each with the return relocated there.

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/carta_retorno_cli.h"
#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/json_carta.h"
#include "base/angulos.h"
#include "base/instante_iso.h"
#include "chart/nombres.h"
#include "chart/validar_lugar.h"
#include "returns/lugar_favorable.h"
#include "returns/revolucion_solar.h"

namespace caelumetra::cli {
namespace {

// The options of the command: the return chart input, the year, the comma list of points and an
// optional reference latitude.
struct OpcionesLugares {
  OpcionesCartaRetorno carta;
  int anio = 0;
  // With no --puntos, only the natal Sun is used.
  std::string puntos = "sol";
  // Unset means the latitude of the return place.
  std::optional<double> latitudReferencia;
};

// The names a point of the list may take: its number 1..24, the body's
// name without accents ("sol" .. "fortuna") or "casa1" .. "casa12".
const std::map<std::string, int>& NombresObjetivos() {
  // Built once, on the first call; C++11 makes this initialization of a local static thread-safe.
  static const std::map<std::string, int> nombres = [] {
    std::map<std::string, int> m;
    const char* cuerpos[] = {"sol",     "luna",  "mercurio", "venus",  "marte", "jupiter",
                             "saturno", "urano", "neptuno",  "pluton", "nodo",  "fortuna"};
    for (int i = 0; i < 12; ++i) {
      // Body i+1 and house i+1 share a loop: "luna" gives 2, "casa1" gives 13 and "casa12" gives
      // 24.
      m[cuerpos[i]] = i + 1;
      m["casa" + std::to_string(i + 1)] = i + 13;
    }
    // Numbers are matched as written text, so "7" is found but "07" and "+7" are not.
    for (int o = returns::kPrimerObjetivo; o <= returns::kUltimoObjetivo; ++o) m[std::to_string(o)] = o;
    return m;
  }();
  return nombres;
}

// The list is split on commas and each piece is trimmed of spaces (not tabs), then matched
// exactly, so names must be lowercase and without accents. Example: " luna, casa10" gives {2, 22}.
// Duplicates are kept, and "sol,,luna" is refused for its empty piece.
std::vector<int> LeerPuntos(const std::string& lista) {
  std::vector<int> objetivos;
  std::stringstream partes(lista);
  for (std::string parte; std::getline(partes, parte, ',');) {
    const auto inicio = parte.find_first_not_of(' ');
    const auto fin = parte.find_last_not_of(' ');
    // A piece of only spaces becomes the empty name and is refused as unknown.
    const std::string nombre = inicio == std::string::npos ? "" : parte.substr(inicio, fin - inicio + 1);
    const auto it = NombresObjetivos().find(nombre);
    if (it == NombresObjetivos().end()) {
      throw EntradaRechazada("Punto desconocido en --puntos: \"" + nombre +
                             "\" (use 1..24, sol .. fortuna o casa1 .. casa12).");
    }
    objetivos.push_back(it->second);
  }
  // Reached only for an empty --puntos, since getline yields no pieces for an empty string.
  if (objetivos.empty()) throw EntradaRechazada(returns::MensajeSinObjetivos());
  return objetivos;
}

Json Ejecutar(const OpcionesLugares& o) {
  const std::vector<int> objetivos = LeerPuntos(o.puntos);
  const chart::TCartaData natal = o.carta.Natal();
  const returns::LugarRetorno lugar = o.carta.Lugar(natal);
  // The reference latitude is checked before any calculation, so a bad value costs no solar
  // return.
  const double latitudReferencia = o.latitudReferencia.value_or(lugar.latitud);
  if (const auto error = chart::ErrorDeLatitud(latitudReferencia)) {
    throw EntradaRechazada("Latitud de referencia: " + *error);
  }
  const returns::ResultadoRevolucionSolar rs = returns::RevolucionSolarDeCarta(natal, o.anio, lugar);
  if (!rs.ok) throw EntradaRechazada(rs.mensaje);
  const returns::ResultadoLugaresFavorables lugares =
      returns::LugaresFavorables(objetivos, natal, rs, latitudReferencia);
  if (!lugares.ok) throw EntradaRechazada(lugares.mensaje);

  Json j;
  j["anio"] = o.anio;
  // The return's Julian day in UT, also written as an ISO instant.
  j["ut"] = base::TextoIso(base::InstanteDeDiaJuliano(rs.jdUT));
  j["jd_ut"] = static_cast<double>(rs.jdUT);
  j["motor"] = rs.motor;
  j["longitud_sol_natal"] = static_cast<double>(rs.objetivo);
  j["lugar"] = {{"lat", lugar.latitud}, {"lon", lugar.longitudOeste}};
  j["armc"] = rs.carta.ARMC;
  // The ARMC moved to Greenwich by adding the west longitude: ARMC 350 at 20 west gives 370,
  // normalized to 10.
  j["armc_greenwich"] = static_cast<double>(base::NormalizaGrados(rs.carta.ARMC + lugar.longitudOeste));
  Json puntos = Json::array();
  for (const int objetivo : objetivos) {
    const auto valor = returns::ValorAscensionalNatal(natal, objetivo);
    // Points up to kNumPuntos are bodies. Higher ones are houses, numbered by how far they exceed
    // kNumPuntos. The value is null when the natal chart gives none.
    puntos.push_back({{"objetivo", objetivo},
                      {"nombre", objetivo <= chart::kNumPuntos ? chart::NombreCuerpo(objetivo)
                                                               : "Casa " + std::to_string(objetivo - chart::kNumPuntos)},
                      {"valor_ascensional", valor ? Json(static_cast<double>(*valor)) : Json(nullptr)}});
  }
  j["puntos"] = puntos;
  j["objetivo_combinado"] = static_cast<double>(lugares.objetivo);
  j["latitud_referencia"] = latitudReferencia;
  Json filas = Json::array();
  for (const returns::LugarRelocalizado& l : lugares.lugares) {
    const chart::TCartaData& c = l.revolucion.carta;
    // The sign is stored zero-based and written one-based.
    filas.push_back({{"signo", l.lugar.signo + 1},
                     {"nombre_signo", chart::NombreSigno(l.lugar.signo)},
                     {"lon", -static_cast<double>(l.lugar.longitudEste)},
                     {"texto", l.lugar.texto},
                     {"armc", c.ARMC},
                     {"ascendente", c.Ascendente},
                     {"medio_cielo", c.MedioCielo}});
  }
  j["lugares"] = filas;
  // The full solar return chart at the return place, not at any relocated place.
  j["carta"] = JsonCarta(rs.carta);
  return j;
}

}  // namespace

Comando RegistrarLugaresFavorables(CLI::App& app) {
  auto* sub = app.add_subcommand("lugares-favorables",
                                 "Revolucion Solar de un año y las longitudes que ponen los puntos natales en cuspide");
  auto o = std::make_shared<OpcionesLugares>();
  o->carta.Registrar(*sub);
  // The year range is checked by CLI11 before the action runs.
  sub->add_option("--anio", o->anio, "Año de la Revolucion Solar (1 a 9999)")->required()->check(CLI::Range(1, 9999));
  sub->add_option("--puntos", o->puntos,
                  "Puntos natales separados por comas: 1..24, sol .. fortuna, casa1 .. casa12 (sol por defecto)");
  sub->add_option("--lat-referencia", o->latitudReferencia,
                  "Latitud de las relocalizaciones, norte positiva (la del lugar por defecto)");
  return {sub, [o]() { return Ejecutar(*o); }};
}

}  // namespace caelumetra::cli
