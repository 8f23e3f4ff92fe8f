#pragma once
// The agenda's search in one stretch of time for one moving point: the
// instants at which it enters and leaves the orb of each aspect point, is
// exact, or turns round (stations) inside the orb.
//
// The moving point is sampled at a step of its own; every turning point
// between samples is found and added as a sample, so that the point moves
// one way only between two samples. Then each orb boundary and each exact
// degree is crossed at most once between two samples, and a change of sign
// of the difference finds every crossing, however short the stay in orb:
// nothing shorter than the step is lost, whatever the orb.

#include <cstdint>
#include <vector>

#include "base/extended.h"
#include "base/raices_angulares.h"

namespace caelumetra::timing {

// One comparison of the moving point: a target position plus or minus an
// aspect angle, and the orb around it.
struct PuntoAspecto {
  Extended centro = 0;  // degrees
  Extended bajo = 0;    // the orb below the centre, > 0 (it may differ from above at a sign's edge)
  Extended alto = 0;    // the orb above
};

enum class TipoTransicion : std::uint8_t { Entrada, Exacto, Giro, Salida };

struct Transicion {
  Extended t = 0;             // Julian day
  TipoTransicion tipo = TipoTransicion::Entrada;
  Extended posicion = 0;      // the moving point there
  Extended desvio = 0;        // Giro: its distance from the centre
  bool retrogrado = false;    // Exacto: the point moves backward there
};

// Samples of the moving point: Julian day and position (NaN: none).
struct MuestraMovil {
  Extended t = 0;
  Extended p = 0;
};

// The crossings of [desde, hasta) for each aspect point, in time order, and
// whether each point was in orb at `desde`.
struct CrucesTramo {
  std::vector<std::vector<Transicion>> porPunto;
  std::vector<std::uint8_t> enOrbeAlInicio;
  std::uint64_t entradas = 0;
};

// Tolerances of the refined instants, days: 0.01 s for the exact moments,
// 0.1 s for entries and exits.
inline constexpr Extended kToleranciaExacto = 0.01L / 86400;
inline constexpr Extended kToleranciaBorde = 0.1L / 86400;

// Whether a position is within orb of an aspect point (the boundary
// included); a position that is not a number never is.
bool EnOrbe(Extended posicion, const PuntoAspecto& punto);

// BuscarCruces — the crossings of one stretch.
// Given:     posicion  the moving point as a function of the Julian day
//            muestras  its samples at desde − step, desde, desde + step, …,
//                      hasta, hasta + step (at least four; the outer two
//                      find turning points at the edges)
//            puntos    the aspect points
//            cancelar  optional, looked at between refinements
// Returned:  false when the token stopped it (`salida` then incomplete).
// Notes:  1) Turning points are found by the golden-section search of
//            base/extremo_acotado.h between the samples around a change
//            of direction; the step must be shorter than half the time
//            between two turning points (a few days for Mercury, hours for
//            an oblique ascension).
//         2) Each crossing is refined by RefinarRaizInterpolando; an exact
//            moment or a boundary that falls exactly on `hasta` belongs to
//            the next stretch.
bool BuscarCruces(const base::FuncionAngular& posicion, std::vector<MuestraMovil> muestras,
                  const std::vector<PuntoAspecto>& puntos, Extended desde, Extended hasta, CrucesTramo& salida,
                  const base::TokenCancelacion* cancelar = nullptr);

}  // namespace caelumetra::timing
