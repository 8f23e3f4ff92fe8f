#pragma once
// The offset of a chart or an event with its source, as the chart dialog
// and the event editor show it: what the offset rule gives for the place
// and local time (the zone's history, the place's stored offset, local mean
// time) and where that came from; the two readings of a local time that
// happened twice or never, to choose from; and an offset typed by hand,
// which the chart or event keeps whatever its place says (the section says
// so).

#include <QObject>
#include <memory>
#include <optional>

#include "database/zona_horaria.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace caelumetra::database::ui {

class CajasOffset;

class SeccionDesfase : public QObject {
  Q_OBJECT
 public:
  explicit SeccionDesfase(QWidget* padre);
  ~SeccionDesfase() override;

  // Shows what the rule gives without a typed offset (`regla`), and, when
  // an offset is typed, that one as the offset in use.
  void Mostrar(const OffsetResuelto& regla);
  // Without a moment (incomplete date) or in universal time: nothing to show.
  void MostrarSinDesfase(const QString& motivo);

  // The typed offset (or the reading chosen), nullopt when the rule decides.
  std::optional<double> Manual() const;
  void FijarManual(const std::optional<double>& horas);

  QGroupBox* Grupo() const { return grupo_; }
  QLabel* Etiqueta() const { return lblFuente_; }
  QLabel* Nota() const { return lblNota_; }
  QCheckBox* CasillaManual() const { return chkManual_; }
  CajasOffset& Cajas() const { return *cajas_; }
  // The readings of an ambiguous or skipped local time (hidden otherwise).
  QRadioButton* Lectura(int i) const { return i == 0 ? rbPrimera_ : rbSegunda_; }

 signals:
  // The user typed an offset, chose a reading or went back to the rule.
  void Cambio();

 private:
  void ActualizarNota();

  QGroupBox* grupo_;
  QLabel* lblFuente_;
  QLabel* lblNota_;
  QRadioButton* rbPrimera_;
  QRadioButton* rbSegunda_;
  QCheckBox* chkManual_;
  std::unique_ptr<CajasOffset> cajas_;
  OffsetResuelto regla_;
  int ocupado_ = 0;
};

}  // namespace caelumetra::database::ui
