#pragma once
// The chart dialog: names and sex, the birth place (the data file's lists
// and the atlas search, SeleccionLugar), the birth date with its era and
// time to the millisecond in 12- or 24-hour entry (EntradaMomento), local
// or universal time, and the offset with its source (SeccionDesfase). While
// the user types it shows the place's coordinates and offset and the local
// and universal date-time.

#include <QDialog>
#include <filesystem>
#include <optional>

#include "database/entrada_carta.h"
#include "database/registros_datos.h"
#include "database/ui/servicios_lugar.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace caelumetra::database::ui {

class EntradaMomento;
class GrupoFecha;
class SeccionDesfase;
class SeleccionLugar;

class TFormDatosCarta : public QDialog {
  Q_OBJECT
 public:
  // `servicios` may be null (no atlas search, no online check). The time
  // preferences and the last place used are read from and written to the
  // settings file.
  TFormDatosCarta(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios);
  ~TFormDatosCarta() override;

  // Fills the controls from the chart; a chart without place (a new one)
  // starts at the place the last chart was saved with.
  void ShowChart(const TPersona& persona);
  // The chart after "Guardar".
  const TPersona& Resultado() const { return resultado_; }

  int HourIn24();
  std::optional<TAgeLocation> SelectedPlace() const;
  // The offset the chart takes now: the typed one, or the rule's for the
  // chosen place and the local date and time entered.
  OffsetResuelto DialogOffset();
  void RefreshChartLabels();
  void ConvertTimeMode(bool universal);
  ResultadoEntradaCarta ChartFromControls();

  QLineEdit* Nombre() const { return edtNombre_; }
  QLineEdit* Apellidos() const { return edtApellidos_; }
  QComboBox* Pais() const;
  QComboBox* LugarNacimiento() const;
  SeleccionLugar& Lugar() const { return *lugar_; }
  EntradaMomento& Momento() const { return *momento_; }
  SeccionDesfase& Desfase() const { return *desfase_; }
  GrupoFecha& Fecha() const;
  QSpinBox* Hora() const;
  QSpinBox* Minuto() const;
  QSpinBox* Segundo() const;
  QSpinBox* Milisegundo() const;
  QRadioButton* AM() const;
  QRadioButton* PM() const;
  QRadioButton* Doce() const;
  QRadioButton* Veinticuatro() const;
  QRadioButton* AC() const;
  QRadioButton* DC() const;
  QRadioButton* HL() const { return rbHL_; }
  QRadioButton* TU() const { return rbTU_; }
  QLabel* EtiquetaLocal() const { return lblFechaHL_; }
  QLabel* EtiquetaUniversal() const { return lblFechaUTC_; }
  QLabel* EtiquetaLatitud() const { return lblGeoLat_; }
  QLabel* EtiquetaLongitud() const { return lblGeoLon_; }
  QLabel* EtiquetaZona() const { return lblGeoTZ_; }
  QPushButton* BotonGuardar() const { return btnDeAcuerdo_; }
  QPushButton* BotonValidarTZ() const { return btnValidarTZ_; }
  QPushButton* BotonGeoNames() const { return btnGeoNames_; }

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Construir();
  void CambioDeUsuario();
  void GuardarPreferencias(bool veinticuatro, bool pm);
  void Guardar();
  void AgregarPais();
  void AgregarLugar();
  void ModificarLugar();
  void ValidarTZ();
  void ValidarTZEnLinea();
  // The chosen place when it can be checked (with a message when not).
  std::optional<TAgeLocation> LugarParaValidar();
  std::optional<base::FechaHora> FechaReferencia() const;
  void LugarCambiado(std::int32_t id, const TAgeLocation& lugar);

  std::filesystem::path archivo_;
  const ServiciosLugar* servicios_;
  TPersona trabajo_;
  TPersona resultado_;
  bool offsetValidado_ = false;
  bool modoTU_ = false;
  int ocupado_ = 0;

  QLineEdit* edtNombre_;
  QLineEdit* edtApellidos_;
  QRadioButton* rbFemenino_;
  QRadioButton* rbMasculino_;
  // The pieces are children of the dialog.
  SeleccionLugar* lugar_;
  EntradaMomento* momento_;
  SeccionDesfase* desfase_;
  QLabel* lblGeoLat_;
  QLabel* lblGeoLon_;
  QLabel* lblGeoTZ_;
  QRadioButton* rbHL_;
  QRadioButton* rbTU_;
  QPushButton* btnValidarTZ_;
  QPushButton* btnGeoNames_;
  QLabel* lblFechaHL_;
  QLabel* lblFechaUTC_;
  QPushButton* btnDeAcuerdo_;
};

}  // namespace caelumetra::database::ui
