#pragma once
// "Control de Sucesos": the moment and place for which the transits of the
// active chart are computed. The user types them, takes the present moment,
// picks a country and place of the data file or a point on the map, or
// applies a stored event; every change recomputes the transit (coalesced to
// one every 85 ms while spinning).

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "chart/preferencias_hora.h"
#include "database/estado_panel_suceso.h"
#include "database/offset_de_lugar.h"
#include "database/registros_datos.h"
#include "database/zona_horaria.h"
#include "database/ui/servicios_lugar.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace caelumetra::database::ui {

class CajasAngulo;
class CajasOffset;
class GrupoFecha;

// What the panel needs of the main window.
struct ContextoPanel {
  std::function<std::filesystem::path()> Archivo;
  // The active chart's id, -1 when none is loaded.
  std::function<std::int32_t()> IdActiva;
  // A new transit moment (universal time) and place (west positive), with
  // the place's names ("Madrid, España"; "" for a typed point).
  std::function<void(double universal, double latitud, double longitud, const std::string& lugar)> FijarTransito;
  // The outer wheel shows "Transito Ecliptico" in a double wheel.
  std::function<void()> MostrarTransito;
};

class TSucesosPanel : public QWidget {
  Q_OBJECT
 public:
  TSucesosPanel(ContextoPanel contexto, const ServiciosLugar* servicios, QWidget* padre = nullptr);
  ~TSucesosPanel() override;

  // The services behind "GeoNames" and "Ir a Mapa" (none: hidden).
  void FijarServicios(const ServiciosLugar* servicios);

  // Start-up: the 12/24-hour mode from the preferences, the country list,
  // and the last state of the settings section "Suceso" when there is one.
  void Iniciar(const chart::PreferenciasHora& preferencias);
  void RellenarPaises();

  // Universal time of the panel; nullopt when the date or time is
  // incomplete or the year falls outside 100..9999.
  std::optional<double> PanelMoment();
  // The offset rule for the panel's moment: the place it names (its zone's
  // history, or its stored offset), else the typed offset (before 1900 the
  // point's local mean time); an event applied with its own typed offset
  // keeps it until another place is chosen. A local time that happened
  // twice or never in the zone takes its earlier reading (ok false says so).
  OffsetResuelto ResolvePanelOffset() const;
  // The place of the file the lists name, when they name one.
  std::optional<TAgeLocation> LugarNombrado() const;
  // "Madrid, España" of the place the lists name; "" for a typed point.
  std::string NombreDelPunto() const;
  double PanelLatitude() const;
  double PanelLongitude() const;
  void ApplyEventToPanel(const TPersonaEvent& suceso);
  void SetPanelMoment(const base::FechaHora& local);
  // The state, with `lugar` the id of the named place shown (or -1). The
  // settings keep no typed point (coordinates and offset 0 without a named
  // place); an event keeps it (`conPunto`), so that its place can be made.
  TSucesoPanelState CapturePanelState(std::int32_t& lugar, bool conPunto = false) const;
  void RestaurarEstado(const TSucesoPanelState& estado);
  void ShowEventsDialog();
  // "Fecha y Hora Actual".
  void Ahora();
  // Computes the transit from the panel with its messages.
  bool CalcularDesdePanel();

  GrupoFecha& Fecha() const { return *fecha_; }
  QSpinBox* Hora() const { return seHora_; }
  QSpinBox* Minuto() const { return seMin_; }
  QSpinBox* Segundo() const { return seSeg_; }
  QSpinBox* Milisegundo() const { return seMS_; }
  QRadioButton* PM() const { return rbPM_; }
  QRadioButton* Doce() const { return rb12h_; }
  QRadioButton* Veinticuatro() const { return rb24h_; }
  QComboBox* Pais() const { return cbPais_; }
  QComboBox* Lugar() const { return cbLugar_; }
  CajasAngulo& Latitud() const { return *latitud_; }
  CajasAngulo& Longitud() const { return *longitud_; }
  CajasOffset& Offset() const { return *offset_; }
  // "Ir a Mapa"; hidden without a map service.
  QPushButton* BotonMapa() const { return spBtnOpenMap_; }
  // The offset in use with its source.
  QLabel* EtiquetaDesfase() const { return lblDesfase_; }

 private:
  void Construir();
  void Cambio();
  void Recalcular();
  void ElegirPais();
  void ElegirLugar();
  // Fills the place list of the chosen country (places of one name told
  // apart) and chooses the place of that id, else the first named `nombre`.
  void RellenarLugares(std::int32_t id, const QString& nombre);
  // Chooses a place of the file in the lists (its country first).
  void MostrarLugar(const TAgeLocation& lugar);
  void FijarCoordenadas(double lat, double lon, double offset);
  void AplicarModo(bool veinticuatro);
  int Hora24() const;
  void CambioHora(int valor);
  void Mover(int unidad, int pasos, int previo);
  std::optional<base::FechaHora> MomentoLocal() const;
  // What the tz database says for the panel's point at `local`: the zone of
  // the place the lists name, or that of the atlas city nearest the point.
  OffsetDeLugar OffsetDeLaBase(const base::FechaHora& local) const;
  // The panel's local moment, or now when the date is incomplete.
  base::FechaHora MomentoParaValidar() const;
  void ValidarTZ();
  void ValidarTZEnLinea();
  void IrAMapa();
  void GuardarLugar();
  void GuardarConfiguracion();

  ContextoPanel contexto_;
  const ServiciosLugar* servicios_;
  int ocupado_ = 0;
  bool veinticuatro_ = true;
  int horaPrevia_ = 0;
  std::optional<PuntoMapa> puntoMapa_;
  std::optional<double> desfaseFijado_;  // the typed offset of the event applied last
  QTimer* temporizador_;
  QPushButton* btnAutoTZ_ = nullptr;
  QPushButton* btnGeoNames_ = nullptr;
  QPushButton* spBtnOpenMap_ = nullptr;
  QElapsedTimer ultimo_;

  std::unique_ptr<GrupoFecha> fecha_;
  QSpinBox* seHora_;
  QSpinBox* seMin_;
  QSpinBox* seSeg_;
  QSpinBox* seMS_;
  QRadioButton* rbAM_;
  QRadioButton* rbPM_;
  QRadioButton* rb12h_;
  QRadioButton* rb24h_;
  QComboBox* cbPais_;
  QComboBox* cbLugar_;
  std::unique_ptr<CajasAngulo> latitud_;
  std::unique_ptr<CajasAngulo> longitud_;
  std::unique_ptr<CajasOffset> offset_;
  QLabel* lblDesfase_ = nullptr;
};

}  // namespace caelumetra::database::ui
