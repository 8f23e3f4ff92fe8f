/*
 * Pairs every body of a radix transposed to a solar return's ARMC with every body of that return,
 * and sorts the pairs for a grid. CompararRadixTranscurridoRS drives it: it casts the return,
 * transposes the natal chart, builds the pairs through ParesTranspuestoRS and DistanciaArco, and
 * sorts them by difference. OrdenDePares keeps the last column and direction between clicks and
 * re-sorts through OrdenarPares.
 */
#include "returns/radix_transcurrido_rs.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "chart/nombres.h"
#include "timing/direccion_primaria.h"

namespace caelumetra::returns {
namespace {

// Whether `a` belongs after `b` in the column's ascending order.
bool Despues(const TParTranspuestoRS& a, const TParTranspuestoRS& b, ColumnaPares columna) {
  // DentroDeOrbe puts an in-orb pair after an out-of-orb one, so ascending order lists "No" first.
  // Two pairs with the same mark are never after one another, so they keep their order.
  switch (columna) {
    case ColumnaPares::Transpuesto: return chart::NombreCuerpo(a.Transpuesto) > chart::NombreCuerpo(b.Transpuesto);
    case ColumnaPares::Retorno: return chart::NombreCuerpo(a.Retorno) > chart::NombreCuerpo(b.Retorno);
    case ColumnaPares::Diferencia: return a.Diferencia > b.Diferencia;
    case ColumnaPares::DentroDeOrbe: return a.DentroDeOrbe && !b.DentroDeOrbe;
  }
  return false;
}

}  // namespace

Extended DistanciaArco(Extended a, Extended b) {
  Extended c = std::fabs(b - a);
  // A multiple of 360 folds to 360 rather than 0, and the next line turns that into 0: 720 and 0
  // give 0, while 725 and 0 give 5.
  if (c > 360) c = std::fmod(c, 360.0L) == 0 ? 360 : std::fmod(c, 360.0L);
  return c > 180 ? 360 - c : c;
}

TArrParTranspuestoRS ParesTranspuestoRS(const timing::MarcoDirigido& transpuesto, const chart::TCartaData& retorno,
                                        int orbe) {
  TArrParTranspuestoRS pares;
  // An incomplete transposed frame or an uncomputed return chart yields no pairs, which the caller
  // reports as a failed return.
  if (transpuesto.Planetas.size() < static_cast<std::size_t>(chart::kTamanoArreglo) || !chart::CartaCalculada(retorno)) {
    return pares;
  }
  pares.reserve(chart::kNumPuntos * chart::kNumPuntos);
  // Bodies are 1-based, and p is the outer loop, so the first 12 pairs all belong to transposed
  // body 1.
  for (int p = 1; p <= chart::kNumPuntos; ++p) {
    for (int r = 1; r <= chart::kNumPuntos; ++r) {
      TParTranspuestoRS par;
      par.Transpuesto = p;
      par.Retorno = r;
      par.Diferencia =
          DistanciaArco(retorno.Planetas[r].AscensionOblicua, transpuesto.Planetas[p].AscensionOblicua);
      par.DentroDeOrbe = par.Diferencia <= orbe;
      pares.push_back(par);
    }
  }
  return pares;
}

void OrdenarPares(TArrParTranspuestoRS& pares, ColumnaPares columna, bool ascendente) {
  // Neighbours change places only when strictly out of order.
  for (std::size_t fin = pares.size(); fin > 1; --fin) {
    bool cambio = false;
    for (std::size_t i = 0; i + 1 < fin; ++i) {
      const bool fuera = ascendente ? Despues(pares[i], pares[i + 1], columna) : Despues(pares[i + 1], pares[i], columna);
      if (fuera) {
        std::swap(pares[i], pares[i + 1]);
        cambio = true;
      }
    }
    if (!cambio) break;
  }
}

void OrdenDePares::Pulsar(TArrParTranspuestoRS& pares, ColumnaPares columna) {
  const int c = static_cast<int>(columna);
  // columna_ starts at −1, so the first click on any column sorts ascending, and a second click on
  // the same column sorts descending.
  ascendente_ = c == columna_ ? !ascendente_ : true;
  columna_ = c;
  OrdenarPares(pares, columna, ascendente_);
}

ResultadoRadixRS CompararRadixTranscurridoRS(const chart::TCartaData& natal, int anio, const LugarRetorno& lugar,
                                             int orbe, timing::LatitudEnDirecciones modo) {
  ResultadoRadixRS r;
  constexpr const char* kSinRevolucion = "No se pudo calcular la Revolucion Solar de ese anio.";
  if (!chart::CartaCalculada(natal)) {
    r.mensaje = "No se pudo cargar la fecha de nacimiento de la persona.";
    return r;
  }
  r.revolucion = RevolucionSolarDeCarta(natal, anio, lugar);
  // A jdUT of 0 counts as no return even when ok is set.
  if (!r.revolucion.ok || r.revolucion.jdUT == 0 || !chart::CartaCalculada(r.revolucion.carta)) {
    r.mensaje = kSinRevolucion;
    return r;
  }
  // The radix is turned from the natal ARMC to the return's ARMC, keeping the natal latitude and
  // obliquity.
  r.transpuesto = timing::TransponerRadix(natal.Planetas, natal.CasasEclipticas, natal.CasasAscensionales,
                                          natal.Latitud, natal.Oblicuidad, r.revolucion.carta.ARMC, natal.ARMC, modo);
  r.pares = ParesTranspuestoRS(r.transpuesto, r.revolucion.carta, orbe);
  if (r.pares.empty()) {
    r.mensaje = kSinRevolucion;
    return r;
  }
  // The grid opens with the closest pairs first, and ties keep the p-major order.
  OrdenarPares(r.pares, ColumnaPares::Diferencia, true);
  for (const TParTranspuestoRS& par : r.pares) r.dentro += par.DentroDeOrbe ? 1 : 0;
  r.ok = true;
  return r;
}

std::string TextoResumenPares(int dentro, int total, double orbe) {
  // snprintf truncates a text longer than the 96-byte buffer instead of writing past it.
  char texto[96];
  std::snprintf(texto, sizeof texto, "%d de %d pares dentro del orbe de %.1f grados.", dentro, total, orbe);
  return texto;
}

}  // namespace caelumetra::returns
