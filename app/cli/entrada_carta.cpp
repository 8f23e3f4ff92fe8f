#include "app/cli/entrada_carta.h"

#include "app/cli/error_cli.h"
#include "app/cli/opcion_ruta.h"
#include "chart/carta_de_instante.h"
#include "chart/tipos_vector.h"
#include "chart/tolerancias.h"
#include "chart/validar_lugar.h"
#include "database/cargar_carta.h"
#include "platform/configuracion.h"

namespace caelumetra::cli {

OpcionesEntradaCarta::Registradas OpcionesEntradaCarta::Registrar(CLI::App& sub, bool lugarDeLaCarta) {
  instante.Registrar(sub, true, false);
  auto* lat = sub.add_option("--lat", latitud, "Latitud en grados, norte positiva");
  auto* lon = sub.add_option("--lon", longitud, "Longitud en grados, OESTE positiva");
  auto* opcionArchivo = AgregarOpcionRuta(sub, "--archivo", archivo, "Archivo de datos (.clm)");
  auto* opcionId = sub.add_option("--id", id, "Número de la carta en el archivo de datos");
  opcionArchivo->needs(opcionId)->excludes(sub.get_option("--ut"))->excludes(sub.get_option("--local"));
  if (lugarDeLaCarta) opcionArchivo->excludes(lat)->excludes(lon);
  opcionId->needs(opcionArchivo);
  return {opcionArchivo, lat, lon};
}

chart::TCartaData EntradaDeCarta(const OpcionesEntradaCarta& o) {
  if (!o.archivo.empty()) {
    chart::TCartaData carta;
    std::string mensaje;
    if (!database::CargarCartaDeArchivo(*o.id, o.archivo, carta, mensaje)) throw EntradaRechazada(mensaje);
    return carta;
  }
  if (!o.instante.DioUT() && !o.instante.DioLocal()) {
    throw EntradaRechazada("Indique --ut o --local con --zona y el lugar, o --archivo con --id.");
  }
  if (!o.latitud || !o.longitud) throw EntradaRechazada("Faltan --lat y --lon del lugar.");
  if (const auto error = chart::ErrorDeLugar(*o.latitud, *o.longitud)) throw EntradaRechazada(*error);
  const bool esLocal = o.instante.DioLocal();
  const auto civil = InstanteDesdeTexto(esLocal ? o.instante.local : o.instante.ut);
  const double zona = esLocal ? ZonaValida(o.instante.zona) : 0.0;
  auto r = chart::CartaDeInstante(civil, zona, *o.latitud, *o.longitud);
  if (!r.ok) throw EntradaRechazada(r.mensaje);
  return r.carta;
}

chart::RecTolerancias ToleranciasConfiguradas() {
  chart::RecTolerancias orbes = chart::ToleranciasPorDefecto();
  chart::CargarTolerancias(platform::AbrirConfiguracion(), orbes);
  return orbes;
}

}  // namespace caelumetra::cli
