#pragma once
// The report notebook as a view of the main window: it follows the active
// chart, the wheels and the filter, brings its pages to the front from the
// menus, and prints the view shown (a report page or the progressions list).

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "reports/ui/cuaderno_informes.h"

class QTabWidget;

namespace caelumetra::timing::ui {
class ListadoProgresiones;
}

namespace caelumetra::app {
class TSesion;
}

namespace caelumetra::app::ui {

class ControladorInformes {
 public:
  // The place and country names of the transit place, as the events panel
  // shows them (empty when typed by hand).
  using LugarTransito = std::function<std::pair<std::string, std::string>()>;
  // The notebook is added as a page of `vistas`.
  ControladorInformes(const TSesion& sesion, QTabWidget& vistas, timing::ui::ListadoProgresiones& progresiones,
                      LugarTransito lugarTransito);

  reports::ui::CuadernoInformes* Cuaderno() const { return cuaderno_; }
  // The charts of the wheels (list indices), single or double, the display
  // filter and the synergy comparison.
  void Refrescar(int ruedaInterna, int ruedaExterna, bool doble, const chart::FiltroVector& filtro,
                 const reports::ui::SinergiaInformes& sinergia);
  void Mostrar(reports::ui::CuadernoInformes::Pagina pagina);
  // Prints the view `actual` when it is printable; false otherwise.
  bool Imprimir(QWidget* actual);
  // The person header of the active natal chart; nullopt without one.
  std::optional<reports::TReportPersonHeader> EncabezadoNatal() const;

 private:
  reports::DatosPersonaInforme Persona(bool transito) const;

  const TSesion& sesion_;
  QTabWidget& vistas_;
  timing::ui::ListadoProgresiones& progresiones_;
  LugarTransito lugarTransito_;
  reports::ui::CuadernoInformes* cuaderno_;
};

}  // namespace caelumetra::app::ui
