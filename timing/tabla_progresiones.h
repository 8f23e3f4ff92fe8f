#pragma once
// Contents of the progressions list: every point and cusp in every frame of
// the calculation set, as the list view and the printed page show them.

#include <array>
#include <cstdint>
#include <string>

#include "timing/conjunto_calculo.h"

namespace caelumetra::timing {

struct TListProgPrintCell {
  std::string Texto;            // degrees, minutes, seconds (within the sign for positions)
  int Signo = -1;               // sign 0..11 drawn after the text, -1 for none
  std::uint8_t Movimiento = 0;  // 1: the point moves backward (shown only in ColumnaConMovimiento columns)
  std::uint8_t Lleno = 0;       // 1: the cell has content
};

inline constexpr int kFilasProgresiones = 24;    // points 1..12, then cusps 1..12
inline constexpr int kColumnasProgresiones = 11;

// Celdas[fila - 1][columna - 1] for rows 1..24 and columns 1..11.
using TablaProgresiones =
    std::array<std::array<TListProgPrintCell, kColumnasProgresiones>, kFilasProgresiones>;

struct TListadoProgresiones {
  std::string Titulo;       // TituloListadoProgresiones
  std::string Informacion;  // InformacionProgresiones, lines joined by CR LF
  // Why the directed columns are empty (MotivoSinDirecciones); "" when the
  // set has its directions or there is nothing to direct.
  std::string SinDirecciones;
  TablaProgresiones Celdas{};
};

// "Natal Ecliptica" .. "Radix Transcurrido" for columns 1..11; empty outside.
std::string TituloColumnaProgresiones(int columna);
// Rows 1..12: the point's name; rows 13..24: "Casa 1" .. "Casa 12".
std::string EtiquetaFilaProgresiones(int fila);
// The columns whose point cells carry the motion flag: 1, 2, 4, 5, 9, 10.
bool ColumnaConMovimiento(int columna);

// The whole list for the set's target moment. When the directed frames are
// missing they are computed on a copy (the set itself is not changed). The
// "Radix Transcurrido" column is filled only with `mostrarRadixTranscurrido`
// and when that frame exists. A frame that is absent leaves its cells empty;
// directions the dates do not admit also say why (SinDirecciones).
// May throw the JPL reader's errors when frames have to be computed.
TListadoProgresiones ContenidoListadoProgresiones(const TCalculoCarta& calculo, const std::string& nombre,
                                                  bool mostrarRadixTranscurrido = true);

}  // namespace caelumetra::timing
