#pragma once
// The wheel in the main window: its settings (section "Rueda" of the
// settings file), the view that draws the frames the wheel lists choose,
// the settings dialog and "Exportar Rueda...".

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/sesion.h"
#include "chart/vectores.h"
#include "wheel/panel_lateral.h"
#include "wheel/rueda_config.h"
#include "wheel/ui/exportar_rueda.h"

class QWidget;

namespace caelumetra::wheel::ui {
class TVistaRueda;
}

namespace caelumetra::app::ui {

class TWheelViewGlue : public QObject {
  Q_OBJECT
 public:
  // Reads the wheel settings from the settings file.
  explicit TWheelViewGlue(QWidget* padre);

  wheel::ui::TVistaRueda* Vista() const { return vista_; }
  const wheel::TRuedaConfig& Config() const { return config_; }

  // The name of a return or lunation in the transit frames ("" when none):
  // the outer side panel's title from the next Mostrar.
  void FijarTituloTransito(std::string titulo) { tituloTransito_ = std::move(titulo); }

  // The frames at those list indices of the session's calculation set.
  void Mostrar(const TSesion& sesion, int interna, int externa, bool doble, const chart::FiltroVector& filtro);

  // "Ajustes Generales": the dialog changes the settings live (`repintar`
  // shows them in the other views); afterwards, whatever the answer, the
  // section is written to the settings file. `pagina` is the page shown.
  void AbrirAjustes(QWidget* padre, int pagina, const std::function<void()>& repintar,
                    const std::function<void()>& tolerancias);

  // "Exportar Rueda...": asks for a .png, .svg or .pdf file.
  void Exportar(QWidget* padre, const QString& nombreSugerido);
  // The wheel as it is on the screen into that file (`tamano` pixels).
  wheel::ui::ResultadoExportacion ExportarA(const QString& ruta, int tamano) const;

  // Writes section "Rueda"; false with a message shown when impossible.
  bool Guardar(QWidget* padre) const;

  // The headings of the side panel as last shown (the outer one with a
  // double wheel only).
  const wheel::EncabezadoPanel& EncabezadoInterior() const { return encabezadoInterior_; }
  const std::optional<wheel::EncabezadoPanel>& EncabezadoExterior() const { return encabezadoExterior_; }

 private:
  // The side panel of the frames shown, beside the wheel.
  void MostrarPanel(const TSesion& sesion, int interna, int externa, bool doble);
  // Birth place and country of the active chart, read once per chart.
  const std::pair<std::string, std::string>& LugarNatal(const TSesion& sesion);

  wheel::TRuedaConfig config_;
  std::string tituloTransito_;
  std::filesystem::path archivoLugar_;
  std::int32_t idLugar_ = -1;
  std::pair<std::string, std::string> lugar_;
  wheel::EncabezadoPanel encabezadoInterior_;
  std::optional<wheel::EncabezadoPanel> encabezadoExterior_;
  wheel::ui::TVistaRueda* vista_;
};

// The text of the "Efemerides" group of the settings dialog.
QString TextoEfemeridesAjustes();

}  // namespace caelumetra::app::ui
