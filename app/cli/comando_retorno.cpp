// caelumetra-cli retorno: the next returns of a body to its natal longitude
// after a date, each with its chart at the chosen place.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "app/cli/carta_retorno_cli.h"
#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/json_carta.h"
#include "app/cli/opciones_instante.h"
#include "base/formato_angulos.h"
#include "base/instante_iso.h"
#include "engine/cuerpos.h"
#include "returns/busqueda_retorno.h"
#include "returns/datos_retorno.h"

namespace caelumetra::cli {
namespace {

// Maps a body name to its engine index, computes the natal chart and the place from the shared
// chart options, and asks for the next returns of that body to its natal longitude after --desde.
// The JSON holds the natal longitude, the ephemeris of the first return and each return with its
// UT, Julian day, longitude and chart. Texto turns that JSON into a header line and one numbered
// line per return. The name table and the --cuerpo check list the same eight names.
constexpr std::array<std::pair<const char*, int>, 8> kCuerpos = {{{"sol", engine::kSol},
                                                                  {"luna", engine::kLuna},
                                                                  {"mercurio", engine::kMercurio},
                                                                  {"venus", engine::kVenus},
                                                                  {"marte", engine::kMarte},
                                                                  {"jupiter", engine::kJupiter},
                                                                  {"saturno", engine::kSaturno},
                                                                  {"nodo", engine::kNodo}}};

struct OpcionesRetorno {
  OpcionesCartaRetorno carta;
  std::string cuerpo;
  std::string desde;
  int cantidad = 1;
};

// A linear search over the eight names; the --cuerpo check already limits the input, so the throw
// covers only a name missing from the table.
int CuerpoDeNombre(const std::string& nombre) {
  for (const auto& [texto, cuerpo] : kCuerpos) {
    if (nombre == texto) return cuerpo;
  }
  throw EntradaRechazada("Cuerpo desconocido: " + nombre + ".");
}

Json Ejecutar(const OpcionesRetorno& o) {
  const int cuerpo = CuerpoDeNombre(o.cuerpo);
  const chart::TCartaData natal = o.carta.Natal();
  const returns::LugarRetorno lugar = o.carta.Lugar(natal);
  // --desde is parsed as a UT instant and converted to a Julian day.
  const Extended desde = base::DiaJulianoDeInstante(InstanteDesdeTexto(o.desde));
  const returns::ResultadoRetornos r =
      returns::RetornosDesde(cuerpo, returns::DatosRetornoDeCarta(natal), natal, desde, o.cantidad, lugar);
  if (!r.ok) throw EntradaRechazada(r.mensaje);

  Json resultado;
  resultado["cuerpo"] = o.cuerpo;
  resultado["longitud_natal"] = static_cast<double>(r.objetivo);
  // The ephemeris name comes from the first return, or is empty text when none came back, so Texto
  // can always read it as a string.
  resultado["motor"] = r.retornos.empty() ? std::string() : r.retornos.front().motor;
  resultado["lugar"] = {{"lat", lugar.latitud}, {"lon", lugar.longitudOeste}};
  Json retornos = Json::array();
  for (const returns::ResultadoRetorno& retorno : r.retornos) {
    Json j;
    j["ut"] = base::TextoIso(base::InstanteDeDiaJuliano(retorno.jdUT));
    j["jd_ut"] = static_cast<double>(retorno.jdUT);
    j["longitud"] = static_cast<double>(retorno.longitud);
    j["carta"] = JsonCarta(retorno.carta);
    retornos.push_back(std::move(j));
  }
  resultado["retornos"] = std::move(retornos);
  return resultado;
}

// One line per return: its instant, the body's longitude, the ARMC and the
// Ascendant of its chart.
std::string Texto(const Json& r) {
  // The header uses the natal longitude and the ephemeris name that Ejecutar stored in the JSON.
  std::string texto = "Retorno de " + r["cuerpo"].get<std::string>() + "  longitud natal " +
                      base::FormatoGrados(r["longitud_natal"].get<double>()) + "  efemerides " +
                      r["motor"].get<std::string>() + "\n";
  // Returns are numbered from 1.
  int n = 0;
  for (const Json& retorno : r["retornos"]) {
    const Json& carta = retorno["carta"];
    texto += std::to_string(++n) + "  " + retorno["ut"].get<std::string>() + " TU  longitud " +
             base::FormatoGrados(retorno["longitud"].get<double>()) + "  ARMC " +
             base::FormatoGrados(carta["armc"].get<double>()) + "  Asc " +
             base::FormatoGrados(carta["ascendente"].get<double>()) + "\n";
  }
  return texto;
}

}  // namespace

Comando RegistrarRetorno(CLI::App& app) {
  auto* sub = app.add_subcommand("retorno", "Retornos de un cuerpo a su longitud natal despues de una fecha");
  auto o = std::make_shared<OpcionesRetorno>();
  o->carta.Registrar(*sub);
  sub->add_option("--cuerpo", o->cuerpo, "sol, luna, mercurio, venus, marte, jupiter, saturno o nodo")
      ->required()
      ->check(CLI::IsMember({"sol", "luna", "mercurio", "venus", "marte", "jupiter", "saturno", "nodo"}));
  sub->add_option("--desde", o->desde, "Los retornos posteriores a este instante (TU), AAAA-MM-DDTHH:MM:SS")
      ->required();
  sub->add_option("--n", o->cantidad, "Cuantos retornos (1 a 1000; 1 por defecto)")->check(CLI::Range(1, 1000));
  // Texto is passed as the plain-text formatter next to the closure that builds the JSON.
  return {sub, [o]() { return Ejecutar(*o); }, Texto};
}

}  // namespace caelumetra::cli
