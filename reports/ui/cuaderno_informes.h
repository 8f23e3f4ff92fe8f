#pragma once
// The report notebook of the main window: one page per table (speculum,
// dispositors, "Control por Dispositores", rulerships, vector table with its
// detail, monthly ephemeris), each drawn from contents computed in the core
// and printable through the print window.

#include <QTabWidget>
#include <optional>
#include <string>

#include "reports/detalle_vector.h"
#include "reports/efemerides_mes.h"
#include "reports/encabezado_informe.h"
#include "reports/ui/lienzo_informe.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace caelumetra::reports::ui {

class RejillaDetalleVector;

// The comparison of the loaded chart (A) with a second natal chart (B).
struct SinergiaInformes {
  bool activa = false;  // its radios take the place of the movement orb filter
  bool conB = false;    // B chosen: the double table compares A and B as the radios say
  std::string nombreA;  // titles of the detail grid
  std::string nombreB;
  int cuentaA = 0;      // vectors of each chart in its own frame that the filter shows
  int cuentaB = 0;
};

// What the pages show: the charts and settings of the main window.
struct EstadoInformes {
  std::optional<chart::TCartaData> carta;     // speculum, dispositors, rulerships: the natal chart
  std::optional<chart::TCartaData> transito;  // ... or this one with "Fecha Suceso"
  DatosPersonaInforme persona;                // header texts of each (their chart pointer is set by the notebook)
  DatosPersonaInforme personaTransito;
  chart::RecTolerancias orbes;
  // The vector table: the wheels' charts and kinds.
  std::optional<chart::TCartaData> cartaA;
  std::optional<chart::TCartaData> cartaB;
  std::optional<chart::TCartaData> natal;
  int tipoA = 0;
  int tipoB = 2;
  std::string tituloA;
  std::string tituloB;
  chart::FiltroVector filtro{};
  std::string nombreCargado;  // "Tabla de vectores | " + name
  std::optional<bool> doble;  // the wheel's double mode ("Doble"); nullopt leaves the page's choice
  SinergiaInformes sinergia;
};

class CuadernoInformes : public QTabWidget {
  Q_OBJECT

 public:
  enum Pagina { kSpeculum, kDispositores, kControl, kRegencias, kVectores, kEfemerides };

  explicit CuadernoInformes(QWidget* padre = nullptr);

  void Refrescar(const EstadoInformes& estado);
  void MostrarPagina(Pagina pagina);
  // The report of the page shown; nullopt with the page's "No hay datos"
  // message when there is nothing to print.
  std::optional<DocumentoInforme> DocumentoActual(QString& mensaje) const;
  // Opens the print window of the page shown (or says there is no data).
  void Imprimir();

  // The monthly ephemeris: month 1..12, year text, magnitude 0..2.
  void FijarMes(int mes, const QString& anio, int magnitud = 0);
  void NavegarEfemerides(int paso);
  QTableWidget* Tabla(Pagina pagina) const;
  QLabel* TituloEfemerides() const { return tituloEfemerides_; }
  QLineEdit* AnioEfemerides() const { return anio_; }
  QComboBox* MesEfemerides() const { return mes_; }
  RejillaDetalleVector* Detalle() const { return detalle_; }
  QRadioButton* Doble() const { return doble_; }
  const TablaVectores& Vectores() const { return vectores_; }
  // The vector table's selection, as a click on (row, column) would.
  void SeleccionarVector(int fila, int columna);

  // "Fecha Suceso": the speculum, dispositor and rulership pages show the
  // transit chart instead of the natal one.
  QRadioButton* FechaSuceso() const { return fechaSuceso_; }
  // The synergy radios (vector page): ecliptic, ascensional, 2° orb.
  QRadioButton* SinergiaEcliptica() const { return sinergiaModo_[0]; }
  QRadioButton* SinergiaAscensional() const { return sinergiaModo_[1]; }
  QRadioButton* SinergiaOrbe2() const { return sinergiaModo_[2]; }
  QWidget* PanelSinergia() const { return panelSinergia_; }
  QLabel* CuentaVectores() const { return cuentaVectores_; }
  QLabel* CuentaCruzados() const { return cuentaCruzados_; }

 signals:
  // The user chose "Simple" or "Doble" on the vector page.
  void DobleElegido(bool doble);
  // The user clicked a synergy radio (the table is already refilled).
  void ModoSinergiaElegido();

 private:
  QWidget* CrearPaginaSpeculum();
  QWidget* CrearPaginaEfemerides();
  QWidget* CrearPaginaVectores();
  QWidget* ConTitulo(QWidget* contenido, QLabel* titulo, QWidget* barra = nullptr);
  void LlenarSpeculum();
  void LlenarDispositores();
  void LlenarRegencias();
  void LlenarVectores();
  void LlenarEfemerides();
  void MostrarDetalle();
  void MarcarSeleccion();
  QWidget* CrearPanelSinergia(QWidget* padre);
  QWidget* CrearFecha();
  // The chart and header of the speculum, dispositor and rulership pages.
  const std::optional<chart::TCartaData>& CartaMostrada() const;
  const DatosPersonaInforme& PersonaMostrada() const;
  float FiltroOrbe() const;
  std::optional<TReportPersonHeader> Encabezado() const;
  TEfemeridesPrintInfo MesActual() const;

  EstadoInformes estado_;
  TablaVectores vectores_;
  EntradaTablaVectores entradaVectores_;
  int filaVector_ = -1;
  int columnaVector_ = -1;
  QTableWidget* tablas_[6] = {};
  QLabel* tituloSpeculum_ = nullptr;
  QLabel* bloques_[4] = {};
  QLabel* tituloDispositores_ = nullptr;
  QLabel* tituloControl_ = nullptr;
  QLabel* tituloRegencias_ = nullptr;
  QCheckBox* ascensional_ = nullptr;
  QRadioButton* fechaSuceso_ = nullptr;
  QLabel* tituloVectores_ = nullptr;
  QLabel* cuentaVectores_ = nullptr;
  QLabel* cuentaCruzados_ = nullptr;
  QRadioButton* simple_ = nullptr;
  QRadioButton* doble_ = nullptr;
  QComboBox* filtroOrbe_ = nullptr;
  RejillaDetalleVector* detalle_ = nullptr;
  QWidget* panelSinergia_ = nullptr;
  QRadioButton* sinergiaModo_[3] = {};
  QLabel* tituloEfemerides_ = nullptr;
  QComboBox* mes_ = nullptr;
  QLineEdit* anio_ = nullptr;
  QComboBox* magnitud_ = nullptr;
};

}  // namespace caelumetra::reports::ui
