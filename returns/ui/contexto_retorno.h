#pragma once
// What the main window hands a return window when it opens it: the active
// chart's return input record, the stored person, the natal chart, and the
// place of the events panel.

#include <optional>
#include <string>

#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "returns/carta_retorno.h"
#include "returns/datos_retorno.h"

namespace caelumetra::returns::ui {

struct ContextoRetorno {
  DatosRetorno datos;
  std::optional<PersonaRetorno> persona;       // the stored chart and birth place, the birth's fallback
  chart::TCartaData natal;                    // computed
  LugarRetorno lugar;                         // the events panel's place
  std::string nombre;                         // given name and surname, "" when none
};

}  // namespace caelumetra::returns::ui
