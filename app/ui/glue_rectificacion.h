#pragma once
// The main window's attachments to the rectification tools: the assisted
// rectification by primary directions (TRectificacionDPMainGlue: its window
// made with a new session of the active chart, then shown again while
// open) and the ARMC rectification from events (TRectificacionMainGlue: a
// modal dialog), and the ascensional-transit prediction
// (TPrediccionMainGlue: a modal dialog). None changes the active chart.

#include <QObject>

class QWidget;

namespace caelumetra::app {
class TSesion;
}
namespace caelumetra::rectification::ui {
class TFormRectificacionDP;
}

namespace caelumetra::app::ui {

class TRectificacionDPMainGlue : public QObject {
  Q_OBJECT
 public:
  TRectificacionDPMainGlue(QWidget* ventana, const TSesion& sesion);
  ~TRectificacionDPMainGlue() override;

  // "Rectificacion asistida (DP)...": the open window brought to the front,
  // or a new session of the active chart (its natal frame and its stored
  // events) in a new window.
  void Abrir();
  rectification::ui::TFormRectificacionDP* Ventana() const { return formulario_; }

 private:
  QWidget* ventana_;
  const TSesion& sesion_;
  rectification::ui::TFormRectificacionDP* formulario_ = nullptr;
};

class TRectificacionMainGlue : public QObject {
  Q_OBJECT
 public:
  TRectificacionMainGlue(QWidget* ventana, const TSesion& sesion);

  // "Rectificacion Topocentrica": the dialog for the active chart, modal.
  void Abrir();

 private:
  QWidget* ventana_;
  const TSesion& sesion_;
};

class TPrediccionMainGlue : public QObject {
  Q_OBJECT
 public:
  TPrediccionMainGlue(QWidget* ventana, const TSesion& sesion);

  // "Prediccion - Transitos Ascensionales": the dialog for the active chart
  // and the places of the data file, modal, from today's date.
  void Abrir();

 private:
  QWidget* ventana_;
  const TSesion& sesion_;
};

}  // namespace caelumetra::app::ui
