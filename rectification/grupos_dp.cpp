/*
 * Groups candidates whose dARMC corrections lie close together. Both ways of forming groups start
 * from a stable sort by dARMC. FormarGruposFuerzaBruta cuts the sorted list into chains of near
 * neighbours. GruposPorVentana repeatedly takes the best-scoring run from the candidates left and
 * removes it, so a candidate ends up in at most one group. Either way, each group's figures are
 * then filled in by CalcularFigurasGrupo. A run's score is its distinct events plus half its
 * closeness, and MejorPuntuacionPorVentana computes only the first such search.
 */
#include "rectification/grupos_dp.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numeric>
#include <set>

#include "base/fecha_hora.h"

namespace caelumetra::rectification {
namespace {

// Counts event ids once each, however many candidates share them.
int EventosDistintos(const TCandidatoArray& c) {
  std::set<std::int32_t> ids;
  for (const TDPPCCandidato& k : c) ids.insert(k.EventoId);
  return static_cast<int>(ids.size());
}

TCandidatoArray OrdenadosPorDARMC(const TCandidatoArray& c) {
  TCandidatoArray r = c;
  // Being stable, equal dARMC keep their input order, which decides ties in MejorTramo.
  std::stable_sort(r.begin(), r.end(),
                   [](const TDPPCCandidato& a, const TDPPCCandidato& b) { return a.DARMC < b.DARMC; });
  return r;
}

Extended Cercania(Extended dispersion, Extended ancho) {
  // Closeness is 1 at zero dispersion and falls to 0 at the width or beyond: dispersion 3 and
  // width 12 give 0.75. A non-positive width gives 0.
  return ancho > 0 ? std::max<Extended>(0, 1 - dispersion / ancho) : 0;
}

// The candidates' events as dense indexes 0..m−1, in candidate order.
std::vector<int> IndicesDeEvento(const TCandidatoArray& c, int& cuantos) {
  std::vector<std::int32_t> ids;
  for (const TDPPCCandidato& k : c) ids.push_back(k.EventoId);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  cuantos = static_cast<int>(ids.size());
  std::vector<int> r;
  r.reserve(c.size());
  for (const TDPPCCandidato& k : c) {
    // Example: events 7, 3, 7 give sorted ids {3, 7}, indexes 1, 0, 1 and cuantos 2.
    r.push_back(static_cast<int>(std::lower_bound(ids.begin(), ids.end(), k.EventoId) - ids.begin()));
  }
  return r;
}

struct Tramo {
  std::size_t desde = 0;
  std::size_t hasta = 0;  // inclusive
  // −1 lies below any real run's score (at least 1), so the first run tried always replaces it.
  Extended puntuacion = -1;
};

// The best run [desde, hasta] of the candidates ordered by dARMC.
Tramo MejorTramo(const TCandidatoArray& ordenados, const std::vector<int>& evento, int numEventos, Extended ancho) {
  Tramo mejor;
  std::vector<int> cuenta(static_cast<std::size_t>(numEventos), 0);
  for (std::size_t i = 0; i < ordenados.size(); ++i) {
    std::fill(cuenta.begin(), cuenta.end(), 0);
    int distintos = 0;
    for (std::size_t j = i; j < ordenados.size(); ++j) {
      const Extended span = ordenados[j].DARMC - ordenados[i].DARMC;
      // The candidates are sorted, so once the span passes the width every later j is wider too.
      if (span > ancho) break;
      // Counting per dense event index means a second candidate of the same event adds nothing to
      // distintos.
      if (cuenta[static_cast<std::size_t>(evento[j])]++ == 0) ++distintos;
      // Example: dARMC 0 and 3 from two events with width 12 give 2 + 0.75 / 2 = 2.375. Because >
      // is strict, an equal score later on (a larger start) never displaces an earlier one.
      const Extended p = distintos + Cercania(span, ancho) / 2;
      if (p > mejor.puntuacion) mejor = {i, j, p};
    }
  }
  return mejor;
}

}  // namespace

void CalcularFigurasGrupo(TDPPCGrupo& g, int totalEventos, Extended umbral) {
  g.HoraMedia = 0;
  g.DARMCMedio = 0;
  g.Dispersion = 0;
  g.EventosDistintos = 0;
  g.Calidad = 0;
  // The fields are zeroed first, so an empty group leaves with zeros.
  if (g.Candidatos.empty()) return;
  Extended sumaHora = 0;
  Extended sumaDARMC = 0;
  Extended minimo = g.Candidatos.front().DARMC;
  Extended maximo = minimo;
  for (const TDPPCCandidato& k : g.Candidatos) {
    // Times are summed as linear days and the mean converted back, rather than averaging raw
    // date-time values.
    sumaHora += base::DiaLineal(k.Hora);
    sumaDARMC += k.DARMC;
    minimo = std::min(minimo, k.DARMC);
    maximo = std::max(maximo, k.DARMC);
  }
  const auto n = static_cast<Extended>(g.Candidatos.size());
  g.HoraMedia = base::ValorDeDiaLineal(sumaHora / n);
  g.DARMCMedio = sumaDARMC / n;
  g.Dispersion = maximo - minimo;
  g.EventosDistintos = EventosDistintos(g.Candidatos);
  // At least 1, so the quality never divides by zero.
  const int s = std::max(1, totalEventos);
  // Example: 3 of 4 events with dispersion 6 and threshold 12 give 45 + 20 = 65.
  const Extended calidad = static_cast<Extended>(g.EventosDistintos) * 60 / s + Cercania(g.Dispersion, umbral) * 40;
  // Half to even, as the quality has always been rounded.
  const int anterior = std::fegetround();
  std::fesetround(FE_TONEAREST);
  // Under FE_TONEAREST lrint rounds halves to even: one event of 24 with dispersion at the
  // threshold gives 2.5, which becomes 2. The caller's rounding mode is restored afterwards.
  const long redondeada = std::lrint(static_cast<double>(calidad));
  std::fesetround(anterior);
  g.Calidad = static_cast<std::int32_t>(std::clamp<long>(redondeada, 0, 100));
}

std::vector<TDPPCGrupo> FormarGruposFuerzaBruta(const TCandidatoArray& consolidados, Extended umbral) {
  std::vector<TDPPCGrupo> grupos;
  if (consolidados.empty()) return grupos;
  const TCandidatoArray ordenados = OrdenadosPorDARMC(consolidados);
  // Quality here is measured against the distinct events of all consolidated candidates, not
  // against each group's own.
  const int s = std::max(1, EventosDistintos(ordenados));
  std::size_t i = 0;
  while (i < ordenados.size()) {
    TDPPCGrupo g;
    g.Id = static_cast<std::int32_t>(grupos.size() + 1);
    g.Candidatos.push_back(ordenados[i]);
    // Each candidate is compared with its neighbour, not with the group's first: with threshold
    // 12, dARMC 0, 10 and 20 form one group of span 20.
    while (i + 1 < ordenados.size() && ordenados[i + 1].DARMC - ordenados[i].DARMC <= umbral) {
      g.Candidatos.push_back(ordenados[++i]);
    }
    ++i;
    // Only the group's copies are marked; the input is const.
    for (TDPPCCandidato& k : g.Candidatos) k.Grupo = g.Id;
    CalcularFigurasGrupo(g, s, umbral);
    grupos.push_back(std::move(g));
  }
  return grupos;
}

Extended PuntuacionGrupo(const TDPPCGrupo& g, Extended ancho) {
  if (g.Candidatos.empty()) return 0;
  // Reads the stored EventosDistintos and Dispersion, so the group's figures must already be
  // computed.
  return g.EventosDistintos + Cercania(g.Dispersion, ancho) / 2;
}

std::vector<GrupoPuntuado> GruposPorVentana(const TCandidatoArray& candidatos, int totalEventos, Extended ancho,
                                            std::size_t maximo) {
  std::vector<GrupoPuntuado> r;
  TCandidatoArray restantes = OrdenadosPorDARMC(candidatos);
  while (!restantes.empty() && r.size() < maximo) {
    int numEventos = 0;
    // Events are re-indexed each round because removed candidates may take whole events with them.
    const std::vector<int> evento = IndicesDeEvento(restantes, numEventos);
    const Tramo t = MejorTramo(restantes, evento, numEventos, ancho);
    GrupoPuntuado g;
    g.grupo.Id = static_cast<std::int32_t>(r.size() + 1);
    const auto desde = restantes.begin() + static_cast<std::ptrdiff_t>(t.desde);
    const auto hasta = restantes.begin() + static_cast<std::ptrdiff_t>(t.hasta) + 1;
    // The run is copied before erase invalidates the iterators.
    g.grupo.Candidatos.assign(desde, hasta);
    restantes.erase(desde, hasta);
    for (TDPPCCandidato& k : g.grupo.Candidatos) k.Grupo = g.grupo.Id;
    CalcularFigurasGrupo(g.grupo, totalEventos, ancho);
    // For the sorted run, the span equals maximo − minimo and the distinct events match, so this
    // score equals PuntuacionGrupo(g.grupo, ancho).
    g.puntuacion = t.puntuacion;
    r.push_back(std::move(g));
  }
  return r;
}

Extended MejorPuntuacionPorVentana(const TCandidatoArray& candidatos, Extended ancho) {
  if (candidatos.empty()) return 0;
  const TCandidatoArray ordenados = OrdenadosPorDARMC(candidatos);
  int numEventos = 0;
  const std::vector<int> evento = IndicesDeEvento(ordenados, numEventos);
  // The same sorted and indexed list as GruposPorVentana's first round, so it yields that round's
  // score.
  return MejorTramo(ordenados, evento, numEventos, ancho).puntuacion;
}

}  // namespace caelumetra::rectification
