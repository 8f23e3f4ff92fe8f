/*
 * Turns a stored event into its local time, place, resolved offset and universal time.
 * MomentoDeSuceso first rejects damaged events. It then takes the date and point either from the
 * panel state that a type-2 event carries or from the file place of its LocID, and fills a
 * DatosDesfase. It resolves the offset through ResolveChartOffset and converts with
 * UniversalDeCivil. Every failure returns ok false with a Spanish message.
 */
#include "database/momento_suceso.h"

#include <cmath>

#include "database/campo_sucesos.h"
#include "database/comparacion_texto.h"
#include "database/estado_panel_suceso.h"
#include "database/fecha_entrada.h"
#include "database/grados_dms.h"

namespace caelumetra::database {
namespace {

constexpr std::int32_t kTipoConEstado = 2;

// A result with ok false and only the message set.
MomentoSuceso Falla(std::string mensaje) {
  MomentoSuceso m;
  m.mensaje = std::move(mensaje);
  return m;
}

// The first place of the list whose country and name both match, case ignored, or nullptr.
const TAgeLocation* LugarPorNombres(const TAgeLocationList& lugares, const std::string& pais,
                                    const std::string& lugar) {
  for (const TAgeLocation& l : lugares.Lugares()) {
    if (IgualesSinMayusculas(l.Pais, pais) && IgualesSinMayusculas(l.Lugar, lugar)) return &l;
  }
  return nullptr;
}

void DatosDeLugar(DatosDesfase& d, const TAgeLocation& l) {
  d.latLugar = l.Lat;
  d.lonLugar = l.Lon;
  d.tzLugar = l.TZ;
  d.zonaIana = l.ZonaIana;
}

}  // namespace

MomentoSuceso MomentoDeSuceso(const TPersonaEvent& s, const TAgeLocationList& lugares) {
  if (const std::string defecto = DefectoDeSuceso(s); !defecto.empty()) {
    return Falla("El suceso \"" + s.Suceso + "\" está dañado: " + defecto + ".");
  }
  MomentoSuceso m;
  DatosDesfase d;
  TSucesoPanelState e;
  TAgeLocation lugar;
  // A type-2 event whose state cannot be read falls through to the LocID branch below.
  if (s.Tipo == kTipoConEstado && LeerEstado(s.Estado, e)) {
    const auto fecha = LeerTextoFecha(e.Fecha);
    if (!fecha) return Falla("El suceso \"" + s.Suceso + "\" no tiene una fecha válida.");
    m.local = {fecha->anio, fecha->mes, fecha->dia, HoraDelDia(e), e.Min, e.Seg, e.MSeg};
    m.latitud = DmsToDegrees({e.LatDeg, e.LatMin, e.LatSeg, 0}, e.LatS);
    m.longitud = DmsToDegrees({e.LonDeg, e.LonMin, e.LonSeg, 0}, e.LonE);
    m.nombreLugar = e.Lugar;
    m.pais = e.Pais;
    // The state's typed offset is always set; the named place's zone rule is added beside it only
    // when the file has that place.
    d.offsetCarta = OffsetDeCarta(e.TZGra, e.TZMin);
    d.latLugar = m.latitud;
    d.lonLugar = m.longitud;
    // With no file place of those names, the place offset and zone stay at their defaults and
    // m.lugar stays -1.
    if (const TAgeLocation* nombrado = LugarPorNombres(lugares, e.Pais, e.Lugar)) {
      d.tzLugar = nombrado->TZ;
      d.zonaIana = nombrado->ZonaIana;
      m.lugar = nombrado->LocID;
    }
  } else if (s.LocID > 0 && lugares.FindPlaceById(s.LocID, lugar)) {
    // A FechaHora of 0 is the file's mark for an event without a date.
    if (s.FechaHora == 0) return Falla("El suceso \"" + s.Suceso + "\" no tiene fecha.");
    m.local = base::DecodificarFechaHora(s.FechaHora);
    m.latitud = lugar.Lat;
    m.longitud = lugar.Lon;
    m.lugar = lugar.LocID;
    m.nombreLugar = lugar.Lugar;
    m.pais = lugar.Pais;
    DatosDeLugar(d, lugar);
    d.offsetCarta = lugar.TZ;
    d.manual = s.DesfaseManual;
  } else {
    return Falla("El suceso \"" + s.Suceso + "\" no tiene un lugar del archivo de datos.");
  }
  if (std::fabs(m.latitud) > 90 || std::fabs(m.longitud) > 180) {
    return Falla("El lugar del suceso \"" + s.Suceso + "\" tiene coordenadas fuera de rango.");
  }
  d.local = m.local;
  m.desfase = ResolveChartOffset(d);
  if (!m.desfase.ok) {
    m.mensaje = m.desfase.mensaje;  // the readings stay in `desfase` for the caller to offer
    return m;
  }
  const auto civil = base::CodificarFechaHora(m.local);
  if (!civil) return Falla("El suceso \"" + s.Suceso + "\" no tiene una fecha válida.");
  // The universal time is the civil day count shifted by the resolved offset in hours.
  m.universal = base::UniversalDeCivil(*civil, m.desfase.horas).universal;
  m.ok = true;
  return m;
}

}  // namespace caelumetra::database
