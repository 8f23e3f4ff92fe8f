#pragma once
// "Lunaciones": the first new or full moon of a month, cast for the events
// panel's place and put on the outer wheel. The result line names the
// instant in universal time and the ephemeris that served it.

#include <QWidget>

#include "returns/carta_retorno.h"
#include "returns/lunaciones.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace caelumetra::returns::ui {

class BarraBusqueda;
class TareaSegundoPlano;

class TFormLunaciones : public QWidget {
  Q_OBJECT
 public:
  explicit TFormLunaciones(QWidget* padre = nullptr);
  // Stops a search still running before the result slots it writes go.
  ~TFormLunaciones() override;

  // The events panel's place, where the lunation chart is cast.
  void FijarLugar(const LugarRetorno& lugar);
  const LugarRetorno& Lugar() const { return lugar_; }

  // "Calcular": the first lunation of the phase in the month; ignored while
  // a search runs.
  void Calcular();
  bool Ocupada() const;
  bool TieneResultado() const { return resultado_.ok; }
  const ResultadoLunacion& Resultado() const { return resultado_; }

  QSpinBox* Anio() const { return seAnio_; }
  QComboBox* Mes() const { return cbMes_; }
  QRadioButton* Nueva() const { return rbNueva_; }
  QRadioButton* Llena() const { return rbLlena_; }
  QPushButton* BotonCalcular() const { return btnCalcular_; }
  QLabel* Etiqueta() const { return lblResultado_; }
  QLabel* EtiquetaMotor() const { return lblMotor_; }
  TareaSegundoPlano& Tarea() const { return *tarea_; }

 signals:
  void Calculado();

 private:
  void Terminado(ResultadoLunacion resultado);

  LugarRetorno lugar_;
  ResultadoLunacion resultado_;
  ResultadoLunacion enCurso_;  // written by the search only
  TareaSegundoPlano* tarea_;
  QSpinBox* seAnio_;
  QComboBox* cbMes_;
  QRadioButton* rbNueva_;
  QRadioButton* rbLlena_;
  QPushButton* btnCalcular_;
  QLabel* lblResultado_;
  QLabel* lblMotor_;
  BarraBusqueda* barra_;
};

// What the result line says of the ephemeris: the JPL file, or the
// analytical theories with their accuracy for lunation times.
QString TextoMotorLunacion(const std::string& motor, const std::string& archivo);

}  // namespace caelumetra::returns::ui
