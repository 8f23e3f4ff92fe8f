#pragma once
// The map service of a program built without the map picker
// (CAELUMETRA_MAPA=OFF: Qt WebEngine exists only for the MSVC builds of Qt
// on Windows). "Ir a Mapa" stays where it is and says why there is no map,
// instead of failing or vanishing.

#include <optional>

#include <QString>

#include "database/ui/servicios_lugar.h"

namespace caelumetra::database::ui {

extern const QString kMapaNoDisponible;

// Shows kMapaNoDisponible as a warning; never a point.
std::optional<PuntoMapa> AvisarMapaNoDisponible(QWidget* padre, double lat, double lonOeste);

}  // namespace caelumetra::database::ui
