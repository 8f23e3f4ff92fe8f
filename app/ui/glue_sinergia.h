#pragma once
// Synergy in the main window: the "Sinergia" toggle of the chart list, the
// choice of chart B by double-click, the list's colours for A and B, the
// wheel lists kept on the two sides of the comparison, and the vector
// page's frame radios. The comparison itself is the session's.

#include <QObject>
#include <functional>

#include "reports/ui/cuaderno_informes.h"

class QComboBox;

namespace caelumetra::app {
class TSesion;
}

namespace caelumetra::app::ui {

class TCartasCrud;

// What the main window hands over.
struct TSinergiaHost {
  TSesion* sesion = nullptr;
  TCartasCrud* cartas = nullptr;
  QComboBox* ruedaInterna = nullptr;
  QComboBox* ruedaExterna = nullptr;
  reports::ui::CuadernoInformes* cuaderno = nullptr;
  std::function<void(bool)> fijarRuedaDoble;  // double wheel on or off, without refreshing
  std::function<void()> refrescar;            // every view of the window
};

class TSinergiaGlue : public QObject {
  Q_OBJECT
 public:
  TSinergiaGlue(const TSinergiaHost& host, QObject* padre);

  // "Sinergia": starts or ends the comparison.
  void Alternar();
  // A double-click on the chart list: true when it chose B (or was refused
  // as B); false when the main window loads the chart as usual.
  bool ElegirDeLista(int id);
  // A wheel list changed (`interna` says which): the other follows to the
  // same side of the comparison. Nothing while it is off.
  void RuedaCambiada(bool interna);
  // The button, its hint and the list as the session's comparison is now;
  // a comparison the session ended (its A deleted, another data file)
  // turns the double wheel off as leaving it by the button does.
  void Actualizar();
  // What the report notebook shows of the comparison (the counts need the
  // filter's aspect mask and flags).
  reports::ui::SinergiaInformes Estado(const chart::MascaraAspectos& mascara, const chart::FiltroVector& filtro) const;

 private:
  void ModoElegido();
  // The frame radio as the inner wheel shows it (not with the fixed orb).
  void RadioSegunRueda();
  void SeleccionarEnLista(int id);
  bool BEnLista() const;

  TSinergiaHost host_;
  bool sincronizando_ = false;
  bool activa_ = false;  // as last shown
};

}  // namespace caelumetra::app::ui
