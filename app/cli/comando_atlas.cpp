// caelumetra-cli atlas TEXTO [--pais CC] [--max N]: cities of the offline
// world atlas with a name (official or other) that starts with the text:
// those with a name equal to it first, each group the most populous first;
// "coincidencia" is the other name that matched, null when "nombre" did.

#include <memory>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "database/atlas_mundial.h"
#include "platform/texto.h"

namespace caelumetra::cli {

namespace {

struct OpcionesAtlas {
  std::string texto;
  std::string pais;
  std::size_t maximo = 20;
};

Json Atlas(const OpcionesAtlas& o) {
  if (platform::Recortar(o.texto).empty()) throw EntradaRechazada("Indique el comienzo del nombre a buscar.");
  const database::CargaAtlas carga = database::AtlasDelPrograma();
  if (!carga.atlas) throw EntradaRechazada(carga.mensaje);
  if (!platform::Recortar(o.pais).empty() && carga.atlas->CodigoDePais(o.pais).empty()) {
    throw EntradaRechazada("Pais desconocido en el atlas: \"" + o.pais + "\".");
  }
  Json lista = Json::array();
  for (const database::CiudadAtlas& c : carga.atlas->Buscar(o.texto, o.pais, o.maximo)) {
    lista.push_back({{"nombre", c.nombre},
                     {"division", c.division},
                     {"pais", c.pais},
                     {"codigo_pais", c.codigoPais},
                     {"lat", c.latitud},
                     {"lon", c.longitud},
                     {"zona_iana", c.zona},
                     {"poblacion", c.poblacion},
                     {"coincidencia", c.coincidencia.empty() ? Json(nullptr) : Json(c.coincidencia)}});
  }
  return lista;
}

}  // namespace

Comando RegistrarAtlas(CLI::App& app) {
  auto* sub = app.add_subcommand("atlas", "Busca ciudades en el atlas mundial sin red (GeoNames, CC-BY 4.0)");
  auto o = std::make_shared<OpcionesAtlas>();
  sub->add_option("texto", o->texto, "Comienzo del nombre (oficial u otro, como Londres), sin importar acentos ni mayusculas")->required();
  sub->add_option("--pais", o->pais, "Solo ciudades de este pais (codigo ISO como AR, o nombre)");
  sub->add_option("--max", o->maximo, "Cantidad maxima de resultados")->check(CLI::Range(1, 1000));
  return {sub, [o]() { return Atlas(*o); }};
}

}  // namespace caelumetra::cli
