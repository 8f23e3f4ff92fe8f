#pragma once
// The directed frames of the agenda sweep: the same directions as the
// calculation set, at any moment, with the exact time elapsed since birth
// (the list counts whole days instead).

#include "chart/registros_carta.h"
#include "timing/marco_dirigido.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::timing {

// Birth moment of the agenda: the natal civil moment (date-time value, read
// with the natal chart's astronomical year) and its zone offset in hours.
struct NacimientoAgenda {
  double Momento = 0;
  double Zona = 0;
};

// Each frame for `momento` (a date-time value in universal time); empty when
// the natal chart is incomplete or a date is not valid. The secondary and
// solar-arc frames compute a chart and may throw the JPL reader's errors.
// The primary frames direct as the user's setting says (`modo`).
MarcoDirigido PrimariaDirectaAgenda(const chart::TCartaData& natal, double momento, const NacimientoAgenda& nacimiento,
                                    LatitudEnDirecciones modo = LatitudEnDirecciones::ConLatitud);
MarcoDirigido PrimariaConversaAgenda(const chart::TCartaData& natal, double momento,
                                     const NacimientoAgenda& nacimiento,
                                     LatitudEnDirecciones modo = LatitudEnDirecciones::ConLatitud);
MarcoDirigido SecundariaAgenda(const chart::TCartaData& natal, double momento, const NacimientoAgenda& nacimiento);
MarcoDirigido ArcoSolarAgenda(const chart::TCartaData& natal, double momento, const NacimientoAgenda& nacimiento);

// Both frames from one progressed chart: the sweep needs both at every
// step, and the progressed chart is the costly part.
struct SecundariaYArcoSolar {
  MarcoDirigido secundaria;
  MarcoDirigido arcoSolar;
};
SecundariaYArcoSolar SecundariaYArcoSolarAgenda(const chart::TCartaData& natal, double momento,
                                                const NacimientoAgenda& nacimiento);

}  // namespace caelumetra::timing
