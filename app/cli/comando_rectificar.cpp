// caelumetra-cli rectificar: the assisted rectification by primary
// directions of a chart from its dated events. Method A looks through the
// candidates of every event for the ARMC corrections the most events agree
// on; method B sweeps the local day of birth. With --significancia N the
// best group of method A is tested against N runs with the events on
// random dates of the person's life (seeded, reproducible).

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/error_cli.h"
#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "chart/nombres.h"
#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "platform/configuracion.h"
#include "platform/rutas.h"
#include "rectification/analisis_dp.h"
#include "rectification/aspectos_dp.h"
#include "rectification/barrido_metodo_b.h"
#include "rectification/catalogo_dp.h"
#include "rectification/sesion_dp.h"
#include "rectification/significancia.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::cli {
namespace {

using namespace caelumetra::rectification;

// Runs rectification by primary directions. It builds the session: loaded from a saved file, new
// from the data file's chart and events, or a saved one whose natal chart is replaced. It checks
// that the chart is computed and that events exist, and derives the analysis options from the
// flags and the stored configuration. It then runs method A or method B, both filling the same
// JSON object. Method A groups candidates across events and can score its best group against
// seeded permutations; method B sweeps instants of the birth day and ranks them. Every failure is
// raised as EntradaRechazada.
struct OpcionesRectificar {
  OpcionesEntradaCarta entrada;
  std::string metodo = "A";
  std::string sesion;
  int significancia = 0;
  std::optional<double> orbeMax;
  std::optional<double> orbeARMC;
  std::string aspectos;
  bool sinFiltro = false;
  bool sinAVeces = false;
  int paso = 15;
  int grupos = 5;
  std::uint64_t semilla = kSemillaSignificancia;
};

// Builds a temporary chart holding only the UT value and the astronomical year, so the chart's own
// conversion gives the instant to format.
std::string Iso(double fechaHora, std::int32_t anioAstronomico) {
  chart::TCartaData c;
  c.TiempoUniversal = fechaHora;
  c.AnioAstronomico = anioAstronomico;
  return base::TextoIso(chart::InstanteUniversalDeCarta(c));
}

double MinutosEntre(double desde, double hasta) {
  // The difference in linear days times 1440 gives minutes, so a time half a day later gives 720.
  return static_cast<double>((base::DiaLineal(hasta) - base::DiaLineal(desde)) * 1440);
}

std::vector<int> LeerAspectos(const std::string& texto) {
  // An empty --aspectos means the initial set of aspects.
  if (texto.empty()) return AspectosIniciales();
  std::vector<int> marcados;
  std::stringstream lista(texto);
  std::string item;
  while (std::getline(lista, item, ',')) {
    std::size_t fin = 0;
    int codigo = -1;
    try {
      // stoi reports how many characters it read; when parsing throws, fin is reset to 0 so the
      // item is rejected below.
      codigo = std::stoi(item, &fin);
    } catch (const std::exception&) {
      fin = 0;
    }
    // Rejects an item that does not start with a number, has anything but spaces after it, or lies
    // outside 0..kNumAspectosDP-1: "3x" and "2 5" fail, "4 " passes.
    if (fin == 0 || item.find_first_not_of(' ', fin) != std::string::npos || codigo < 0 || codigo >= kNumAspectosDP) {
      throw EntradaRechazada("Aspecto invalido en --aspectos: \"" + item + "\" (codigos 0..12 separados por comas).");
    }
    marcados.push_back(codigo);
  }
  // In the order of the aspect list, each once.
  std::vector<int> r;
  // Rebuilding in list order drops duplicates, so "5,2,5" gives 2 and 5 once each, in the order
  // OrdenListaAspectos gives them.
  for (const int c : OrdenListaAspectos()) {
    if (std::find(marcados.begin(), marcados.end(), c) != marcados.end()) r.push_back(c);
  }
  return r;
}

// The session to work on: the saved one, or a new one of the chart of the
// data file with its stored events. A chart given on the command line
// replaces the saved session's natal chart.
TRectifDPSesion SesionDeEntrada(const OpcionesRectificar& o) {
  const OpcionesEntradaCarta& e = o.entrada;
  // A chart counts as given on the command line when there is a data file, a UT instant or a local
  // instant.
  const bool conCarta = !e.archivo.empty() || e.instante.DioUT() || e.instante.DioLocal();
  TRectifDPSesion s;
  if (!o.sesion.empty()) {
    const ResultadoSesionDP r = s.Cargar(platform::RutaDeTexto(o.sesion));
    if (!r) throw EntradaRechazada("No se pudo abrir la sesion: " + r.mensaje);
    // A saved session with no chart arguments is used as loaded.
    if (!conCarta) return s;
  } else if (e.archivo.empty()) {
    throw EntradaRechazada("Indique --archivo con --id (la carta y sus sucesos) o --sesion.");
  }
  chart::TCartaData natal;
  if (const chart::ResultadoCarta r = chart::CalcularCarta(EntradaDeCarta(e), natal); !r.ok) {
    throw EntradaRechazada(r.mensaje);
  }
  if (!o.sesion.empty()) {
    // With a saved session only the natal chart is replaced; its events and other stored data
    // stay.
    s.Natal = natal;
    return s;
  }
  // A new session needs the person's name, surname and events, which are read from the data file.
  const database::LecturaDatos lectura = database::LeerArchivoDatos(e.archivo);
  if (!lectura.ok) throw EntradaRechazada(lectura.mensaje);
  database::TAgeLocationList lugares;
  database::CargarLugares(lectura.lineas, lugares);
  database::TPersona persona;
  const database::LecturaPersona leida = database::LeerPersona(lectura.lineas, *e.id, lugares, persona);
  if (!leida.ok) throw EntradaRechazada(leida.mensaje);
  return NuevaSesionDP(persona.Nombre, persona.Apellidos, natal, persona.Sucesos);
}

Json JsonPunto(bool esCuerpo, int indice) {
  return {{"tipo", esCuerpo ? "planeta" : "casa"}, {"indice", indice}, {"nombre", NombrePuntoDP(esCuerpo, indice)}};
}

Json JsonCandidato(const TDPPCCandidato& k, const chart::TCartaData& natal) {
  return {{"significador", JsonPunto(k.SignificadorEsCuerpo != 0, k.SignificadorIndice)},
          {"promisor", JsonPunto(k.PromisorEsCuerpo != 0, k.PromisorIndice)},
          {"aspecto", k.Aspecto},
          {"angulo", static_cast<double>(AnguloAspectoDP(k.Aspecto))},
          {"conversa", k.Conversa != 0},
          {"desviacion", static_cast<double>(k.Desviacion)},
          {"darmc", static_cast<double>(k.DARMC)},
          {"hora_ut", Iso(k.Hora, natal.AnioAstronomico)},
          {"correccion_minutos", MinutosEntre(natal.TiempoUniversal, k.Hora)},
          {"evento", k.EventoId}};
}

Json JsonCandidatos(const TCandidatoArray& c, const chart::TCartaData& natal) {
  Json r = Json::array();
  for (const TDPPCCandidato& k : c) r.push_back(JsonCandidato(k, natal));
  return r;
}

OpcionesAnalisisDP OpcionesDeAnalisis(const OpcionesRectificar& o, const TRectifDPSesion& s) {
  OpcionesAnalisisDP a;
  a.aspectos = LeerAspectos(o.aspectos);
  if (a.aspectos.empty()) throw EntradaRechazada("Marque al menos un aspecto (--aspectos).");
  // An unset --orbe-max is passed as 0.
  a.orbeLimite = o.orbeMax.value_or(0);
  a.filtrarTesk = !o.sinFiltro;
  a.inclAVeces = !o.sinAVeces;
  // The ARMC orb is --orbe-armc if given, else the session's OrbeGlobal if positive, else 1
  // degree; an explicit 0 is kept as given.
  a.orbeGlobal = o.orbeARMC ? *o.orbeARMC : (s.OrbeGlobal > 0 ? s.OrbeGlobal : 1.0L);
  // The latitude mode of the directions comes from the stored configuration, not from a flag, and
  // both methods use it.
  a.modo = timing::OpcionesDirecciones::Leer(platform::AbrirConfiguracion()).Latitud;
  return a;
}

void MetodoA(const OpcionesRectificar& o, const TRectifDPSesion& s, const OpcionesAnalisisDP& a, Json& r) {
  const chart::TCartaData& natal = s.Natal;
  const CartasCandidatosDP cartas = PrepararCandidatos(natal);
  if (!cartas.Validas()) throw EntradaRechazada("No se pudo calcular la carta natal para rectificar.");
  // o.grupos caps how many scored groups come back.
  const AnalisisDP analisis = AnalizarEventosDP(cartas, s.Eventos, a, static_cast<std::size_t>(o.grupos));
  Json grupos = Json::array();
  for (const GrupoPuntuado& g : analisis.grupos) {
    grupos.push_back({{"correccion_minutos", MinutosEntre(natal.TiempoUniversal, g.grupo.HoraMedia)},
                      {"puntuacion", static_cast<double>(g.puntuacion)},
                      {"hora_ut", Iso(g.grupo.HoraMedia, natal.AnioAstronomico)},
                      {"darmc_medio", static_cast<double>(g.grupo.DARMCMedio)},
                      {"dispersion", static_cast<double>(g.grupo.Dispersion)},
                      {"eventos", g.grupo.EventosDistintos},
                      {"calidad", g.grupo.Calidad},
                      {"candidatos", JsonCandidatos(g.grupo.Candidatos, natal)}});
  }
  r["eventos_usados"] = analisis.usados.size();
  r["eventos_sin_firma"] = analisis.sinFirma;
  if (!analisis.grupos.empty()) {
    // The front group is taken as the best; the suggestion and the correction come from its mean
    // time.
    const TDPPCGrupo& mejor = analisis.grupos.front().grupo;
    r["sugerencia_ut"] = Iso(mejor.HoraMedia, natal.AnioAstronomico);
    r["correccion_minutos"] = MinutosEntre(natal.TiempoUniversal, mejor.HoraMedia);
  }
  // The test runs only when requested and when a best group exists, and that group's score is the
  // level the permuted runs are counted against.
  if (o.significancia > 0 && !analisis.grupos.empty()) {
    base::GrupoHilos hilos;
    const ResultadoSignificancia sig = SignificanciaDP(
        cartas, analisis.usados, a, analisis.grupos.front().puntuacion,
        LapsoDeVida(natal, analisis.usados, o.significancia, o.semilla), hilos);
    r["p"] = sig.p;
    r["significancia"] = {{"permutaciones", sig.hechas},
                          {"iguales_o_mejores", sig.igualesOMejores},
                          {"semilla", o.semilla},
                          {"azar_frecuente", sig.azarFrecuente}};
  }
  r["grupos"] = grupos;
}

void MetodoB(const OpcionesRectificar& o, const TRectifDPSesion& s, const OpcionesAnalisisDP& a, Json& r) {
  std::vector<EventoBarridoB> eventos;
  std::vector<std::string> sinFirma;
  for (const TRectifDPEvento& e : s.Eventos) {
    const auto entrada = MapearEventoCatalogo(e.Nombre);
    // An event not found in the catalog gets empty masks; any event whose masks lack a house or a
    // body is listed as without signature and left out of the sweep.
    const MascarasDP m = entrada ? MascarasCatalogo(*entrada, a.inclAVeces) : MascarasDP{};
    if (m.casas == 0 || m.cuerpos == 0) {
      sinFirma.push_back(e.Nombre);
      continue;
    }
    eventos.push_back({e.Id, e.Fecha, m});
  }
  // With no event left, the sweep would count only chance candidates, so it is refused.
  if (eventos.empty()) {
    throw EntradaRechazada(
        "Ningun evento matcheo el catalogo Tesk (nombres reconocibles, p.ej. \"Nacimiento de hijo.\"). El barrido "
        "necesita al menos 1 evento con firma para no contar candidatos al azar.");
  }
  ParametrosBarridoB p;
  p.aspectos = a.aspectos;
  p.paso = o.paso;
  p.modo = a.modo;
  base::GrupoHilos hilos;
  const ResultadoBarridoB b = BarridoMetodoB(s.Natal, eventos, p, hilos);
  const chart::TCartaData& natal = s.Natal;
  Json grupos = Json::array();
  // At most o.grupos rows are listed, in the order the sweep returned them; the front row also
  // gives the suggestion below.
  for (std::size_t i = 0; i < b.filas.size() && i < static_cast<std::size_t>(o.grupos); ++i) {
    const TResultadoBarridoB& f = b.filas[i];
    grupos.push_back({{"correccion_minutos", MinutosEntre(natal.TiempoUniversal, f.Instante)},
                      {"puntuacion", static_cast<double>(f.Puntuacion)},
                      {"hora_ut", Iso(f.Instante, natal.AnioAstronomico)},
                      {"armc", static_cast<double>(f.ARMC)},
                      {"tipicos", f.N},
                      {"exactos", f.N2},
                      {"orbe_medio", static_cast<double>(f.OrbeMedio)},
                      {"dispersion_armc", static_cast<double>(f.Dispersion)},
                      {"candidatos", JsonCandidatos(f.Elegidos, natal)}});
  }
  r["eventos_usados"] = eventos.size();
  r["eventos_sin_firma"] = sinFirma;
  r["inicio_dia_ut"] = Iso(b.inicioDiaUT, natal.AnioAstronomico);
  r["instantes"] = b.instantes;
  r["instantes_con_tipicos"] = b.filas.size();
  if (!b.filas.empty()) {
    r["sugerencia_ut"] = Iso(b.filas.front().Instante, natal.AnioAstronomico);
    r["correccion_minutos"] = MinutosEntre(natal.TiempoUniversal, b.filas.front().Instante);
  }
  r["grupos"] = grupos;
}

Json Ejecutar(const OpcionesRectificar& o) {
  if (o.metodo != "A" && o.metodo != "B") throw EntradaRechazada("Metodo desconocido: " + o.metodo + " (A o B).");
  // The significance test exists only for method A, so B with --significancia is refused before
  // any work is done.
  if (o.metodo == "B" && o.significancia > 0) {
    throw EntradaRechazada("La significancia se calcula para el metodo A.");
  }
  const TRectifDPSesion s = SesionDeEntrada(o);
  if (!chart::CartaCalculada(s.Natal)) throw EntradaRechazada("La carta activa no tiene planetas calculados.");
  if (s.Eventos.empty()) throw EntradaRechazada("La carta no tiene sucesos con fecha para rectificar.");
  const OpcionesAnalisisDP a = OpcionesDeAnalisis(o, s);
  Json r;
  r["metodo"] = o.metodo;
  r["persona"] = s.Persona;
  r["natal_ut"] = Iso(s.Natal.TiempoUniversal, s.Natal.AnioAstronomico);
  r["motor"] = s.Natal.Motor.empty() ? Json(nullptr) : Json(s.Natal.Motor);
  r["direcciones_primarias"] = std::string(timing::TextoLatitudEnDirecciones(a.modo));
  // These keys are set to null first, so they exist even when a method finds no group or no test
  // is run.
  r["sugerencia_ut"] = nullptr;
  r["correccion_minutos"] = nullptr;
  r["p"] = nullptr;
  Json eventos = Json::array();
  for (const TRectifDPEvento& e : s.Eventos) {
    const auto entrada = MapearEventoCatalogo(e.Nombre);
    eventos.push_back({{"id", e.Id},
                       {"nombre", e.Nombre},
                       {"fecha", Iso(e.Fecha, 0).substr(0, 10)},
                       {"catalogo", entrada ? Json(*entrada) : Json(nullptr)}});
  }
  r["eventos"] = eventos;
  if (o.metodo == "A") {
    MetodoA(o, s, a, r);
  } else {
    MetodoB(o, s, a, r);
  }
  return r;
}

}  // namespace

Comando RegistrarRectificar(CLI::App& app) {
  auto* sub = app.add_subcommand("rectificar", "Rectificacion asistida por direcciones primarias (metodos A y B)");
  auto o = std::make_shared<OpcionesRectificar>();
  o->entrada.Registrar(*sub);
  sub->add_option("--sesion", o->sesion, "Sesion de rectificacion guardada (.rdp): sus sucesos y su carta");
  sub->add_option("--metodo", o->metodo, "A: grupos de candidatos de todos los sucesos (por defecto); B: barrido del dia");
  sub->add_option("--significancia", o->significancia, "Permutaciones de la prueba de significancia del mejor grupo (A)")
      ->check(CLI::Range(0, 100000));
  sub->add_option("--orbe-max", o->orbeMax, "Orbe de los candidatos en minutos de arco (por defecto, los de cada aspecto)")
      ->check(CLI::Range(0.0, 3600.0));
  sub->add_option("--orbe-armc", o->orbeARMC, "Orbe de correccion de ARMC en grados (por defecto 1; 0: sin limite)")
      ->check(CLI::Range(0.0, 90.0));
  sub->add_option("--aspectos", o->aspectos, "Codigos de aspecto 0..12 separados por comas (por defecto 0..8)");
  sub->add_flag("--sin-filtro", o->sinFiltro, "Sin el filtro del catalogo Tesk (A)");
  sub->add_flag("--sin-a-veces", o->sinAVeces, "El catalogo solo con sus casas y planetas tipicos");
  sub->add_option("--paso", o->paso, "Paso del barrido en minutos (B; por defecto 15)")->check(CLI::Range(1, 1440));
  sub->add_option("--grupos", o->grupos, "Cuantos grupos (o instantes, B) listar; por defecto 5")->check(CLI::Range(1, 1000));
  sub->add_option("--semilla", o->semilla, "Semilla de la prueba de significancia");
  return {sub, [o]() { return Ejecutar(*o); }};
}

}  // namespace caelumetra::cli
