/*
 * Wraps a ListadoProgresiones view and reports two things to the caller: computation errors as
 * text, and the no-directions reason. The reason is returned only when it differs from the last
 * one reported, which sinDireccionesDicho_ remembers; a null set resets that memory.
 */
#include "timing/ui/controlador_progresiones.h"

#include <exception>

#include "timing/ui/listado_progresiones.h"

namespace caelumetra::timing::ui {

ControladorProgresiones::ControladorProgresiones(QWidget* padre) : vista_(new ListadoProgresiones(padre)) {}

std::string ControladorProgresiones::Refrescar(const TCalculoCarta* calculo, const std::string& nombre) {
  if (calculo == nullptr) {
    vista_->Limpiar();
    sinDireccionesDicho_.clear();
    return {};
  }
  try {
    vista_->Mostrar(*calculo, nombre);
  } catch (const std::exception& e) {
    return std::string("Error en el calculo: ") + e.what();
  }
  const std::string& motivo = vista_->Contenido().SinDirecciones;
  if (motivo == sinDireccionesDicho_) return {};
  sinDireccionesDicho_ = motivo;
  return motivo;
}

}  // namespace caelumetra::timing::ui
