#include "database/ui/mapa_no_disponible.h"

#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {

const QString kMapaNoDisponible =
    "Esta versión de Caelumetra se compiló sin el mapa interactivo (necesita Qt WebEngine). "
    "Escriba la latitud y la longitud, o busque el lugar en el atlas.";

std::optional<PuntoMapa> AvisarMapaNoDisponible(QWidget* padre, double, double) {
  platform::ui::DialogosActuales().Aviso(padre, "Mapa no disponible", kMapaNoDisponible);
  return std::nullopt;
}

}  // namespace caelumetra::database::ui
