/*
 * Builds the 24 by 11 grid of the progressions list. ContenidoListadoProgresiones picks the
 * calculation set to read, computing the directed frames on a copy when they are absent. It then
 * walks the columns and lets LlenarColumna fill each one from the chart that CartaDeColumna gives
 * it. Rows 1..12 come from the chart's points and rows 13..24 from its cusps. CeldaPunto and
 * CeldaCuspide format each cell as a position within its sign or as a meridian proportion with its
 * quadrant, depending only on the column's kind.
 */
#include "timing/tabla_progresiones.h"

#include <cstdio>

#include "base/angulos.h"
#include "base/formato_angulos.h"
#include "chart/nombres.h"
#include "timing/calcular_direcciones.h"
#include "timing/encabezado_progresiones.h"
#include "timing/marco_dirigido.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {
namespace {

// Columns 1..11.
enum Columna : int {
  // Numbered from 1, so a column minus 1 is its index in kTitulos and in a row of Celdas;
  // kRadixTranscurrido, 11, is the last of kColumnasProgresiones.
  kNatalEcliptica = 1,
  kNatalAscensional,
  kNatalDMO,
  kTransitoEcliptico,
  kTransitoAscensional,
  kTransitoDMO,
  kPrimariaDirecta,
  kPrimariaConversa,
  kSecundaria,
  kArcoSolar,
  kRadixTranscurrido,
};

// Text is the degree within the sign, Signo is the sign of the longitude, and the trailing 1 marks
// the cell as full.
TListProgPrintCell CeldaPosicion(Extended posicion, std::uint8_t movimiento) {
  return {base::FormatoGrados(base::GradoEnSigno(posicion)), base::SignoDeLongitud(posicion), movimiento, 1};
}

// DMO cells carry no sign (-1). The quadrant is appended only when it is 1..4, so 30 in quadrant 2
// reads as the formatted 30 followed by " (2)", while any other quadrant leaves the bare degrees.
TListProgPrintCell CeldaDMO(Extended valor, int cuadrante) {
  std::string texto = base::FormatoGrados(valor);
  if (cuadrante >= 1 && cuadrante <= 4) {
    char sufijo[16];
    std::snprintf(sufijo, sizeof sufijo, " (%d)", cuadrante);
    texto += sufijo;
  }
  return {texto, -1, 0, 1};
}

// Meridian proportion and quadrant of each cusp, fixed by its place in the
// house circle: the Ascendant and Descendant at 90, the meridian at 0.
TListProgPrintCell CeldaDMOCuspide(int cuspide) {
  // Indexed by cusp minus 1, so cuspide must be 1..12: cusp 4 gives 0 in quadrant 3, and cusp 10
  // gives 0 in quadrant 1.
  static constexpr int kValor[12] = {90, 60, 30, 0, 30, 60, 90, 60, 30, 0, 30, 60};
  static constexpr int kCuadrante[12] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1};
  return CeldaDMO(kValor[cuspide - 1], kCuadrante[cuspide - 1]);
}

// The chart each column reads.
const chart::TCartaData& CartaDeColumna(const TCalculoCarta& c, int columna) {
  // Columns 1..3 read the natal chart and 4..6 the transit; any number outside 1..10 falls to the
  // default, the radix transcurrido chart.
  switch (columna) {
    case kNatalEcliptica:
    case kNatalAscensional:
    case kNatalDMO:
      return c.Natal;
    case kTransitoEcliptico:
    case kTransitoAscensional:
    case kTransitoDMO:
      return c.Transito;
    case kPrimariaDirecta:
      return c.DirPrimariaDirecta;
    case kPrimariaConversa:
      return c.DirPrimariaConversa;
    case kSecundaria:
      return c.DirSecundaria;
    case kArcoSolar:
      return c.ArcoSolar;
    default:
      return c.RadixTranscurrido;
  }
}

bool EsAscensional(int columna) { return columna == kNatalAscensional || columna == kTransitoAscensional; }
bool EsDMO(int columna) { return columna == kNatalDMO || columna == kTransitoDMO; }

// DMO columns take the point's meridian proportion and quadrant. Other columns take oblique
// ascension or longitude, and copy the retrograde flag only where ColumnaConMovimiento allows, so
// columns 3, 6, 7, 8 and 11 never show motion.
TListProgPrintCell CeldaPunto(const chart::TCartaData& carta, int columna, int punto) {
  const chart::RecPlaneta& p = carta.Planetas[punto];
  if (EsDMO(columna)) return CeldaDMO(p.ProporcionMeridiana, p.Cuadrante);
  const std::uint8_t movimiento = ColumnaConMovimiento(columna) ? p.Retrogrado : 0;
  return CeldaPosicion(EsAscensional(columna) ? p.AscensionOblicua : p.Longitud, movimiento);
}

// Cusp cells never carry motion. DMO cusps come from the fixed table rather than the chart; the
// others use cuspide 1..12 directly as the index into the ascensional or ecliptic house table.
TListProgPrintCell CeldaCuspide(const chart::TCartaData& carta, int columna, int cuspide) {
  if (EsDMO(columna)) return CeldaDMOCuspide(cuspide);
  const chart::InfoCasas& tabla = EsAscensional(columna) ? carta.CasasAscensionales : carta.CasasEclipticas;
  return CeldaPosicion(tabla[cuspide].Longitud, 0);
}

// A chart that FuenteCompleta rejects leaves the whole column at its default cells, with Lleno 0.
// Point i goes to row index i - 1 and cusp i to kNumPuntos + i - 1; with the header's 24 rows,
// cusp 1 lands on the 13th row.
void LlenarColumna(const chart::TCartaData& carta, int columna, TablaProgresiones& celdas) {
  if (!FuenteCompleta(carta)) return;
  for (int i = 1; i <= chart::kNumPuntos; ++i) {
    // A body without a position leaves its cell empty.
    if (chart::TienePosicion(carta, i)) celdas[i - 1][columna - 1] = CeldaPunto(carta, columna, i);
    celdas[chart::kNumPuntos + i - 1][columna - 1] = CeldaCuspide(carta, columna, i);
  }
}

}  // namespace

// Out-of-range columns give an empty string instead of reading past kTitulos.
std::string TituloColumnaProgresiones(int columna) {
  static constexpr const char* kTitulos[kColumnasProgresiones] = {
      "Natal Ecliptica", "Natal Ascensional", "Natal DMO",     "Trans. Ecliptico", "Trans. Ascensional",
      "Trans. DMO",      "DirP Directa",      "DirP Conversa", "Dir. Secundaria",  "Arco Solar",
      "Radix Transcurrido"};
  return columna >= 1 && columna <= kColumnasProgresiones ? kTitulos[columna - 1] : "";
}

// Rows after the points are numbered cusps, so row 13 gives "Casa 1"; anything outside
// 1..kFilasProgresiones gives an empty string.
std::string EtiquetaFilaProgresiones(int fila) {
  if (fila >= 1 && fila <= chart::kNumPuntos) return chart::NombreCuerpo(fila);
  if (fila > chart::kNumPuntos && fila <= kFilasProgresiones) return "Casa " + std::to_string(fila - chart::kNumPuntos);
  return {};
}

bool ColumnaConMovimiento(int columna) {
  return columna == kNatalEcliptica || columna == kNatalAscensional || columna == kTransitoEcliptico ||
         columna == kTransitoAscensional || columna == kSecundaria || columna == kArcoSolar;
}

// The title is set first, so every early return still carries it. Without a computed natal chart
// the list is empty and gives no reason; with an unusable target moment, only the reason is
// filled.
TListadoProgresiones ContenidoListadoProgresiones(const TCalculoCarta& calculo, const std::string& nombre,
                                                  bool mostrarRadixTranscurrido) {
  TListadoProgresiones r;
  r.Titulo = TituloListadoProgresiones(nombre);
  if (!chart::CartaCalculada(calculo.Natal)) return r;
  if (!FechaValida(calculo.MomentoTransito)) {
    // An empty list that says why.
    r.SinDirecciones = MotivoSinDirecciones(calculo).value_or(std::string());
    return r;
  }
  // When the set lacks its directions, they are computed on the copy propio and c is pointed at
  // it, so the caller's set is left as it came; CalcularDirecciones is told whether the copy's
  // transit chart is computed.
  TCalculoCarta propio;
  const TCalculoCarta* c = &calculo;
  if (!DireccionesPresentes(calculo)) {
    propio = calculo;
    CalcularDirecciones(propio, chart::CartaCalculada(propio.Transito));
    c = &propio;
  }
  r.Informacion = InformacionProgresiones(*c);
  // The reason is read after any computing, so columns that could be filled still appear beside
  // the explanation for the ones that could not.
  r.SinDirecciones = MotivoSinDirecciones(*c).value_or(std::string());
  for (int columna = 1; columna <= kColumnasProgresiones; ++columna) {
    // A skipped radix column keeps its default, empty cells.
    if (columna == kRadixTranscurrido && !mostrarRadixTranscurrido) continue;
    LlenarColumna(CartaDeColumna(*c, columna), columna, r.Celdas);
  }
  return r;
}

}  // namespace caelumetra::timing
