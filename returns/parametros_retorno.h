#pragma once
// How the return of each body is searched: what the user chooses (a year, a
// cycle, or a month), where the window starts and how long it is, the
// sampling step, which root is kept, and whether only a JPL file may serve
// the positions. The Sun has its own search (revolucion_solar.h).

#include <span>
#include <string>

#include "base/extended.h"

namespace caelumetra::returns {

enum class EleccionVentana {
  Anio,     // "Calcular para:" a year: the window starts on 1 January
  Ciclo,    // "Retorno numero:" the n-th mean period after birth
  AnioMes,  // "Año:" and "Mes:": the window is the month
};

enum class RaizConservada {
  MasCercanaAlInicio,  // of the whole window, the root nearest its start (the earliest on a tie)
  Primera,             // the first root the sampling brackets
  DelMes,              // the first or second root inside the month
};

struct ParametrosRetorno {
  int cuerpo = 0;                  // engine body (kLuna .. kNodo)
  const char* nombre = "";         // "Mercurio", as the messages name it
  const char* titulo = "";         // caption of the window and the menu entry
  const char* conArticulo = "";     // "el Retorno de Venus", as the messages name the return
  EleccionVentana eleccion = EleccionVentana::Anio;
  Extended ventanaDias = 0;        // length of the window (the month's own for AnioMes)
  Extended pasoDias = 0;           // sampling step of the window
  // Sampling step of the search for the next returns after a date: the
  // longest that never holds two crossings. The Moon never turns back,
  // moves at most 15.4° a day (46° in three days, far from the 180° at
  // which a difference folds) and needs 27 days to come round again: three
  // days. The planets turn back, and two crossings near a station can be
  // hours apart: their window's step.
  Extended pasoSeguidosDias = 0;
  RaizConservada raiz = RaizConservada::MasCercanaAlInicio;
  bool soloJPL = false;            // positions from a JPL file only
  Extended periodoDias = 0;        // mean time between two returns (Ciclo: one cycle)
  Extended adelantoDias = 0;       // Ciclo: the window starts this long before n periods
  std::span<const char* const> ciclos;  // Ciclo: the entries of "Retorno numero:" (years)
  int primerAnio = 1900;           // Anio and AnioMes: the years offered
  int ultimoAnio = 2100;
};

// The bodies whose returns are searched here, in menu order: Mercury,
// Venus, Mars, Jupiter, Saturn, the Moon, the node.
std::span<const ParametrosRetorno> ParametrosRetornos();

// The parameters of one body; nullptr for a body without a return search
// of this kind (the Sun, the outer planets, Fortuna).
const ParametrosRetorno* ParametrosDe(int cuerpo);

// The number of samples after the first: trunc(window / step + 0.999999).
long long NumeroMuestras(Extended ventanaDias, Extended pasoDias);

// A cycle number clamped to the entries of the body's list (1..count).
int CicloValido(const ParametrosRetorno& p, int ciclo);

}  // namespace caelumetra::returns
