#pragma once
// The agenda's hits laid out on a time axis: one row per moving point,
// target and aspect, a bar from entry to exit with the exact moment marked,
// and the axis' marks. What the timeline view and its printed picture draw.

#include <string>
#include <vector>

#include "timing/agenda_barrido.h"

namespace caelumetra::timing {

struct BarraLineaTiempo {
  double inicio = 0;  // universal date-time values
  double partil = 0;
  double fin = 0;
  bool retrogrado = false;  // the grid's "R"
  std::size_t evento = 0;   // index in the events
};

struct FilaLineaTiempo {
  int movil = 0;
  bool movilCuspide = false;
  int blanco = 0;
  bool blancoCuspide = false;
  int aspecto = 0;
  std::string etiqueta;  // "Marte 120° Sol", "C10 90° Luna"
  std::vector<BarraLineaTiempo> barras;  // in time order
};

struct LineaTiempoAgenda {
  double desde = 0;  // the range the axis spans
  double hasta = 0;
  std::vector<FilaLineaTiempo> filas;
};

// The rows of the events over [desde, hasta]: one per (moving point,
// target, aspect), planets before cusps, each kind in point order, then by
// target and aspect.
LineaTiempoAgenda LineaTiempo(const TArrEventos& eventos, double desde, double hasta);

// A mark of the axis.
struct MarcaTiempo {
  double instante = 0;  // date-time value
  std::string texto;    // "ene 2025", "15", "2031"
  bool mayor = false;   // a month's (or year's) first mark, drawn longer
};
// Marks between desde and hasta, at most about `maximo` of them: days,
// weeks, months, quarters or years, whichever is finest within the limit.
// The display's offset (hours) moves them to local days.
std::vector<MarcaTiempo> MarcasTiempo(double desde, double hasta, int maximo, double desfaseHoras);

}  // namespace caelumetra::timing
