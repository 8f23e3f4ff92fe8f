#pragma once
// The agenda in the main window (TAgendaHostBinder): "Agenda Astrologica"
// of the tools menu and the agenda speed button open the agenda window in a
// page of the views, made on first use and kept; the binder gives it the
// active chart, the filter switches, the events panel's place and moment,
// the wheel's glyphs and the display's local time.

#include <QObject>

#include "timing/ui/anfitrion_agenda.h"

namespace caelumetra::timing::ui {
class TFormAgendaAstrologica;
}

namespace caelumetra::app::ui {

class TFormMain;

class TAgendaHostBinder : public QObject, public timing::ui::AnfitrionAgenda {
  Q_OBJECT
 public:
  explicit TAgendaHostBinder(TFormMain& ventana);

  // Opens (and refreshes) the agenda, or says a chart must be chosen first.
  void Abrir();
  // The window, nullptr until first opened.
  timing::ui::TFormAgendaAstrologica* Ventana() const { return agenda_; }

  const chart::TCartaData* CartaActiva() const override;
  std::string NombreCarta() const override;
  std::string LugarNacimiento() const override;
  timing::InterruptoresAgenda Interruptores() const override;
  void FijarInterruptores(const timing::InterruptoresAgenda& interruptores) override;
  timing::ui::LugarSucesoAgenda LugarSuceso() const override;
  std::optional<timing::SucesoInforme> Suceso() const override;
  double DesfaseHoras() const override;
  chart::OpcionesGlifos Glifos() const override;
  chart::TColores Colores() const override;
  chart::RecTolerancias Tolerancias() const override;
  timing::LatitudEnDirecciones Direcciones() const override;

 private:
  // The panel's moment when it is a valid one after 1900.
  std::optional<double> MomentoSuceso() const;

  TFormMain& ventana_;
  timing::ui::TFormAgendaAstrologica* agenda_ = nullptr;
};

}  // namespace caelumetra::app::ui
