/*
 * Finds the natal planets and cusps tied to the focus planet through natal vectors, domicile
 * rulership and house occupation. Each public function first checks that the chart is computed,
 * with both cusp arrays reaching index 12, and that the focus lies in 1..12; otherwise it returns
 * an empty set or an unrelated result. VectoresDelFoco recomputes all natal vectors on every call
 * and reports the far end of each vector of the chosen frame that touches the focus.
 * InterruptoresSugeridos combines these sets into the switch states of the window.
 */
#include "timing/agenda_relaciones.h"

#include "base/angulos.h"
#include "chart/dignidades.h"
#include "chart/posicion_casas.h"
#include "chart/vectores.h"

namespace caelumetra::timing {
namespace {

bool Completa(const chart::TCartaData& c) {
  // Both cusp arrays are indexed 1..12 below, hence the 13 entries at least.
  return chart::CartaCalculada(c) && c.CasasEclipticas.size() >= 13 && c.CasasAscensionales.size() >= 13;
}

bool PuntoValido(int p) { return p >= 1 && p <= 12; }

int SignoDeCuspide(const chart::TCartaData& c, int cuspide) {
  return base::SignoDeLongitud(c.CasasEclipticas[cuspide].Longitud);
}

int CasaEcliptica(const chart::TCartaData& c, int planeta, const chart::RecTolerancias& orbes) {
  return chart::CasaDePunto(c.CasasEclipticas, orbes, false, c.Planetas[planeta].Longitud);
}

int CasaAscensional(const chart::TCartaData& c, int planeta, const chart::RecTolerancias& orbes) {
  return chart::CasaDePunto(c.CasasAscensionales, orbes, true, c.Planetas[planeta].AscensionOblicua);
}

// The natal vectors of one frame that have `foco` at one end.
template <typename Hacer>
void VectoresDelFoco(const chart::TCartaData& c, int foco, bool ascensional, const chart::RecTolerancias& orbes,
                     Hacer&& hacer) {
  // Recomputes every natal vector on each call, so RelacionTA recomputes them for each cusp it is
  // asked about.
  const chart::TVectores vectores =
      chart::CalcularVectoresTodos(c.Planetas, c.CasasEclipticas, c.CasasAscensionales, orbes, c.SinPosicion);
  const std::uint8_t marco = ascensional ? 1 : 0;
  for (const chart::RecVector& v : vectores) {
    if (v.Marco != marco) continue;
    // Type 0 marks a planet end and type 1 a cusp end; each vector is checked from both ends, and
    // the callback gets whether the far end is a cusp and its index.
    if (v.Tipo1 == 0 && v.Indice1 == foco) hacer(v.Tipo2 == 1, static_cast<int>(v.Indice2));
    if (v.Tipo2 == 0 && v.Indice2 == foco) hacer(v.Tipo1 == 1, static_cast<int>(v.Indice1));
  }
}

void AnadirRegentes(PuntosAgenda& p, int signo) {
  const chart::Regentes r = chart::RegentesDeSigno(signo);
  // A ruler of 0 means none, so a sign with a single domicile ruler sets one flag.
  if (r.primero != 0) p.set(r.primero);
  if (r.segundo != 0) p.set(r.segundo);
}

}  // namespace

PuntosAgenda PlanetasRelacionados(const chart::TCartaData& c, int foco, bool ascensional,
                                  const chart::RecTolerancias& orbes) {
  PuntosAgenda p;
  if (!Completa(c) || !PuntoValido(foco)) return p;
  p.set(foco);
  VectoresDelFoco(c, foco, ascensional, orbes, [&p](bool cuspide, int otro) {
    if (!cuspide && PuntoValido(otro)) p.set(otro);
  });
  AnadirRegentes(p, base::SignoDeLongitud(c.Planetas[foco].Longitud));
  AnadirRegentes(p, SignoDeCuspide(c, CasaEcliptica(c, foco, orbes)));
  // Sets each planet whose ecliptic house has a cusp sign where the focus is in domicile; setting
  // a flag twice is harmless.
  for (int planeta = 1; planeta <= 12; ++planeta) {
    if (chart::EsDomicilio(foco, SignoDeCuspide(c, CasaEcliptica(c, planeta, orbes)))) p.set(planeta);
  }
  return p;
}

PuntosAgenda CuspidesRelacionadas(const chart::TCartaData& c, int foco, bool ascensional,
                                  const chart::RecTolerancias& orbes) {
  PuntosAgenda p;
  if (!Completa(c) || !PuntoValido(foco)) return p;
  VectoresDelFoco(c, foco, ascensional, orbes, [&p](bool cuspide, int otro) {
    if (cuspide && PuntoValido(otro)) p.set(otro);
  });
  // The occupied house depends on the frame: oblique ascension against the ascensional cusps,
  // longitude against the ecliptic ones.
  p.set(ascensional ? CasaAscensional(c, foco, orbes) : CasaEcliptica(c, foco, orbes));
  for (int n = 1; n <= 12; ++n) {
    if (chart::EsDomicilio(foco, SignoDeCuspide(c, n))) p.set(n);
  }
  return p;
}

RelacionCuspideTA RelacionTA(const chart::TCartaData& c, int foco, int cuspide, const chart::RecTolerancias& orbes) {
  RelacionCuspideTA r;
  if (!Completa(c) || !PuntoValido(foco) || !PuntoValido(cuspide)) return r;
  bool vector = false;
  VectoresDelFoco(c, foco, true, orbes, [&](bool esCuspide, int otro) {
    if (esCuspide && otro == cuspide) vector = true;
  });
  const int signo = SignoDeCuspide(c, cuspide);
  const int siguiente = chart::SignoSiguienteDeCuspide(cuspide, c.CasasEclipticas);
  // A negative siguiente means the next sign does not apply, and rulership rests on the cusp's own
  // sign alone.
  const bool regencia = chart::EsDomicilio(foco, signo) || (siguiente >= 0 && chart::EsDomicilio(foco, siguiente));
  const bool ocupaEcliptica = CasaEcliptica(c, foco, orbes) == cuspide;
  const bool ocupaAscensional = CasaAscensional(c, foco, orbes) == cuspide;
  r.relacionada = vector || regencia || ocupaEcliptica || ocupaAscensional;
  // The ecliptic frame only when rulership or ecliptic occupation alone relate the pair: rulership
  // together with ascensional occupation gives the ascensional frame.
  r.ecliptica = r.relacionada && !vector && !ocupaAscensional;
  return r;
}

InterruptoresAgenda InterruptoresSugeridos(const chart::TCartaData& natal, ModoAgenda modo, ParesAgenda pares,
                                           int foco, const chart::RecTolerancias& orbes) {
  InterruptoresAgenda s;
  const bool ascensional = modo == ModoAgenda::TA;
  if (pares == ParesAgenda::PlanetaPlaneta) {
    s.planetas = PlanetasRelacionados(natal, foco, ascensional, orbes);
    // Switches 1..12 enabled and slot 0 off; the cusp switches keep their defaults, cleared and
    // disabled, and the other branch mirrors this.
    s.planetasHabilitados.set().reset(0);
  } else {
    s.cuspides = CuspidesRelacionadas(natal, foco, ascensional, orbes);
    s.cuspidesHabilitadas.set().reset(0);
  }
  for (int k = 0; k < 13; ++k) {
    // Outside TA all 13 aspects are ticked and enabled; TA keeps only slots 0 and 12.
    const bool usado = !ascensional || k == 0 || k == 12;
    s.aspectos[static_cast<std::size_t>(k)] = usado;
    s.aspectosHabilitados[static_cast<std::size_t>(k)] = usado;
  }
  return s;
}

}  // namespace caelumetra::timing
