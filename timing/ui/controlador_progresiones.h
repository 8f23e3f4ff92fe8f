#pragma once
// The progressions list as a view of the active chart: it follows the
// calculation set while it is on screen and empties without a computed
// chart.

#include <string>

#include "timing/conjunto_calculo.h"

class QWidget;

namespace caelumetra::timing::ui {

class ListadoProgresiones;

class ControladorProgresiones {
 public:
  explicit ControladorProgresiones(QWidget* padre);

  // Fills the list from the set for the chart `nombre`, or empties it when
  // there is no computed chart (`calculo` null). The Spanish text of a
  // failed computation comes back ("" when none); the list is then empty.
  // Directions the dates do not admit come back too, once until the reason
  // changes (the list's header keeps saying it).
  std::string Refrescar(const TCalculoCarta* calculo, const std::string& nombre);
  ListadoProgresiones* Vista() const { return vista_; }

 private:
  ListadoProgresiones* vista_;
  std::string sinDireccionesDicho_;
};

}  // namespace caelumetra::timing::ui
