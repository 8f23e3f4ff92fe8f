#pragma once
// The active chart of the main window: which chart of the data file it is,
// whether it is loaded and computed, and its calculation set (natal chart,
// transit chart and directed frames) for the present transit moment. A new
// transit moment recomputes only the transit chart and the frames derived
// from it, and only when it moved by 1e-9 day or more.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart/registros_carta.h"
#include "database/archivo_datos.h"
#include "database/cargar_carta.h"
#include "database/registros_datos.h"
#include "timing/conjunto_calculo.h"

namespace caelumetra::app {

struct MomentoTransito {
  MomentoTransito() = default;
  MomentoTransito(double ut, double lat, double lon, std::string nombre = {}, bool inicio = false)
      : tiempoUniversal(ut), latitud(lat), longitud(lon), lugar(std::move(nombre)), porDefecto(inicio) {}

  double tiempoUniversal = 0;  // date-time value
  double latitud = 0;          // north positive
  double longitud = 0;         // west positive
  std::string lugar;           // "Madrid, España"; "" for a point without names
  // The start moment, whose place follows the user's present place or,
  // without one, the active chart's birth place, until an event, the panel
  // or a return gives another moment.
  bool porDefecto = false;
};

struct ResultadoCartaActiva {
  bool ok = false;
  std::string mensaje;  // Spanish text to show when !ok (may be empty)
};

class CartaActiva {
 public:
  // The start moment is the transit moment until another one is set; its
  // place is the present place when the user set one, else the active
  // chart's birth place once a chart is loaded (before that latitude 0,
  // longitude 0). Its chart is computed by the first FijarMomentoTransito or
  // Calcular.
  explicit CartaActiva(double momentoInicio);

  bool Cargada() const { return cargada_; }
  bool Calculada() const { return calculada_; }
  const database::TCarta& Carta() const { return carta_; }
  const timing::TCalculoCarta& Calculo() const { return calculo_; }
  const chart::TCartaData& Natal() const { return calculo_.Natal; }
  const chart::TCartaData& Transito() const { return calculo_.Transito; }
  const MomentoTransito& Momento() const { return momento_; }
  // The offset of the natal chart with its source, and the damaged parts of
  // the chart read all the same (its damaged events), of the last load.
  const database::OffsetResuelto& DesfaseNatal() const { return detalle_.desfase; }
  const std::vector<std::string>& Avisos() const { return detalle_.avisos; }

  // Makes chart `id` of the data file's lines the active one and computes
  // it; on any failure the previous chart and state stay.
  ResultadoCartaActiva Cargar(const database::LineasDatos& lineas, std::int32_t id);
  // Computes the active chart when not yet computed (reading the data file
  // only then).
  ResultadoCartaActiva Calcular(const std::filesystem::path& archivo);
  // No active chart any more (its chart left the data file): the natal and
  // derived charts go, the transit chart of the present moment stays.
  void Descartar();
  // A new transit moment and place; the transit chart and the directions
  // follow it.
  ResultadoCartaActiva FijarMomentoTransito(const MomentoTransito& momento);
  // A chart already cast for the moment (a return, a lunation: its houses
  // may follow the search's own rules) becomes the transit chart; the
  // directions follow it, and a later FijarMomentoTransito of the same
  // moment and place keeps it. On a failure the previous state stays.
  ResultadoCartaActiva FijarCartaTransito(const MomentoTransito& momento, const chart::TCartaData& carta);
  // The transit chart cast again, the ordinary way, for the present moment
  // and place (a return of another chart must not stay as this one's).
  ResultadoCartaActiva RecalcularTransito();
  // The user's present place (nullopt: none set); the start moment moves
  // there while it is still the transit moment.
  ResultadoCartaActiva FijarLugarActual(const std::optional<database::TAgeLocation>& lugar);

  // How the primary directions are directed (the user's setting, "con
  // latitud" until set); the frames of a computed chart follow at once. On
  // a failure the previous state stays.
  ResultadoCartaActiva FijarOpcionesDirecciones(const timing::OpcionesDirecciones& opciones);

 private:
  // Recomputes the transit chart unless it is already that of the moment,
  // then the directions of a computed natal chart; the chart computation
  // may throw the JPL reader's errors.
  void CalcularTransito();
  // Computes the natal chart of the stored chart, then the transit chart
  // and the directions; the computed flag follows the outcome.
  ResultadoCartaActiva CalcularNatal(const database::TPersona& persona, const database::TAgeLocationList& lugares);
  // Where the start moment is cast: the present place, the birth place of
  // the loaded chart, or latitude 0 and longitude 0.
  void LugarDelInicio();

  database::TCarta carta_;
  bool cargada_ = false;
  bool calculada_ = false;
  timing::TCalculoCarta calculo_;
  MomentoTransito momento_;
  MomentoTransito momentoCalculado_;  // the moment of the transit chart
  bool transitoCalculado_ = false;
  std::optional<database::TAgeLocation> lugarActual_;
  std::optional<database::TAgeLocation> lugarNatal_;  // of the loaded chart
  database::DetalleCarga detalle_;
};

}  // namespace caelumetra::app
