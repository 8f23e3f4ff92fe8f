#pragma once
// The moment and place of a stored event, resolved as a chart's birth is:
// its local date and time, the offset of its place at that local time
// (ResolveChartOffset: zone history, stored offset, typed offset), and the
// universal time that follows. The events panel applies events through it
// and the searches that use a person's events (rectification, prediction)
// read them through it.

#include <string>

#include "base/fecha_hora.h"
#include "database/registros_datos.h"
#include "database/zona_horaria.h"

namespace caelumetra::database {

struct MomentoSuceso {
  bool ok = false;
  std::string mensaje;       // Spanish reason when !ok
  base::FechaHora local;     // the local date and time of the event
  double universal = 0;      // date-time value in universal time
  double latitud = 0;        // north positive
  double longitud = 0;       // west positive
  std::int32_t lugar = -1;   // the place of the file, -1 for a point of a panel state
  std::string nombreLugar;   // the place's (or the panel state's) names
  std::string pais;
  OffsetResuelto desfase;
};

// An event whose place is a place of the file (`Tipo` 0 or 1 with its
// `LocID`) takes that place's coordinates and offset rule, with the typed
// offset of the event when it has one. An event that still carries the
// events panel's state (`Tipo` 2) takes the state's date, time and point,
// and the offset the panel would give it: the rule of the place the state
// names when the file has it, else the state's own offset (before 1900 the
// point's local mean time). Fails with the reason for a damaged event, an
// event without date or place, a local time that happened twice or never
// in the place's zone (no offset typed), and a place out of range.
MomentoSuceso MomentoDeSuceso(const TPersonaEvent& suceso, const TAgeLocationList& lugares);

}  // namespace caelumetra::database
