/*
 * Turns the chart dialog's read controls into a chart record and builds the texts and offsets it
 * shows. PersonaDeEntrada copies the trimmed names, fixes the birth through FijarNacimiento, picks
 * the zone from a validated offset, the chosen place or the working chart, and lastly checks that
 * the local time resolves to one offset. OffsetDeDialogo gathers the same inputs into DatosDesfase
 * for ResolveChartOffset, and the remaining functions format coordinates and moments or shift a
 * moment by an offset for the labels.
 */
#include "database/entrada_carta.h"

#include <cmath>
#include <cstdio>

#include "base/calendario.h"
#include "database/grados_dms.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"

namespace caelumetra::database {
namespace {

constexpr const char* kMeses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
constexpr const char* kDias[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};

// Strips spaces and tabs only at both ends; an all-blank text gives "".
std::string Recortado(const std::string& t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

// Formats the absolute value, so only the hemisphere letter carries the sign; "%.2d" pads each
// part, so 5 degrees reads "05°".
std::string TextoAngulo(const char* prefijo, double valor, const char* hemisferio) {
  const GradosDms d = DegreesToDms(std::fabs(valor));
  char texto[64];
  std::snprintf(texto, sizeof texto, "%s%.2d° %.2d' %.2d.%.3d\" %s", prefijo, d.grados, d.minutos, d.segundos,
                d.milisegundos, hemisferio);
  return texto;
}

}  // namespace

ResultadoEntradaCarta PersonaDeEntrada(const EntradaCarta& e, const TPersona& trabajo,
                                       const std::optional<TAgeLocation>& elegido, const TAgeLocationList& lugares) {
  ResultadoEntradaCarta r;
  TPersona& p = r.persona;
  p.Nombre = Recortado(e.nombre);
  p.Apellidos = Recortado(e.apellidos);
  // Any sex value other than 0 is stored as 1.
  p.Sexo = e.sexo == 0 ? 0 : 1;
  p.Pais = Recortado(e.pais);
  p.Lugar = Recortado(e.lugar);
  // Without a chosen place the working chart's place id carries over.
  p.LocID = elegido ? elegido->LocID : trabajo.LocID;
  if (e.fecha) {
    const base::FechaHora civil{e.fecha->anio, e.fecha->mes, e.fecha->dia, e.hora, e.minuto, e.segundo,
                                e.milisegundo};
    const ResultadoNacimiento n = FijarNacimiento(p, civil);
    if (!n.ok) {
      r.mensaje = n.mensaje;
      return r;
    }
  }
  // A universal-time chart keeps no typed offset, its zone being set to 0 below.
  p.DesfaseManual = e.universal ? std::nullopt : e.desfaseManual;
  TAgeLocation lugar;
  if (e.offsetValidado) {
    p.TZGra = trabajo.TZGra;
    p.TZMin = trabajo.TZMin;
  } else if (lugares.FindPlaceById(p.LocID, lugar) && DefectoNumericoDeLugar(lugar).empty()) {
    const double horas = std::trunc(lugar.TZ);
    p.TZGra = static_cast<int>(horas);
    p.TZMin = static_cast<int>(std::lround(std::fabs(lugar.TZ - horas) * 60.0));
  } else {
    p.TZGra = trabajo.TZGra;
    p.TZMin = trabajo.TZMin;
  }
  if (e.universal) {
    p.TZGra = p.TZMin = 0;
    p.ModoHora = kModoHoraUniversal;
  } else {
    // Only local mean time carries over from the working chart; every other mode becomes local
    // time.
    p.ModoHora = trabajo.ModoHora == kModoHoraMediaLocal ? kModoHoraMediaLocal : kModoHoraLocal;
  }
  p.Sucesos = trabajo.Sucesos;
  // The single-offset check runs only with a date, a chosen place and local time; a failure
  // returns ok false with the record built so far.
  if (e.fecha && elegido && !e.universal) {
    const OffsetResuelto desfase = ResolveChartOffset(p, *elegido);
    if (!desfase.ok) {
      r.mensaje = desfase.mensaje + " Elija una de las lecturas o escriba el desfase a mano.";
      return r;
    }
  }
  r.ok = true;
  return r;
}

OffsetResuelto OffsetDeDialogo(const TPersona& trabajo, const std::optional<TAgeLocation>& elegido,
                               const base::FechaHora& local, const std::optional<double>& manual) {
  DatosDesfase d;
  d.local = local;
  d.modoHora = trabajo.ModoHora == kModoHoraMediaLocal ? kModoHoraMediaLocal : kModoHoraLocal;
  d.manual = manual;
  d.offsetCarta = OffsetDeCarta(trabajo.TZGra, trabajo.TZMin);
  // Without a place, a typed offset still goes through ResolveChartOffset; otherwise the chart's
  // own zone is returned unchecked.
  if (!elegido) {
    if (manual) return ResolveChartOffset(d);
    OffsetResuelto r;
    r.horas = d.offsetCarta;
    r.origen = OrigenDesfase::Carta;
    r.fuente = "huso de la carta (sin lugar elegido)";
    return r;
  }
  d.latLugar = elegido->Lat;
  d.lonLugar = elegido->Lon;
  d.tzLugar = elegido->TZ;
  d.zonaIana = elegido->ZonaIana;
  return ResolveChartOffset(d);
}

std::string TextoLatitud(double lat) { return TextoAngulo("Lat: ", lat, lat >= 0 ? "N" : "S"); }
std::string TextoLongitud(double lon) { return TextoAngulo("Lon: ", lon, lon > 0 ? "W" : "E"); }

std::string TextoMomentoDialogo(const FechaCivil& f, int hora, int minuto, int segundo) {
  const int semana = base::DiaDeLaSemana(base::DiaJulianoCalendarioVigente(f.anio, f.mes, f.dia));
  // Astronomical year 0 reads "1 AC" and -383 reads "384 AC".
  const std::string anio = f.anio < 1 ? std::to_string(1 - f.anio) + " AC" : std::to_string(f.anio);
  // Hours 0 and 12 both show as 12; hours below 12 are am, so 14 shows as "02 ... pm".
  const int h12 = hora % 12 == 0 ? 12 : hora % 12;
  char texto[96];
  std::snprintf(texto, sizeof texto, "%s, %.2d-%s-%s, %.2d:%.2d:%.2d %s", kDias[semana], f.dia, kMeses[f.mes - 1],
                anio.c_str(), h12, minuto, segundo, hora < 12 ? "am" : "pm");
  return texto;
}

MomentoDialogo DesplazarMomento(const MomentoDialogo& m, double offsetHoras, int signo) {
  // Years before 1 are encoded with base::kAnioFechaSustituta, and the result takes back the
  // original year; a failed encoding counts as day 0.
  const std::int32_t anio = m.fecha.anio < 1 ? base::kAnioFechaSustituta : m.fecha.anio;
  const double dia = base::CodificarFecha(anio, m.fecha.mes, m.fecha.dia).value_or(0);
  const double hora = (m.hora * 3600.0 + m.minuto * 60.0 + m.segundo) / 86400.0;
  // A negative signo goes from local to universal, any other from universal to local.
  const FechaYSegundos r = signo < 0 ? LocalToUniversal(dia, hora, offsetHoras) : UniversalToLocal(dia, hora, offsetHoras);
  const base::FechaHora f = base::DecodificarFecha(r.fecha);
  // The seconds of the day split into hours, minutes and seconds: 9015 gives 2:30:15.
  MomentoDialogo salida{{m.fecha.anio < 1 ? m.fecha.anio : f.anio, f.mes, f.dia}, r.segundos / 3600,
                        r.segundos % 3600 / 60, r.segundos % 60};
  return salida;
}

}  // namespace caelumetra::database
