#pragma once
// A rectification with a known answer: a sample chart whose true birth
// time is known, events dated on the days true primary directions of that
// chart perfect (found with the directions of timing/, not with the
// rectification's own code), and the provisional chart of a birth time
// given 7 minutes late.

#include <vector>

#include "chart/registros_carta.h"
#include "rectification/sesion_dp.h"

namespace caelumetra::rectification::pruebas {

inline constexpr double kRetrasoMinutos = 7;

struct CasoSintetico {
  chart::TCartaData verdadera;    // computed, true birth time
  chart::TCartaData provisional;  // computed, 7 minutes later
  std::vector<TRectifDPEvento> eventos;
  // For each event: the direction that perfects on its date.
  struct Direccion {
    int cuspide;   // significator, a cusp of the true chart
    int cuerpo;    // promissor, a natal body
    int aspecto;   // TDPPCAspecto code
    bool conversa;
    double fechaExacta;  // date-time value the directed cusp reaches the aspect (fractional day)
  };
  std::vector<Direccion> direcciones;
};

// Chart 1 of the sample data file and ten events named after the
// catalogue, each on the day a direction of one of its typical houses to
// one of its typical bodies perfects (a major aspect, direct or converse,
// between 8 and 70 years of age).
const CasoSintetico& CasoEinstein();

// The directed longitude of cusp `cuspide` of `carta` for a target date
// (whole days lived, Naibod key, the timing code's primary directions).
double CuspideDirigida(const chart::TCartaData& carta, int cuspide, bool conversa, double fecha);

}  // namespace caelumetra::rectification::pruebas
