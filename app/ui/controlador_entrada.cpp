#include "app/ui/controlador_entrada.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/ui/form_main.h"
#include "app/ui/pagina_cartas.h"
#include "database/ui/comandos_carta.h"
#include "database/ui/comandos_lugares.h"
#include "database/ui/panel_sucesos.h"
#include "platform/configuracion.h"
#include "platform/ui/dialogos.h"
#include "timing/marcos_rueda.h"

namespace caelumetra::app::ui {

ControladorEntrada::ControladorEntrada(TFormMain& ventana) : QObject(&ventana), ventana_(ventana) {}

void ControladorEntrada::FijarServicios(const database::ui::ServiciosLugar* servicios) {
  servicios_ = servicios;
  if (panel_ != nullptr) panel_->FijarServicios(servicios);
}

database::ui::TSucesosPanel* ControladorEntrada::Panel() {
  if (panel_ != nullptr) return panel_;
  database::ui::ContextoPanel contexto;
  contexto.Archivo = [this] { return ventana_.DataFilePath(); };
  contexto.IdActiva = [this] { return ventana_.Activa().Cargada() ? ventana_.ActiveChart().Id : -1; };
  contexto.FijarTransito = [this](double ut, double lat, double lon, const std::string& lugar) {
    ventana_.SetTransitMoment(ut, lat, lon, lugar);
  };
  contexto.MostrarTransito = [this] {
    ventana_.RuedaExterna()->setCurrentIndex(static_cast<int>(timing::MarcoRueda::TransitoEcliptico));
    ventana_.RuedaDoble();
  };
  panel_ = new database::ui::TSucesosPanel(contexto, servicios_);
  panel_->Iniciar(chart::PreferenciasHora::Leer(platform::AbrirConfiguracion()));
  return panel_;
}

int ControladorEntrada::CrearCarta() {
  const int id = database::ui::CreateChartCommand(&ventana_, ventana_.DataFilePath(), servicios_);
  if (id < 0) return -1;
  ventana_.Cartas()->Busqueda()->clear();
  ventana_.Cartas()->Rellenar();
  // The new chart becomes the active chart, as a double-click would make it.
  ventana_.LoadActiveChart(id);
  ventana_.Cartas()->Seleccionar(id);
  return id;
}

int ControladorEntrada::ModificarCarta() {
  const int id =
      database::ui::ModifyChartCommand(&ventana_, ventana_.DataFilePath(), ventana_.Cartas()->IdSeleccionada(), servicios_);
  if (id < 0) return -1;
  ventana_.Cartas()->Rellenar();
  // The active chart shows what the file now holds.
  if (ventana_.Activa().Cargada() && ventana_.ActiveChart().Id == id) ventana_.LoadActiveChart(id);
  ventana_.Cartas()->Seleccionar(id);
  return id;
}

void ControladorEntrada::DespuesDeLugares(bool cambio) {
  if (!cambio) return;
  if (panel_ != nullptr) panel_->RellenarPaises();
  // A chart's place may have changed its coordinates or offset.
  if (ventana_.Activa().Cargada()) ventana_.LoadActiveChart(ventana_.ActiveChart().Id);
}

void ControladorEntrada::CrearPais() { DespuesDeLugares(database::ui::CrearPais(&ventana_, ventana_.DataFilePath())); }
void ControladorEntrada::ModificarPais() {
  DespuesDeLugares(database::ui::ModificarPais(&ventana_, ventana_.DataFilePath()));
}
void ControladorEntrada::BorrarPais() { DespuesDeLugares(database::ui::BorrarPais(&ventana_, ventana_.DataFilePath())); }
void ControladorEntrada::CrearLugar() {
  DespuesDeLugares(database::ui::CrearLugar(&ventana_, ventana_.DataFilePath(), servicios_));
}
void ControladorEntrada::ModificarLugar() {
  DespuesDeLugares(database::ui::ModificarLugar(&ventana_, ventana_.DataFilePath(), servicios_));
}
void ControladorEntrada::BorrarLugar() {
  DespuesDeLugares(database::ui::BorrarLugar(&ventana_, ventana_.DataFilePath()));
}

void ControladorEntrada::IrAMapa() {
  QDockWidget* dock = ventana_.DockDatos();
  dock->show();
  if (auto* paginas = qobject_cast<QTabWidget*>(dock->widget())) paginas->setCurrentWidget(Panel());
  // The panel hides its button without a map service.
  QPushButton* boton = Panel()->BotonMapa();
  if (boton->isHidden()) {
    platform::ui::DialogosActuales().Aviso(&ventana_, "Caelumetra", "El mapa no esta disponible.");
    return;
  }
  boton->click();
}

}  // namespace caelumetra::app::ui
