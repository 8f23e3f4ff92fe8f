#pragma once
// The return window of one body ("Retorno de Venus Geometrico", ...): the
// choice its search needs (a year; a cycle; or a year, a month and the
// first or second return of the month), "Calcular" on a worker with its
// progress and "Detener", and the result line. Each result is kept until
// the next calculation and announced to the main window, which puts the
// return chart on the outer wheel.

#include <QWidget>

#include "returns/busqueda_retorno.h"
#include "returns/parametros_retorno.h"
#include "returns/ui/contexto_retorno.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace caelumetra::returns::ui {

class BarraBusqueda;
class TareaSegundoPlano;

class TFormRetorno : public QWidget {
  Q_OBJECT
 public:
  TFormRetorno(const ParametrosRetorno& parametros, QWidget* padre = nullptr);
  // Stops a search still running before the result slots it writes go.
  ~TFormRetorno() override;

  const ParametrosRetorno& Parametros() const { return parametros_; }
  // The chart, person and place of the next calculation (a result stays).
  void FijarContexto(const ContextoRetorno& contexto);
  const ContextoRetorno& Contexto() const { return contexto_; }

  // "Calcular": ignored while a search runs. The failures are shown as
  // warnings; the result line keeps "Retorno: ---   ARMC: ---".
  void Calcular();
  bool Ocupada() const;
  const ResultadoRetorno& Resultado() const { return resultado_; }
  bool TieneResultado() const { return resultado_.ok; }

  QSpinBox* Anio() const { return seAnio_; }
  QComboBox* Ciclo() const { return cbCiclo_; }
  QComboBox* Mes() const { return cbMes_; }
  QRadioButton* Segundo() const { return rbSegundo_; }
  QPushButton* BotonCalcular() const { return btnCalcular_; }
  QLabel* Etiqueta() const { return lblResultado_; }
  BarraBusqueda* Barra() const { return barra_; }
  TareaSegundoPlano& Tarea() const { return *tarea_; }

 signals:
  // A new result is stored.
  void Calculado();

 private:
  void Terminado(ResultadoRetorno resultado);

  const ParametrosRetorno& parametros_;
  ContextoRetorno contexto_;
  ResultadoRetorno resultado_;
  ResultadoRetorno enCurso_;  // written by the search only
  TareaSegundoPlano* tarea_;
  QSpinBox* seAnio_ = nullptr;
  QComboBox* cbCiclo_ = nullptr;
  QComboBox* cbMes_ = nullptr;
  QRadioButton* rbPrimero_ = nullptr;
  QRadioButton* rbSegundo_ = nullptr;
  QPushButton* btnCalcular_;
  QLabel* lblResultado_;
  BarraBusqueda* barra_;
};

// "Ene" .. "Dic".
QStringList NombresMeses();

}  // namespace caelumetra::returns::ui
