#pragma once
// "Listado de Cartas": the chart commands, the live search and the list of
// the data file's charts (TCartasCrud binds the search box, the list and
// the count). The active chart is shown in bold.

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace caelumetra::app {
class TSesion;
}

namespace caelumetra::app::ui {

class TCartasCrud : public QWidget {
  Q_OBJECT
 public:
  // Lists the charts of the session's data file.
  explicit TCartasCrud(const TSesion& sesion, QWidget* padre = nullptr);

  // Refills the list from the data file with the search text; no selection.
  // False with the reason when the file cannot be read.
  bool Rellenar(QString* error = nullptr);
  // Selects the chart with that id, scrolls it into view and focuses the list.
  void Seleccionar(int id);
  // The id of the selected chart, or -1.
  int IdSeleccionada() const;
  QString NombreSeleccionado() const;
  void EnfocarBusqueda();
  // Marks the session's active chart (bold) and no other.
  void MarcarActiva();

  QLineEdit* Busqueda() const { return busqueda_; }
  QListWidget* Lista() const { return lista_; }
  QLabel* Cuenta() const { return cuenta_; }
  QPushButton* BotonCrear() const { return crear_; }
  QPushButton* BotonModificar() const { return modificar_; }
  QPushButton* BotonBorrar() const { return borrar_; }
  // The toggle that compares the loaded chart with a second one.
  QPushButton* BotonSinergia() const { return sinergia_; }

 signals:
  // Double-click or Enter on a chart of the list.
  void CartaActivada(int id);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  const TSesion& sesion_;
  QLineEdit* busqueda_;
  QListWidget* lista_;
  QLabel* cuenta_;
  QPushButton* crear_;
  QPushButton* modificar_;
  QPushButton* borrar_;
  QPushButton* sinergia_;
};

}  // namespace caelumetra::app::ui
