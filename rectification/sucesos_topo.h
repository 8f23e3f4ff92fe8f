#pragma once
// The events of the ARMC rectification and their transit charts: which
// stored events the dialog lists, the universal time of an event (its
// stored date-time is the local time of its place), and the meridian
// proportions of the transit chart at each chosen event.

#include <optional>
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

// UniversalDeSuceso — the universal time of an event at its place.
// Returned:  the stored local date-time less the place's offset at that
//            date as the data file's offset rule gives it
//            (database::ResolveChartOffset, local civil time: the place's
//            offset, or its local mean time before 1900); nullopt when the
//            date is not one.
std::optional<double> UniversalDeSuceso(const database::TPersonaEvent& suceso, const database::TAgeLocation& lugar);

// Meridian proportions of bodies 1..12 of a computed chart.
ProporcionesMeridianas ProporcionesDeCarta(const chart::TCartaData& carta);

// The provisional ARMC: the ascensional cusp 10 when the chart has it, else
// its ARMC field.
Extended ARMCProvisoriaTopo(const chart::TCartaData& carta);

struct ProporcionesDeSucesos {
  std::vector<ProporcionesMeridianas> valores;  // one per event used
  std::vector<std::size_t> usados;              // their positions among the chosen events
};

// ProporcionesEnSucesos — the transit chart of each chosen event (in order)
// at its place and universal time, zone 0, with the ΔT switch given (the
// natal one when not 0, else 1); events whose place is not among `lugares`,
// whose time is no date, or whose chart cannot be computed are left out.
ProporcionesDeSucesos ProporcionesEnSucesos(const std::vector<database::TPersonaEvent>& elegidos,
                                            const database::TAgeLocationList& lugares, double interruptorDeltaT);

}  // namespace caelumetra::rectification
