#include "app/cli/entrada_carta.h"

#include "app/cli/error_cli.h"
#include "app/cli/opcion_ruta.h"
#include "chart/carta_de_instante.h"
#include "chart/tipos_vector.h"
#include "chart/tolerancias.h"
#include "chart/validar_lugar.h"
#include "database/archivo_datos.h"
#include "database/cargar_carta.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/zona_historica.h"
#include "platform/configuracion.h"

namespace caelumetra::cli {

OpcionesEntradaCarta::Registradas OpcionesEntradaCarta::Registrar(CLI::App& sub, bool lugarDeLaCarta) {
  instante.Registrar(sub, true, false);
  auto* lat = sub.add_option("--lat", latitud, "Latitud en grados, norte positiva");
  auto* lon = sub.add_option("--lon", longitud, "Longitud en grados, OESTE positiva");
  auto* opcionArchivo = AgregarOpcionRuta(sub, "--archivo", archivo, "Archivo de datos (.clm)");
  auto* opcionId = sub.add_option("--id", id, "Número de la carta en el archivo de datos");
  auto* local = sub.get_option("--local");
  auto* zona = sub.get_option("--zona");
  auto* zonaIanaOpcion =
      sub.add_option("--zona-iana", zonaIana, "Zona IANA del lugar (p. ej. Europe/London): el desfase de su historia "
                                              "en esa hora local; con --zona manda el desfase escrito");
  // --local takes --zona, --zona-iana or both: a usage error otherwise, as
  // the parser's own.
  local->remove_needs(zona);
  zonaIanaOpcion->needs(local);
  sub.parse_complete_callback([local, zona, zonaIanaOpcion] {
    if (local->count() > 0 && zona->count() == 0 && zonaIanaOpcion->count() == 0) {
      throw CLI::RequiresError(local->get_name(), zona->get_name());
    }
  });
  opcionArchivo->needs(opcionId)->excludes(sub.get_option("--ut"))->excludes(local);
  if (lugarDeLaCarta) opcionArchivo->excludes(lat)->excludes(lon);
  opcionId->needs(opcionArchivo);
  return {opcionArchivo, lat, lon};
}

EntradaConDesfase EntradaYDesfaseDeCarta(const OpcionesEntradaCarta& o) {
  EntradaConDesfase e;
  if (!o.archivo.empty()) {
    std::string mensaje;
    database::DetalleCarga detalle;
    if (!database::CargarCartaDeArchivo(*o.id, o.archivo, e.carta, mensaje, &detalle)) {
      throw EntradaRechazada(mensaje);
    }
    e.desfase = detalle.desfase;
    e.avisos = detalle.avisos;
    return e;
  }
  if (!o.instante.DioUT() && !o.instante.DioLocal()) {
    throw EntradaRechazada("Indique --ut o --local con --zona (o --zona-iana) y el lugar, o --archivo con --id.");
  }
  if (!o.latitud || !o.longitud) throw EntradaRechazada("Faltan --lat y --lon del lugar.");
  if (const auto error = chart::ErrorDeLugar(*o.latitud, *o.longitud)) throw EntradaRechazada(*error);
  const bool esLocal = o.instante.DioLocal();
  const auto civil = InstanteDesdeTexto(esLocal ? o.instante.local : o.instante.ut);
  database::DatosDesfase d;
  d.modoHora = esLocal ? database::kModoHoraLocal : database::kModoHoraUniversal;
  d.local = {civil.anio, civil.mes, civil.dia, civil.hora, civil.minuto, static_cast<int>(civil.segundo), 0};
  d.latLugar = *o.latitud;
  d.lonLugar = *o.longitud;
  if (esLocal) {
    if (o.instante.zona) d.manual = ZonaValida(o.instante.zona);
    if (!o.zonaIana.empty() && !database::ZonaExiste(o.zonaIana)) {
      throw EntradaRechazada("Zona horaria IANA desconocida: \"" + o.zonaIana + "\".");
    }
    d.zonaIana = o.zonaIana;
  }
  e.desfase = database::ResolveChartOffset(d);
  if (!e.desfase.ok) {
    throw EntradaRechazada(e.desfase.mensaje + " Indique el desfase con --zona H (horas, este positivo).");
  }
  auto r = chart::CartaDeInstante(civil, e.desfase.horas, *o.latitud, *o.longitud);
  if (!r.ok) throw EntradaRechazada(r.mensaje);
  e.carta = r.carta;
  e.carta.HoraMediaLocal = e.desfase.tiempoMedioLocal ? 1 : 0;
  return e;
}

chart::TCartaData EntradaDeCarta(const OpcionesEntradaCarta& o) { return EntradaYDesfaseDeCarta(o).carta; }

database::TPersona PersonaDeArchivo(const std::filesystem::path& archivo, std::int32_t id) {
  const database::LecturaDatos lectura = database::LeerArchivoDatos(archivo);
  if (!lectura.ok) throw EntradaRechazada(lectura.mensaje);
  database::TAgeLocationList lugares;
  database::CargarLugares(lectura.lineas, lugares);
  database::TPersona persona;
  const database::LecturaPersona leida = database::LeerPersona(lectura.lineas, id, lugares, persona);
  if (!leida.ok) throw EntradaRechazada(leida.mensaje);
  return persona;
}

chart::RecTolerancias ToleranciasConfiguradas() {
  chart::RecTolerancias orbes = chart::ToleranciasPorDefecto();
  chart::CargarTolerancias(platform::AbrirConfiguracion(), orbes);
  return orbes;
}

}  // namespace caelumetra::cli
