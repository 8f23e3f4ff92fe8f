#pragma once
// The main window: it holds the session (data file, active chart and its
// calculation set, settings values) and draws from it, hosts the views of
// the other subsystems, and routes its menus through one table whose rows
// reach each subsystem's own controller.

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "app/sesion.h"
#include "platform/ui/tabla_menus.h"

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QTabWidget;
class QToolButton;

namespace caelumetra::reports::ui {
class CuadernoInformes;
}

namespace caelumetra::timing::ui {
class ControladorProgresiones;
class ListadoProgresiones;
}  // namespace caelumetra::timing::ui

namespace caelumetra::app::ui {

class ControladorEntrada;
class TAgendaHostBinder;
class ControladorInformes;
class TAsistenteZKMainGlue;
class TRectificacionDPMainGlue;
class TRectificacionMainGlue;
class TPrediccionMainGlue;
class TRetornosMainGlue;
class TSinergiaGlue;
class TCartasCrud;
class TWheelViewGlue;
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
  const std::filesystem::path& DataFilePath() const { return sesion_.ArchivoDatos(); }
  const database::TCarta& ActiveChart() const { return sesion_.Activa().Carta(); }
  const CartaActiva& Activa() const { return sesion_.Activa(); }
  const TSesion& Sesion() const { return sesion_; }
  // A new transit moment (universal time) and place (west positive), with
  // the place's names for the wheel's header ("" for a typed point).
  void SetTransitMoment(double tiempoUniversal, double latitud, double longitud, const std::string& lugar = {});
  // A return or lunation chart as the transit chart of its moment (the
  // returns glue names it above the outer positions while it is shown).
  void ShowTransitChart(const MomentoTransito& momento, const chart::TCartaData& carta);

  // The caption as it should read now.
  QString Leyenda() const;
  // The menu action with that exact caption (nullptr when none).
  QAction* Accion(const QString& caption) const;
  TCartasCrud* Cartas() const { return cartas_; }
  ControladorEntrada* Entrada() const { return entrada_; }
  TWFiltro* Filtro() const { return filtro_; }
  QComboBox* RuedaInterna() const { return ruedaInterna_; }
  QComboBox* RuedaExterna() const { return ruedaExterna_; }
  QTabWidget* Vistas() const { return vistas_; }
  QDockWidget* DockFiltro() const { return dockFiltro_; }
  QDockWidget* DockDatos() const { return dockDatos_; }
  QToolButton* Boton(const QString& nombre) const;
  TTablaCarta* TablaInterna() const { return tablaInterna_; }
  TTablaCarta* TablaExterna() const { return tablaExterna_; }
  TWheelViewGlue* Rueda() const { return rueda_; }
  timing::ui::ListadoProgresiones* Progresiones() const;
  TAsistenteZKMainGlue* Asistente() const { return asistente_; }
  TRectificacionDPMainGlue* RectificacionDP() const { return rectificacionDP_; }
  TRectificacionMainGlue* RectificacionTopo() const { return rectificacionTopo_; }
  TPrediccionMainGlue* Prediccion() const { return prediccion_; }
  TSinergiaGlue* Sinergia() const { return sinergia_; }
  TRetornosMainGlue* Retornos() const { return retornos_; }
  TAgendaHostBinder* Agenda() const { return agenda_; }
  reports::ui::CuadernoInformes* Informes() const;
  const chart::RecTolerancias& Tolerancias() const { return sesion_.Tolerancias(); }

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
  void AbrirAjustes();
  // "Lugar actual...": the place of the start moment's transits.
  void ElegirLugarActual();
  void AcercaDe();
  void Imprimir();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  // Every menu entry of the window, in menu order.
  std::vector<platform::ui::EntradaMenu> TablaMenus();
  QWidget* CrearBarraBotones();
  void CrearDocks();
  void CrearVistas();
  void Avisar(const ResultadoSesion& r);
  // The lines of the data file just opened that could not be read.
  void AvisarLineasIlegibles();
  void RellenarCartas();
  void ActualizarLeyenda();
  void ActualizarCuentaVectores();
  void AjustarDatos();
  // Single or double wheel, and the tool bar as that mode shows it.
  void FijarRuedaDoble(bool doble);
  // Brings a view of the listings notebook to the front and refreshes it.
  void MostrarListado(QWidget* listado);
  void RefrescarListados();
  // A directed frame chosen in a wheel list that the active chart's dates
  // do not admit is refused with its reason, as the command line does.
  void AvisarMarcoAusente(int indice);

  TSesion sesion_;
  bool rueda_doble_ = false;
  bool primeraVez_ = true;

  TCartasCrud* cartas_ = nullptr;
  ControladorEntrada* entrada_ = nullptr;
  TWFiltro* filtro_ = nullptr;
  QDockWidget* dockFiltro_ = nullptr;
  QDockWidget* dockDatos_ = nullptr;
  QComboBox* ruedaInterna_ = nullptr;
  QComboBox* ruedaExterna_ = nullptr;
  QTabWidget* vistas_ = nullptr;
  QWidget* paginaRueda_ = nullptr;
  TTablaCarta* tablaInterna_ = nullptr;
  TTablaCarta* tablaExterna_ = nullptr;
  TWheelViewGlue* rueda_ = nullptr;
  QTabWidget* listados_ = nullptr;
  std::unique_ptr<timing::ui::ControladorProgresiones> progresiones_;
  std::unique_ptr<ControladorInformes> informes_;
  std::map<QString, QToolButton*> botones_;
  std::vector<QAction*> accionesExterna_;
  TAsistenteZKMainGlue* asistente_ = nullptr;
  TRectificacionDPMainGlue* rectificacionDP_ = nullptr;
  TRectificacionMainGlue* rectificacionTopo_ = nullptr;
  TPrediccionMainGlue* prediccion_ = nullptr;
  TSinergiaGlue* sinergia_ = nullptr;
  TRetornosMainGlue* retornos_ = nullptr;
  TAgendaHostBinder* agenda_ = nullptr;
};

}  // namespace caelumetra::app::ui
