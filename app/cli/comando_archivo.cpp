// caelumetra-cli archivo ...: the data file (countries, places, charts and
// their events) through the same operations the dialogs use.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/opciones_instante.h"
#include "base/fecha_hora.h"
#include "base/instante_iso.h"
#include "database/archivo_datos.h"
#include "database/cartas.h"
#include "database/campo_sucesos.h"
#include "database/comparacion_texto.h"
#include "database/desfase_manual.h"
#include "database/estado_panel_suceso.h"
#include "database/grados_dms.h"
#include "database/lineas_por_tipo.h"
#include "database/lugares.h"
#include "database/momento_suceso.h"
#include "database/nacimiento_persona.h"
#include "database/paises.h"
#include "database/registros_datos.h"
#include "database/respaldo.h"
#include "database/sucesos_carta.h"
#include "database/zona_historica.h"
#include "database/zona_horaria.h"
#include "platform/bloqueo_archivo.h"

namespace caelumetra::cli {
namespace {

using namespace caelumetra::database;

// Runs the archivo subcommands of the command line, each reading or changing the data file's
// countries, places, charts and events and answering with JSON. RegistrarArchivo binds every
// subcommand's options to one shared OpcionesArchivo that the parser fills, and pairs each
// subcommand with its handler. The closure it returns runs the handler of the subcommand that was
// parsed. Handlers read the file with Leer, build the place list and charts from the lines read,
// and check input before writing. Every refusal, whether from this code or from a database call,
// leaves as EntradaRechazada carrying its message. The table below maps the HL, TU and LMT names
// of --modo to the stored time-mode values, and NombreModo reads it back.
const std::map<std::string, std::int32_t> kModos = {
    {"HL", kModoHoraLocal}, {"TU", kModoHoraUniversal}, {"LMT", kModoHoraMediaLocal}};

// Every option of every archivo subcommand; each subcommand registers the
// ones it takes.
struct OpcionesArchivo {
  std::string archivo;
  std::string nombre;
  std::string apellidos;
  std::string pais;
  std::string buscar;
  std::string local;
  std::string modo;
  std::string texto;
  std::string nombreLugar;
  std::string destino;
  // Read only by the subcommands that register --id, where it is required, so the 0 default is
  // never used as an id.
  std::int32_t id = 0;
  // -1 stands for "no --lugar": CrearSuceso takes any value of 0 or more as a place id and
  // otherwise asks for coordinates.
  std::int32_t lugar = -1;
  // The value a chart gets when --sexo is absent; the parser accepts only 0 or 1.
  std::int32_t sexo = 1;
  // Optional so that modificar-lugar can tell an absent coordinate, which keeps the stored one,
  // from a given one.
  std::optional<double> lat;
  std::optional<double> lon;
  // Read by crear-lugar, crear-suceso and modificar-lugar; absence lets a place take its offset
  // from its IANA zone.
  std::optional<double> zona;
  // The chart's typed offset for crear-carta and modificar-carta; empty keeps the chart's current
  // one.
  std::optional<double> zonaCarta;
  // Absent leaves the zone as it is, while a given "" clears it, which matters to modificar-lugar.
  std::optional<std::string> zonaIana;
  // Set by --sin-zona-carta, which removes a chart's typed offset; the parser forbids it together
  // with --zona-carta.
  bool sinZonaCarta = false;
  // Required by borrar-suceso; the -1 default would fail that subcommand's range check.
  std::int32_t indice = -1;
  // What modificar-* changes: only the options given.
  std::optional<std::string> cambioNombre;
  std::optional<std::string> cambioApellidos;
  std::optional<std::string> cambioPais;
  std::optional<std::string> cambioLocal;
  std::optional<std::string> cambioModo;
  std::optional<std::int32_t> cambioLugar;
  std::optional<std::int32_t> cambioSexo;
};

// Checks the result of every write call: a failed result becomes a refusal carrying the database
// layer's message.
void Exigir(const ResultadoDatos& r) {
  if (!r.ok) throw EntradaRechazada(r.mensaje);
}

// Reads the whole file once; handlers pass the lines on to the place and chart readers instead of
// reading again.
LecturaDatos Leer(const std::string& archivo) {
  LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) throw EntradaRechazada(lectura.mensaje);
  return lectura;
}

// Builds the place list from lines already read, so places and charts come from the same reading.
TAgeLocationList Lugares(const LineasDatos& lineas) {
  TAgeLocationList lugares;
  CargarLugares(lineas, lugares);
  return lugares;
}

// Returns the place with that id, and refuses with the NoExiste message when no place has it.
TAgeLocation LugarExistente(const TAgeLocationList& lugares, std::int32_t id) {
  TAgeLocation lugar;
  if (!lugares.FindPlaceById(id, lugar)) {
    throw EntradaRechazada(NoExiste("el lugar", id).mensaje);
  }
  return lugar;
}

// The instant of --local split into whole milliseconds.
base::FechaHora FechaHoraLocal(const std::string& texto) {
  // Seconds are rounded to milliseconds and capped at 59999, so that 59.9996 s, which rounds to
  // 60000 ms, becomes 59 s 999 ms instead of second 60; 12.3456 s gives 12346 ms, that is 12 s and
  // 346 ms.
  const base::InstanteCivil i = InstanteDesdeTexto(texto);
  const long long ms = std::min(std::llround(i.segundo * 1000.0L), 59999LL);
  return {i.anio, i.mes, i.dia, i.hora, i.minuto, static_cast<int>(ms / 1000), static_cast<int>(ms % 1000)};
}

// The inverse of FechaHoraLocal: the milliseconds go back in as a fraction of a second before
// formatting as ISO text.
Json TextoFecha(const base::FechaHora& f) {
  base::InstanteCivil i;
  i.anio = f.anio;
  i.mes = f.mes;
  i.dia = f.dia;
  i.hora = f.hora;
  i.minuto = f.minuto;
  i.segundo = f.segundo + f.milisegundo / 1000.0L;
  return base::TextoIso(i);
}

Json FechaDeDias(double dias) {
  // A day count of 0 is the file's "no date", and a count outside the representable range cannot
  // be decoded, so both give null.
  if (dias == 0 || !EsDiaRepresentable(dias)) return nullptr;
  return TextoFecha(base::DecodificarFechaHora(dias));
}

Json JsonLugar(const TAgeLocation& l) {
  return {{"id", l.LocID},   {"nombre", l.Lugar}, {"pais", l.Pais},        {"lat", l.Lat},
          {"lon", l.Lon},    {"tz", l.TZ},        {"zona_iana", l.ZonaIana}};
}

// The offset of a date-time value, or null for a typed offset the file
// could not read.
Json JsonDesfaseManual(const std::optional<double>& desfase) {
  if (!desfase) return nullptr;
  // A NaN or infinite stored value cannot be written as a JSON number, so it is reported as null.
  return std::isfinite(*desfase) ? Json(*desfase) : Json(nullptr);
}

// Reverse lookup in kModos; a stored mode that matches no entry is shown as HL.
std::string NombreModo(std::int32_t modo) {
  for (const auto& [nombre, valor] : kModos) {
    if (valor == modo) return nombre;
  }
  return "HL";
}

// Reports one event; desfase_manual appears only when the event has a typed offset, and danado
// only when DefectoDeSuceso finds a defect.
Json JsonSuceso(const TPersonaEvent& s) {
  Json j = {{"texto", s.Suceso}, {"fecha_local", FechaDeDias(s.FechaHora)}, {"lugar", s.LocID},
            {"tipo", s.Tipo},     {"marca", s.Marca}};
  if (s.DesfaseManual) j["desfase_manual"] = JsonDesfaseManual(s.DesfaseManual);
  if (const std::string defecto = DefectoDeSuceso(s); !defecto.empty()) j["danado"] = defecto;
  TSucesoPanelState estado;
  // Type 2 events keep their place as coordinates inside the panel state text, which is decoded
  // here; an event of another type, or one whose state does not parse, gets no estado key.
  if (s.Tipo == 2 && LeerEstado(s.Estado, estado)) {
    j["estado"] = {{"fecha", estado.Fecha},
                   {"hora", HoraDelDia(estado)},
                   {"minuto", estado.Min},
                   {"segundo", estado.Seg},
                   {"lat", DmsToDegrees({estado.LatDeg, estado.LatMin, estado.LatSeg, 0}, estado.LatS)},
                   {"lon", DmsToDegrees({estado.LonDeg, estado.LonMin, estado.LonSeg, 0}, estado.LonE)},
                   {"tz", OffsetDeCarta(estado.TZGra, estado.TZMin)},
                   {"pais", estado.Pais},
                   {"nombre_lugar", estado.Lugar}};
  }
  return j;
}

// The place-derived fields (coordinates, zone, resolved offset) are added only when the chart's
// place id is found in the list.
Json JsonCarta(std::int32_t id, const TPersona& p, const TAgeLocationList& lugares) {
  Json j = {{"id", id},         {"nombre", p.Nombre}, {"apellidos", p.Apellidos}, {"sexo", p.Sexo},
            {"lugar", p.LocID}, {"nombre_lugar", p.Lugar}, {"pais", p.Pais}};
  // A chart without birth data gets a null date instead of a decoded one.
  j["fecha_local"] = p.HasBirthData() ? TextoFecha(NacimientoDePersona(p)) : Json(nullptr);
  j["modo"] = NombreModo(p.ModoHora);
  if (p.DesfaseManual) j["desfase_manual"] = JsonDesfaseManual(p.DesfaseManual);
  TAgeLocation lugar;
  if (lugares.FindPlaceById(p.LocID, lugar)) {
    // The offset comes from the chart together with its place: a typed offset, the place's zone
    // history or its stored TZ, as fuente_desfase reports.
    const OffsetResuelto zona = ResolveChartOffset(p, lugar);
    j["lat"] = lugar.Lat;
    j["lon"] = lugar.Lon;
    j["zona_iana"] = lugar.ZonaIana;
    // A local time that happened twice or never has no offset until one is chosen.
    j["zona"] = zona.ok ? Json(zona.horas) : Json(nullptr);
    j["lmt"] = zona.tiempoMedioLocal ? 1 : 0;
    j["fuente_desfase"] = zona.fuente;
    if (!zona.ok) j["aviso_desfase"] = zona.mensaje;
  }
  Json sucesos = Json::array();
  for (const auto& s : p.Sucesos) sucesos.push_back(JsonSuceso(s));
  j["sucesos"] = std::move(sucesos);
  return j;
}

Json Id(std::int32_t id) { return {{"id", id}}; }

Json Crear(const OpcionesArchivo& o) {
  Exigir(CrearArchivoDatos(o.archivo));
  return {{"archivo", o.archivo}};
}

Json Paises(const OpcionesArchivo& o) {
  const LecturaDatos lectura = Leer(o.archivo);
  Json lista = Json::array();
  for (const auto& nombre : NombresDePaises(lectura.lineas)) {
    lista.push_back({{"id", IdDePais(lectura.lineas, nombre)}, {"nombre", nombre}});
  }
  return lista;
}

Json ListaLugares(const OpcionesArchivo& o) {
  const TAgeLocationList lugares = Lugares(Leer(o.archivo).lineas);
  Json lista = Json::array();
  for (const auto& l : lugares.Lugares()) {
    // An empty --pais lists every place; otherwise countries compare without regard to case, so
    // "españa" matches "España".
    if (o.pais.empty() || IgualesSinMayusculas(l.Pais, o.pais)) lista.push_back(JsonLugar(l));
  }
  return lista;
}

Json Cartas(const OpcionesArchivo& o) {
  const LecturaDatos lectura = Leer(o.archivo);
  const TAgeLocationList lugares = Lugares(lectura.lineas);
  Json lista = Json::array();
  // ListaDeCartas filters the entries by the --buscar text.
  for (const auto& entrada : ListaDeCartas(lectura.lineas, o.buscar)) {
    TPersona p;
    // Chart lines with four to seven fields are listed but hold no birth
    // data; a chart refused for its numbers is listed with the reason.
    const LecturaPersona leida = LeerPersona(lectura.lineas, entrada.Id, lugares, p);
    if (leida.ok) {
      Json j = JsonCarta(entrada.Id, p, lugares);
      if (!leida.avisos.empty()) j["avisos"] = leida.avisos;
      lista.push_back(std::move(j));
    } else if (leida.encontrada) {
      lista.push_back({{"id", entrada.Id}, {"nombre", entrada.Nombre}, {"error", leida.mensaje}});
    } else {
      lista.push_back({{"id", entrada.Id}, {"nombre", entrada.Nombre}});
    }
  }
  return lista;
}

// The chart of the id, or the refusal that names it.
TPersona PersonaExistente(const LecturaDatos& lectura, const TAgeLocationList& lugares, std::int32_t id) {
  TPersona p;
  const LecturaPersona leida = LeerPersona(lectura.lineas, id, lugares, p);
  if (!leida.ok) throw EntradaRechazada(leida.mensaje);
  return p;
}

Json Carta(const OpcionesArchivo& o) {
  const LecturaDatos lectura = Leer(o.archivo);
  const TAgeLocationList lugares = Lugares(lectura.lineas);
  TPersona p;
  // Read directly instead of through PersonaExistente, so that the warnings can be copied into the
  // answer.
  const LecturaPersona leida = LeerPersona(lectura.lineas, o.id, lugares, p);
  if (!leida.ok) throw EntradaRechazada(leida.mensaje);
  Json j = JsonCarta(o.id, p, lugares);
  if (!leida.avisos.empty()) j["avisos"] = leida.avisos;
  return j;
}

// The zone of --zona-iana ("" leaves the place without one), checked.
std::string ZonaIanaDada(const std::string& zona) {
  if (!zona.empty() && !ZonaExiste(zona)) throw EntradaRechazada("Zona horaria IANA desconocida: \"" + zona + "\".");
  return zona;
}

// The offset a place without --zona keeps for the readers that know no
// zone (other programs, and this one should the zone go): its zone's
// standard time of the present year.
double HusoDeZona(const std::string& zona) {
  const auto huso = HusoEstandar(zona, base::DecodificarFecha(base::FechaHoraUniversalActual()).anio);
  if (!huso) throw EntradaRechazada("La zona " + zona + " no se pudo leer en la base de zonas horarias.");
  return *huso;
}

// A chart or an event whose local time happened twice or never in its
// place's zone is refused until an offset is given.
void ExigirDesfase(const OffsetResuelto& desfase, const char* opcion) {
  if (!desfase.ok) throw EntradaRechazada(desfase.mensaje + " Indique el desfase con " + opcion + " H.");
}

Json CrearPais(const OpcionesArchivo& o) {
  const ResultadoDatos r = AddCountry(o.archivo, o.nombre);
  Exigir(r);
  return Id(r.id);
}

// As the place dialog's command does, a country the file lacks is added
// first, once the place itself is known to be valid.
Json CrearLugar(const OpcionesArchivo& o) {
  TAgeLocation lugar;
  lugar.Lugar = o.nombre;
  lugar.Pais = o.pais;
  // Dereferenced without a check because crear-lugar makes --lat and --lon required.
  lugar.Lat = *o.lat;
  lugar.Lon = *o.lon;
  lugar.ZonaIana = ZonaIanaDada(o.zonaIana.value_or(""));
  // At least one of --zona and --zona-iana must be given; with only the zone, TZ becomes that
  // zone's standard offset for the present year.
  if (!o.zona && lugar.ZonaIana.empty()) {
    throw EntradaRechazada("Indique el huso del lugar (--zona) o su zona IANA (--zona-iana).");
  }
  lugar.TZ = o.zona ? *o.zona : HusoDeZona(lugar.ZonaIana);
  const std::string error = ValidarLugar(lugar);
  if (!error.empty()) throw EntradaRechazada(error);
  // The country is looked up, and added if missing, only after ValidarLugar has accepted the
  // place, so a rejected place adds no country.
  std::int32_t pais = FindCountryId(o.archivo, o.pais);
  if (pais < 0) {
    const ResultadoDatos r = AddCountry(o.archivo, o.pais);
    Exigir(r);
    pais = r.id;
  }
  Exigir(AddPlace(o.archivo, lugar));
  return {{"id", lugar.LocID}, {"pais", pais}};
}

Json CrearCarta(const OpcionesArchivo& o) {
  // The place must exist before anything else is built, so an unknown --lugar is refused first.
  const TAgeLocation lugar = LugarExistente(Lugares(Leer(o.archivo).lineas), o.lugar);
  TPersona p;
  p.Nombre = o.nombre;
  p.Apellidos = o.apellidos;
  p.LocID = o.lugar;
  p.Sexo = o.sexo;
  // at() cannot throw here, since --modo is required and the parser accepts only HL, TU and LMT.
  p.ModoHora = kModos.at(o.modo);
  // --zona-carta is the chart's typed offset: kept with the chart and used
  // whatever its place says.
  p.DesfaseManual = o.zonaCarta;
  // FijarNacimiento stores the birth instant in the chart and refuses a date it cannot hold.
  const ResultadoNacimiento nacimiento = FijarNacimiento(p, FechaHoraLocal(o.local));
  if (!nacimiento.ok) throw EntradaRechazada(nacimiento.mensaje);
  // Resolved before writing, so a birth time that happened twice or never in the place's zone is
  // refused unless --zona-carta chooses the offset; the resolved values are echoed in the answer.
  const OffsetResuelto zona = ResolveChartOffset(p, lugar);
  ExigirDesfase(zona, "--zona-carta");
  const ResultadoDatos r = CreateChart(o.archivo, p);
  Exigir(r);
  return {{"id", r.id},
          {"zona", zona.horas},
          {"lmt", zona.tiempoMedioLocal ? 1 : 0},
          {"fuente_desfase", zona.fuente}};
}

// The events panel's state for an event whose place is given by its
// coordinates, as the events dialog stores it.
std::string EstadoDeSuceso(const OpcionesArchivo& o, const base::FechaHora& f) {
  // The date is written with a four-digit year field, which only years 1 to 9999 fill as intended.
  if (f.anio < 1 || f.anio > 9999) throw EntradaRechazada("El año de un suceso sin lugar debe estar entre 1 y 9999.");
  // A value that is no number would be stored as 0 (or worse).
  if (!std::isfinite(*o.lat) || std::fabs(*o.lat) > 90) {
    throw EntradaRechazada("La latitud del suceso debe ser un número entre -90 y 90 grados.");
  }
  if (!std::isfinite(*o.lon) || std::fabs(*o.lon) > 180) {
    throw EntradaRechazada("La longitud del suceso debe ser un número entre -180 y 180 grados.");
  }
  // SplitOffset turns the hours into the panel's separate hour and minute fields; an offset it
  // cannot split, or of 15 hours or more, is refused.
  const auto zona = SplitOffset(*o.zona);
  if (!zona || std::fabs(*o.zona) >= 15) {
    throw EntradaRechazada("El huso del suceso debe ser un número entre -14:59 y 14:59 horas.");
  }
  char fecha[16];
  // Day, month and year as the panel keeps them, e.g. 7 March 1999 becomes "07.03.1999"; the
  // 16-byte buffer holds those 10 characters and the terminator.
  std::snprintf(fecha, sizeof fecha, "%02d.%02d.%04d", f.dia, f.mes, static_cast<int>(f.anio));
  TSucesoPanelState e;
  e.Fecha = fecha;
  // The hour is stored on a 24-hour clock, as f.hora runs from 0 to 23.
  e.Modo24 = true;
  e.Hora = f.hora;
  e.Min = f.minuto;
  e.Seg = f.segundo;
  e.MSeg = f.milisegundo;
  const GradosDms lat = DegreesToDms(*o.lat);
  const GradosDms lon = DegreesToDms(*o.lon);
  e.LatDeg = lat.grados;
  e.LatMin = lat.minutos;
  e.LatSeg = lat.segundos;
  e.LatS = *o.lat < 0;
  e.LonDeg = lon.grados;
  e.LonMin = lon.minutos;
  e.LonSeg = lon.segundos;
  // Longitude is west positive here (see --lon), so a negative value is east and sets LonE.
  e.LonE = *o.lon < 0;
  e.TZGra = zona->horas;
  e.TZMin = zona->minutos;
  e.Pais = o.pais;
  e.Lugar = o.nombreLugar;
  return TextoDeEstado(e);
}

Json CrearSuceso(const OpcionesArchivo& o) {
  // From reading the chart to writing it back with its new event, so that
  // an event another program adds meanwhile is not lost.
  const platform::BloqueoArchivo bloqueo(o.archivo);
  if (!bloqueo.Tomado()) throw EntradaRechazada(bloqueo.Mensaje());
  const LecturaDatos lectura = Leer(o.archivo);
  const TAgeLocationList lugares = Lugares(lectura.lineas);
  // The chart is read in full so that its existing events are written back with the new one.
  TPersona p = PersonaExistente(lectura, lugares, o.id);
  const base::FechaHora f = FechaHoraLocal(o.local);
  // The same rule as a birth: the day count 0 means "no date".
  const DiaLocal dia = DiaDeFechaLocal(f, "del suceso");
  if (!dia.ok) throw EntradaRechazada(dia.mensaje);
  TPersonaEvent s;
  s.Suceso = o.texto;
  s.FechaHora = dia.valor;
  s.Marca = 1;
  // With a place id, the event is type 1 and refers to the stored place; without one, it is type 2
  // and keeps its coordinates and offset in the panel state.
  if (o.lugar >= 0) {
    s.LocID = LugarExistente(lugares, o.lugar).LocID;
    s.Tipo = 1;
    // --zona with a place is the event's typed offset.
    if (o.zona) {
      // DesfaseGuardable decides whether the file can store the typed offset; a rejected one is
      // refused before the event is built further.
      if (!DesfaseGuardable(*o.zona)) {
        throw EntradaRechazada("El huso del suceso debe ser un número entre -14:59 y 14:59 horas.");
      }
      s.DesfaseManual = *o.zona;
    }
    // The event's offset is resolved like a chart's, so an ambiguous or missing local time in the
    // place's zone is refused unless --zona gives it.
    const MomentoSuceso momento = MomentoDeSuceso(s, lugares);
    ExigirDesfase(momento.desfase, "--zona");
  } else {
    // The parser forbids --lat, --lon, --pais and --nombre-lugar together with --lugar, but does
    // not require any of them when --lugar is absent, so all three values are checked here.
    if (!o.lat || !o.lon || !o.zona) {
      throw EntradaRechazada("Indique el lugar del suceso: --lugar ID, o --lat, --lon y --zona.");
    }
    s.Tipo = 2;
    s.Estado = EstadoDeSuceso(o, f);
  }
  // The same check that marks listed events as danado runs before writing, so no event it rejects
  // is stored.
  if (const std::string defecto = DefectoDeSuceso(s); !defecto.empty()) {
    throw EntradaRechazada("El suceso no se puede guardar: " + defecto + ".");
  }
  p.Sucesos.push_back(s);
  Exigir(UpdateChart(o.archivo, o.id, p));
  // suceso is the new number of events, so the new event appears in the sucesos list at this value
  // minus one.
  return {{"id", o.id}, {"suceso", static_cast<int>(p.Sucesos.size())}};
}

Json BorrarCarta(const OpcionesArchivo& o) {
  Exigir(DeleteChart(o.archivo, o.id));
  return Id(o.id);
}

// Only the given fields change; the chart's events and its other fields
// stay. From reading to writing under the file's lock, so that a change
// another program makes meanwhile is not lost.
Json ModificarCarta(const OpcionesArchivo& o) {
  const platform::BloqueoArchivo bloqueo(o.archivo);
  if (!bloqueo.Tomado()) throw EntradaRechazada(bloqueo.Mensaje());
  const LecturaDatos lectura = Leer(o.archivo);
  const TAgeLocationList lugares = Lugares(lectura.lineas);
  TPersona p = PersonaExistente(lectura, lugares, o.id);
  if (o.cambioNombre) p.Nombre = *o.cambioNombre;
  if (o.cambioApellidos) p.Apellidos = *o.cambioApellidos;
  if (o.cambioSexo) p.Sexo = *o.cambioSexo;
  // A new place id must exist in the file; the chart keeps whatever id LugarExistente returns.
  if (o.cambioLugar) p.LocID = LugarExistente(lugares, *o.cambioLugar).LocID;
  if (o.cambioModo) p.ModoHora = kModos.at(*o.cambioModo);
  if (o.cambioLocal) {
    const ResultadoNacimiento nacimiento = FijarNacimiento(p, FechaHoraLocal(*o.cambioLocal));
    if (!nacimiento.ok) throw EntradaRechazada(nacimiento.mensaje);
  }
  // Only one of these two can apply, since the parser makes --zona-carta and --sin-zona-carta
  // exclude each other.
  if (o.zonaCarta) p.DesfaseManual = o.zonaCarta;
  if (o.sinZonaCarta) p.DesfaseManual.reset();
  TAgeLocation lugar;
  // The offset check runs only for a chart that has a birth date and whose place is found; other
  // charts are written without it.
  if (p.HasBirthData() && lugares.FindPlaceById(p.LocID, lugar)) {
    ExigirDesfase(ResolveChartOffset(p, lugar), "--zona-carta");
  }
  Exigir(UpdateChart(o.archivo, o.id, p));
  // The answer is built from the chart as changed in memory, so it carries no reading warnings.
  return JsonCarta(o.id, p, lugares);
}

// A country the file lacks is added first, as for crear-lugar.
Json ModificarLugar(const OpcionesArchivo& o) {
  TAgeLocation lugar = LugarExistente(Lugares(Leer(o.archivo).lineas), o.id);
  if (o.cambioNombre) lugar.Lugar = *o.cambioNombre;
  if (o.cambioPais) lugar.Pais = *o.cambioPais;
  if (o.lat) lugar.Lat = *o.lat;
  if (o.lon) lugar.Lon = *o.lon;
  // A newly named zone without --zona also replaces TZ with that zone's standard time of this
  // year; clearing the zone with "" leaves TZ as stored.
  if (o.zonaIana) {
    lugar.ZonaIana = ZonaIanaDada(*o.zonaIana);
    if (!o.zona && !lugar.ZonaIana.empty()) lugar.TZ = HusoDeZona(lugar.ZonaIana);
  }
  // A given --zona always wins over the offset taken from the zone.
  if (o.zona) lugar.TZ = *o.zona;
  const std::string error = ValidarLugar(lugar);
  if (!error.empty()) throw EntradaRechazada(error);
  // As in CrearLugar, the country is added only after the changed place is valid.
  if (FindCountryId(o.archivo, lugar.Pais) < 0) Exigir(AddCountry(o.archivo, lugar.Pais));
  Exigir(UpdatePlace(o.archivo, lugar));
  return JsonLugar(lugar);
}

Json ModificarPais(const OpcionesArchivo& o) {
  Exigir(RenameCountry(o.archivo, o.id, o.nombre));
  return {{"id", o.id}, {"nombre", o.nombre}};
}

// The events of a chart with the index borrar-suceso takes.
Json Sucesos(const OpcionesArchivo& o) {
  const LecturaDatos lectura = Leer(o.archivo);
  const TPersona p = PersonaExistente(lectura, Lugares(lectura.lineas), o.id);
  Json lista = Json::array();
  // indice is the event's position in the chart's list, the number borrar-suceso takes.
  for (std::size_t i = 0; i < p.Sucesos.size(); ++i) {
    Json j = JsonSuceso(p.Sucesos[i]);
    j["indice"] = static_cast<int>(i);
    lista.push_back(std::move(j));
  }
  return lista;
}

Json BorrarSucesoDeCarta(const OpcionesArchivo& o) {
  const LecturaDatos lectura = Leer(o.archivo);
  const TPersona p = PersonaExistente(lectura, Lugares(lectura.lineas), o.id);
  // The index must name an existing event: with 3 events, --indice 3 is refused with "(tiene 3)".
  if (o.indice < 0 || o.indice >= static_cast<std::int32_t>(p.Sucesos.size())) {
    throw EntradaRechazada("La carta " + std::to_string(o.id) + " no tiene el suceso " + std::to_string(o.indice) +
                           " (tiene " + std::to_string(p.Sucesos.size()) + ").");
  }
  // The event itself, not its index, is handed to BorrarSuceso.
  Exigir(BorrarSuceso(o.archivo, o.id, p.Sucesos[static_cast<std::size_t>(o.indice)]));
  // The remaining count is computed from the chart as read, not from a new reading of the file.
  return {{"id", o.id}, {"sucesos", static_cast<int>(p.Sucesos.size()) - 1}};
}

Json BorrarLugar(const OpcionesArchivo& o) {
  // Any refusal, such as the one the help text describes for a place some chart uses, comes back
  // through Exigir.
  Exigir(DeletePlace(o.archivo, o.id));
  return Id(o.id);
}

Json BorrarPais(const OpcionesArchivo& o) {
  Exigir(DeleteCountry(o.archivo, o.id));
  return Id(o.id);
}

Json Respaldo(const OpcionesArchivo& o) {
  const std::filesystem::path archivo(o.archivo);
  // Without --destino the backup goes next to the data file under the name BackupFileName gives.
  const std::filesystem::path destino =
      o.destino.empty() ? archivo.parent_path() / BackupFileName(archivo) : std::filesystem::path(o.destino);
  const ResultadoCopia r = HacerRespaldo(archivo, destino);
  if (!r.ok) throw EntradaRechazada(r.mensaje);
  // The path reported is the one HacerRespaldo returns in its result.
  return {{"archivo", TextoRuta(r.archivo)}};
}

Json Convertir(const OpcionesArchivo& o) {
  const ResultadoCopia r = TConversorCLM::ConvertToClm(o.archivo);
  if (!r.ok) throw EntradaRechazada(r.mensaje);
  // The answer names the .clm file the conversion produced.
  return {{"archivo", TextoRuta(r.archivo)}};
}

using Accion = Json (*)(const OpcionesArchivo&);

}  // namespace

// All subcommands write into the same options object; since exactly one subcommand is required,
// only its fields matter when its handler runs.
Comando RegistrarArchivo(CLI::App& app) {
  auto* sub = app.add_subcommand("archivo", "Archivo de datos: paises, lugares, cartas y sucesos");
  sub->require_subcommand(1);
  // Held in shared pointers because the returned closure keeps using them after this function
  // returns; the [&] lambdas below run only during registration.
  auto o = std::make_shared<OpcionesArchivo>();
  auto acciones = std::make_shared<std::vector<std::pair<CLI::App*, Accion>>>();

  // Registers a subcommand with the positional data-file argument every archivo subcommand needs
  // and records its handler.
  auto orden = [&](const char* nombre, const char* descripcion, Accion accion) {
    auto* c = sub->add_subcommand(nombre, descripcion);
    c->add_option("archivo", o->archivo, "Archivo de datos (.clm o .age)")->required();
    acciones->emplace_back(c, accion);
    return c;
  };
  auto id = [&](CLI::App* c, const char* descripcion) { c->add_option("--id", o->id, descripcion)->required(); };
  // Shared by crear-lugar, crear-suceso and modificar-lugar, so the range checks are the same in
  // all three.
  auto lugarPorCoordenadas = [&](CLI::App* c) {
    c->add_option("--lat", o->lat, "Latitud en grados, norte positiva")->check(CLI::Range(-90.0, 90.0));
    c->add_option("--lon", o->lon, "Longitud en grados, OESTE positiva")->check(CLI::Range(-180.0, 180.0));
    c->add_option("--zona", o->zona, "Huso horario en horas, este positivo")->check(CLI::Range(-14.99, 14.99));
  };

  orden("crear", "Crea un archivo de datos nuevo", Crear);
  orden("paises", "Lista los paises", Paises);
  orden("lugares", "Lista los lugares", ListaLugares)->add_option("--pais", o->pais, "Solo los lugares de ese país");
  orden("cartas", "Lista las cartas con sus datos", Cartas)
      ->add_option("--buscar", o->buscar, "Solo las cartas cuyo nombre contiene el texto");
  id(orden("carta", "Lee una carta", Carta), "Id de la carta");

  orden("crear-pais", "Agrega un país", CrearPais)->add_option("--nombre", o->nombre, "Nombre del país")->required();

  auto zonaIana = [&](CLI::App* c) {
    c->add_option("--zona-iana", o->zonaIana,
                  "Zona IANA del lugar (p. ej. Europe/London): cada carta toma el desfase de su historia en su "
                  "fecha y hora; sin --zona, el huso guardado es su hora estándar de este año");
  };
  auto* crearLugar = orden("crear-lugar", "Agrega un lugar (y su país si falta)", CrearLugar);
  crearLugar->add_option("--pais", o->pais, "Pais del lugar")->required();
  crearLugar->add_option("--nombre", o->nombre, "Nombre del lugar")->required();
  lugarPorCoordenadas(crearLugar);
  zonaIana(crearLugar);
  // Required only for crear-lugar, after the shared helper has added them as optional.
  for (const char* opcion : {"--lat", "--lon"}) crearLugar->get_option(opcion)->required();

  auto* crearCarta = orden("crear-carta", "Agrega una carta", CrearCarta);
  crearCarta->add_option("--nombre", o->nombre, "Nombre")->required();
  crearCarta->add_option("--apellidos", o->apellidos, "Apellidos")->required();
  crearCarta->add_option("--lugar", o->lugar, "Id del lugar de nacimiento")->required();
  crearCarta->add_option("--local", o->local, "Fecha y hora de nacimiento, AAAA-MM-DDTHH:MM:SS[.fff]")->required();
  crearCarta->add_option("--modo", o->modo, "Modo de la hora: HL, TU o LMT")
      ->required()
      ->check(CLI::IsMember({"HL", "TU", "LMT"}));
  // Without --sexo, the field keeps its default of 1.
  crearCarta->add_option("--sexo", o->sexo, "0 mujer, 1 hombre")->check(CLI::IsMember({0, 1}));
  crearCarta->add_option("--zona-carta", o->zonaCarta,
                         "Desfase escrito a mano para la carta, en horas este positivo: se guarda con ella y manda "
                         "sobre el del lugar (también para elegir una hora ambigua)")
      ->check(CLI::Range(-14.99, 14.99));

  auto* crearSuceso = orden("crear-suceso", "Agrega un suceso a una carta", CrearSuceso);
  id(crearSuceso, "Id de la carta");
  crearSuceso->add_option("--texto", o->texto, "Descripción del suceso")->required();
  crearSuceso->add_option("--local", o->local, "Fecha y hora local, AAAA-MM-DDTHH:MM:SS[.fff]")->required();
  auto* lugarSuceso = crearSuceso->add_option("--lugar", o->lugar, "Id del lugar del suceso");
  lugarPorCoordenadas(crearSuceso);
  crearSuceso->add_option("--pais", o->pais, "Pais del punto (sin --lugar)");
  crearSuceso->add_option("--nombre-lugar", o->nombreLugar, "Nombre del punto (sin --lugar)");
  // With --lugar, --zona is the event's typed offset.
  for (const char* opcion : {"--lat", "--lon", "--pais", "--nombre-lugar"}) {
    lugarSuceso->excludes(crearSuceso->get_option(opcion));
  }

  auto* modificarCarta = orden("modificar-carta", "Cambia los datos dados de una carta", ModificarCarta);
  id(modificarCarta, "Id de la carta");
  modificarCarta->add_option("--nombre", o->cambioNombre, "Nombre");
  modificarCarta->add_option("--apellidos", o->cambioApellidos, "Apellidos");
  modificarCarta->add_option("--lugar", o->cambioLugar, "Id del lugar de nacimiento");
  modificarCarta->add_option("--local", o->cambioLocal, "Fecha y hora de nacimiento, AAAA-MM-DDTHH:MM:SS[.fff]");
  modificarCarta->add_option("--modo", o->cambioModo, "Modo de la hora: HL, TU o LMT")
      ->check(CLI::IsMember({"HL", "TU", "LMT"}));
  modificarCarta->add_option("--sexo", o->cambioSexo, "0 mujer, 1 hombre")->check(CLI::IsMember({0, 1}));
  // Kept in a variable so that --sin-zona-carta can exclude it.
  auto* zonaCarta = modificarCarta->add_option("--zona-carta", o->zonaCarta,
                                               "Desfase escrito a mano para la carta, en horas este positivo")
                        ->check(CLI::Range(-14.99, 14.99));
  modificarCarta->add_flag("--sin-zona-carta", o->sinZonaCarta, "Quita el desfase escrito a mano de la carta")
      ->excludes(zonaCarta);

  auto* modificarLugar = orden("modificar-lugar", "Cambia los datos dados de un lugar (y agrega su país si falta)",
                               ModificarLugar);
  id(modificarLugar, "Id del lugar");
  modificarLugar->add_option("--nombre", o->cambioNombre, "Nombre del lugar");
  modificarLugar->add_option("--pais", o->cambioPais, "País del lugar");
  lugarPorCoordenadas(modificarLugar);
  zonaIana(modificarLugar);

  auto* modificarPais = orden("modificar-pais", "Cambia el nombre de un país", ModificarPais);
  id(modificarPais, "Id del país");
  modificarPais->add_option("--nombre", o->nombre, "Nombre nuevo")->required();

  id(orden("sucesos", "Lista los sucesos de una carta con su índice", Sucesos), "Id de la carta");
  auto* borrarSuceso = orden("borrar-suceso", "Borra un suceso de una carta", BorrarSucesoDeCarta);
  id(borrarSuceso, "Id de la carta");
  borrarSuceso->add_option("--indice", o->indice, "Índice del suceso (orden sucesos)")->required();

  id(orden("borrar-carta", "Borra una carta con sus sucesos", BorrarCarta), "Id de la carta");
  id(orden("borrar-lugar", "Borra un lugar que ninguna carta usa", BorrarLugar), "Id del lugar");
  id(orden("borrar-pais", "Borra un país sin lugares", BorrarPais), "Id del país");
  orden("respaldo", "Copia el archivo de datos a un respaldo", Respaldo)
      ->add_option("--destino", o->destino, "Archivo del respaldo (por defecto Respaldo_ddmmaaaa_...)");
  orden("convertir", "Copia un archivo antiguo a uno .clm", Convertir);

  // Runs the handler of the subcommand that was parsed; the refusal after the loop is reached only
  // if none of the registered subcommands was parsed.
  return {sub, [o, acciones]() -> Json {
            for (const auto& [comando, accion] : *acciones) {
              if (comando->parsed()) return accion(*o);
            }
            throw EntradaRechazada("Indique una orden de archivo.");
          }};
}

}  // namespace caelumetra::cli
