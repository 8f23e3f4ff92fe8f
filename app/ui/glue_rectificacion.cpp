#include "app/ui/glue_rectificacion.h"

#include <QDate>
#include <QWidget>
#include <filesystem>

#include "app/sesion.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "platform/ui/dialogos.h"
#include "rectification/sesion_dp.h"
#include "rectification/ui/form_prediccion_ta.h"
#include "rectification/ui/form_rectificacion_dp.h"
#include "rectification/ui/form_rectificacion_topo.h"

namespace caelumetra::app::ui {
namespace {

const QString kSinCarta = "Seleccione una carta (doble clic en la lista) antes de rectificar.";

void Aviso(QWidget* ventana, const QString& titulo, const QString& texto) {
  platform::ui::DialogosActuales().Aviso(ventana, titulo, texto);
}

// The active chart as stored (with its events) and the file's places.
bool LeerPersona(const TSesion& sesion, database::TPersona& persona, database::TAgeLocationList& lugares,
                 std::string& mensaje) {
  const database::ResultadoDatos l = database::LoadPlaces(sesion.ArchivoDatos(), lugares);
  if (!l) {
    mensaje = l.mensaje;
    return false;
  }
  const database::ResultadoDatos r =
      database::ReadChart(sesion.ArchivoDatos(), sesion.Activa().Carta().Id, lugares, persona);
  mensaje = r.mensaje;
  return r.ok;
}

// A dialog of the active chart that needs its data file: the chart chosen,
// the file there, the chart as stored and the file's places read.
bool CartaYArchivo(QWidget* ventana, const TSesion& sesion, const QString& titulo, const QString& sinCarta,
                   database::TPersona& persona, database::TAgeLocationList& lugares) {
  if (!sesion.Activa().Cargada()) {
    Aviso(ventana, titulo, sinCarta);
    return false;
  }
  std::error_code ec;
  if (sesion.ArchivoDatos().empty() || !std::filesystem::is_regular_file(sesion.ArchivoDatos(), ec)) {
    Aviso(ventana, titulo, "No hay archivo de datos cargado.");
    return false;
  }
  std::string mensaje;
  if (!LeerPersona(sesion, persona, lugares, mensaje)) {
    Aviso(ventana, titulo, QString::fromStdString(mensaje));
    return false;
  }
  return true;
}

}  // namespace

TRectificacionDPMainGlue::TRectificacionDPMainGlue(QWidget* ventana, const TSesion& sesion)
    : QObject(ventana), ventana_(ventana), sesion_(sesion) {}

TRectificacionDPMainGlue::~TRectificacionDPMainGlue() { delete formulario_; }

void TRectificacionDPMainGlue::Abrir() {
  const QString titulo = "Rectificacion asistida (DP)";
  if (formulario_ != nullptr && formulario_->isVisible()) {
    formulario_->setWindowState(formulario_->windowState() & ~Qt::WindowMinimized);
    formulario_->raise();
    formulario_->activateWindow();
    return;
  }
  const CartaActiva& activa = sesion_.Activa();
  if (!activa.Cargada()) {
    Aviso(ventana_, titulo, kSinCarta);
    return;
  }
  if (!activa.Calculada() || activa.Natal().Planetas.size() <= 12) {
    Aviso(ventana_, titulo, "La carta activa no tiene planetas calculados.");
    return;
  }
  database::TPersona persona;
  database::TAgeLocationList lugares;
  std::string mensaje;
  if (!LeerPersona(sesion_, persona, lugares, mensaje)) {
    Aviso(ventana_, titulo, QString::fromStdString(mensaje));
    return;
  }
  rectification::TRectifDPSesion sesion =
      rectification::NuevaSesionDP(activa.Carta().Nombre, activa.Carta().Apellidos, activa.Natal(), persona.Sucesos);
  delete formulario_;
  formulario_ = new rectification::ui::TFormRectificacionDP(std::move(sesion), activa.Calculo().Opciones.Latitud,
                                                            ventana_);
  formulario_->show();
  formulario_->raise();
  formulario_->activateWindow();
}

TRectificacionMainGlue::TRectificacionMainGlue(QWidget* ventana, const TSesion& sesion)
    : QObject(ventana), ventana_(ventana), sesion_(sesion) {}

void TRectificacionMainGlue::Abrir() {
  database::TPersona persona;
  database::TAgeLocationList lugares;
  if (!CartaYArchivo(ventana_, sesion_, "Rectificacion Topocentrica", kSinCarta, persona, lugares)) return;
  const CartaActiva& activa = sesion_.Activa();
  rectification::ui::TFormRectificacion dialogo(activa.Natal(), persona, std::move(lugares), ventana_);
  dialogo.exec();
}

TPrediccionMainGlue::TPrediccionMainGlue(QWidget* ventana, const TSesion& sesion)
    : QObject(ventana), ventana_(ventana), sesion_(sesion) {}

void TPrediccionMainGlue::Abrir() {
  database::TPersona persona;
  database::TAgeLocationList lugares;
  if (!CartaYArchivo(ventana_, sesion_, "Prediccion - Transitos Ascensionales",
                     "Seleccione una carta (doble clic en la lista) antes de buscar predicciones.", persona, lugares)) {
    return;
  }
  const QDate hoy = QDate::currentDate();
  rectification::ui::TFormPrediccionTA dialogo(sesion_.Activa().Natal(), std::move(persona), std::move(lugares),
                                               {hoy.year(), hoy.month(), hoy.day()}, ventana_);
  dialogo.exec();
}

}  // namespace caelumetra::app::ui
