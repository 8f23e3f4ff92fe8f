#pragma once
// The transposed radix compared with the solar return: the natal chart
// turned in the ascensional frame by the arc from the natal ARMC to the
// return's, every transposed body paired with every body of the return,
// 144 pairs with their distance in oblique ascension and the mark of those
// within an orb.

#include <cstdint>
#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "returns/carta_retorno.h"
#include "returns/revolucion_solar.h"
#include "timing/marco_dirigido.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::returns {

struct TParTranspuestoRS {
  std::int32_t Transpuesto = 0;  // body 1..12 of the transposed radix
  std::int32_t Retorno = 0;      // body 1..12 of the solar return
  Extended Diferencia = 0;       // degrees, 0..180
  bool DentroDeOrbe = false;
};
using TArrParTranspuestoRS = std::vector<TParTranspuestoRS>;

// DistanciaArco — the arc between two angles, [0,180]: c = |b − a| less
// 360 while above 360; 360 − c when c > 180. 359 and 1 give 2.
Extended DistanciaArco(Extended a, Extended b);

// ParesTranspuestoRS — for p = 1..12, r = 1..12 in that order: the distance
// between the return body's oblique ascension (descension) and the
// transposed body's, within the orb when <= `orbe` (an orb of 0 counts
// only exact pairs).
TArrParTranspuestoRS ParesTranspuestoRS(const timing::MarcoDirigido& transpuesto, const chart::TCartaData& retorno,
                                        int orbe);

// The grid's columns.
enum class ColumnaPares { Transpuesto = 0, Retorno = 1, Diferencia = 2, DentroDeOrbe = 3 };

// OrdenarPares — a stable sort on one column: the bodies by name (byte
// order), the difference by value, "No" before "Si"; descending reverses.
// Equal keys keep their order.
void OrdenarPares(TArrParTranspuestoRS& pares, ColumnaPares columna, bool ascendente);

// The grid's sort state: a click on the column sorted last reverses the
// direction, another column sorts ascending.
class OrdenDePares {
 public:
  void Reiniciar() { columna_ = -1, ascendente_ = true; }
  void Pulsar(TArrParTranspuestoRS& pares, ColumnaPares columna);
  int Columna() const { return columna_; }
  bool Ascendente() const { return ascendente_; }

 private:
  int columna_ = -1;
  bool ascendente_ = true;
};

struct ResultadoRadixRS {
  bool ok = false;
  std::string mensaje;                 // Spanish, when !ok
  ResultadoRevolucionSolar revolucion; // the solar return at the place
  timing::MarcoDirigido transpuesto;   // the natal chart turned to the return's ARMC
  TArrParTranspuestoRS pares;          // sorted by difference, ascending
  int dentro = 0;                      // pairs within the orb
};

// CompararRadixTranscurridoRS — the comparison for a year and a place.
// Given:     natal   the computed natal chart (its record gives DatosRetorno)
//            orbe    whole degrees, 0..30
//            modo    how the transposed radix is directed (the session's)
// Returned:  !ok with "No se pudo calcular la Revolucion Solar de ese
//            anio." when the return or its chart fails.
ResultadoRadixRS CompararRadixTranscurridoRS(const chart::TCartaData& natal, int anio, const LugarRetorno& lugar,
                                             int orbe, timing::LatitudEnDirecciones modo);

// "%d de %d pares dentro del orbe de %.1f grados."
std::string TextoResumenPares(int dentro, int total, double orbe);

}  // namespace caelumetra::returns
