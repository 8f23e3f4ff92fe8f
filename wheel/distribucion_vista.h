#pragma once
// Where the wheel view puts the wheel and the side panel's blocks in the
// space it has: the blocks in columns beside the wheel while the wheel keeps
// its least side, the columns that do not fit then in rows below it; the
// wheel never smaller than its least side, nothing on top of anything
// else. What does not fit in the view makes the content larger than the
// view, which then scrolls. The zoom scales the wheel from the size that
// fits.
//
// Lengths are the painter's device-independent units.

#include <vector>

#include "wheel/geometria_rueda.h"

namespace caelumetra::wheel {

enum class LadoBloque { Izquierda, Derecha };

struct BloqueVista {
  double ancho = 0;
  double alto = 0;
  // The inner chart's blocks go left of the wheel, the outer chart's
  // right; a block at the foot of its column (the dispositor table) sits
  // at the column's bottom.
  LadoBloque lado = LadoBloque::Izquierda;
  bool alPie = false;
};

struct EntradaVista {
  double ancho = 0;  // the view
  double alto = 0;
  std::vector<BloqueVista> bloques;  // in reading order on each side
  double ladoMinimo = 0;             // the wheel's least side
  double zoom = 1;                   // 1: the wheel as large as the space allows
};

inline constexpr double kMargenVista = 10;   // round the content
inline constexpr double kHuecoBloques = 12;  // between blocks and between columns
inline constexpr double kZoomMaximo = 4;

struct DistribucionVista {
  Rectangulo rueda;                  // the wheel's square
  std::vector<Rectangulo> bloques;   // in the order of the entry
  std::vector<bool> alLado;          // each block beside the wheel (else below it)
  double ladoAjustado = 0;           // the wheel's side at zoom 1
  double ancho = 0;                  // the content: at least the view's size
  double alto = 0;
};

// Nothing but an empty content for a view without area.
DistribucionVista DistribuirVista(const EntradaVista& entrada);

// The zoom kept within bounds: never so low that a wheel that fits at
// `ladoAjustado` falls below its least side, never above kZoomMaximo.
double ZoomAcotado(double zoom, double ladoAjustado, double ladoMinimo);

}  // namespace caelumetra::wheel
