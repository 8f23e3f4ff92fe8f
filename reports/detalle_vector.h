#pragma once
// The explanation of one cell of the vector table: both ends with their
// signs, ruled and occupied houses, the vector in the ecliptic frame, its
// ascensional counterpart (possibly carried by a dispositor), the cross
// vector of a double table, and in synergy the vector lists of both points.

#include <array>
#include <string>
#include <vector>

#include "chart/dignidades.h"
#include "reports/tabla_vectores.h"

namespace caelumetra::reports {

struct TDetExtremo {
  int Punto = 0;  // 1..24
  bool EsCuerpo = false;
  Extended PosicionEcliptica = 0;
  Extended PosicionAscensional = 0;
  int SignoEcliptico = 0;
  int SignoAscensional = 0;
  std::string RegidasEcliptica;     // CasasRegidas; a cusp its own number
  std::string RegidasAscensional;
  int OcupadaEcliptica = 0;         // CasaDePunto
  int OcupadaAscensional = 0;
  int DignidadEcliptica = 0;        // DignidadEnSigno of a body in its sign of each frame; 0 for a cusp
  int DignidadAscensional = 0;
  chart::Regentes RegentesEclipticos;  // rulers of the ecliptic sign: what the point is dispositor of
};

// What an end shows in one frame: its sign, dignity, ruled and occupied houses.
struct ExtremoEnMarco {
  int signo = 0;
  int dignidad = 0;
  std::string regidas;
  int ocupada = 0;
};
ExtremoEnMarco VistaEnMarco(const TDetExtremo& extremo, bool ascensional);
TDetExtremo ExtremoDetalle(const chart::TCartaData& carta, int punto, const chart::RecTolerancias& orbes);

struct BloqueDetalle {
  bool mostrar = false;
  int aspecto = 0;
  std::string separacion;      // FormatoGrados of the folded separation
  Extended desviacion = 0;
  TDetExtremo extremo1;
  TDetExtremo extremo2;
  bool ascensional1 = false;   // frame of each end (the movement block uses each chart's)
  bool ascensional2 = false;
  bool porDispositor = false;  // ascensional block: carried by a dispositor
};

struct TDetVectorCorto {
  int otro = 0;
  int aspecto = 0;
  Extended desviacion = 0;
  int propio = 0;  // the point whose list holds the item, drawn before the kind
};
using TDetVectorCortoArr = std::vector<TDetVectorCorto>;

// Every other point that forms a vector with `punto` by VectorMasCercano of
// the ecliptic positions, sorted by point; empty for an incomplete chart or
// a point out of range.
TDetVectorCortoArr ListaVectoresDePunto(const chart::TCartaData& carta, int punto, const chart::RecTolerancias& orbes);

struct DetalleVector {
  std::array<std::string, 3> titulos;  // rows 0, 2 and 4 of the detail grid
  BloqueDetalle ecliptico;
  BloqueDetalle ascensional;
  BloqueDetalle movimiento;
  bool sinergia = false;
  TDetVectorCortoArr listaA;  // synergy: A's vectors of the row point
  TDetVectorCortoArr listaB;  // synergy: B's vectors of the column point
};

struct EntradaDetalle {
  const EntradaTablaVectores* tabla = nullptr;
  const chart::TCartaData* natal = nullptr;  // the chart that explains the pair in double mode
  std::string nombreA;                       // synergy titles
  std::string nombreB;
  float filtroOrbe = kSinFiltroOrbe;
};

// The detail of cell (fila, columna), both in 1..24; empty blocks outside.
DetalleVector CalcularDetalle(const TablaVectores& tabla, const EntradaDetalle& entrada, int fila, int columna);

}  // namespace caelumetra::reports
