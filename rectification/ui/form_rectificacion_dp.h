#pragma once
// The window "Rectificacion asistida (DP)" (TFormRectificacionDP): the
// session's natal chart and key, its events and the aspects to analyse, the
// candidates of one event with their display filters, the consolidated
// candidates and their groups (chained, or found automatically with their
// significance), the result of a group, and the sweep of the birth day
// ("Metodo B"). The two searches run on worker threads with a progress bar
// and a Stop button. The window works on its own session: it never changes
// the main window's chart.
//
// Each tab is built and served by its own file (pagina_*_dp.cpp).

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/grupo_hilos.h"
#include "rectification/analisis_dp.h"
#include "rectification/barrido_metodo_b.h"
#include "rectification/candidatos_dp.h"
#include "rectification/sesion_dp.h"
#include "rectification/significancia.h"
#include "timing/opciones_direcciones.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace caelumetra::rectification::ui {

class TareaFondo;

class TFormRectificacionDP : public QWidget {
  Q_OBJECT
 public:
  // `modo`: how the primary directions turn ascensions into longitudes (the
  // user's setting). `trabajadores`: worker threads of the searches (0: one
  // per core).
  TFormRectificacionDP(TRectifDPSesion sesion, timing::LatitudEnDirecciones modo, QWidget* padre = nullptr,
                       unsigned trabajadores = 0);
  ~TFormRectificacionDP() override;

  const TRectifDPSesion& Sesion() const { return sesion_; }
  const TCandidatoArray& Candidatos() const { return candidatos_; }
  const ResultadoBarridoB& Barrido() const { return barrido_; }
  const std::optional<ResultadoSignificancia>& UltimaSignificancia() const { return significancia_; }
  QTabWidget* Pestanias() const { return pestanias_; }
  // Waits for a running search to end (tests).
  void EsperarBusquedas();

  // The window's commands, as its buttons run them.
  void AgregarOGuardarEvento();
  void EditarEvento();
  void CancelarEdicion();
  void QuitarEvento();
  void ConfigurarOrbe();
  void GenerarCandidatos();
  void AplicarFiltro();
  void QuitarFiltro();
  void VolcarSeleccionados();
  void RegistrarPuntoMedio();
  void GuardarVersion();
  void RecuperarVersion();
  void FuerzaBruta();
  void GruposAutomaticos();
  void CalcularSignificancia();
  void AplicarInhabilitar();
  void BorrarCandidatoGrupo();
  void MoverAGrupo();
  void CalcularDesdeGrupo();
  void AplicarALaCarta();
  void BarrerDia();
  void AplicarHoraSeleccionada();
  void OrdenarBarrido(int columna);

 private:
  // Tabs.
  QWidget* CrearPaginaNatal();
  QWidget* CrearPaginaEventos();
  QWidget* CrearPaginaAnalisis();
  QWidget* CrearPaginaConsolidado();
  QWidget* CrearPaginaResultado();
  QWidget* CrearPaginaBarrido();

  // Refreshing after the session changed.
  void RefrescarTodo();
  void RefrescarNatal();
  void RefrescarEventos();
  void RefrescarCandidatos();
  void RefrescarConsolidado();
  void RefrescarGrupos();
  void RefrescarCandidatosGrupo();
  void RefrescarBarrido();
  void RefrescarPuntosMedios();

  // What the controls say now.
  std::vector<int> AspectosMarcados() const;
  Extended OrbeGlobalEfectivo() const;
  OpcionesAnalisisDP OpcionesAnalisis(bool inclAVeces) const;
  const CartasCandidatosDP& Cartas();
  TDPPCGrupo* GrupoElegido();
  bool CandidatoVisible(const TDPPCCandidato& k) const;

  void Aviso(const QString& texto);
  void Informacion(const QString& texto);

  TRectifDPSesion sesion_;
  timing::LatitudEnDirecciones modo_;
  base::GrupoHilos grupo_;
  // Of the session's natal chart, made on first use; shared with a running
  // significance test, which keeps them when the session changes.
  std::shared_ptr<const CartasCandidatosDP> cartas_;
  TCandidatoArray candidatos_;                  // of the last "Generar candidatos"
  std::vector<std::size_t> filasCandidatos_;    // candidate shown on each grid row
  bool filtroAplicado_ = false;
  std::int32_t idEditando_ = 0;                 // event being edited, 0 when none
  ResultadoBarridoB barrido_;
  int usadosBarrido_ = 0;
  std::string excluidosBarrido_;
  int pasoBarrido_ = 15;
  int columnaOrden_ = 6;
  bool ordenAscendente_ = false;
  std::optional<ResultadoSignificancia> significancia_;
  std::int32_t grupoSignificancia_ = 0;  // id of the group it was computed for

  QTabWidget* pestanias_ = nullptr;
  // Natal
  QPlainTextEdit* txtNatal_ = nullptr;
  QComboBox* cmbClave_ = nullptr;
  QLineEdit* edtFactor_ = nullptr;
  // Eventos
  QLineEdit* edtFecha_ = nullptr;
  QLineEdit* edtNombre_ = nullptr;
  QPushButton* btnAgregar_ = nullptr;
  QTableWidget* sgEventos_ = nullptr;
  QListWidget* lstAspectos_ = nullptr;
  QLineEdit* edtOrbeGlobal_ = nullptr;
  // Analisis de Direcciones
  QComboBox* cmbEvento_ = nullptr;
  QCheckBox* chkFiltrarTesk_ = nullptr;
  QCheckBox* chkInclAVeces_ = nullptr;
  QLineEdit* edtOrbeMax_ = nullptr;
  QLineEdit* edtFiltroOrbe_ = nullptr;
  QListWidget* lstFiltroCuspides_ = nullptr;
  QListWidget* lstFiltroCuerpos_ = nullptr;
  QListWidget* lstFiltroAspectos_ = nullptr;
  QComboBox* cmbFiltroDC_ = nullptr;
  QTableWidget* sgCandidatos_ = nullptr;
  QComboBox* cmbMedio1_ = nullptr;
  QComboBox* cmbMedio2_ = nullptr;
  QLabel* lblMedios_ = nullptr;
  // Consolidado / Grupos
  QListWidget* lstConsolidado_ = nullptr;
  QListWidget* lstGrupos_ = nullptr;
  QListWidget* lstCandidatosGrupo_ = nullptr;
  QSpinBox* spnPermutaciones_ = nullptr;
  QPushButton* btnSignificancia_ = nullptr;
  QLabel* lblSignificancia_ = nullptr;
  TareaFondo* tareaSignificancia_ = nullptr;
  // Resultado
  QPlainTextEdit* txtResultado_ = nullptr;
  QTableWidget* sgResultado_ = nullptr;
  // Barrido (Metodo B)
  QLineEdit* edtPaso_ = nullptr;
  QCheckBox* chkInclAVecesB_ = nullptr;
  QPushButton* btnBarrer_ = nullptr;
  QLabel* lblCaptionBarrido_ = nullptr;
  QTableWidget* sgBarrido_ = nullptr;
  TareaFondo* tareaBarrido_ = nullptr;
};

}  // namespace caelumetra::rectification::ui
