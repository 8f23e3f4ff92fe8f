#pragma once
// The place of a chart or an event: a country list and a place list of the
// data file, in which places of one name are told apart (coordinates and
// zone, lugares_distinguidos.h), and one search field of the offline atlas
// whose chosen city becomes a place of the file (with its IANA zone) and is
// the place chosen at once. The chart dialog and the event editor share it.

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "database/registros_datos.h"
#include "database/ui/servicios_lugar.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace caelumetra::database::ui {

class SeleccionLugar : public QObject {
  Q_OBJECT
 public:
  // Makes the controls inside `padre`. `servicios` may be null: the atlas
  // search is then hidden.
  SeleccionLugar(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios);

  // The places of the file, read again (the lists are not refilled).
  void Recargar();
  // Shows the place of that id, its country chosen first; a place the file
  // lacks shows by its names (`pais`, `lugar`), with no place behind them.
  // Without either, the first country and its first place.
  void Mostrar(std::int32_t id, const QString& pais, const QString& lugar);
  // The country chosen (added to the list when missing) and no place.
  void MostrarPais(const QString& pais);

  // The place chosen, from the file.
  std::optional<TAgeLocation> Elegido() const;
  const TAgeLocationList& Lugares() const { return lugares_; }
  const std::filesystem::path& Archivo() const { return archivo_; }

  QComboBox* Pais() const { return cboPais_; }
  QComboBox* Lugar() const { return cboLugar_; }
  QLineEdit* Busqueda() const { return edtAtlas_; }
  QPushButton* BotonBuscar() const { return btnAtlas_; }

  // Searches the atlas for the text of the search field; the city chosen
  // (the only one, or one of a list) becomes the place chosen.
  void BuscarEnAtlas();

 signals:
  // The user chose another country or place (the lists or the atlas).
  void CambioDeLugar();

 private:
  void RellenarPaises(const QString& elegir);
  // The places of the chosen country; `id` chosen, else the first named
  // `nombre`, else the first (none with `ninguno`).
  void RellenarLugares(std::int32_t id, const QString& nombre, bool ninguno = false);

  std::filesystem::path archivo_;
  const ServiciosLugar* servicios_;
  TAgeLocationList lugares_;
  QComboBox* cboPais_;
  QComboBox* cboLugar_;
  QLineEdit* edtAtlas_;
  QPushButton* btnAtlas_;
  int ocupado_ = 0;
};

}  // namespace caelumetra::database::ui
