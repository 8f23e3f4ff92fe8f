#pragma once
// "Radix Transcurrido - Revolucion Solar": the natal chart transposed to the
// ARMC of a solar return, compared body by body with the return. The year,
// a place of the data file and a whole-degree orb are chosen; the grid lists
// the 144 pairs with their distance in oblique ascension, sorted by a click
// on a heading (again: the other way round).

#include <QDialog>
#include <cstdint>
#include <filesystem>

#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "returns/radix_transcurrido_rs.h"
#include "timing/opciones_direcciones.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace caelumetra::returns::ui {

class TFormRadixTranscurridoRS : public QDialog {
  Q_OBJECT
 public:
  // Reads the places and the person of chart `id` from the data file; the
  // place list starts on the first place at the natal coordinates (within
  // 0.0001°), else the first.
  TFormRadixTranscurridoRS(const std::filesystem::path& archivo, std::int32_t id, const chart::TCartaData& natal,
                           timing::LatitudEnDirecciones modo, QWidget* padre = nullptr);

  // "Calcular": failures are warnings and leave the grid and label as they were.
  void Calcular();
  // A click on heading `columna` (0..3).
  void OrdenarPor(int columna);

  const TArrParTranspuestoRS& Pares() const { return pares_; }
  QSpinBox* Anio() const { return seAnio_; }
  QComboBox* Ubicacion() const { return cbUbicacion_; }
  QSpinBox* Orbe() const { return seOrbe_; }
  QPushButton* BotonCalcular() const { return btnCalcular_; }
  QTableWidget* Rejilla() const { return sgPares_; }
  QLabel* Etiqueta() const { return lblResultado_; }

 private:
  void Rellenar();

  chart::TCartaData natal_;
  timing::LatitudEnDirecciones modo_;
  database::TAgeLocationList lugares_;
  database::TPersona persona_;
  bool personaLeida_ = false;
  TArrParTranspuestoRS pares_;
  OrdenDePares orden_;
  QSpinBox* seAnio_;
  QComboBox* cbUbicacion_;
  QSpinBox* seOrbe_;
  QPushButton* btnCalcular_;
  QTableWidget* sgPares_;
  QLabel* lblResultado_;
};

}  // namespace caelumetra::returns::ui
