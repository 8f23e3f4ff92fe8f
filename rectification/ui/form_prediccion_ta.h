#pragma once
// The dialog "Prediccion - Transitos Ascensionales" (TFormPrediccionTA):
// for a window of dates and a place of the data file, the instants at which
// a transiting body reaches the meridian proportion of a point of the natal
// chart or of a solar return. The search runs on worker threads with its
// progress and Stop; the grid sorts by any of its columns.

#include <QDialog>
#include <memory>

#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "rectification/prediccion_ta.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace caelumetra::rectification::ui {

class TareaFondo;

class TFormPrediccionTA : public QDialog {
  Q_OBJECT
 public:
  // `natal`: the active chart's natal frame; `persona`: the chart as
  // stored; `lugares`: the places of the data file; `hoy`: the date the
  // window starts on.
  TFormPrediccionTA(const chart::TCartaData& natal, database::TPersona persona, database::TAgeLocationList lugares,
                    const base::FechaHora& hoy, QWidget* padre = nullptr);
  ~TFormPrediccionTA() override;

  // Controls, for the tests.
  QComboBox* Ubicacion() const { return ubicacion_; }
  QRadioButton* RevolucionSolar() const { return rs_; }
  QRadioButton* CartaNatal() const { return natalRadio_; }
  QSpinBox* AnioRS() const { return anioRS_; }
  QComboBox* Planeta() const { return planeta_; }
  QComboBox* Objetivo() const { return objetivo_; }
  QTableWidget* Grilla() const { return grilla_; }
  QLabel* Resultado() const { return resultado_; }
  TareaFondo* Tarea() const { return tarea_; }
  const TPrediccionCruceArray& Cruces() const { return cruces_; }
  const ProporcionesMeridianas& Objetivos() const { return objetivos_; }
  void FijarDesde(const base::FechaHora& f);
  void FijarHasta(const base::FechaHora& f);

  void Buscar();
  // A click on a heading: sorts by that column, the other way round when it
  // was the last one sorted.
  void OrdenarPorColumna(int columna);

 private:
  struct Fecha {
    QSpinBox* dia;
    QComboBox* mes;
    QSpinBox* anio;
  };
  Fecha CrearFecha(const QString& titulo, QWidget*& grupo);
  base::FechaHora LeerFecha(const Fecha& f) const;
  void EscribirFecha(const Fecha& f, const base::FechaHora& valor);
  void CambioComparacion();
  void CalcularObjetivosRS();
  bool LugarElegido(database::TAgeLocation& lugar) const;
  void MostrarCruces();

  chart::TCartaData natal_;
  database::TPersona persona_;
  database::TAgeLocationList lugares_;
  ProporcionesMeridianas objetivos_{};
  TPrediccionCruceArray cruces_;
  int columnaOrden_ = -1;
  bool ascendente_ = true;
  base::GrupoHilos grupo_;
  std::shared_ptr<ResultadoPrediccionTA> enCurso_;

  QComboBox* ubicacion_ = nullptr;
  QRadioButton* natalRadio_ = nullptr;
  QRadioButton* rs_ = nullptr;
  QSpinBox* anioRS_ = nullptr;
  QLabel* etiquetaAnio_ = nullptr;
  QComboBox* planeta_ = nullptr;
  QLabel* etiquetaPlaneta_ = nullptr;
  QComboBox* objetivo_ = nullptr;
  QLabel* etiquetaObjetivo_ = nullptr;
  Fecha desde_{}, hasta_{};
  QPushButton* buscar_ = nullptr;
  QProgressBar* barra_ = nullptr;
  QPushButton* detener_ = nullptr;
  TareaFondo* tarea_ = nullptr;
  QTableWidget* grilla_ = nullptr;
  QLabel* resultado_ = nullptr;
};

}  // namespace caelumetra::rectification::ui
