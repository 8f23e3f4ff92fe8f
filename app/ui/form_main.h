#pragma once
// The main window: the data file and its chart list, the active chart and
// its transit moment, and the views of the other subsystems.

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <map>

#include "app/carta_activa.h"
#include "chart/preferencias_hora.h"
#include "chart/registros_carta.h"

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QTabWidget;
class QToolButton;

namespace caelumetra::timing::ui {
class ListadoProgresiones;
}

namespace caelumetra::app::ui {

class TCartasCrud;
class TTablaCarta;
class TWFiltro;

// The nine frames both wheel lists offer, in list order.
QStringList EntradasRueda();

class TFormMain : public QMainWindow {
  Q_OBJECT
 public:
  // `archivoDatos`, when given, is opened instead of the configured file.
  explicit TFormMain(const std::filesystem::path& archivoDatos = {}, QWidget* padre = nullptr);
  ~TFormMain() override;

  // Makes the chart with that id the active chart and computes it; a
  // failure keeps the previous one.
  bool LoadActiveChart(int id);
  // Computes the active chart for the present transit moment when not yet
  // computed; false with a message when impossible.
  bool ComputeActiveChart();
  void RefreshViews();
  const std::filesystem::path& DataFilePath() const { return archivoDatos_; }
  const database::TCarta& ActiveChart() const { return carta_.Carta(); }
  const CartaActiva& Activa() const { return carta_; }
  // A new transit moment (universal time) and place (west positive).
  void SetTransitMoment(double tiempoUniversal, double latitud, double longitud);

  // The caption as it should read now.
  QString Leyenda() const;
  // The menu action with that exact caption (nullptr when none).
  QAction* Accion(const QString& caption) const;
  TCartasCrud* Cartas() const { return cartas_; }
  TWFiltro* Filtro() const { return filtro_; }
  QComboBox* RuedaInterna() const { return ruedaInterna_; }
  QComboBox* RuedaExterna() const { return ruedaExterna_; }
  QTabWidget* Vistas() const { return vistas_; }
  QDockWidget* DockFiltro() const { return dockFiltro_; }
  QDockWidget* DockDatos() const { return dockDatos_; }
  QToolButton* Boton(const QString& nombre) const;
  TTablaCarta* TablaInterna() const { return tablaInterna_; }
  TTablaCarta* TablaExterna() const { return tablaExterna_; }
  timing::ui::ListadoProgresiones* Progresiones() const { return progresiones_; }
  const chart::RecTolerancias& Tolerancias() const { return tolerancias_; }

 public slots:
  void AbrirArchivo();
  void CrearArchivo();
  void RespaldarArchivo();
  void MigrarArchivo();
  void EliminarCarta();
  void BuscarCarta();
  void RuedaSimple();
  void RuedaDoble();
  void IntercambiarRuedas();
  void RestaurarPaneles();
  void AcercaDe();
  void Imprimir();
  void EditarTolerancias();
  void MostrarProgresiones();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void CrearMenus();
  QWidget* CrearBarraBotones();
  void CrearDocks();
  void CrearVistas();
  void LeerConfiguracion();
  void UsarArchivoDatos(const std::filesystem::path& archivo);
  void RellenarCartas(int seleccion);
  void ActualizarLeyenda();
  void ActualizarCuentaVectores();
  void AjustarDatos();
  // The chart of a wheel list entry (nullptr when it has none).
  const chart::TCartaData* CartaDeRueda(int indice) const;
  void RefrescarListados();

  std::filesystem::path archivoDatos_;
  CartaActiva carta_;
  chart::RecTolerancias tolerancias_;
  chart::PreferenciasHora preferenciasHora_;
  bool rueda_doble_ = false;
  bool primeraVez_ = true;

  TCartasCrud* cartas_ = nullptr;
  TWFiltro* filtro_ = nullptr;
  QDockWidget* dockFiltro_ = nullptr;
  QDockWidget* dockDatos_ = nullptr;
  QComboBox* ruedaInterna_ = nullptr;
  QComboBox* ruedaExterna_ = nullptr;
  QTabWidget* vistas_ = nullptr;
  QWidget* paginaRueda_ = nullptr;
  TTablaCarta* tablaInterna_ = nullptr;
  TTablaCarta* tablaExterna_ = nullptr;
  QTabWidget* listados_ = nullptr;
  timing::ui::ListadoProgresiones* progresiones_ = nullptr;
  std::map<QString, QToolButton*> botones_;
};

}  // namespace caelumetra::app::ui
