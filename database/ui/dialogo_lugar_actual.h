#pragma once
// "Lugar actual": the place where the user is, for the transits the
// program casts at start (until an event, the events panel or a return
// gives another place). Chosen among the places of the data file or found
// in the atlas.

#include <QDialog>
#include <filesystem>
#include <optional>

#include "database/registros_datos.h"
#include "database/ui/servicios_lugar.h"

class QPushButton;

namespace caelumetra::database::ui {

class SeleccionLugar;

class TFormLugarActual : public QDialog {
  Q_OBJECT
 public:
  // `actual` is the present place (shown chosen when the file has it).
  TFormLugarActual(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios,
                   const std::optional<TAgeLocation>& actual);

  // After "Usar este lugar": the place; after "Quitar": nullopt.
  const std::optional<TAgeLocation>& Resultado() const { return resultado_; }
  SeleccionLugar& Lugar() const { return *lugar_; }
  QPushButton* BotonUsar() const { return usar_; }
  QPushButton* BotonQuitar() const { return quitar_; }

 private:
  SeleccionLugar* lugar_;
  QPushButton* usar_;
  QPushButton* quitar_;
  std::optional<TAgeLocation> resultado_;
};

}  // namespace caelumetra::database::ui
