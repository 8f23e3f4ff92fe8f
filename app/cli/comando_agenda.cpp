// caelumetra-cli agenda: the agenda's sweep of a chart over a range, as the
// window's "Calcular" does it: the hits with entry, exact moment and exit,
// as JSON, as the window's grid in text (--texto), and as an iCalendar file
// (--ics).

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/comandos.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/error_cli.h"
#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/nombres.h"
#include "chart/validar_lugar.h"
#include "database/cartas.h"
#include "database/nombre_carta.h"
#include "platform/escritura_atomica.h"
#include "timing/agenda_barrido.h"
#include "timing/agenda_icalendar.h"
#include "timing/agenda_orbes.h"
#include "timing/agenda_preparacion.h"
#include "timing/agenda_textos.h"

namespace caelumetra::cli {
namespace {

struct OpcionesAgenda {
  OpcionesEntradaCarta entrada;
  std::string modo;
  std::string desde;
  std::string hasta;
  std::string pares = "planetas";
  int foco = 1;
  std::optional<double> orbe;
  std::vector<int> aspectos;
  std::vector<int> planetas;
  std::vector<int> casas;
  std::optional<double> latitudTransito;
  std::optional<double> longitudTransito;
  std::string ics;
  std::string nombre;
  bool sinLatitud = false;
  std::string rejilla;  // the text grid of the last run, for --texto
};

double FechaHora(const std::string& texto) {
  return timing::FechaHoraAgenda(base::DiaJulianoDeInstante(InstanteDesdeTexto(texto)));
}

std::string Iso(double fechaHora) {
  return base::TextoIso(base::InstanteDeDiaJuliano(timing::JulianoAgenda(fechaHora)));
}

timing::ParesAgenda LeerPares(const std::string& texto) {
  if (texto == "planetas") return timing::ParesAgenda::PlanetaPlaneta;
  if (texto == "casas") return timing::ParesAgenda::PlanetaCasa;
  if (texto == "casa-planeta") return timing::ParesAgenda::CasaPlaneta;
  throw EntradaRechazada("--pares debe ser planetas, casas o casa-planeta.");
}

// Points 1..12 (or aspects 0..12) of a list option; refused out of range.
timing::PuntosAgenda LeerPuntos(const std::vector<int>& lista, const char* opcion) {
  timing::PuntosAgenda p;
  for (const int i : lista) {
    if (i < 1 || i > 12) throw EntradaRechazada(std::string(opcion) + ": cada punto va de 1 a 12.");
    p.set(static_cast<std::size_t>(i));
  }
  return p;
}

Json Punto(int indice, bool cuspide) {
  return {{"tipo", cuspide ? "casa" : "planeta"},
          {"indice", indice},
          {"nombre", cuspide ? "Casa " + std::to_string(indice) : chart::NombreCuerpo(indice)}};
}

// The display name of chart `id` of the data file.
std::string NombreDeArchivo(const std::filesystem::path& archivo, std::int32_t id) {
  const database::TPersona persona = PersonaDeArchivo(archivo, id);
  return database::NombreVisible(persona.Nombre, persona.Apellidos, id);
}

std::string PosicionTexto(Extended p) {
  const int signo = timing::SignoAgenda(p);
  return timing::TextoGradoEnSigno(timing::GradoRedondeado(p)) + (signo >= 0 ? " " + chart::CodigoSigno(signo) : "");
}

// The window's grid as text: the same columns, points named instead of
// drawn, times in the chart's local time.
std::string Rejilla(const std::string& titulo, const std::string& cabecera, const std::vector<std::vector<std::string>>& filas,
                    const std::optional<std::string>& truncado) {
  std::string t = titulo + "\n";
  if (truncado) t += "Barrido incompleto: los resultados estan completos hasta " + *truncado + " HL\n";
  t += cabecera +
       " | Inicio [Fecha-Hora HL] | Posicion Inicio | Partil [Fecha/Hora] | Posicion Partil | "
       "Fin  [Fecha-Hora HL] | Posicion Final | Duracion Transito\n";
  if (filas.empty()) return t + "(sin eventos en el rango)\n";
  for (const std::vector<std::string>& f : filas) {
    std::string linea;
    for (const std::string& c : f) linea += (linea.empty() ? "" : " | ") + c;
    t += linea + "\n";
  }
  return t;
}

Json Ejecutar(OpcionesAgenda& o) {
  const auto modo = timing::ModoDeEtiqueta(o.modo);
  if (!modo) throw EntradaRechazada("Modo no soportado todavia.");
  const timing::ParesAgenda pares = LeerPares(o.pares);
  if (o.foco < 1 || o.foco > 12) throw EntradaRechazada("Elija un planeta foco.");

  chart::TCartaData natal;
  if (const chart::ResultadoCarta r = chart::CalcularCarta(EntradaDeCarta(o.entrada), natal); !r.ok) {
    throw EntradaRechazada(r.mensaje);
  }
  timing::EntradaAgenda e;
  e.modo = *modo;
  e.pares = pares;
  e.foco = o.foco;
  e.desde = FechaHora(o.desde);
  e.hasta = FechaHora(o.hasta);
  e.tolerancias = ToleranciasConfiguradas();
  const timing::InterruptoresAgenda sugeridos =
      timing::InterruptoresSugeridos(natal, *modo, pares, o.foco, e.tolerancias);
  e.planetas = o.planetas.empty() ? sugeridos.planetas : LeerPuntos(o.planetas, "--planetas");
  e.cuspides = o.casas.empty() ? sugeridos.cuspides : LeerPuntos(o.casas, "--casas");
  e.aspectos = sugeridos.aspectos;
  if (!o.aspectos.empty()) {
    e.aspectos.fill(false);
    for (const int k : o.aspectos) {
      if (k < 0 || k > 12) throw EntradaRechazada("--aspectos: cada aspecto va de 0 a 12.");
      e.aspectos[static_cast<std::size_t>(k)] = true;
    }
  }
  // Each mode's own orb, as the window selects it; DS and AS take each
  // point's own unless 3' is asked for.
  const bool progresado = *modo == timing::ModoAgenda::DS || *modo == timing::ModoAgenda::AS;
  const timing::RadioOrbe radio = timing::RadiosOrbeDeModo(*modo, timing::RadioOrbe::R30, false, o.foco).elegido;
  e.orbe = timing::GradosDeRadio(radio);
  if (o.orbe) {
    if (!(*o.orbe > 0 && *o.orbe <= 10)) throw EntradaRechazada("--orbe: de mas de 0 a 10 grados.");
    if (progresado && std::fabs(*o.orbe - static_cast<double>(timing::kOrbeAgendaAjustado)) > 1e-12) {
      throw EntradaRechazada("En DS y AS cada punto tiene su orbe; --orbe solo admite 0.05 (3').");
    }
    e.orbe = *o.orbe;
    e.orbeAjustado = progresado;
  }
  // The transit place: given, else the natal one.
  e.latitudSuceso = o.latitudTransito.value_or(natal.Latitud);
  e.longitudSuceso = o.longitudTransito.value_or(natal.Longitud);
  if (const auto error = chart::ErrorDeLugar(e.latitudSuceso, e.longitudSuceso)) {
    throw EntradaRechazada("Lugar del transito: " + *error);
  }
  e.latitudDirecciones =
      o.sinLatitud ? timing::LatitudEnDirecciones::SinLatitud : timing::LatitudEnDirecciones::ConLatitud;

  const timing::PreparacionAgenda p = timing::PrepararAgenda(natal, e);
  if (!p.ok) throw EntradaRechazada(p.mensaje);
  base::GrupoHilos grupo;
  const timing::ResultadoAgenda r = timing::BarrerAgenda(p.solicitud, grupo);

  Json j;
  j["modo"] = timing::EtiquetaModo(*modo);
  j["desde"] = Iso(e.desde);
  j["hasta"] = Iso(e.hasta);
  j["motor"] = r.motor;
  j["truncado"] = r.truncado ? Json(Iso(*r.truncado)) : Json(nullptr);
  j["pares"] = o.pares;
  j["foco"] = Punto(o.foco, false);
  j["orbe"] = static_cast<double>(e.orbe);
  j["lugar_transito"] = {{"lat", e.latitudSuceso}, {"lon", e.longitudSuceso}};
  Json eventos = Json::array();
  std::vector<std::vector<std::string>> filas;
  const double hl = natal.Zona;
  for (const timing::TEventoAgenda& ev : r.eventos) {
    Json x;
    x["movil"] = Punto(ev.IndiceMovil, ev.MovilEsCuspide != 0);
    Json blanco = Punto(ev.IndiceBlanco, ev.BlancoEsCuspide != 0);
    blanco["posicion"] = static_cast<double>(ev.PosicionBlanco);
    x["blanco"] = blanco;
    x["aspecto"] = ev.Aspecto;
    x["entrada"] = Iso(ev.Inicio);
    x["partil"] = Iso(ev.Partil);
    x["salida"] = Iso(ev.Fin);
    x["posicion_entrada"] = static_cast<double>(ev.PosicionInicio);
    x["posicion_partil"] = static_cast<double>(ev.PosicionPartil);
    x["posicion_salida"] = static_cast<double>(ev.PosicionFin);
    x["retrogrado"] = timing::MarcaRetrogrado(ev) ? 1 : 0;
    if (ev.Ascensional != 0) {
      x["lado_movil"] = ev.LadoMovil;
      x["etiqueta_blanco"] = ev.EtiquetaBlanco;
    }
    eventos.push_back(x);
    const std::string movil = timing::NombrePuntoAgenda(ev.IndiceMovil, ev.MovilEsCuspide != 0);
    filas.push_back({movil + (timing::MarcaRetrogrado(ev) ? " R " : " ") +
                         std::to_string(static_cast<int>(15 * ev.Aspecto)) + "\u00b0 " +
                         timing::NombrePuntoAgenda(ev.IndiceBlanco, ev.BlancoEsCuspide != 0) + " " +
                         PosicionTexto(ev.PosicionBlanco),
                     timing::FechaHoraAgendaTexto(ev.Inicio, hl, true), PosicionTexto(ev.PosicionInicio),
                     timing::FechaHoraAgendaTexto(ev.Partil, hl, true), PosicionTexto(ev.PosicionPartil),
                     timing::FechaHoraAgendaTexto(ev.Fin, hl, true), PosicionTexto(ev.PosicionFin),
                     timing::DuracionAgendaTexto(ev.Inicio, ev.Fin)});
  }
  j["eventos"] = eventos;

  if (!o.ics.empty()) {
    timing::DatosCalendarioAgenda d;
    d.modo = *modo;
    d.nombre = o.entrada.archivo.empty() ? o.nombre : NombreDeArchivo(o.entrada.archivo, *o.entrada.id);
    d.eventos = &r.eventos;
    d.creado = base::FechaHoraUniversalActual();
    const platform::ResultadoEscritura escrito =
        platform::EscribirArchivoAtomico(std::filesystem::u8path(o.ics), timing::CalendarioAgenda(d));
    if (!escrito.ok) throw EntradaRechazada(escrito.mensaje);
    j["ics"] = o.ics;
  }
  o.rejilla = Rejilla(timing::TituloModo(*modo, pares), timing::CabeceraMovil(*modo, pares), filas,
                     r.truncado ? std::optional(timing::FechaHoraAgendaTexto(*r.truncado, hl, true)) : std::nullopt);
  return j;
}

}  // namespace

Comando RegistrarAgenda(CLI::App& app) {
  auto* sub = app.add_subcommand("agenda", "Agenda astrologica: los aspectos exactos de transitos y direcciones en un rango");
  auto o = std::make_shared<OpcionesAgenda>();
  const auto registradas = o->entrada.Registrar(*sub);
  sub->add_option("--modo", o->modo, "TE, TA, DPD, DPC, DS o AS")->required();
  sub->add_option("--desde", o->desde, "Comienzo del rango en tiempo universal, AAAA-MM-DDTHH:MM:SS")->required();
  sub->add_option("--hasta", o->hasta, "Final del rango en tiempo universal, AAAA-MM-DDTHH:MM:SS")->required();
  sub->add_option("--pares", o->pares, "planetas (planeta-planeta), casas (planeta-casa) o casa-planeta");
  sub->add_option("--foco", o->foco, "Planeta foco 1..12 (1 Sol .. 12 Fortuna)");
  sub->add_option("--orbe", o->orbe, "Orbe en grados (por defecto el del modo)");
  sub->add_option("--aspectos", o->aspectos, "Aspectos 0..12 separados por comas (por defecto todos; TA 0 y 12)")
      ->delimiter(',');
  sub->add_option("--planetas", o->planetas, "Planetas moviles 1..12 separados por comas (por defecto los relacionados con el foco)")
      ->delimiter(',');
  sub->add_option("--casas", o->casas, "Cuspides 1..12 separadas por comas (por defecto las relacionadas con el foco)")
      ->delimiter(',');
  auto* lat = sub->add_option("--lat-transito", o->latitudTransito, "Latitud del lugar del suceso (por defecto la natal)");
  auto* lon = sub->add_option("--lon-transito", o->longitudTransito,
                              "Longitud del lugar del suceso, OESTE positiva (por defecto la natal)");
  lat->needs(lon);
  lon->needs(lat);
  sub->add_option("--ics", o->ics, "Escribe tambien los eventos como calendario iCalendar (.ics)");
  auto* nombre = sub->add_option("--nombre", o->nombre, "Nombre de una carta dada por instante y lugar (para --ics)");
  registradas.archivo->excludes(nombre);
  sub->add_flag("--sin-latitud", o->sinLatitud, "Direcciones primarias sin latitud");
  return {sub, [o]() { return Ejecutar(*o); }, [o](const Json&) { return o->rejilla; }};
}

}  // namespace caelumetra::cli
