#pragma once
// The splash window shown once at start-up: borderless, 420 x 320, centred;
// it closes after 7 seconds, on any click or on Esc.

#include <QDialog>

namespace caelumetra::app::ui {

class TPresentacion : public QDialog {
  Q_OBJECT
 public:
  explicit TPresentacion(QWidget* padre = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace caelumetra::app::ui
