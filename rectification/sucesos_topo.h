#pragma once
// The events of the ARMC rectification and their transit charts: which
// stored events the dialog lists, the universal time of an event (its
// stored date-time is the local time of its place), and the meridian
// proportions of the transit chart at each chosen event.

#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "rectification/rectificacion_topo.h"

namespace caelumetra::rectification {

// The stored events the dialog offers: Tipo and Marca both 1 and a place of
// the file (LocID > 0), in stored order.
std::vector<database::TPersonaEvent> SucesosParaTopo(const database::TPersona& persona);

// Meridian proportions of bodies 1..12 of a computed chart.
ProporcionesMeridianas ProporcionesDeCarta(const chart::TCartaData& carta);

// The provisional ARMC: the ascensional cusp 10 when the chart has it, else
// its ARMC field.
Extended ARMCProvisoriaTopo(const chart::TCartaData& carta);

struct ProporcionesDeSucesos {
  std::vector<ProporcionesMeridianas> valores;  // one per event used
  std::vector<std::size_t> usados;              // their positions among the chosen events
  std::vector<std::string> avisos;              // why each event left out was left out (Spanish)
};

// ProporcionesEnSucesos — the transit chart of each chosen event (in order)
// at its place and universal time, zone 0, with the ΔT switch given (the
// natal one when not 0, else 1). The stored date-time of an event is the
// local time of its place: database::MomentoDeSuceso turns it into
// universal time with the data file's one offset rule. Events it refuses
// (no place among `lugares`, no date, a local time that happened twice or
// never) and events whose chart cannot be computed are left out, each with
// its reason in `avisos`.
ProporcionesDeSucesos ProporcionesEnSucesos(const std::vector<database::TPersonaEvent>& elegidos,
                                            const database::TAgeLocationList& lugares, double interruptorDeltaT);

}  // namespace caelumetra::rectification
