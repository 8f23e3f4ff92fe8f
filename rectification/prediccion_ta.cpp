/*
 * Searches a date window for the instants when a transiting body's meridian proportion meets a
 * target proportion. BuscarCrucesTA computes a chart every hour in parallel and turns each
 * proportion and quadrant into a diurnal phase with FaseDiurna. It then finds sign changes of the
 * phase difference against each phase at which a target's proportion is met. Each such bracket is
 * refined in parallel by Refinar, with a few secant steps and then RefinarRaiz, and a hit is kept
 * only if the proportion there agrees with the target. Hits are sorted by instant, body and
 * target.
 */
#include "rectification/prediccion_ta.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "base/raices_angulares.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "rectification/sucesos_topo.h"

namespace caelumetra::rectification {
namespace {

constexpr Extended kHora = 1.0L / 24;
constexpr Extended kSegundo = 1.0L / 86400;
// 5 ms, in days.
constexpr Extended kToleranciaRaiz = 0.005L * kSegundo;
// A secant step this close to the target phase (0.05") is the hit; after
// this many steps the bracket is halved instead.
constexpr Extended kPrecisionFase = 0.05L / 3600;
constexpr int kPasosSecante = 4;

// Instants are handled as linear days (base::DiaLineal), so that a window
// before 1900, whose date-time values count their time of day the other
// way, is sampled and halved evenly too.
struct Muestreo {
  std::vector<Extended> instantes;
  std::vector<ProporcionesEnInstante> valores;
};

// One bracket to refine: between samples k and k + 1, body j, target i,
// phase `fase`.
struct Tramo {
  std::size_t k = 0;
  int planeta = 0;
  int objetivo = 0;
  Extended fase = 0;
};

std::vector<int> Cuerpos(int filtro) {
  // A filter of 1..12 selects that body alone, and any other value selects all twelve.
  if (filtro >= 1 && filtro <= 12) return {filtro};
  std::vector<int> todos;
  for (int i = 1; i <= 12; ++i) todos.push_back(i);
  return todos;
}

// The distinct phases at which a proportion is reached.
std::vector<Extended> FasesDeObjetivo(Extended p) {
  std::vector<Extended> fases;
  // A proportion is met once per quadrant, following FaseDiurna, and coinciding phases are
  // dropped: p = 0 leaves 90 and 270, while p = 90 leaves 0 and 180.
  for (const Extended f : {90 - p, 90 + p, 270 - p, 270 + p}) {
    const Extended n = base::NormalizaAngulo(f);
    const bool repetida = std::any_of(fases.begin(), fases.end(), [&](Extended g) {
      return std::fabs(base::PlegarGrados(g - n)) < 1e-12L;
    });
    if (!repetida) fases.push_back(n);
  }
  return fases;
}

Extended DiferenciaDeFase(const ProporcionesEnInstante& v, int planeta, Extended fase) {
  // A NaN marks a sample whose chart failed; Refinar gives no hit when it meets one.
  if (!v.ok) return std::numeric_limits<Extended>::quiet_NaN();
  const std::size_t j = static_cast<std::size_t>(planeta - 1);
  return base::PlegarGrados(FaseDiurna(v.valores[j], v.cuadrantes[j]) - fase);
}

struct Hallazgo {
  bool ok = false;
  double instante = 0;
};

Hallazgo Refinar(const ParametrosPrediccionTA& p, const Muestreo& m, const Tramo& t,
                 const base::TokenCancelacion* cancelar) {
  const std::size_t j = static_cast<std::size_t>(t.planeta - 1);
  const Extended objetivo = p.objetivos[static_cast<std::size_t>(t.objetivo - 1)];
  auto proporciones = [&](Extended lineal) {
    return ProporcionesTransito(base::ValorDeDiaLineal(lineal), p.latitud, p.longitudEste, p.interruptorDeltaT);
  };
  auto acuerda = [&](const ProporcionesEnInstante& v) {
    return v.ok && std::fabs(v.valores[j] - objetivo) < kAcuerdoProporcion;
  };
  // The phase runs almost evenly: a few secant steps inside the bracket
  // (regula falsi) meet the root within milliseconds, one chart each.
  base::Muestra a{m.instantes[t.k], DiferenciaDeFase(m.valores[t.k], t.planeta, t.fase)};
  base::Muestra b{m.instantes[t.k + 1], DiferenciaDeFase(m.valores[t.k + 1], t.planeta, t.fase)};
  for (int paso = 0; paso < kPasosSecante && !base::Cancelado(cancelar); ++paso) {
    // Regula falsi point: a = (0, −2) and b = (1, 6) give 0 + 1 × (−2) / (−8) = 0.25.
    const Extended instante = a.t + (b.t - a.t) * a.valor / (a.valor - b.valor);
    const ProporcionesEnInstante v = proporciones(instante);
    const Extended d = DiferenciaDeFase(v, t.planeta, t.fase);
    if (std::isnan(d)) return {};
    if (std::fabs(d) < kPrecisionFase) {
      // Matching the phase is not enough; the proportion itself must also lie within
      // kAcuerdoProporcion of the target.
      if (!acuerda(v)) return {};
      return {true, base::ValorDeDiaLineal(instante)};
    }
    (base::CruzaCero(a.valor, d) ? b : a) = {instante, d};
  }
  // Where the secant crawls, the bracket left is halved to the tolerance.
  const base::FuncionAngular g = [&](Extended lineal) {
    return DiferenciaDeFase(proporciones(lineal), t.planeta, t.fase);
  };
  const base::RaizRefinada raiz = base::RefinarRaiz(g, a, b, kToleranciaRaiz, cancelar);
  if (!raiz.hallada || !acuerda(proporciones(raiz.t))) return {};
  return {true, base::ValorDeDiaLineal(raiz.t)};
}

}  // namespace

ProporcionesEnInstante ProporcionesTransito(double instante, double latitud, double longitudEste,
                                            double interruptorDeltaT) {
  ProporcionesEnInstante r;
  // The chart call takes west longitude, hence the negation.
  chart::TCartaData entrada = chart::CartaDeTiempoUniversal(instante, latitud, -longitudEste);
  entrada.InterruptorDeltaT = interruptorDeltaT;
  chart::TCartaData carta;
  // Bodies 1..12 sit at Planetas[1..12], so 13 entries are required.
  if (!chart::CalcularCarta(entrada, carta).ok || !chart::CartaCalculada(carta) || carta.Planetas.size() < 13) {
    return r;
  }
  r.valores = ProporcionesDeCarta(carta);
  for (std::size_t i = 0; i < 12; ++i) {
    const std::uint8_t q = carta.Planetas[i + 1].Cuadrante;
    // A non-finite proportion or a quadrant outside 1..4 returns with ok still false.
    if (!std::isfinite(r.valores[i]) || q < 1 || q > 4) return r;
    r.cuadrantes[i] = q;
  }
  r.ok = true;
  return r;
}

Extended FaseDiurna(Extended proporcion, int cuadrante) {
  // Example, p = 30: quadrant 1 gives 60, 4 gives 120, 3 gives 240, and 2 (or any other) gives
  // 300.
  switch (cuadrante) {
    case 1: return 90 - proporcion;
    case 4: return 90 + proporcion;
    case 3: return 270 - proporcion;
    default: return base::NormalizaAngulo(270 + proporcion);
  }
}

ResultadoPrediccionTA BuscarCrucesTA(const ParametrosPrediccionTA& p, base::GrupoHilos& grupo,
                                     base::Progreso* progreso, const base::TokenCancelacion* cancelar) {
  ResultadoPrediccionTA r;
  // The negated comparison also refuses a NaN start or end.
  if (!(p.hasta > p.desde) || !std::isfinite(p.desde) || !std::isfinite(p.hasta)) return r;
  const Extended desde = base::DiaLineal(p.desde);
  const Extended hasta = base::DiaLineal(p.hasta);
  // Hours are rounded up: 2.5 days give 60.999999, so 60 steps and 61 samples. For 1.5 hours the
  // result is 2 steps, and min clamps the last sample to hasta.
  const Extended horas = (hasta - desde) * 24 + 0.999999L;
  if (horas < 1 || horas > 1e7) return r;
  const std::size_t n = static_cast<std::size_t>(std::trunc(horas));

  Muestreo m;
  m.instantes.resize(n + 1);
  for (std::size_t k = 0; k <= n; ++k) m.instantes[k] = std::min(hasta, desde + static_cast<Extended>(k) * kHora);
  m.valores.resize(n + 1);
  if (progreso != nullptr) progreso->Iniciar(n + 1);
  // Stored as char rather than vector<bool>, whose packed bits would be shared between threads
  // writing neighbouring elements.
  std::vector<char> hecha(n + 1, 0);
  grupo.EjecutarPorBloques(
      n + 1, 0,
      [&](std::size_t desde, std::size_t hasta) {
        for (std::size_t k = desde; k < hasta && !base::Cancelado(cancelar); ++k) {
          m.valores[k] = ProporcionesTransito(base::ValorDeDiaLineal(m.instantes[k]), p.latitud, p.longitudEste, p.interruptorDeltaT);
          hecha[k] = 1;
          if (progreso != nullptr) progreso->Avanzar();
        }
      },
      cancelar);
  // Only samples computed before a cancellation count.
  r.muestras = static_cast<std::size_t>(std::count(hecha.begin(), hecha.end(), 1));

  const std::vector<int> planetas = Cuerpos(p.filtroPlaneta);
  const std::vector<int> objetivos = Cuerpos(p.filtroObjetivo);
  // Indexed by target number 1..12; index 0 is unused.
  std::vector<std::vector<Extended>> fases(13);
  for (const int i : objetivos) fases[static_cast<std::size_t>(i)] = FasesDeObjetivo(p.objetivos[static_cast<std::size_t>(i - 1)]);

  // A sample exactly at a target's phase is a hit there; other hits lie
  // between two samples whose differences have opposite signs.
  std::vector<Tramo> tramos;
  for (std::size_t k = 0; k <= n; ++k) {
    if (hecha[k] == 0) continue;
    for (const int j : planetas) {
      for (const int i : objetivos) {
        for (const Extended f : fases[static_cast<std::size_t>(i)]) {
          const Extended d = DiferenciaDeFase(m.valores[k], j, f);
          if (d == 0) r.cruces.push_back({j, i, base::ValorDeDiaLineal(m.instantes[k])});
          // A bracket needs both of its samples to have been computed.
          if (k < n && hecha[k + 1] != 0 && base::CruzaCero(d, DiferenciaDeFase(m.valores[k + 1], j, f))) {
            tramos.push_back({k, j, i, f});
          }
        }
      }
    }
  }
  if (progreso != nullptr) {
    // The total now includes the brackets, and the samples already done are counted as progress.
    progreso->Iniciar(n + 1 + tramos.size());
    progreso->Avanzar(n + 1);
  }
  std::vector<Hallazgo> hallazgos(tramos.size());
  grupo.Ejecutar(
      tramos.size(),
      [&](std::size_t t) {
        // A bracket skipped after cancellation keeps ok false but still advances the progress.
        if (!base::Cancelado(cancelar)) {
          hallazgos[t] = Refinar(p, m, tramos[t], cancelar);
          if (progreso != nullptr && hallazgos[t].ok) progreso->AnotarHallados();
        }
        if (progreso != nullptr) progreso->Avanzar();
      },
      cancelar);
  r.cancelado = base::Cancelado(cancelar);
  for (std::size_t t = 0; t < tramos.size(); ++t) {
    if (hallazgos[t].ok) r.cruces.push_back({tramos[t].planeta, tramos[t].objetivo, hallazgos[t].instante});
  }
  // Compared in linear days, because raw date-time values before 1900 do not order by time of day;
  // exact ties fall back to body and then target.
  std::stable_sort(r.cruces.begin(), r.cruces.end(), [](const TPrediccionCruce& x, const TPrediccionCruce& y) {
    if (x.Instante != y.Instante) return base::DiaLineal(x.Instante) < base::DiaLineal(y.Instante);
    if (x.Planeta != y.Planeta) return x.Planeta < y.Planeta;
    return x.Objetivo < y.Objetivo;
  });
  return r;
}

}  // namespace caelumetra::rectification
