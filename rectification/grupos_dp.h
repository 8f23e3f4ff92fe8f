#pragma once
// Groups of candidates that agree on the ARMC correction (TDPPCGrupo), and
// the two ways of forming them: "Fuerza Bruta", which chains the candidates
// the user consolidated, and the window search of the automatic analysis,
// which looks through every candidate of every event for the corrections
// the most events agree on.

#include <cstdint>
#include <vector>

#include "base/extended.h"
#include "rectification/candidatos_dp.h"

namespace caelumetra::rectification {

struct TDPPCGrupo {
  std::int32_t Id = 0;             // 1-based
  TCandidatoArray Candidatos;      // copies, their Grupo field set to Id
  double HoraMedia = 0;            // mean corrected birth time, UT date-time value
  Extended DARMCMedio = 0;         // arcminutes
  Extended Dispersion = 0;         // arcminutes: largest minus smallest dARMC
  std::int32_t EventosDistintos = 0;
  std::int32_t Calidad = 0;        // 0..100
};

// Threshold of "Fuerza Bruta" and width of the automatic window, arcminutes.
inline constexpr Extended kUmbralGruposDP = 12;

// The figures of a group from its candidates: mean time and dARMC,
// dispersion, distinct events e and quality
// round(e / totalEventos × 60 + v × 40), v = 1 − dispersion / umbral
// (0 when negative), rounded half to even and kept within 0..100. An empty
// group gets zeros.
void CalcularFigurasGrupo(TDPPCGrupo& grupo, int totalEventos, Extended umbral = kUmbralGruposDP);

// FormarGruposFuerzaBruta — chains of candidates close in dARMC.
// Given:     consolidados  the consolidated candidates
//            umbral        arcminutes (the window uses 12)
// Returned:  the candidates ordered by dARMC (stable) and cut where the
//            next dARMC exceeds the current one by more than the threshold:
//            a chain, whose whole span may exceed it. Ids 1, 2, .. in that
//            order; the quality counts the distinct events of all the
//            consolidated candidates. Empty for no candidates.
std::vector<TDPPCGrupo> FormarGruposFuerzaBruta(const TCandidatoArray& consolidados,
                                                Extended umbral = kUmbralGruposDP);

// A group of the automatic analysis with the score that ranks it.
struct GrupoPuntuado {
  TDPPCGrupo grupo;
  // Distinct events plus half its closeness (1 − dispersion / width): the
  // events always count first, closeness only between groups of as many
  // events. Between n and n + 0.5 for n events.
  Extended puntuacion = 0;
};

// PuntuacionGrupo — the automatic score of any group (also one the user
// formed): distinct events + (1 − dispersion / ancho) / 2, the closeness
// taken as 0 when the dispersion exceeds the width. 0 for an empty group.
Extended PuntuacionGrupo(const TDPPCGrupo& grupo, Extended ancho = kUmbralGruposDP);

// GruposPorVentana — the corrections the most events agree on.
// Given:     candidatos    every candidate of the analysed events
//            totalEventos  number of analysed events (for the quality)
//            ancho         width of a group in dARMC, arcminutes
//            maximo        how many groups to return
// Returned:  the best-scoring run of candidates whose dARMC spans at most
//            `ancho` (ordered by dARMC, every start and end tried), then
//            the best among the candidates left, and so on: at most
//            `maximo` groups, best first, ids 1, 2, .. in that order.
//            Equal scores keep the run of smaller dARMC first.
std::vector<GrupoPuntuado> GruposPorVentana(const TCandidatoArray& candidatos, int totalEventos,
                                            Extended ancho = kUmbralGruposDP, std::size_t maximo = 10);

// The best score GruposPorVentana would give first, without building the
// groups: what the significance test compares. 0 without candidates.
Extended MejorPuntuacionPorVentana(const TCandidatoArray& candidatos, Extended ancho = kUmbralGruposDP);

}  // namespace caelumetra::rectification
