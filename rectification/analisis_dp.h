#pragma once
// The candidates of one event as "Generar candidatos" makes them (the
// catalogue filter, the orbs, the ARMC window), and the automatic analysis
// of all the events at once that the command line and the significance
// test run: every event's candidates, the groups the most events agree on,
// and how often shuffled dates do as well.

#include <optional>
#include <string>
#include <vector>

#include "base/extended.h"
#include "rectification/candidatos_dp.h"
#include "rectification/catalogo_dp.h"
#include "rectification/grupos_dp.h"
#include "rectification/sesion_dp.h"
#include "rectification/significancia.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::rectification {

struct OpcionesAnalisisDP {
  std::vector<int> aspectos;   // checked codes, in list order
  Extended orbeLimite = 0;     // arcminutes; <= 0: the default orbs
  bool filtrarTesk = true;     // keep only ends the catalogue calls typical
  bool inclAVeces = true;      // with the "sometimes" columns too
  Extended orbeGlobal = 1.0;   // degrees of ARMC for events without their own; <= 0: no ARMC window
  timing::LatitudEnDirecciones modo = timing::LatitudEnDirecciones::ConLatitud;
  std::size_t capacidad = 60000;
  Extended ancho = kUmbralGruposDP;  // of a group, arcminutes
};

// The checked codes at start (the nine classic aspects), in list order.
std::vector<int> AspectosIniciales();

enum class EstadoEventoDP {
  Ok,
  SinMapeo,    // the name maps to no catalogue entry (with the filter)
  SinMascara,  // its entry has no houses or no bodies
};

struct CandidatosEventoDP {
  EstadoEventoDP estado = EstadoEventoDP::Ok;
  std::size_t generados = 0;  // candidates before the filters
  TCandidatoArray candidatos;  // after the catalogue filter and the ARMC window
};

// CandidatosDeEvento — steps 2 to 5 of "Generar candidatos" for one event:
// with the filter, the event's catalogue masks (refused when it maps to no
// entry or a mask is 0); the candidates within the orb; with the filter,
// those whose both ends pass the masks; then, when the ARMC orb (the
// event's own when > 0, else the global one) is > 0, those with |dARMC| <=
// orb × 60.
CandidatosEventoDP CandidatosDeEvento(const CartasCandidatosDP& cartas, const TRectifDPEvento& evento,
                                      const OpcionesAnalisisDP& o);

struct AnalisisDP {
  std::vector<GrupoPuntuado> grupos;  // best first (GruposPorVentana)
  std::vector<TRectifDPEvento> usados;  // the events that took part
  std::vector<std::string> sinFirma;    // names of those the catalogue does not know (with the filter)
  std::size_t candidatos = 0;           // after the filters, all events
};

// AnalizarEventosDP — every event's candidates and the groups of the
// corrections they agree on (GruposPorVentana, at most `maximoGrupos`).
// Events without a signature in the catalogue take no part when the filter
// is on.
AnalisisDP AnalizarEventosDP(const CartasCandidatosDP& cartas, const std::vector<TRectifDPEvento>& eventos,
                             const OpcionesAnalisisDP& o, std::size_t maximoGrupos = 10);

// The best automatic score for these events moved to `fechas` (same
// order): what each shuffled run of the significance test computes.
Extended MejorPuntuacionDP(const CartasCandidatosDP& cartas, const std::vector<TRectifDPEvento>& eventos,
                           const std::vector<double>& fechas, const OpcionesAnalisisDP& o);

// The life span the shuffled dates are drawn from: the day after birth to
// the latest event, at least a year.
ParametrosSignificancia LapsoDeVida(const chart::TCartaData& natal, const std::vector<TRectifDPEvento>& eventos,
                                    int permutaciones, std::uint64_t semilla);

// SignificanciaDP — the permutation test of a group's score (PuntuacionGrupo)
// against the best automatic score of the same events on random dates of
// the life span.
ResultadoSignificancia SignificanciaDP(const CartasCandidatosDP& cartas, const std::vector<TRectifDPEvento>& eventos,
                                       const OpcionesAnalisisDP& o, Extended puntuacionReal,
                                       const ParametrosSignificancia& p, base::GrupoHilos& grupo,
                                       base::Progreso* progreso = nullptr,
                                       const base::TokenCancelacion* cancelar = nullptr);

}  // namespace caelumetra::rectification
