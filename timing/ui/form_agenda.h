#pragma once
// "Agenda Astrologica": the window that sweeps a date range for the exact
// hits of transits and directions of the active chart. Its controls choose
// the focus planet, the mode, the pair kind, the range and the orb; the
// sweep runs on the worker threads behind a progress window with a stop
// button; the result shows as a grid and a timeline, and is exported as an
// RTF report ("Exportar Word") or an iCalendar file.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "base/grupo_hilos.h"
#include "timing/agenda_barrido.h"
#include "timing/agenda_modos.h"
#include "timing/agenda_orbes.h"
#include "timing/agenda_preparacion.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace caelumetra::timing::ui {

class AnfitrionAgenda;
class RejillaAgenda;
class VistaLineaTiempo;

class TFormAgendaAstrologica : public QWidget {
  Q_OBJECT
 public:
  explicit TFormAgendaAstrologica(QWidget* padre = nullptr);
  ~TFormAgendaAstrologica() override;

  // The main window's operations (not owned). Refrescar takes the chart's
  // name for the title and sets the filter switches for the current choice.
  void FijarAnfitrion(AnfitrionAgenda* anfitrion);
  void Refrescar();

  // "Calcular", "Exportar Word", "Exportar iCalendar…".
  void Calcular();
  void ExportarRtf();
  void ExportarICalendar();

  ModoAgenda Modo() const;
  ParesAgenda Pares() const;
  int Foco() const;
  RadioOrbe Orbe() const;
  // Desde, and the range's end as the search takes it (Hasta + 1 day, or
  // Desde + the span); nullopt for a date that does not exist.
  std::optional<double> Desde() const;
  std::optional<double> FinDelRango() const;
  void FijarDesde(double fecha);
  void FijarHasta(double fecha);

  bool Ocupado() const { return ocupado_; }
  bool HayResultado() const { return hayResultado_; }
  const ResultadoAgenda& Resultado() const { return resultado_; }
  double SegundosBusqueda() const { return segundos_; }

  QComboBox* FocoPlaneta() const { return cbFocoPlaneta_; }
  QLabel* EtiquetaFoco() const { return lblFoco_; }
  QComboBox* Progresion() const { return cmbProgresion_; }
  QRadioButton* RadioPares(ParesAgenda p) const;
  QRadioButton* RadioOrbeDe(RadioOrbe r) const { return orbes_[static_cast<std::size_t>(r)]; }
  QRadioButton* RadioRango(RangoFinal r) const { return rangos_[static_cast<std::size_t>(r)]; }
  QCheckBox* UsarRangoFinal() const { return chkUsarRangoFinal_; }
  QCheckBox* ElegirOrbe() const { return chkElegirOrbe_; }
  QSpinBox* DiaHasta() const { return seHastaDay_; }
  QPushButton* BotonCalcular() const { return btnCalcular_; }
  QPushButton* BotonExportarRtf() const { return btnExportarRTF_; }
  QPushButton* BotonExportarICalendar() const { return btnExportarICS_; }
  QLabel* EtiquetaResultado() const { return lblResultado_; }
  RejillaAgenda* Rejilla() const { return sgTe_; }
  VistaLineaTiempo* LineaTiempo() const { return lineaTiempo_; }
  QTabWidget* Paginas() const { return paginas_; }

 signals:
  // The window's title changed ("Agenda Astrologica - Ana Paz").
  void TituloCambiado(const QString& titulo);
  // A progress window was opened for a sweep (the tests look at it).
  void ProgresoAbierto(QWidget* progreso);

 private:
  void Construir();
  QGroupBox* GrupoFecha(const QString& titulo, const QString& prefijo, QSpinBox*& dia, QComboBox*& mes,
                        QSpinBox*& anio, const QString& pista);
  // Captions, orb radios and switches after the mode, the pair kind or the
  // focus changed.
  void CambioDeEleccion();
  void AplicarRadiosOrbe();
  void AplicarInterruptores();
  void CambioDeDesde();
  void CambioDeRango();
  std::optional<double> FechaDe(const QSpinBox* dia, const QComboBox* mes, const QSpinBox* anio) const;
  bool ConfirmarLugar(const SolicitudAgenda& s);
  void MostrarResultado(double desde, double hasta);
  std::string NombreCarta() const;
  bool Espanol() const;

  AnfitrionAgenda* anfitrion_ = nullptr;
  std::unique_ptr<base::GrupoHilos> grupo_;
  ResultadoAgenda resultado_;
  bool hayResultado_ = false;
  bool ocupado_ = false;
  double segundos_ = 0;
  bool ajustando_ = false;

  QComboBox* cbFocoPlaneta_ = nullptr;
  QLabel* lblFoco_ = nullptr;
  QComboBox* cmbProgresion_ = nullptr;
  QRadioButton* rbTePlaPla_ = nullptr;
  QRadioButton* rbTePlaCasa_ = nullptr;
  QRadioButton* rbTeCasaPlaneta_ = nullptr;
  QSpinBox* seDesdeDay_ = nullptr;
  QComboBox* cboDesdeMonth_ = nullptr;
  QSpinBox* seDesdeYear_ = nullptr;
  QSpinBox* seHastaDay_ = nullptr;
  QComboBox* cboHastaMonth_ = nullptr;
  QSpinBox* seHastaYear_ = nullptr;
  QGroupBox* gbHasta_ = nullptr;
  QCheckBox* chkUsarRangoFinal_ = nullptr;
  std::array<QRadioButton*, kNumRangosFinales> rangos_{};
  std::array<QRadioButton*, kNumRadiosOrbe> orbes_{};
  QCheckBox* chkElegirOrbe_ = nullptr;
  QPushButton* btnCalcular_ = nullptr;
  QPushButton* btnExportarRTF_ = nullptr;
  QPushButton* btnExportarICS_ = nullptr;
  QLabel* lblResultado_ = nullptr;
  QTabWidget* paginas_ = nullptr;
  RejillaAgenda* sgTe_ = nullptr;
  VistaLineaTiempo* lineaTiempo_ = nullptr;
};

}  // namespace caelumetra::timing::ui
