// caelumetra-cli carta: a complete chart in both frames, from an instant and
// a place or from a chart of a data file, optionally with its vectors.

#include <memory>
#include <optional>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/json_carta.h"
#include "app/cli/opciones_instante.h"
#include "chart/aspectos.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "chart/instante_iso.h"
#include "chart/tolerancias.h"
#include "chart/vectores.h"
#include "database/cargar_carta.h"
#include "engine/calcular_posiciones.h"
#include "platform/configuracion.h"

namespace caelumetra::cli {
namespace {

struct OpcionesCarta {
  OpcionesInstante instante;
  std::optional<double> latitud;
  std::optional<double> longitud;
  std::string archivo;
  std::optional<int> id;
  bool vectores = false;
};

chart::TCartaData EntradaDeLaCarta(const OpcionesCarta& o) {
  if (!o.archivo.empty()) {
    chart::TCartaData carta;
    std::string mensaje;
    if (!database::CargarCartaDeArchivo(*o.id, o.archivo, carta, mensaje)) throw EntradaRechazada(mensaje);
    return carta;
  }
  if (!o.latitud || !o.longitud) throw EntradaRechazada("Faltan --lat y --lon del lugar.");
  const bool esLocal = !o.instante.local.empty();
  const auto civil = InstanteDesdeTexto(esLocal ? o.instante.local : o.instante.ut);
  const double zona = esLocal ? ZonaValida(o.instante.zona) : 0.0;
  auto r = chart::CartaDeInstante(civil, zona, *o.latitud, *o.longitud);
  if (!r.ok) throw EntradaRechazada(r.mensaje);
  return r.carta;
}

Json JsonCarta(const chart::TCartaData& c) {
  Json r;
  r["ut"] = chart::TextoIso(chart::InstanteUniversalDeCarta(c));
  r["delta_t"] = c.DeltaT;
  r["jd"] = c.DiaJulianoEfemerides;
  r["oblicuidad"] = c.Oblicuidad;
  r["tiempo_sideral"] = c.TiempoSideral;
  r["armc"] = c.ARMC;
  r["ascendente"] = c.Ascendente;
  r["medio_cielo"] = c.MedioCielo;
  r["zona"] = c.Zona;
  r["lmt"] = static_cast<int>(c.HoraMediaLocal);
  r["ecuacion_tiempo"] = c.EcuacionTiempo * 0.4;
  r["motor"] = engine::MotorPara(c.DiaJulianoEfemerides);
  Json cuerpos = Json::array();
  for (int i = 1; i <= chart::kNumPuntos; ++i) cuerpos.push_back(JsonCuerpoDeCarta(i, c.Planetas[i]));
  r["cuerpos"] = cuerpos;
  r["casas_eclipticas"] = JsonCuspides(c.CasasEclipticas);
  r["casas_ascensionales"] = JsonCuspides(c.CasasAscensionales);
  return r;
}

}  // namespace

Comando RegistrarCarta(CLI::App& app) {
  auto* sub = app.add_subcommand("carta", "Carta completa en los marcos ecliptico y ascensional");
  auto o = std::make_shared<OpcionesCarta>();
  o->instante.Registrar(*sub, true, false);
  auto* lat = sub->add_option("--lat", o->latitud, "Latitud en grados, norte positiva");
  auto* lon = sub->add_option("--lon", o->longitud, "Longitud en grados, OESTE positiva");
  auto* archivo = sub->add_option("--archivo", o->archivo, "Archivo de datos (.clm)");
  auto* id = sub->add_option("--id", o->id, "Numero de la carta en el archivo de datos");
  sub->add_flag("--vectores", o->vectores, "Incluir los vectores de la carta");
  archivo->needs(id)->excludes(lat)->excludes(lon)->excludes(sub->get_option("--ut"))->excludes(sub->get_option("--local"));
  id->needs(archivo);
  return {sub, [o]() {
            if (o->archivo.empty() && o->instante.ut.empty() && o->instante.local.empty()) {
              throw EntradaRechazada("Indique --ut o --local con --zona y el lugar, o --archivo con --id.");
            }
            chart::TCartaData carta;
            chart::CalcularCarta(EntradaDeLaCarta(*o), carta);
            Json r = JsonCarta(carta);
            if (o->vectores) {
              chart::RecTolerancias orbes = chart::ToleranciasPorDefecto();
              chart::CargarTolerancias(platform::AbrirConfiguracion(), orbes);
              r["vectores"] = JsonVectores(chart::CalcularVectoresTodos(carta.Planetas, carta.CasasEclipticas,
                                                                         carta.CasasAscensionales, orbes));
            }
            return r;
          }};
}

}  // namespace caelumetra::cli
