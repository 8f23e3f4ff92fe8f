#pragma once
// What the agenda window needs of the main window that hosts it: the active
// chart, the filter switches, the events panel's place and moment, how
// glyphs are drawn, and the display's local time. The main window's binder
// (TAgendaHostBinder) provides it; a test provides its own.

#include <optional>
#include <string>

#include "chart/colores.h"
#include "chart/opciones_glifos.h"
#include "chart/registros_carta.h"
#include "timing/agenda_relaciones.h"
#include "timing/agenda_rtf.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::timing::ui {

// The events panel's place.
struct LugarSucesoAgenda {
  double latitud = 0;   // north positive
  double longitud = 0;  // WEST positive
  std::string nombre;   // the place's name; empty for a typed point
};

class AnfitrionAgenda {
 public:
  virtual ~AnfitrionAgenda() = default;

  // The active natal chart, computed; nullptr when there is none.
  virtual const chart::TCartaData* CartaActiva() const = 0;
  // Given name and surname joined by a blank, trimmed.
  virtual std::string NombreCarta() const = 0;
  // "City, country" of the birth, either alone when the other is empty.
  virtual std::string LugarNacimiento() const = 0;

  // The filter switches: planets (CBP), cusps (CBC) and aspects (CBTA) as
  // ticked now, and setting them (ticked and enabled) while the main
  // window's own refresh waits until all are set.
  virtual InterruptoresAgenda Interruptores() const = 0;
  virtual void FijarInterruptores(const InterruptoresAgenda& interruptores) = 0;

  // The events panel's place, and its moment when it has one dated after
  // 1900 (for the report).
  virtual LugarSucesoAgenda LugarSuceso() const = 0;
  virtual std::optional<SucesoInforme> Suceso() const = 0;

  // The local time the grid and the report show ("HL"): the event's zone
  // offset when the panel holds an event after 1900, else the chart's.
  virtual double DesfaseHoras() const = 0;

  virtual chart::OpcionesGlifos Glifos() const = 0;
  virtual chart::TColores Colores() const = 0;
  // The orbs of the natal vectors and how primary directions direct.
  virtual chart::RecTolerancias Tolerancias() const = 0;
  virtual LatitudEnDirecciones Direcciones() const = 0;
};

}  // namespace caelumetra::timing::ui
