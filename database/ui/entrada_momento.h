#pragma once
// The date and time of a chart or an event as the user enters them: the
// date group (day, month, year) with its era (after or before Christ), and
// the time to the millisecond in 12- or 24-hour entry. The hour box steps
// one beyond its ends and the minute and second boxes carry, so the whole
// moment moves (11 pm stepped up is 12 am of the next day). A date that
// does not exist (30 February, 10 October 1582) is refused with a message
// when the user leaves the date.

#include <QObject>
#include <memory>
#include <optional>

#include "base/fecha_hora.h"
#include "chart/preferencias_hora.h"
#include "database/fecha_entrada.h"

class QHBoxLayout;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace caelumetra::database::ui {

class GrupoFecha;

class EntradaMomento : public QObject {
  Q_OBJECT
 public:
  // Makes the controls inside `padre`. `conEra` offers the era radios
  // (without them every date is after Christ); `nombreMs` names the
  // milliseconds box. The 12/24-hour choice and the default meridian come
  // from `preferencias`.
  EntradaMomento(QWidget* padre, bool conEra, const char* nombreMs, const chart::PreferenciasHora& preferencias);
  ~EntradaMomento() override;

  GrupoFecha& Fecha() const { return *fecha_; }
  QSpinBox* Hora() const { return seHora_; }
  QSpinBox* Minuto() const { return seMin_; }
  QSpinBox* Segundo() const { return seSeg_; }
  QSpinBox* Milisegundo() const { return seMs_; }
  QRadioButton* AM() const { return rbAM_; }
  QRadioButton* PM() const { return rbPM_; }
  QRadioButton* Doce() const { return rb12h_; }
  QRadioButton* Veinticuatro() const { return rb24h_; }
  QRadioButton* DC() const { return rbDC_; }
  QRadioButton* AC() const { return rbAC_; }
  // The time boxes in one row: hour : minute : second . ms, am/pm.
  QHBoxLayout* FilaHora() const { return filaHora_; }

  // The hour entered, 0..23.
  int HourIn24();
  // Shows a 0..23 hour in the present entry mode (the meridian follows).
  void MostrarHora(int hora24);
  // The date when complete and existing, its year astronomical.
  std::optional<FechaCivil> FechaCompleta() const;
  // The complete date with the time (each box brought into its range).
  std::optional<base::FechaHora> Momento();
  // Shows a date and time (era from the year); without a date, today at 12.
  void FijarMomento(const std::optional<base::FechaHora>& momento);
  // The date and its era only.
  void FijarFecha(const FechaCivil& fecha);
  bool Doce12() const { return doce_; }
  bool Ocupado() const { return ocupado_ > 0; }
  // The last complete date the user left the date with.
  const std::optional<FechaCivil>& UltimaFecha() const { return ultimaFecha_; }
  void FijarUltimaFecha(const std::optional<FechaCivil>& f) { ultimaFecha_ = f; }
  // Leaving the date: a complete date is checked (AcceptSignedDate, with its
  // message) and remembered; a date that does not exist is refused with
  // its reason and the last accepted one comes back.
  void AlDejarFecha();

 signals:
  // The user changed the date, the era or the meridian (not the program).
  void FechaCambiada();
  // The user changed anything of the moment.
  void Cambio();
  // The user switched 12/24-hour entry or clicked a meridian: the time
  // preferences to store ("HoraFormato24", "HoraMeridianoPM").
  void PreferenciasCambiadas(bool veinticuatro, bool pm);

 private:
  void AplicarModoEntrada();
  void CambioHora(int valor);
  void MoverDias(int pasos);
  void CambiarModo12(bool doce);

  std::unique_ptr<GrupoFecha> fecha_;
  QSpinBox* seHora_;
  QSpinBox* seMin_;
  QSpinBox* seSeg_;
  QSpinBox* seMs_;
  QWidget* pnlAMPM_;
  QRadioButton* rbAM_;
  QRadioButton* rbPM_;
  QRadioButton* rb12h_;
  QRadioButton* rb24h_;
  QRadioButton* rbDC_;
  QRadioButton* rbAC_;
  QHBoxLayout* filaHora_;
  bool doce_ = true;
  int horaPrevia_ = 12;
  int ocupado_ = 0;
  std::optional<FechaCivil> ultimaFecha_;
};

}  // namespace caelumetra::database::ui
