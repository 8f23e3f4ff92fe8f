#pragma once
// The place dialog: name, country, latitude, longitude, offset and IANA
// zone of one place, with the atlas search, the map and the online offset
// check when the program provides them; "Validar TZ" reads the tz database
// offline. With a zone, each chart and event at the place takes the zone's
// offset at its own date and time; the offset typed here is then only what
// readers without zones see.

#include <QDialog>
#include <filesystem>
#include <memory>

#include "database/registros_datos.h"
#include "database/ui/servicios_lugar.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace caelumetra::database::ui {

class CajasAngulo;
class CajasOffset;

class TFormLugarGeo : public QDialog {
  Q_OBJECT
 public:
  // `servicios` may be null: its buttons are then hidden.
  TFormLugarGeo(QWidget* padre, const std::filesystem::path& archivo, const ServiciosLugar* servicios);
  ~TFormLugarGeo() override;

  void SetLugar(const TAgeLocation& lugar);
  // The place read from the controls (the id it was opened with).
  TAgeLocation Lugar() const;
  // The local date-time "Validar TZ" asks about (none: the present moment).
  void FijarFechaReferencia(const std::optional<base::FechaHora>& fecha) { referencia_ = fecha; }

  QLineEdit* Nombre() const { return edtNombre_; }
  QComboBox* Pais() const { return cboPais_; }
  CajasAngulo& Latitud() const { return *latitud_; }
  CajasAngulo& Longitud() const { return *longitud_; }
  CajasOffset& Offset() const { return *offset_; }
  QLineEdit* ZonaIana() const { return edtZona_; }

 private:
  void Guardar();
  // False (with a message) while the point is still 0, 0.
  bool CoordenadasParaValidar();
  void ValidarTZ();
  void ValidarTZEnLinea();
  void IrAMapa();
  void BuscarAtlas();
  void AgregarPais();
  void SeleccionarPais(const QString& nombre);

  std::filesystem::path archivo_;
  const ServiciosLugar* servicios_;
  std::int32_t id_ = 0;
  std::optional<base::FechaHora> referencia_;
  QLineEdit* edtNombre_;
  QLineEdit* edtZona_;
  QComboBox* cboPais_;
  std::unique_ptr<CajasAngulo> latitud_;
  std::unique_ptr<CajasAngulo> longitud_;
  std::unique_ptr<CajasOffset> offset_;
  QPushButton* btnValidarTZ_;
  QPushButton* btnGeoNames_;
};

// Runs the place dialog on `lugar`; true (and `lugar` changed) after
// "Guardar".
bool EditarLugar(QWidget* padre, const QString& titulo, const std::filesystem::path& archivo,
                 const ServiciosLugar* servicios, TAgeLocation& lugar,
                 const std::optional<base::FechaHora>& referencia = std::nullopt);

}  // namespace caelumetra::database::ui
