#include "chart/speculum.h"

#include <algorithm>
#include <cmath>

#include "base/angulos.h"
#include "base/seno_coseno.h"

namespace caelumetra::chart {
namespace {

// x in arc [a, b): a <= x < b, or across 0 when b < a.
bool EnArco(Extended x, Extended a, Extended b) { return b < a ? (x >= a || x < b) : (x >= a && x < b); }

Extended DistanciaAngular(Extended x, Extended e) {
  const Extended d = std::fabs(x - e);
  return d > 180.0L ? 360.0L - d : d;
}

struct Limites {
  Extended e1, e4, e7, e10;  // ecliptic cusps
  Extended a10, a4;          // ARMC and ARMC + 180
};

int CuadranteInicial(Extended l, const Limites& c) {
  int q = 0;
  if (EnArco(l, c.e10, c.e1)) q = 1;
  if (EnArco(l, c.e1, c.e4)) q = 2;
  if (EnArco(l, c.e4, c.e7)) q = 3;
  if (EnArco(l, c.e7, c.e10)) q = 4;
  return q;
}

// The neighbouring quadrant across the nearer bounding cusp.
int CuadranteVecino(int q, Extended l, const Limites& c) {
  switch (q) {
    case 1: return DistanciaAngular(l, c.e10) <= DistanciaAngular(l, c.e1) ? 4 : 2;
    case 2: return DistanciaAngular(l, c.e4) <= DistanciaAngular(l, c.e1) ? 3 : 1;
    case 3: return DistanciaAngular(l, c.e7) <= DistanciaAngular(l, c.e4) ? 4 : 2;
    default: return DistanciaAngular(l, c.e10) <= DistanciaAngular(l, c.e7) ? 1 : 3;
  }
}

Extended DistanciaMeridiana(int q, Extended alfa, const Limites& c) {
  Extended md = 0;
  switch (q) {
    case 1: md = alfa - c.a10; break;
    case 2: md = c.a4 - alfa; break;
    case 3: md = alfa - c.a4; break;
    default: md = c.a10 - alfa; break;
  }
  return md < 0 ? md + 360.0L : md;
}

// The quadrant the body stands in on the sky: above or below the horizon by
// its altitude, east or west by its hour angle (east while its right
// ascension is in arc [ARMC, ARMC + 180), as for the side "AO").
int CuadranteDelCielo(Extended alfa, const base::SenoCosenoExt& delta, const Limites& c,
                      const base::SenoCosenoExt& fi) {
  const base::SenoCosenoExt horario = base::SenoCosenoGrados(c.a10 - alfa);
  const bool sobreHorizonte = fi.seno * delta.seno + fi.coseno * delta.coseno * horario.coseno > 0;
  const bool oriental = EnArco(alfa, c.a10, c.a4);
  if (sobreHorizonte) return oriental ? 1 : 4;
  return oriental ? 2 : 3;
}

Extended Semiarco(int q, Extended ad) { return (q == 1 || q == 4) ? 90.0L + ad : 90.0L - ad; }

void SpeculumDeCuerpo(RecPlaneta& p, const Limites& c, const base::SenoCosenoExt& fi) {
  const base::SenoCosenoExt delta = base::SenoCosenoGrados(p.Declinacion);
  const Extended tanFi = fi.seno / fi.coseno;
  const Extended tanDelta = delta.seno / delta.coseno;
  const Extended l = p.Longitud;
  const Extended alfa = p.AscensionRecta;
  const Extended ad = ArcoSenoReflejado(tanFi * tanDelta);
  int q = CuadranteInicial(l, c);
  Extended md = 0, sa = 0;
  bool asentado = false;
  for (int pasada = 1; pasada <= 8 && !asentado; ++pasada) {
    if (pasada > 1) q = CuadranteVecino(q, l, c);
    md = DistanciaMeridiana(q, alfa, c);
    sa = Semiarco(q, ad);
    asentado = md <= sa;
  }
  if (!asentado) {
    // Far from the equator the steps across the nearer ecliptic cusp can
    // swing between two wrong quadrants; the body's altitude and hour angle
    // say where it is. Only a circumpolar body (whose reflected semi-arc
    // meets no horizon) can still exceed its semi-arc there; it is held at
    // the semi-arc, so that its pole stays within the latitude.
    q = CuadranteDelCielo(alfa, delta, c, fi);
    sa = Semiarco(q, ad);
    md = std::min(DistanciaMeridiana(q, alfa, c), sa);
  }
  p.Cuadrante = static_cast<std::uint8_t>(q);
  p.DistanciaMeridiana = md;
  p.DiferenciaAscensional = ad;
  p.Semiarco = sa;
  p.ProporcionMeridiana = md / sa * 90.0L;
  const Extended tanPolo = tanFi * md / sa;
  p.Polo = std::atan(tanPolo) * kRadianesAGrados;
  p.DiferenciaAscensionalPolo = ArcoSenoReflejado(tanPolo * tanDelta);
  if (EnArco(alfa, c.a10, c.a4)) p.LadoOblicuo = "AO";
  if (EnArco(alfa, c.a4, c.a10)) p.LadoOblicuo = "DO";
  p.AscensionOblicua = base::NormalizaAngulo(p.LadoOblicuo == "AO" ? alfa - p.DiferenciaAscensionalPolo
                                                             : alfa + p.DiferenciaAscensionalPolo);
}

}  // namespace

Extended ArcoSenoReflejado(Extended x) {
  if (x >= 1) {
    x = 1 - (x - std::trunc(x));
  } else if (x <= -1) {
    const Extended a = -x;
    x = -(1 - (a - std::trunc(a)));
  }
  return std::asin(x) * kRadianesAGrados;
}

void CalcularSpeculum(InfoPlanetas& cuerpos, const InfoCasas& ecl, const InfoCasas& asc, Extended latitud) {
  if (cuerpos.size() < static_cast<std::size_t>(kTamanoArreglo) || ecl.size() < static_cast<std::size_t>(kTamanoArreglo) ||
      asc.size() < static_cast<std::size_t>(kTamanoArreglo)) {
    return;
  }
  const Limites c{ecl[1].Longitud, ecl[4].Longitud, ecl[7].Longitud, ecl[10].Longitud, asc[10].Longitud,
                  asc[4].Longitud};
  const base::SenoCosenoExt fi = base::SenoCosenoGrados(latitud);
  for (int i = 1; i <= 12; ++i) SpeculumDeCuerpo(cuerpos[i], c, fi);
}

}  // namespace caelumetra::chart
