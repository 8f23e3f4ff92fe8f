#pragma once
// A latitude or longitude entered in four linked boxes (degrees, minutes,
// seconds, milliseconds) and two hemisphere radios, and a zone offset in
// two linked boxes (hours, minutes): the boxes carry into each other by the
// entry rules, and read and show values in degrees and hours.

#include <QSpinBox>
#include <QString>
#include <functional>

#include "database/grados_dms.h"
#include "database/zona_horaria.h"

class QGridLayout;
class QRadioButton;
class QWidget;

namespace caelumetra::database::ui {

// The degrees box of an angle: a typed number beyond the limit (latitude
// 95) is refused aloud and the box keeps its previous value, instead of the
// box silently keeping the first digit (9). The arrows still step one
// beyond the ends, for the wrap.
class CajaGrados : public QSpinBox {
  Q_OBJECT
 public:
  // `que` names the angle in the message ("La latitud").
  CajaGrados(QWidget* padre, int limite, QString que);

 protected:
  QValidator::State validate(QString& texto, int& posicion) const override;
  void fixup(QString& texto) const override;

 private:
  int limite_;
  QString que_;
};

class CajasAngulo {
 public:
  // `limite` 90 (latitude: hemispheres N/S) or 180 (longitude: W/E, west
  // positive). Names: prefijo + "Gra"/"Min"/"Sec"/"MSec"; radios as given.
  CajasAngulo(QWidget* padre, int limite, const QString& prefijo, const QString& positivo, const QString& negativo,
              std::function<void()> alCambiar = {});

  void Fijar(double grados);
  double Leer() const;
  GradosDms Partes() const;
  bool Negativo() const;
  // Sets the parts and the hemisphere without carries.
  void FijarPartes(const GradosDms& partes, bool negativo);
  // The boxes and radios in one row of the grid, from column 0.
  void Colocar(QGridLayout* rejilla, int fila) const;

  QSpinBox* Grados() const { return cajas_[0]; }
  QRadioButton* RadioPositivo() const { return positivo_; }
  QRadioButton* RadioNegativo() const { return negativo_; }

 private:
  void Acarrear(int caja, bool subir, int previo);

  int limite_;
  QSpinBox* cajas_[4];
  QRadioButton* positivo_;
  QRadioButton* negativo_;
};

// The hours box of an offset: between -1 and 0 hours it shows "-0", so
// that -0:30 keeps its sign (the box alone could only say 0).
class CajaHorasOffset : public QSpinBox {
  Q_OBJECT
 public:
  explicit CajaHorasOffset(QWidget* padre);
  bool CeroNegativo() const { return ceroNegativo_ && value() == 0; }
  void FijarCeroNegativo(bool negativo);

 protected:
  QString textFromValue(int valor) const override;
  int valueFromText(const QString& texto) const override;
  QValidator::State validate(QString& texto, int& posicion) const override;

 private:
  bool ceroNegativo_ = false;
  int previo_ = 0;
};

class CajasOffset {
 public:
  CajasOffset(QWidget* padre, const QString& nombreHoras, const QString& nombreMinutos,
              std::function<void()> alCambiar = {});
  void Fijar(double horas);
  double Leer() const;
  QSpinBox* Horas() const { return horas_; }
  QSpinBox* Minutos() const { return minutos_; }

 private:
  CajaHorasOffset* horas_;
  QSpinBox* minutos_;
};

}  // namespace caelumetra::database::ui
