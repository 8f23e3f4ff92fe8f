/*
 * Sweeps the birth day minute by minute for the instant whose directions best match the events.
 * Each trial chart, at each instant and two minutes later, is directed once for every event date;
 * then each instant pairs those two charts, keeps each event's smallest-deviation candidate and
 * scores the instant. Both passes run on the thread group and honour cancellation per item.
 * Finished instants with a candidate become rows, sorted by score, highest first.
 */
#include "rectification/barrido_metodo_b.h"

#include <algorithm>
#include <cmath>

#include "base/fecha_hora.h"
#include "rectification/puntos_dirigidos.h"

namespace caelumetra::rectification {
namespace {

constexpr int kMinutosDia = 1440;
constexpr int kMinutosEntreCartas = 2;
// Deviations at most this count toward N2, the near-exact hits.
constexpr Extended kOrbeExacto = 2.500000001L;
// Larger than any real deviation, so the first candidate always replaces it.
constexpr Extended kSinCandidato = 1e30L;

// A trial chart directed for every event's date, and its ARMC.
struct CartaDirigida {
  bool valida = false;
  Extended ARMC = 0;
  std::vector<PuntosDirigidosDP> porEvento;
};

// An uncalculated chart stays invalid and yields no rows; otherwise porEvento[i] holds the
// directions for eventos[i].
CartaDirigida Dirigir(const chart::TCartaData& carta, const std::vector<EventoBarridoB>& eventos,
                      timing::LatitudEnDirecciones modo) {
  CartaDirigida d;
  if (!chart::CartaCalculada(carta)) return d;
  d.valida = true;
  d.ARMC = carta.ARMC;
  d.porEvento.reserve(eventos.size());
  for (const EventoBarridoB& e : eventos) d.porEvento.push_back(DirigirCartaDP(carta, e.fecha, modo));
  return d;
}

// The row of one instant, or none (N = 0).
TResultadoBarridoB Instante(const CartaDirigida& s0, const CartaDirigida& s2, double instante, int minuto,
                            const std::vector<EventoBarridoB>& eventos, const ParametrosBarridoB& p) {
  TResultadoBarridoB fila;
  fila.Minuto = minuto;
  fila.Instante = instante;
  // Either chart missing (uncalculated or skipped on cancel) leaves the row with N = 0, which the
  // sweep drops.
  if (!s0.valida || !s2.valida) return fila;
  fila.ARMC = s0.ARMC;
  Extended suma = 0;
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    const EventoBarridoB& e = eventos[i];
    OpcionesCandidatosDP o;
    o.aspectos = p.aspectos;
    o.eventoId = e.id;
    o.fechaEvento = e.fecha;
    o.capacidad = p.capacidad;
    o.modo = p.modo;
    const MascarasDP mascaras = e.mascaras;
    // The event's masks are copied into the filter, so each event restricts its own significators
    // and promissors.
    o.filtro = [mascaras](bool sigCuerpo, int sig, bool promCuerpo, int prom) {
      return PasaMascara(mascaras, sigCuerpo, sig) && PasaMascara(mascaras, promCuerpo, prom);
    };
    const TCandidatoArray candidatos = GenerarCandidatos(s0.porEvento[i], s2.porEvento[i], instante, o);
    const TDPPCCandidato* mejor = nullptr;
    Extended menor = kSinCandidato;
    for (const TDPPCCandidato& k : candidatos) {
      // Strict comparison keeps the first of equal deviations.
      if (k.Desviacion < menor) {
        menor = k.Desviacion;
        mejor = &k;
      }
    }
    // An event with no candidate is left out of N and of every average.
    if (mejor == nullptr) continue;
    ++fila.N;
    suma += mejor->Desviacion;
    if (mejor->Desviacion <= kOrbeExacto) ++fila.N2;
    fila.Elegidos.push_back(*mejor);
  }
  if (fila.N == 0) return fila;
  fila.OrbeMedio = suma / fila.N;
  Extended media = 0;
  for (const TDPPCCandidato& k : fila.Elegidos) media += k.DARMC;
  media /= fila.N;
  // Dispersion is the mean absolute distance of the chosen dARMC values from their mean.
  Extended desvio = 0;
  for (const TDPPCCandidato& k : fila.Elegidos) desvio += std::fabs(k.DARMC - media);
  fila.Dispersion = desvio / fila.N;
  // E.g. N = 3, N2 = 1, mean orb 2 and dispersion 0.5 give 3000 + 100 − 20 − 10 = 3070, so one
  // more matched event outweighs any orb or spread difference of moderate size.
  fila.Puntuacion = fila.N * 1000 + fila.N2 * 100 - fila.OrbeMedio * 10 - fila.Dispersion * 20;
  return fila;
}

Extended ValorColumna(const TResultadoBarridoB& f, ColumnaBarridoB c) {
  switch (c) {
    case ColumnaBarridoB::Instante:
      // The instant is compared through its linear day so dates order correctly.
      return base::DiaLineal(f.Instante);
    case ColumnaBarridoB::ARMC:
      return f.ARMC;
    case ColumnaBarridoB::N:
      return f.N;
    case ColumnaBarridoB::N2:
      return f.N2;
    case ColumnaBarridoB::OrbeMedio:
      return f.OrbeMedio;
    case ColumnaBarridoB::Dispersion:
      return f.Dispersion;
    case ColumnaBarridoB::Puntuacion:
      return f.Puntuacion;
  }
  return 0;
}

}  // namespace

// Shifts UT to civil time by the zone, keeps the whole-day part, and shifts back, giving the UT of
// local midnight of the birth day.
double InicioDiaLocalUT(const chart::TCartaData& natal) {
  const double civil = base::SumarHoras(natal.Zona, natal.TiempoUniversal);
  return base::SumarHoras(-static_cast<Extended>(natal.Zona), std::trunc(civil));
}

ResultadoBarridoB BarridoMetodoB(const chart::TCartaData& natal, const std::vector<EventoBarridoB>& eventos,
                                 const ParametrosBarridoB& p, base::GrupoHilos& grupo, base::Progreso* progreso,
                                 const base::TokenCancelacion* cancelar) {
  ResultadoBarridoB r;
  r.inicioDiaUT = InicioDiaLocalUT(natal);
  // A step below 1 is treated as 1, so the loop below always advances.
  const int paso = std::max(1, p.paso);
  std::vector<int> minutos;
  // E.g. a step of 5 gives 288 instants, minutes 0 to 1435.
  for (int t = 0; t < kMinutosDia; t += paso) minutos.push_back(t);
  r.instantes = static_cast<int>(minutos.size());

  // Each trial chart once: the instants and the instants two minutes later.
  std::vector<char> hace(kMinutosDia + kMinutosEntreCartas, 0);
  for (const int t : minutos) hace[static_cast<std::size_t>(t)] = hace[static_cast<std::size_t>(t + 2)] = 1;
  std::vector<int> aCalcular;
  for (std::size_t m = 0; m < hace.size(); ++m) {
    if (hace[m] != 0) aCalcular.push_back(static_cast<int>(m));
  }
  // The total covers both passes: every chart built plus every instant scored.
  if (progreso != nullptr) progreso->Iniciar(aCalcular.size() + minutos.size());
  // Every trial chart starts from local midnight; minute m is applied from there.
  chart::TCartaData base = natal;
  base.TiempoUniversal = r.inicioDiaUT;
  // Each chart is directed for every event once: it serves as the instant's
  // chart and as the later chart of the instant two minutes before.
  std::vector<CartaDirigida> cartas(hace.size());
  grupo.Ejecutar(
      aCalcular.size(),
      [&](std::size_t i) {
        const int m = aCalcular[i];
        // On cancellation the slot keeps its default, invalid chart.
        if (!base::Cancelado(cancelar)) {
          cartas[static_cast<std::size_t>(m)] = Dirigir(CartaDesplazada(base, m), eventos, p.modo);
        }
        if (progreso != nullptr) progreso->Avanzar();
      },
      cancelar);

  std::vector<TResultadoBarridoB> porInstante(minutos.size());
  // Marks instants actually scored, so cancelled ones are not counted as done.
  std::vector<char> hecho(minutos.size(), 0);
  grupo.Ejecutar(
      minutos.size(),
      [&](std::size_t i) {
        const int t = minutos[i];
        const CartaDirigida& s0 = cartas[static_cast<std::size_t>(t)];
        const CartaDirigida& s2 = cartas[static_cast<std::size_t>(t + kMinutosEntreCartas)];
        if (!base::Cancelado(cancelar)) {
          // The instant is local midnight plus t minutes.
          porInstante[i] = Instante(s0, s2, base::SumarHoras(t / 60.0L, r.inicioDiaUT), t, eventos, p);
          hecho[i] = 1;
          if (progreso != nullptr && porInstante[i].N > 0) progreso->AnotarHallados();
        }
        if (progreso != nullptr) progreso->Avanzar();
      },
      cancelar);

  r.cancelado = base::Cancelado(cancelar);
  for (std::size_t i = 0; i < minutos.size(); ++i) {
    if (hecho[i] == 0) continue;
    ++r.instantesHechos;
    // The row limit is applied in minute order before sorting, so the kept rows are the earliest
    // qualifying minutes.
    if (porInstante[i].N > 0 && r.filas.size() < p.maximoFilas) r.filas.push_back(std::move(porInstante[i]));
  }
  // Rows come back highest score first.
  OrdenarBarridoB(r.filas, ColumnaBarridoB::Puntuacion, false);
  return r;
}

// The sort is stable, so rows with equal values keep their previous order.
void OrdenarBarridoB(std::vector<TResultadoBarridoB>& filas, ColumnaBarridoB columna, bool ascendente) {
  std::stable_sort(filas.begin(), filas.end(), [&](const TResultadoBarridoB& a, const TResultadoBarridoB& b) {
    const Extended x = ValorColumna(a, columna);
    const Extended y = ValorColumna(b, columna);
    return ascendente ? x < y : y < x;
  });
}

}  // namespace caelumetra::rectification
