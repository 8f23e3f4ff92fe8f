#pragma once
// "Lista de Sucesos": the events of one chart, listed latest first with the
// birth entry, added, changed and deleted one at a time (each saved at
// once), and applied to the events panel with a double click. The editor
// takes the event's place like the chart dialog does (the data file's
// lists and the atlas search; a new event starts at the place the panel
// shows, else at the person's birth place) and its date, time and offset
// with the same pieces, so that its local time is resolved as a birth's.

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "database/estado_panel_suceso.h"
#include "database/sucesos_carta.h"
#include "database/ui/servicios_lugar.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace caelumetra::database::ui {

class EntradaMomento;
class GrupoFecha;
class SeccionDesfase;
class SeleccionLugar;

// What the dialog asks of the events panel.
struct PanelParaSucesos {
  // The panel's present state, with coordinates and offset 0 when it shows
  // no named place of the file, and that place's id (or -1).
  std::function<TSucesoPanelState(std::int32_t& lugar)> Capturar;
  // Shows the event in the panel and computes its transit.
  std::function<void(const TPersonaEvent&)> Aplicar;
};

class TFormEventos : public QDialog {
  Q_OBJECT
 public:
  // `servicios` may be null (no atlas search).
  TFormEventos(QWidget* padre, const std::filesystem::path& archivo, std::int32_t id, PanelParaSucesos panel,
               const ServiciosLugar* servicios = nullptr);
  ~TFormEventos() override;

  QListWidget* Lista() const { return lista_; }
  QLabel* Cuenta() const { return cuenta_; }
  QGroupBox* Editor() const { return editor_; }
  GrupoFecha& Fecha() const;
  QSpinBox* Hora() const;
  QSpinBox* Minuto() const;
  QSpinBox* Segundo() const;
  QSpinBox* Milisegundo() const;
  QComboBox* Lugar() const;
  SeleccionLugar& SeleccionDeLugar() const { return *lugar_; }
  SeccionDesfase& Desfase() const { return *desfase_; }
  // "Punto del panel": the event keeps the panel's typed point (shown only
  // when the panel has one).
  QRadioButton* OpcionPunto() const { return rbPunto_; }
  QRadioButton* OpcionLugar() const { return rbLugar_; }
  QLineEdit* Descripcion() const { return descripcion_; }
  // The entry shown in row `fila`.
  const EntradaSuceso& Entrada(int fila) const { return entradas_.at(static_cast<std::size_t>(fila)); }

  void Nuevo();
  void Modificar();
  void Eliminar();
  void Aceptar();
  void Aplicar(int fila);

 private:
  void Recargar();
  void AbrirEditor(const TPersonaEvent& suceso, bool nuevo);
  void MostrarDesfase();
  // The event as the editor now describes it (no text or date checks).
  TPersonaEvent SucesoDelEditor(const base::FechaHora& local);

  std::filesystem::path archivo_;
  std::int32_t id_;
  PanelParaSucesos panel_;
  const ServiciosLugar* servicios_;
  std::vector<EntradaSuceso> entradas_;
  TPersonaEvent editado_;
  TPersonaEvent original_;
  std::int32_t lugarNacimiento_ = -1;
  // The panel's typed point for a new event, or the point a stored event
  // still carries.
  std::optional<TSucesoPanelState> punto_;
  bool nuevo_ = false;
  int ocupado_ = 0;
  QListWidget* lista_;
  QLabel* cuenta_;
  QPushButton* nuevoBoton_;
  QPushButton* modificarBoton_;
  QPushButton* eliminarBoton_;
  QGroupBox* editor_;
  EntradaMomento* momento_;
  SeleccionLugar* lugar_;
  SeccionDesfase* desfase_;
  QRadioButton* rbLugar_;
  QRadioButton* rbPunto_;
  QLineEdit* descripcion_;
};

}  // namespace caelumetra::database::ui
