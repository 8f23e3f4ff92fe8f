// caelumetra-cli prediccion: the ascensional transits of a window of dates,
// the instants at which a transiting body reaches the meridian proportion
// of a point of the natal chart or of a solar return, at one place (a
// place of the data file, or the chart's own place).

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/error_cli.h"
#include "app/cli/opciones_instante.h"
#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/nombres.h"
#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "rectification/objetivos_prediccion.h"
#include "rectification/prediccion_ta.h"
#include "rectification/sucesos_topo.h"

namespace caelumetra::cli {
namespace {

using namespace caelumetra::rectification;

// Computes the natal chart from the chart input and, when a data file is given, reads its places
// and the person. It then picks the place where the transits are computed and builds the twelve
// target proportions, either from the natal chart or from the solar return of the --rs year. The
// date window comes from --desde and --hasta or, with --rs, from the return's own dates. It is
// validated before the crossing search runs on a thread group. The JSON result holds the place,
// the window, the targets and each crossing with its UT instant.
struct OpcionesPrediccion {
  OpcionesEntradaCarta entrada;
  std::string desde;
  std::string hasta;
  std::optional<int> lugar;
  std::optional<int> anioRS;
  int planeta = 0;
  int objetivo = 0;
};

// Turns a date-time value into a Julian day, then into an instant, then into ISO text.
std::string Iso(double fechaHora) {
  return base::TextoIso(base::InstanteDeDiaJuliano(base::DiaJulianoDeFechaHora(fechaHora)));
}

// A date, AAAA-MM-DD (a time after it is not used).
base::FechaHora FechaDeTexto(const std::string& texto) {
  // A bare date of 10 characters, such as 2024-03-01, gets T00:00:00 appended so the instant
  // parser accepts it; only year, month and day are kept.
  const base::InstanteCivil i = InstanteDesdeTexto(texto.size() == 10 ? texto + "T00:00:00" : texto);
  return {i.anio, i.mes, i.dia};
}

Json JsonCuerpo(int indice) { return {{"indice", indice}, {"nombre", chart::NombreCuerpo(indice)}}; }

struct LugarElegido {
  double latitud = 0;
  double longitudOeste = 0;
  Json json;
};

// The place of the data file named by --lugar; without it, the first
// place at the chart's own coordinates, else the first place. Without a
// data file, the chart's own place.
LugarElegido Lugar(const OpcionesPrediccion& o, const chart::TCartaData& natal,
                   const database::TAgeLocationList* lugares) {
  // Without a data file there is nothing for --lugar to pick from, so it is rejected; otherwise
  // the chart's own coordinates are used with a null id.
  if (lugares == nullptr) {
    if (o.lugar) throw EntradaRechazada("--lugar elige un lugar del archivo de datos: indique --archivo y --id.");
    return {natal.Latitud, natal.Longitud, {{"id", nullptr}, {"lat", natal.Latitud}, {"lon", natal.Longitud}}};
  }
  const database::TAgeLocation* elegido = nullptr;
  for (const database::TAgeLocation& l : lugares->Lugares()) {
    // With --lugar, the first place with that LocID is chosen; without it, the first place whose
    // latitude and longitude both lie within 0.0001 degrees of the chart's.
    if (o.lugar ? l.LocID == *o.lugar
                : std::fabs(l.Lat - natal.Latitud) < 0.0001 && std::fabs(l.Lon - natal.Longitud) < 0.0001) {
      elegido = &l;
      break;
    }
  }
  // The first place is a fallback only without --lugar; an unmatched --lugar or an empty place
  // list ends in the error below.
  if (elegido == nullptr && !o.lugar && !lugares->Lugares().empty()) elegido = &lugares->Lugares().front();
  if (elegido == nullptr) throw EntradaRechazada("No se pudo resolver la ubicacion elegida.");
  return {elegido->Lat,
          elegido->Lon,
          {{"id", elegido->LocID},
           {"nombre", elegido->Lugar},
           {"pais", elegido->Pais},
           {"lat", elegido->Lat},
           {"lon", elegido->Lon}}};
}

Json Ejecutar(const OpcionesPrediccion& o) {
  const bool natalComoObjetivo = !o.anioRS;
  chart::TCartaData natal;
  if (const chart::ResultadoCarta r = chart::CalcularCarta(EntradaDeCarta(o.entrada), natal); !r.ok) {
    throw EntradaRechazada(r.mensaje);
  }
  if (!chart::CartaCalculada(natal)) throw EntradaRechazada("La carta activa no tiene planetas calculados.");
  std::optional<database::TAgeLocationList> lugares;
  std::optional<database::TPersona> persona;
  // The data file is read only when --archivo is given, and *o.entrada.id is then dereferenced, so
  // an id must come with the file.
  if (!o.entrada.archivo.empty()) {
    const database::LecturaDatos lectura = database::LeerArchivoDatos(o.entrada.archivo);
    if (!lectura.ok) throw EntradaRechazada(lectura.mensaje);
    lugares.emplace();
    database::CargarLugares(lectura.lineas, *lugares);
    persona.emplace();
    const database::LecturaPersona leida = database::LeerPersona(lectura.lineas, *o.entrada.id, *lugares, *persona);
    if (!leida.ok) throw EntradaRechazada(leida.mensaje);
  }
  const LugarElegido lugar = Lugar(o, natal, lugares ? &*lugares : nullptr);

  Json r;
  ParametrosPrediccionTA p;
  p.latitud = lugar.latitud;
  // The search takes east-positive longitude and places store west-positive, so the sign flips:
  // 3.7 west becomes -3.7.
  p.longitudEste = -lugar.longitudOeste;
  p.interruptorDeltaT = natal.InterruptorDeltaT;
  p.filtroPlaneta = o.planeta;
  p.filtroObjetivo = o.objetivo;
  base::FechaHora desde, hasta;
  if (natalComoObjetivo) {
    // A natal comparison has no default window, so both dates are required here.
    if (o.desde.empty() || o.hasta.empty()) throw EntradaRechazada("Indique --desde y --hasta (30 dias a lo sumo).");
    p.objetivos = ProporcionesDeCarta(natal);
    r["comparar"] = "natal";
    r["rs"] = nullptr;
  } else {
    const ObjetivosRS rs =
        ObjetivosRevolucionSolar(natal, persona ? &*persona : nullptr, *o.anioRS, lugar.latitud, lugar.longitudOeste);
    if (!rs.ok) throw EntradaRechazada(rs.mensaje);
    p.objetivos = rs.objetivos;
    desde = rs.desde;
    hasta = rs.hasta;
    r["comparar"] = "revolucion_solar";
    r["rs"] = {{"anio", *o.anioRS}, {"ut", Iso(rs.instante)}};
  }
  // Dates given explicitly override the return's defaults; with --rs one may be given and the
  // other keeps the return's value.
  if (!o.desde.empty()) desde = FechaDeTexto(o.desde);
  if (!o.hasta.empty()) hasta = FechaDeTexto(o.hasta);
  // The window check is told whether the target is natal, and a window it refuses ends the command
  // with its message.
  const VentanaPrediccion v = VentanaDeFechas(desde, hasta, natalComoObjetivo);
  if (!v.ok) throw EntradaRechazada(v.mensaje);
  p.desde = v.desde;
  p.hasta = v.hasta;

  base::GrupoHilos hilos;
  const ResultadoPrediccionTA busqueda = BuscarCrucesTA(p, hilos);
  r["persona"] = persona ? Json(persona->Nombre + " " + persona->Apellidos) : Json(nullptr);
  r["lugar"] = lugar.json;
  r["desde"] = Iso(v.desde);
  r["hasta"] = Iso(v.hasta);
  r["motor"] = natal.Motor.empty() ? Json(nullptr) : Json(natal.Motor);
  r["muestras"] = busqueda.muestras;
  Json objetivos = Json::array();
  // Targets 1 to 12 are read at index i-1, so p.objetivos must hold at least twelve values.
  for (int i = 1; i <= 12; ++i) {
    Json c = JsonCuerpo(i);
    c["proporcion"] = static_cast<double>(p.objetivos[static_cast<std::size_t>(i - 1)]);
    objetivos.push_back(c);
  }
  r["objetivos"] = objetivos;
  Json cruces = Json::array();
  for (const TPrediccionCruce& c : busqueda.cruces) {
    cruces.push_back({{"planeta", JsonCuerpo(c.Planeta)}, {"objetivo", JsonCuerpo(c.Objetivo)}, {"ut", Iso(c.Instante)}});
  }
  r["cruces"] = cruces;
  return r;
}

}  // namespace

Comando RegistrarPrediccion(CLI::App& app) {
  auto* sub = app.add_subcommand("prediccion", "Transitos ascensionales de una ventana de fechas (carta natal o revolucion solar)");
  auto o = std::make_shared<OpcionesPrediccion>();
  o->entrada.Registrar(*sub);
  sub->add_option("--desde", o->desde, "Primer dia de la ventana, AAAA-MM-DD (con --rs, por defecto el dia del retorno)");
  sub->add_option("--hasta", o->hasta, "Ultimo dia de la ventana, AAAA-MM-DD (con --rs, por defecto el siguiente retorno)");
  sub->add_option("--lugar", o->lugar, "Lugar del archivo de datos donde se calculan los transitos (por su numero)");
  sub->add_option("--rs", o->anioRS, "Comparar con la Revolucion Solar de ese año (sin --rs, con la carta natal)")
      ->check(CLI::Range(1, 9999));
  sub->add_option("--planeta", o->planeta, "Solo este planeta en transito, 1..12 (0: todos)")->check(CLI::Range(0, 12));
  sub->add_option("--objetivo", o->objetivo, "Solo este punto objetivo, 1..12 (0: todos)")->check(CLI::Range(0, 12));
  return {sub, [o]() { return Ejecutar(*o); }};
}

}  // namespace caelumetra::cli
