#pragma once
// "Listado de Cartas": the chart commands, the live search and the list of
// the data file's charts (TCartasCrud binds the search box, the list and
// the count).

#include <QWidget>
#include <filesystem>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace caelumetra::app::ui {

class TCartasCrud : public QWidget {
  Q_OBJECT
 public:
  explicit TCartasCrud(QWidget* padre = nullptr);

  // Refills the list from the data file with the search text; no selection.
  // False with the reason when the file cannot be read.
  bool Rellenar(const std::filesystem::path& archivo, QString* error = nullptr);
  // Selects the chart with that id, scrolls it into view and focuses the list.
  void Seleccionar(int id);
  // The id of the selected chart, or -1.
  int IdSeleccionada() const;
  QString NombreSeleccionado() const;
  void EnfocarBusqueda();

  QLineEdit* Busqueda() const { return busqueda_; }
  QListWidget* Lista() const { return lista_; }
  QLabel* Cuenta() const { return cuenta_; }
  QPushButton* BotonCrear() const { return crear_; }
  QPushButton* BotonModificar() const { return modificar_; }
  QPushButton* BotonBorrar() const { return borrar_; }

 signals:
  void CartaActivada(int id);

 private:
  std::filesystem::path archivo_;
  QLineEdit* busqueda_;
  QListWidget* lista_;
  QLabel* cuenta_;
  QPushButton* crear_;
  QPushButton* modificar_;
  QPushButton* borrar_;
};

}  // namespace caelumetra::app::ui
